// A rig for the file menu's save and load, which notes each message the prompt
// box shows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/editor_rig.h"

namespace pcs::testing {

// The prompt box's messages are at row 22, columns 31-57.
struct FileMenuTest : ::testing::Test {
    EditorRig rig;
    std::vector<std::string> messages;

    void SetUp() override {
        rig.platform.watchFrames([this](const Display&) {
            std::string text = rig.cells(22, 31, 27);
            while (!text.empty() && text.back() == ' ') text.pop_back();
            if (messages.empty() || messages.back() != text) messages.push_back(text);
        });
    }
    bool said(const std::string& message) const {
        return std::find(messages.begin(), messages.end(), message) != messages.end();
    }
    void save(const std::string& name) {
        rig.keys("F2 F2");
        rig.type(name);
        rig.keys("Enter");
    }
    void load(const std::string& name) {
        rig.keys("F2 F3");
        rig.type(name);
        rig.keys("Enter");
    }
};

}  // namespace pcs::testing

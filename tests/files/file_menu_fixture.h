// A rig for the file menu's save and load, which notes each message the prompt
// box shows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/editor_rig.h"

namespace pcs::testing {

// The prompt box's messages are in columns 31-57, in the rows from below its
// top line down to row 22 (a long message grows the box upwards), and are noted
// as one line.
struct FileMenuTest : ::testing::Test {
    EditorRig rig;
    std::vector<std::string> messages;

    void SetUp() override {
        rig.platform.watchFrames([this](const Display&) {
            std::string text = boxText();
            if (messages.empty() || messages.back() != text) messages.push_back(text);
        });
    }
    std::string boxText() {
        int top = 22;
        while (top > 1 && rig.cells(top - 1, 30, 1) == "│") --top;
        std::string text;
        for (int row = top; row <= 22; ++row) {
            std::string part = rig.cells(row, 31, 27);
            while (!part.empty() && part.back() == ' ') part.pop_back();
            text += (text.empty() || part.empty() ? "" : " ") + part;
        }
        return text;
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

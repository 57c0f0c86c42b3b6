// A fixture for the modes that relabel the keys (graphics characters, line
// draw): the ten label texts, a cursor placed as a cursor key would leave it,
// and the small box both modes draw with Home and PgDn.
#pragma once

#include <string>
#include <vector>

#include "commands/command_test.h"
#include "support/labels.h"

namespace pcs::testing {

inline const std::vector<std::string> MainLabelStrings = labelStrings(MainLabels);

struct ModeTest : CommandTest {
    // The label texts of F1-F10 as UTF-8.
    std::vector<std::string> labels() const {
        std::vector<std::string> texts;
        for (int key = 1; key <= LabelCount; ++key) texts.push_back(cp437ToUtf8(rig.editor.screen.label(key)));
        return texts;
    }
    // The edit cursor and the visible one, as a cursor key would leave them.
    void placeCursor(int row, int col) {
        moveTo(row, col);
        showCursor(rig.editor);
    }
    // Home at (2, 2), PgDn at (4, 5): a single box four wide and three high.
    void drawSmallSingleBox() {
        rig.keys("Home Down Down Right Right Right PgDn");
        expectRow(2, rowWith(2, "┌──┐"));
        expectRow(3, rowWith(2, "│  │"));
        expectRow(4, rowWith(2, "└──┘"));
    }
};

}  // namespace pcs::testing

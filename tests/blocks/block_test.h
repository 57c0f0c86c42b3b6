// Helpers of the block tests: a small box to work on, the block's reversed
// cells, rows checked in the design and on the display alike.
#pragma once

#include <string>
#include <vector>

#include "graphics/mode_test.h"

namespace pcs::testing::block {

inline const testing::LabelTexts BlockLabels = {"Help",  "Copy", "Cut",  "Erase", "Fill",
                                                "Paint", "MirX", "MirY", "Move",  "Main"};
inline const std::vector<std::string> BlockLabelStrings = testing::labelStrings(BlockLabels);

inline const std::vector<std::string> Box = {"┌──┐", "│a(│", "│▀/│", "└──┘"};

// A single box from (2, 2) to (5, 5), with characters inside that mirror and some that do not.
inline void drawBox(EditorRig& rig) {
    for (std::size_t i = 0; i < Box.size(); ++i)
        rig.editor.design.setRow(2 + static_cast<int>(i), utf8ToCp437(rowWith(2, Box[i])));
    redraw(rig.editor);
}

// Alt+B on the box's top-left corner, the cursor on its bottom-right one.
inline void markBox(EditorRig& rig) {
    rig.editor.design.CursorRow = 2;
    rig.editor.design.CursorCol = 2;
    rig.keys("Alt+B Down Down Down Right Right Right");
}

// The cells of the text view shown in reverse video, as "row,col" texts.
inline std::vector<std::string> reversedCells(const EditorRig& rig) {
    std::vector<std::string> cells;
    for (int r = 1; r <= NewDesignSize.height; ++r)
        for (int c = 1; c <= NewDesignSize.width; ++c)
            if (rig.attribute(r, c) != TextAttribute) cells.push_back(std::to_string(r) + "," + std::to_string(c));
    return cells;
}

// Rows from `top` on, in the design and on the display alike.
inline void expectRows(const EditorRig& rig, int top, int left, const std::vector<std::string>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = top + static_cast<int>(i);
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(rig.designRow(r), rowWith(left, rows[i]));
        EXPECT_EQ(rig.row(r), rowWith(left, rows[i]));
    }
}

// A key name `count` times, for the rig: times("Right", 3).
inline std::string times(const std::string& key, int count) {
    std::string names;
    for (int i = 0; i < count; ++i) names += key + ' ';
    return names;
}

inline std::vector<std::string> labelsOf(const EditorRig& rig) {
    std::vector<std::string> texts;
    for (int key = 1; key <= LabelCount; ++key) texts.push_back(cp437ToUtf8(rig.editor.screen.label(key)));
    return texts;
}

}  // namespace pcs::testing::block

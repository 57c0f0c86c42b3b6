// The design reaches the display cell by cell: whatever byte a cell holds, the
// display shows that byte in that cell, on every way the design is painted.
#include <gtest/gtest.h>

#include <vector>

#include "model/design.h"
#include "support/editor_rig.h"

namespace pcs {
namespace {

using testing::EditorRig;

constexpr int BytesPerRow = 64;  // columns 65-80 stay blank, so Ins at column 80 changes nothing

// Rows 3-6 hold the bytes 0-255 in turn, each in an attribute of its own.
std::vector<std::vector<Cell>> everyByteRows() {
    std::vector<std::vector<Cell>> rows(4);
    for (int byte = 0; byte < 256; ++byte)
        rows[byte / BytesPerRow].push_back(
            {static_cast<std::uint8_t>(byte), static_cast<std::uint8_t>((byte * 7 + 1) & 0x7F)});
    return rows;
}

constexpr int FirstRow = 3;

// The bytes' cells of rows first..last on the display as they are stored (column
// 80, the cursor's cell in a marked block, is left out).
void expectBytesShown(const EditorRig& rig, int first, int last) {
    for (int r = first; r <= last; ++r)
        for (int c = 1; c <= BytesPerRow; ++c)
            ASSERT_EQ(rig.editor.screen.display().at(r, c), rig.editor.design.cell(r, c))
                << "row " << r << " column " << c << " holds byte " << int{rig.editor.design.cell(r, c).character};
}

TEST(DesignPainting, EveryByteIsShownAsItsGlyphOnEveryRepaint) {
    struct Case {
        const char* name;
        int column;        // of the cursor, on the first row (bytes 0-63, every control byte among them)
        const char* keys;  // then pressed
        int lastRow;       // rows FirstRow..lastRow repainted
    };
    const Case cases[] = {
        {"redraw (F7)", NewDesignSize.width, "F7", FirstRow + 3},
        {"a row repainted (Ins at column 80, of a blank)", NewDesignSize.width, "Ins", FirstRow},
        {"undo of a row (Del at column 1)", 1, "Del Alt+z", FirstRow},
        {"the design behind a marked block", NewDesignSize.width, "Alt+B", FirstRow + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        std::vector<std::vector<Cell>> rows = everyByteRows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            rig.editor.design.setRowCells(FirstRow + static_cast<int>(i), rows[i]);
        rig.editor.design.CursorRow = FirstRow;
        rig.editor.design.CursorCol = c.column;
        rig.keys(c.keys);
        expectBytesShown(rig, FirstRow, c.lastRow);
    }
}

}  // namespace
}  // namespace pcs

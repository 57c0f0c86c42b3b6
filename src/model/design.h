// The design in memory: EditScreen (rows 1-24 of exactly 80 bytes), the edit
// cursor, the pen character and the flags with which modes hand control back.
// putAtCursor is the one way a character enters the design; redraw repaints
// the display from EditScreen.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pcs {

struct Editor;

inline constexpr int DesignRows = 24;
inline constexpr int DesignColumns = 80;

struct Design {
    std::array<std::string, DesignRows> EditScreen;  // each exactly DesignColumns bytes
    int CursorRow = 1;
    int CursorCol = 1;
    std::string PenChar;  // the key just read, or the character about to be placed
    bool LeaveMode = false;
    bool RestoreMainKeys = false;
    bool RedisplayFileMenu = false;
    bool changedSinceSave = false;  // set by every store into EditScreen

    Design() { clear(); }
    void clear();
    std::string& row(int r) { return EditScreen[r - 1]; }
    const std::string& row(int r) const { return EditScreen[r - 1]; }
    // Stores a row, padded or cut to 80 bytes.
    void setRow(int r, std::string_view text);
};

void putAtCursor(Editor& editor);
void redraw(Editor& editor);
void redrawAndLeaveMode(Editor& editor);
// redraw for the Redraw keys: the terminal is sent a whole frame, not a diff.
void redrawWholeFrame(Editor& editor);
// Repaints one row from EditScreen in place (no scrolling).
void repaintRow(Editor& editor, int row);
// Puts the visible cursor on (CursorRow, CursorCol): putAtCursor with nothing pending.
void showCursor(Editor& editor);

}  // namespace pcs

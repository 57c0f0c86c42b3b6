// The design in memory: EditScreen (rows 1-24 of exactly 80 bytes), the edit
// cursor, the pen character and the flags with which modes hand control back.
// putAtCursor is the one way a character enters the design; redraw repaints
// the display from EditScreen. Every store goes through storeCells, which feeds
// the undo history, so no command records its changes itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "disk/screen_file.h"
#include "model/undo_history.h"

namespace pcs {

struct Editor;

// The design is what a screen file holds: its rows are the file's rows.
inline constexpr int DesignRows = ScreenFileLineCount;
inline constexpr int DesignColumns = static_cast<int>(ScreenFileColumns);

struct Design {
    ScreenFileRows EditScreen;  // each exactly DesignColumns bytes; read it, store through the functions below
    int CursorRow = 1;
    int CursorCol = 1;
    std::string PenChar;  // the key just read, or the character about to be placed
    bool LeaveMode = false;
    bool RestoreMainKeys = false;
    bool RedisplayFileMenu = false;
    int PasteColumn = 1;            // where the paste being typed began
    bool changedSinceSave = false;  // set by every store, and by undo unless it reached the saved state
    UndoHistory history;

    Design();
    // Blanks the design (F9); the blank design counts as unchanged.
    void clear();
    const std::string& row(int r) const { return EditScreen[r - 1]; }
    // Stores a row, padded or cut to 80 bytes.
    void setRow(int r, std::string_view text);
    // Stores bytes from (r, c) on, cut at column 80.
    void storeCells(int r, int c, std::string_view bytes);
    // A load: every row replaced, and the result counts as the design on disk.
    void replaceAll(const ScreenFileRows& rows);
    // A save or a load: the design as it is now is the one on disk.
    void markSaved();

    // Between two commands: what changed since the last boundary becomes one step.
    void stepBoundary() { history.closeStep(cursorCell()); }
    void beginChangeGroup() { history.beginGroup(cursorCell()); }
    void endChangeGroup() { history.endGroup(cursorCell()); }
    // Puts back the cells of the last step (or does an undone one again) and moves
    // the cursor to where it was made; returns the cells written, nullopt if none.
    std::optional<StepReplay> undoStep();
    std::optional<StepReplay> redoStep();

private:
    CursorCell cursorCell() const;
    void replay(const StepReplay& step);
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

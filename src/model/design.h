// The design in memory: EditScreen (rows 1-24 of exactly 80 bytes, the
// characters), the PC attribute of each cell beside it, the current attribute
// and the iCE setting, the edit cursor, the pen character and the flags with
// which modes hand control back. putAtCursor is the one way a typed character
// enters the design; redraw repaints the display from EditScreen and the
// attributes. Every store goes through storeCells, which feeds the undo history,
// so no command records its changes itself.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "disk/screen_file.h"
#include "formats/art.h"
#include "formats/pc_colours.h"
#include "model/undo_history.h"
#include "platform/platform.h"

namespace pcs {

struct Editor;

// The design is what a screen file holds: its rows are the file's rows.
inline constexpr int DesignRows = ScreenFileLineCount;
inline constexpr int DesignColumns = static_cast<int>(ScreenFileColumns);

inline constexpr std::uint8_t BlankCharacter = ' ';

using AttributeRow = std::array<std::uint8_t, DesignColumns>;
using DesignRowAttributes = std::array<AttributeRow, DesignRows>;
// A design's cells as a file holds them, row-major: what loads and saves exchange.
struct DesignCells {
    std::array<Cell, std::size_t{DesignRows} * DesignColumns> cells{};
    bool iceColours = false;
    Cell& at(int r, int c) { return cells[index(r, c)]; }
    const Cell& at(int r, int c) const { return cells[index(r, c)]; }
    static std::size_t index(int r, int c) {
        return (static_cast<std::size_t>(r) - 1) * DesignColumns + static_cast<std::size_t>(c) - 1;
    }
};

// A cell counts as blank, for centring and trimming, only as a blank on black that does not blink.
bool isBlankCell(Cell cell);

struct Design {
    ScreenFileRows EditScreen;       // each exactly DesignColumns bytes; read it, store through the functions below
    DesignRowAttributes Attributes;  // the attribute of each character of EditScreen, stored with it
    std::uint8_t currentAttribute = PlainAttribute;  // what every character and blank the editor puts gets
    int CursorRow = 1;
    int CursorCol = 1;
    std::string PenChar;  // the key just read, or the character about to be placed
    bool LeaveMode = false;
    bool RestoreMainKeys = false;
    bool RedisplayFileMenu = false;
    int PasteColumn = 1;            // where the paste being typed began
    bool changedSinceSave = false;  // set by every store, and by undo unless it reached the saved state
    // The art file the design was read from, whole: its size, the cells beyond
    // the 80 x 24 shown, its SAUCE record, palette and font, all written back by
    // a save (model/design_art.h). None for a screen file or a new design.
    LoadedArt loadedArt;
    UndoHistory history;

    Design();
    // Blanks the design in 07h, the current attribute 07h and iCE off, and drops
    // the art it was read from (F9); the blank design counts as unchanged. Undo
    // takes it back as it takes back a load.
    void clear();
    const std::string& row(int r) const { return EditScreen[r - 1]; }
    Cell cell(int r, int c) const;
    // Row r's 80 cells, for the commands that move cells about.
    std::vector<Cell> rowCells(int r) const;
    // The blank the editor makes: 20h in the current attribute.
    Cell blank() const { return {BlankCharacter, currentAttribute}; }
    // Whether any cell holds an attribute other than 07h: a screen file would lose it.
    bool hasColour() const;
    bool iceColours() const { return iceColours_; }

    // The one store: cells with their attributes from (r, c) on, cut at column 80.
    // What moves cells about uses it.
    void storeCells(int r, int c, std::span<const Cell> cells);
    // Characters from (r, c) on, in the current attribute.
    void storeText(int r, int c, std::string_view characters);
    // Stores a row, padded with blanks or cut to 80 cells.
    void setRow(int r, std::string_view text);
    void setRowCells(int r, std::span<const Cell> cells);
    // Bit 7 of an attribute: bright background (on) or blink (off). A change, as a store is.
    void setIceColours(bool on);
    // A load: every cell replaced, and the result counts as the design on disk,
    // now the file `to` instead of `from` (one step, which undo takes back with
    // the name), read from `art` when it is an art file.
    void replaceAll(const ScreenFileRows& rows, std::string from, std::string to);
    void replaceAll(const DesignCells& cells, std::string from, std::string to, LoadedArt art = nullptr);
    DesignCells allCells() const;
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
    void storeAll(const DesignCells& cells);

    bool iceColours_ = false;
};

void putAtCursor(Editor& editor);
void redraw(Editor& editor);
void redrawAndLeaveMode(Editor& editor);
// redraw for the Redraw keys: the terminal is sent a whole frame, not a diff.
void redrawWholeFrame(Editor& editor);
// Repaints one row from EditScreen in place (no scrolling), each cell as its glyph in its
// attribute: a control byte in the design is shown, never acted on.
void repaintRow(Editor& editor, int row);
// Shows the design's iCE setting and the current attribute's mark on the display.
void showColourState(Editor& editor);
// Puts the visible cursor on (CursorRow, CursorCol): putAtCursor with nothing pending.
void showCursor(Editor& editor);

}  // namespace pcs

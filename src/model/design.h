// The design in memory: one canvas of cells (character and PC attribute, any
// size, the art file's SAUCE record, palette and font with it), the current
// attribute, the edit cursor, the pen character and the flags with which modes
// hand control back (model/design_view.h paints it). Every store goes through
// storeCells (and rows moved as a block through shiftRows), which feed the undo
// history and the list of changed rows, so no command records its changes
// itself and what keeps a copy of the cells never has to look at them all.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/art.h"
#include "formats/pc_colours.h"
#include "model/canvas.h"
#include "model/changed_rows.h"
#include "model/undo_history.h"
#include "platform/platform.h"

namespace pcs {

// A new design's size, a screen file's.
inline constexpr ArtSize NewDesignSize{80, 24};

inline constexpr std::uint8_t BlankCharacter = ' ';

// A cell counts as blank, for centring and trimming, only as a blank on black that does not blink.
bool isBlankCell(Cell cell);

struct Design {
    std::uint8_t currentAttribute = PlainAttribute;  // what every character and blank the editor puts gets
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
    // Blanks the design in 07h at this size, the current attribute 07h and iCE
    // off, and drops the art it was read from (F9); the blank design counts as
    // unchanged. Undo takes it back as it takes back a load.
    void clear(ArtSize size = NewDesignSize);

    // The canvas's rows and columns: the commands' edges.
    int rows() const { return canvas_.art.height; }
    int columns() const { return canvas_.art.width; }
    const Canvas& canvas() const { return canvas_; }
    Cell cell(int r, int c) const { return canvas_.art.at(r, c); }
    // Row r's cells.
    std::span<const Cell> rowCells(int r) const;
    // Row r's characters.
    std::string row(int r) const;
    // The blank the editor makes: 20h in the current attribute.
    Cell blank() const { return {BlankCharacter, currentAttribute}; }
    // Whether any cell holds an attribute other than 07h: a screen file would lose it.
    bool hasColour() const { return colouredCells_ > 0; }
    bool iceColours() const { return canvas_.art.iceColours; }
    // The rows changed, for what keeps a copy of the cells.
    const ChangedRows& changedRows() const { return changedRows_; }

    // The one store: cells with their attributes from (r, c) on, cut at the
    // canvas's right edge. What moves cells about uses it.
    void storeCells(int r, int c, std::span<const Cell> cells);
    // Characters from (r, c) on, in the current attribute.
    void storeText(int r, int c, std::string_view characters);
    // Stores a row, padded with blanks or cut to the columns.
    void setRow(int r, std::string_view text);
    void setRowCells(int r, std::span<const Cell> cells);
    // Rows first..last turned round by `by` rows, down when positive, as one
    // change: a row insert, a delete, a vertical centring.
    void shiftRows(int first, int last, int by);
    // Bit 7 of an attribute: bright background (on) or blink (off). A change, as a store is.
    void setIceColours(bool on);
    // A load: the canvas replaced by `art`, and the result counts as the design on disk,
    // now the file `to` instead of `from`: one step, which undo takes back with
    // the name.
    void replaceAll(Art art, CanvasSource source, std::string from, std::string to);
    // A save or a load: the design as it is now is the one on disk.
    void markSaved();
    // A new size: blank cells in 07h on the right and at the bottom, or the
    // cells past it dropped. One step, which keeps the sizes and the non-blank
    // cells dropped, never the canvas.
    void resize(ArtSize size);
    // The non-blank cells a resize to `size` would drop.
    std::size_t cellsDroppedAt(ArtSize size) const;
    // The SAUCE title, author and group a save writes, cut to SAUCE's field
    // sizes: one step, which keeps the bytes that changed.
    void setSauceNames(std::string title, std::string author, std::string group);

    // Between two commands: what changed since the last boundary becomes one step.
    void stepBoundary() { history.closeStep(cursorCell()); }
    void beginChangeGroup() { history.beginGroup(cursorCell()); }
    void endChangeGroup() { history.endGroup(cursorCell()); }
    // Puts back the changes of the last step (or does an undone one again) and
    // moves the cursor to where it was made; returns what was written, nullopt
    // if nothing.
    std::optional<StepReplay> undoStep();
    std::optional<StepReplay> redoStep();

private:
    CursorCell cursorCell() const;
    void replay(const StepReplay& step);
    void writeCell(int r, int c, Cell cell);
    void moveRows(const RowShift& shift);
    void takeCanvas(Canvas canvas, std::optional<std::string> from, std::optional<std::string> to);
    void resizeCanvas(ArtSize size);
    void countColours();

    Canvas canvas_;
    ChangedRows changedRows_;
    std::size_t colouredCells_ = 0;  // cells whose attribute is not 07h
};

}  // namespace pcs

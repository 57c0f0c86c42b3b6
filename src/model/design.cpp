#include "model/design.h"

#include <algorithm>
#include <utility>

#include "model/sauce_name_bytes.h"

namespace pcs {
namespace {

constexpr std::uint8_t BackgroundAndBlinkBits = 0xF0;

bool coloured(Cell cell) { return cell.attribute != PlainAttribute; }

// Every cell of `art` a resize to `size` drops, with its row and column.
template <class Visit>
void forCellsDroppedAt(const Art& art, ArtSize size, Visit visit) {
    for (int r = 1; r <= art.height; ++r)
        for (int c = r > size.height ? 1 : size.width + 1; c <= art.width; ++c) visit(r, c, art.at(r, c));
}

}  // namespace

bool isBlankCell(Cell cell) {
    return cell.character == BlankCharacter && (cell.attribute & BackgroundAndBlinkBits) == 0;
}

Design::Design() : canvas_{.art = blankArt(NewDesignSize.width, NewDesignSize.height)} { changedRows_.markAll(); }

void Design::clear(ArtSize size) {
    currentAttribute = PlainAttribute;
    Canvas blank{.art = blankArt(size.width, size.height)};
    // A new design over a new design is no step.
    const bool same = canvas_.source == blank.source && blank.size() == canvas_.size() &&
                      blank.art.cells == canvas_.art.cells && !canvas_.art.iceColours && !canvas_.art.sauce &&
                      !canvas_.art.font && !canvas_.art.palette;
    if (!same) takeCanvas(std::move(blank), std::nullopt, std::nullopt);
    markSaved();
}

std::span<const Cell> Design::rowCells(int r) const {
    return std::span(canvas_.art.cells)
        .subspan(static_cast<std::size_t>(r - 1) * canvas_.art.width, static_cast<std::size_t>(columns()));
}

std::string Design::row(int r) const {
    std::string text;
    text.reserve(static_cast<std::size_t>(columns()));
    for (Cell cell : rowCells(r)) text += static_cast<char>(cell.character);
    return text;
}

void Design::writeCell(int r, int c, Cell cell) {
    Cell& at = canvas_.art.at(r, c);
    colouredCells_ += coloured(cell);
    colouredCells_ -= coloured(at);
    at = cell;
}

void Design::storeCells(int r, int c, std::span<const Cell> cells) {
    const auto start = static_cast<std::size_t>(c - 1);
    const auto width = static_cast<std::size_t>(columns());
    const std::size_t count = start < width ? std::min(cells.size(), width - start) : 0;
    bool changed = false;
    for (std::size_t i = 0; i < count; ++i) {
        const int column = static_cast<int>(start + i) + 1;
        const Cell before = cell(r, column);
        if (before == cells[i]) continue;
        history.record({.row = static_cast<std::uint16_t>(r),
                        .column = static_cast<std::uint16_t>(column),
                        .before = before,
                        .after = cells[i]});
        writeCell(r, column, cells[i]);
        changed = true;
    }
    if (changed) changedRows_.mark(r);
    changedSinceSave = true;
}

void Design::storeText(int r, int c, std::string_view characters) {
    std::vector<Cell> cells;
    cells.reserve(characters.size());
    for (char ch : characters) cells.push_back({static_cast<std::uint8_t>(ch), currentAttribute});
    storeCells(r, c, cells);
}

void Design::setRow(int r, std::string_view text) {
    std::string padded(text.substr(0, static_cast<std::size_t>(columns())));
    padded.resize(static_cast<std::size_t>(columns()), ' ');
    storeText(r, 1, padded);
}

void Design::setRowCells(int r, std::span<const Cell> cells) {
    std::vector<Cell> padded(cells.begin(), cells.begin() + std::min<std::ptrdiff_t>(cells.size(), columns()));
    padded.resize(static_cast<std::size_t>(columns()), blank());
    storeCells(r, 1, padded);
}

void Design::moveRows(const RowShift& shift) {
    const int rows = shift.last - shift.first + 1;
    const int by = ((shift.by % rows) + rows) % rows;  // the same turn, downwards
    if (by == 0) return;
    const auto width = static_cast<std::ptrdiff_t>(canvas_.art.width);
    const auto first = canvas_.art.cells.begin() + (shift.first - 1) * width;
    const auto last = canvas_.art.cells.begin() + shift.last * width;
    std::rotate(first, last - by * width, last);
    changedRows_.mark(shift.first, shift.last);
}

void Design::shiftRows(int first, int last, int by) {
    if (first >= last || by == 0) return;
    const RowShift shift{.first = first, .last = last, .by = by};
    history.recordShift(shift);
    moveRows(shift);
    changedSinceSave = true;
}

void Design::setIceColours(bool on) {
    if (on == iceColours()) return;
    auto setting = [](bool value) { return Cell{.character = 0, .attribute = static_cast<std::uint8_t>(value)}; };
    history.record({.row = IceSettingRow, .column = 1, .before = setting(iceColours()), .after = setting(on)});
    canvas_.art.iceColours = on;
    changedSinceSave = true;
}

void Design::replaceAll(Art art, CanvasSource source, std::string from, std::string to) {
    takeCanvas({.art = std::move(art), .source = source}, std::move(from), std::move(to));
    markSaved();
}

void Design::takeCanvas(Canvas canvas, std::optional<std::string> from, std::optional<std::string> to) {
    std::swap(canvas_, canvas);
    history.beginLoad({.fromName = std::move(from), .toName = std::move(to), .replaced = std::move(canvas)});
    countColours();
    changedRows_.markAll();
}

void Design::resize(ArtSize size) {
    if (size == canvas_.size()) return;
    stepBoundary();
    // The cells a shrink drops first, so that undo has the room to write them back.
    forCellsDroppedAt(canvas_.art, size, [this](int r, int c, Cell dropped) {
        if (dropped != Cell{})
            history.record({.row = static_cast<std::uint16_t>(r),
                            .column = static_cast<std::uint16_t>(c),
                            .before = dropped,
                            .after = Cell{}});
    });
    history.recordSize(CanvasEdge::Columns, columns(), size.width);
    history.recordSize(CanvasEdge::Rows, rows(), size.height);
    resizeCanvas(size);
    CursorRow = std::min(CursorRow, size.height);  // a redo puts it where it ends
    CursorCol = std::min(CursorCol, size.width);
    stepBoundary();
    changedSinceSave = true;
}

void Design::resizeCanvas(ArtSize size) {
    canvas_.art = resizedArt(std::move(canvas_.art), size.width, size.height);
    countColours();
    changedRows_.markAll();
}

std::size_t Design::cellsDroppedAt(ArtSize size) const {
    std::size_t dropped = 0;
    forCellsDroppedAt(canvas_.art, size, [&dropped](int, int, Cell cell) { dropped += !isBlankCell(cell); });
    return dropped;
}

void Design::setSauceNames(std::string title, std::string author, std::string group) {
    std::optional<Sauce> named = canvas_.art.sauce.value_or(Sauce{});
    if (named->title == title && named->author == author && named->group == group) return;
    named->title = std::move(title);
    named->author = std::move(author);
    named->group = std::move(group);
    const SauceNameRow before = sauceNameRow(canvas_.art.sauce), after = sauceNameRow(named);
    if (before == after) return;  // differed only past the fields' sizes
    stepBoundary();
    // Column 1 (whether there is a record) first: undo drops the record only after the names.
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i]) continue;
        const auto column = static_cast<int>(i) + 1;
        history.record({.row = SauceNamesRow,
                        .column = static_cast<std::uint16_t>(column),
                        .before = {.character = before[i], .attribute = 0},
                        .after = {.character = after[i], .attribute = 0}});
        setSauceNameByte(canvas_.art.sauce, column, after[i]);
    }
    stepBoundary();
    changedSinceSave = true;
}

void Design::countColours() {
    colouredCells_ = static_cast<std::size_t>(std::ranges::count_if(canvas_.art.cells, coloured));
}

void Design::markSaved() {
    history.markSaved();
    changedSinceSave = false;
}

CursorCell Design::cursorCell() const {
    return {.row = static_cast<std::uint16_t>(CursorRow), .column = static_cast<std::uint16_t>(CursorCol)};
}

void Design::replay(const StepReplay& step) {
    if (step.load) {
        countColours();
        changedRows_.markAll();
    }
    for (const ReplayedChange& change : step.changes) {
        if (const RowShift* shift = std::get_if<RowShift>(&change)) {
            moveRows(*shift);
            continue;
        }
        if (const SizeChange* size = std::get_if<SizeChange>(&change)) {
            resizeCanvas(size->edge == CanvasEdge::Columns ? ArtSize{size->to, rows()} : ArtSize{columns(), size->to});
            continue;
        }
        const CellWrite& write = std::get<CellWrite>(change);
        if (write.row == IceSettingRow) {
            canvas_.art.iceColours = write.cell.attribute != 0;
            continue;
        }
        if (write.row == SauceNamesRow) {
            setSauceNameByte(canvas_.art.sauce, write.column, write.cell.character);
            continue;
        }
        writeCell(write.row, write.column, write.cell);
        changedRows_.mark(write.row);
    }
    CursorRow = step.cursor.row;
    CursorCol = step.cursor.column;
    history.closeStep(cursorCell());  // the next step begins where this one left the cursor
    changedSinceSave = !history.atSavedState();
}

std::optional<StepReplay> Design::undoStep() {
    std::optional<StepReplay> step = history.undo(cursorCell(), canvas_);
    if (step) replay(*step);
    return step;
}

std::optional<StepReplay> Design::redoStep() {
    std::optional<StepReplay> step = history.redo(cursorCell(), canvas_);
    if (step) replay(*step);
    return step;
}

}  // namespace pcs

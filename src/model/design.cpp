#include "model/design.h"

#include <algorithm>
#include <utility>

#include "model/editor.h"

namespace pcs {
namespace {

constexpr std::uint8_t BackgroundAndBlinkBits = 0xF0;

}  // namespace

bool isBlankCell(Cell cell) {
    return cell.character == BlankCharacter && (cell.attribute & BackgroundAndBlinkBits) == 0;
}

Design::Design() {
    for (std::string& r : EditScreen) r.assign(DesignColumns, ' ');
    for (auto& r : Attributes) r.fill(PlainAttribute);
}

void Design::clear() {
    currentAttribute = PlainAttribute;
    history.beginLoad({.fromArt = std::exchange(loadedArt, nullptr)});
    DesignCells blank;
    blank.cells.fill({BlankCharacter, PlainAttribute});
    storeAll(blank);
    markSaved();
}

Cell Design::cell(int r, int c) const {
    return {static_cast<std::uint8_t>(EditScreen[r - 1][c - 1]), Attributes[r - 1][c - 1]};
}

std::vector<Cell> Design::rowCells(int r) const {
    std::vector<Cell> cells;
    cells.reserve(DesignColumns);
    for (int c = 1; c <= DesignColumns; ++c) cells.push_back(cell(r, c));
    return cells;
}

bool Design::hasColour() const {
    return std::ranges::any_of(Attributes, [](const auto& r) {
        return std::ranges::any_of(r, [](std::uint8_t a) { return a != PlainAttribute; });
    });
}

void Design::storeCells(int r, int c, std::span<const Cell> cells) {
    std::string& characters = EditScreen[r - 1];
    auto& attributes = Attributes[r - 1];
    std::size_t start = static_cast<std::size_t>(c - 1);
    std::size_t count = std::min(cells.size(), DesignColumns - start);
    for (std::size_t i = 0; i < count; ++i) {
        const Cell before{static_cast<std::uint8_t>(characters[start + i]), attributes[start + i]};
        if (before == cells[i]) continue;
        history.record({.row = static_cast<std::uint8_t>(r),
                        .column = static_cast<std::uint8_t>(start + i + 1),
                        .before = before,
                        .after = cells[i]});
        characters[start + i] = static_cast<char>(cells[i].character);
        attributes[start + i] = cells[i].attribute;
    }
    changedSinceSave = true;
}

void Design::storeText(int r, int c, std::string_view characters) {
    std::vector<Cell> cells;
    cells.reserve(characters.size());
    for (char ch : characters) cells.push_back({static_cast<std::uint8_t>(ch), currentAttribute});
    storeCells(r, c, cells);
}

void Design::setRow(int r, std::string_view text) {
    std::string padded(text.substr(0, DesignColumns));
    padded.resize(DesignColumns, ' ');
    storeText(r, 1, padded);
}

void Design::setRowCells(int r, std::span<const Cell> cells) {
    std::vector<Cell> padded(cells.begin(), cells.begin() + std::min<std::ptrdiff_t>(cells.size(), DesignColumns));
    padded.resize(DesignColumns, blank());
    storeCells(r, 1, padded);
}

void Design::setIceColours(bool on) {
    if (on == iceColours_) return;
    auto setting = [](bool value) { return Cell{.character = 0, .attribute = static_cast<std::uint8_t>(value)}; };
    history.record({.row = IceSettingRow, .column = 1, .before = setting(iceColours_), .after = setting(on)});
    iceColours_ = on;
    changedSinceSave = true;
}

void Design::replaceAll(const ScreenFileRows& rows, std::string from, std::string to) {
    DesignCells cells;
    for (int r = 1; r <= DesignRows; ++r)
        for (int c = 1; c <= DesignColumns; ++c) {
            const std::string& text = rows[r - 1];
            char ch = static_cast<std::size_t>(c) <= text.size() ? text[c - 1] : ' ';
            cells.at(r, c) = {static_cast<std::uint8_t>(ch), PlainAttribute};
        }
    replaceAll(cells, std::move(from), std::move(to));
}

void Design::replaceAll(const DesignCells& cells, std::string from, std::string to, LoadedArt art) {
    history.beginLoad(
        {.fromName = std::move(from), .toName = std::move(to), .fromArt = std::move(loadedArt), .toArt = art});
    loadedArt = std::move(art);
    storeAll(cells);
    markSaved();
}

void Design::storeAll(const DesignCells& cells) {
    for (int r = 1; r <= DesignRows; ++r) storeCells(r, 1, std::span<const Cell>(&cells.at(r, 1), DesignColumns));
    setIceColours(cells.iceColours);
}

DesignCells Design::allCells() const {
    DesignCells cells;
    for (int r = 1; r <= DesignRows; ++r)
        for (int c = 1; c <= DesignColumns; ++c) cells.at(r, c) = cell(r, c);
    cells.iceColours = iceColours_;
    return cells;
}

void Design::markSaved() {
    history.markSaved();
    changedSinceSave = false;
}

CursorCell Design::cursorCell() const {
    return {.row = static_cast<std::uint8_t>(CursorRow), .column = static_cast<std::uint8_t>(CursorCol)};
}

void Design::replay(const StepReplay& step) {
    for (const CellWrite& write : step.cells) {
        if (write.row == IceSettingRow) {
            iceColours_ = write.cell.attribute != 0;
            continue;
        }
        EditScreen[write.row - 1][write.column - 1] = static_cast<char>(write.cell.character);
        Attributes[write.row - 1][write.column - 1] = write.cell.attribute;
    }
    if (step.load) loadedArt = step.art;
    CursorRow = step.cursor.row;
    CursorCol = step.cursor.column;
    history.closeStep(cursorCell());  // the next step begins where this one left the cursor
    changedSinceSave = !history.atSavedState();
}

std::optional<StepReplay> Design::undoStep() {
    std::optional<StepReplay> step = history.undo(cursorCell());
    if (step) replay(*step);
    return step;
}

std::optional<StepReplay> Design::redoStep() {
    std::optional<StepReplay> step = history.redo(cursorCell());
    if (step) replay(*step);
    return step;
}

void putAtCursor(Editor& editor) {
    Design& d = editor.design;
    editor.screen.setCursor({.row = d.CursorRow, .column = d.CursorCol});
    if (!d.PenChar.empty()) {
        editor.screen.printText(d.PenChar, d.currentAttribute);
        d.storeText(d.CursorRow, d.CursorCol, d.PenChar);
        d.PenChar.clear();
    }
    editor.screen.setTypingAttribute(d.currentAttribute);
}

void showCursor(Editor& editor) {
    editor.screen.setCursor({.row = editor.design.CursorRow, .column = editor.design.CursorCol});
    editor.screen.setTypingAttribute(editor.design.currentAttribute);
}

void repaintRow(Editor& editor, int row) { editor.screen.paintCells(row, 1, editor.design.rowCells(row)); }

void showColourState(Editor& editor) {
    editor.screen.setIceColours(editor.design.iceColours());
    std::uint8_t current = editor.design.currentAttribute;
    editor.screen.setAttributeMark(current == PlainAttribute ? std::nullopt : std::optional<std::uint8_t>(current));
}

void redraw(Editor& editor) {
    Screen& screen = editor.screen;
    showColourState(editor);
    screen.clearScreen();
    screen.setCursor(HiddenCursor);
    screen.setCursor({.row = 1, .column = 1});
    for (int r = 1; r <= DesignRows; ++r) repaintRow(editor, r);
    CursorPlacement cursor = BlockCursor;
    cursor.row = editor.design.CursorRow;
    cursor.column = editor.design.CursorCol;
    screen.setCursor(cursor);
    screen.setTypingAttribute(editor.design.currentAttribute);
}

void redrawWholeFrame(Editor& editor) {
    redraw(editor);
    editor.screen.requestFullFrame();  // the user's way to mend a garbled terminal
}

void redrawAndLeaveMode(Editor& editor) {
    redraw(editor);
    editor.design.RestoreMainKeys = true;
    editor.design.LeaveMode = true;
}

}  // namespace pcs

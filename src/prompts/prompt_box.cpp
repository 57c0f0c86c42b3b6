#include "prompts/prompt_box.h"

#include <array>

#include "model/editor.h"
#include "platform/line_glyphs.h"
#include "prompts/answer_parser.h"
#include "prompts/line_entry.h"

namespace pcs {
namespace {

constexpr int PromptBoxColumn = 30;

// "┌───┐", "│   │", "└───┘", 29 characters each.
std::string promptBoxLine(std::uint8_t left, std::uint8_t fill, std::uint8_t right) {
    return static_cast<char>(left) + std::string(PromptInteriorWidth, static_cast<char>(fill)) +
           static_cast<char>(right);
}

const std::array<std::string, 3>& promptBoxLines() {
    constexpr BoxGlyphs Box = boxGlyphs(LineStyle::Single);
    static const std::array<std::string, 3> lines = {
        promptBoxLine(Box.UL, Box.HS, Box.UR),
        promptBoxLine(Box.VS, ' ', Box.VS),
        promptBoxLine(Box.LL, Box.HS, Box.LR),
    };
    return lines;
}

}  // namespace

void drawPromptBox(Editor& editor, int interiorRows) {
    const int top = PromptRow - interiorRows;
    const int bottom = PromptRow + 1;
    // A view smaller than the screen keeps the whole box in sight, not only the answer's cursor.
    editor.screen.keepInSight(top, bottom, PromptBoxColumn, PromptBoxColumn + PromptInteriorWidth + 1);
    const std::array<std::string, 3>& lines = promptBoxLines();
    for (int row = top; row <= bottom; ++row) {
        editor.screen.setCursor({.row = row, .column = PromptBoxColumn});
        editor.screen.printLine(row == top ? lines[0] : row == bottom ? lines[2] : lines[1]);
    }
}

CursorPlacement placedAt(CursorPlacement shape, int row, int column) {
    shape.row = row;
    shape.column = column;
    return shape;
}

void placeAnswerCursor(Editor& editor) { editor.screen.setCursor(placedAt(AnswerCursor, PromptRow, PromptColumn)); }

void writeInPromptBox(Editor& editor, std::string_view text) {
    editor.screen.setCursor(placedAt(HiddenCursor, PromptRow, PromptColumn));
    editor.screen.printText(text);
}

std::string askAnswer(Editor& editor, std::string_view prompt) {
    for (;;) {
        editor.screen.printText(prompt);
        if (std::optional<std::string> answer = parseAnswer(readTypedLine(editor))) return *answer;
        editor.screen.printLine("Redo from start");
    }
}

std::int16_t askNumber(Editor& editor, std::string_view prompt) {
    for (;;) {
        editor.screen.printText(prompt);
        ParsedNumber number = parseNumber(readTypedLine(editor));
        if (number.verdict == NumberVerdict::Accepted) return number.value;
        if (number.verdict == NumberVerdict::Overflow) editor.screen.printLine("Overflow");
        editor.screen.printLine("Redo from start");
    }
}

std::string askLine(Editor& editor, std::string_view prompt) {
    editor.screen.printText(prompt);
    return readTypedLine(editor);
}

}  // namespace pcs

// The prompt box over rows 21-23 and the reading of typed answers.
// The caller places the cursor (and its shape) before it asks; a refused answer
// never reaches the caller: "Redo from start" and the question again, at
// column 1 two rows below the row on which the answer was typed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/keyboard.h"
#include "console/screen.h"

namespace pcs {

struct Editor;

inline constexpr int PromptBoxTop = 21;
inline constexpr int PromptRow = 22;     // the row of every prompt and message in the box
inline constexpr int PromptColumn = 31;  // the first column of the interior
inline constexpr int PromptInteriorWidth = 27;

// The three lines of PromptBox at column 30 (display only); the cursor ends at
// row 24, column 1. A box of more interior rows grows upwards: its last one is
// always PromptRow.
void drawPromptBox(Editor& editor, int interiorRows = 1);
// A word or short answer, by the rules of parseAnswer.
std::string askAnswer(Editor& editor, std::string_view prompt);
// A whole number, by the rules of parseNumber; "Overflow" first when out of range.
std::int16_t askNumber(Editor& editor, std::string_view prompt);
// The typed line exactly as typed; never refused.
std::string askLine(Editor& editor, std::string_view prompt);

// A cursor shape put at a place.
CursorPlacement placedAt(CursorPlacement shape, int row, int column);
// The cursor where a prompt of the box begins: row 22, column 31, visible, lines 6-7.
void placeAnswerCursor(Editor& editor);
// Text at the start of the box's interior with the cursor hidden ("Saving  ",
// "Reading ", a message): over whatever stands there.
void writeInPromptBox(Editor& editor, std::string_view text);

}  // namespace pcs

/*
 * Asks one question after another in the prompt box and applies what was answered as it goes.
 * canvasBox runs the size, SAUCE name and cursor steps in that order; a false from either of the
 * first two ends the chain, so a resize already made stays when a later question is emptied. The
 * steps share ask, whose empty result means that the box is to end. An answer that cannot be read
 * as a size or a place brings a message and the same question again.
 */
#include "files/canvas_box.h"

#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "files/file_messages.h"
#include "formats/art_size.h"
#include "help/help_pages.h"
#include "model/editor.h"
#include "model/sauce_name_bytes.h"
#include "prompts/answer_parser.h"
#include "prompts/line_entry.h"
#include "prompts/prompt_box.h"

namespace pcs {
namespace {

// The answer to `prompt`, shown first as `now`; nothing when it is emptied.
// F1 shows the box's help, then the same question again with what was typed.
std::optional<std::string> ask(Editor& editor, std::string_view prompt, const std::string& now, std::size_t longest) {
    std::string line = now;
    // std::exchange clears helpAsked before each pass, so the question is put once, and again only
    // when readTypedLine sets the flag through its pointer. The typed text lives in `line`, which
    // is also the preset, and so survives the help page.
    for (bool helpAsked = true; std::exchange(helpAsked, false);) {
        drawPromptBox(editor);
        placeAnswerCursor(editor);
        editor.screen.printText(prompt);
        line = readTypedLine(editor, {.lastColumn = PromptColumn + PromptInteriorWidth - 1,
                                      .longest = longest,
                                      .preset = line,
                                      .helpAsked = &helpAsked});
        if (helpAsked) {
            canvasBoxHelp(editor);
            redraw(editor);
        }
    }
    if (line.empty()) return std::nullopt;
    return line;
}

std::string sizeText(ArtSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// The size asked until it is one; nothing when the box ends.
std::optional<ArtSize> askSize(Editor& editor) {
    // Taken once before the loop: after an unreadable answer the question starts again from the
    // canvas's size, not from the mistyped text.
    const std::string now = sizeText(editor.design.canvas().size());
    for (;;) {
        std::optional<std::string> answer = ask(editor, "Size:", now, 11);
        if (!answer) return std::nullopt;
        if (std::optional<ArtSize> size = artSizeFromText(*answer)) return size;
        showFileMessage(editor, "Size: 1x1 to 1000x10000");
    }
}

// "row,column" within the canvas.
std::optional<CanvasCoord> placeFromText(const Design& design, std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    int row = 0, column = 0;
    const std::string_view rowText = text.substr(0, comma), columnText = text.substr(comma + 1);
    auto [rowEnd, rowError] = std::from_chars(rowText.data(), rowText.data() + rowText.size(), row);
    auto [columnEnd, columnError] = std::from_chars(columnText.data(), columnText.data() + columnText.size(), column);
    // from_chars stops at the first character that is no digit and skips no blanks, so both ends
    // must be reached: "12x,5" and "12, 5" are refused. An empty half or a number too large for
    // int sets the error code.
    if (rowError != std::errc() || columnError != std::errc() || rowEnd != rowText.data() + rowText.size() ||
        columnEnd != columnText.data() + columnText.size())
        return std::nullopt;
    // Rows and columns count from 1: on a canvas of 80 columns and 24 rows "24,80" is the last
    // cell, and "0,1" is refused.
    if (row < 1 || row > design.rows() || column < 1 || column > design.columns()) return std::nullopt;
    return CanvasCoord{.row = row, .column = column};
}

bool resizeAsked(Editor& editor) {
    std::optional<ArtSize> size = askSize(editor);
    if (!size) return false;
    Design& d = editor.design;
    if (const std::size_t dropped = d.cellsDroppedAt(*size); dropped > 0) {
        drawPromptBox(editor);
        placeAnswerCursor(editor);
        // Declining keeps the old size but returns true, so the SAUCE questions still follow; only
        // an emptied size ends the box.
        if (!isYes(askAnswer(editor, "Drop " + std::to_string(dropped) + " cells (Y/N):"))) return true;
    }
    d.resize(*size);
    return true;
}

bool sauceAsked(Editor& editor) {
    Design& d = editor.design;
    const Sauce sauce = d.canvas().art.sauce.value_or(Sauce{});
    // A missing name is offered as one blank, because ask takes an empty line for the end of the
    // box. Enter then returns " ", which is trimmed back to an empty name below.
    std::optional<std::string> title = ask(editor, "Title:", sauce.title.empty() ? " " : sauce.title, SauceTitleLength);
    if (!title) return false;
    std::optional<std::string> author = ask(editor, "Author:", sauce.author.empty() ? " " : sauce.author,
                                            SauceNameLength);
    if (!author) return false;
    std::optional<std::string> group = ask(editor, "Group:", sauce.group.empty() ? " " : sauce.group, SauceNameLength);
    if (!group) return false;
    // "AB  " has its last other character at 1, so it is erased from 2 on. For blanks alone
    // find_last_not_of gives npos, and npos + 1 wraps to 0, which erases the whole text.
    auto trimmed = [](std::string text) { return text.erase(text.find_last_not_of(' ') + 1); };
    // The three names are set together after the last answer, so emptying one question changes
    // none of them.
    d.setSauceNames(trimmed(*title), trimmed(*author), trimmed(*group));
    return true;
}

void goToAsked(Editor& editor) {
    Design& d = editor.design;
    const std::string now = std::to_string(d.CursorRow) + "," + std::to_string(d.CursorCol);
    for (;;) {
        std::optional<std::string> answer = ask(editor, "Go to row,col:", now, 11);
        if (!answer) return;
        // The range is that of the canvas as it is now, after any resize in the same box, so the
        // cursor cannot be put outside it.
        if (std::optional<CanvasCoord> place = placeFromText(d, *answer)) {
            d.CursorRow = place->row;
            d.CursorCol = place->column;
            return;
        }
        showFileMessage(editor, "Row 1-" + std::to_string(d.rows()) + ", col 1-" + std::to_string(d.columns()));
    }
}

}  // namespace

void canvasBox(Editor& editor) {
    if (resizeAsked(editor) && sauceAsked(editor)) goToAsked(editor);
    redraw(editor);
}

}  // namespace pcs

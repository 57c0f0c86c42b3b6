#include "files/programmer_export.h"

#include <cctype>
#include <vector>

#include "files/export_lines.h"
#include "files/file_messages.h"
#include "files/file_name_question.h"
#include "model/editor.h"
#include "prompts/answer_parser.h"
#include "prompts/prompt_box.h"

namespace pcs {
namespace {

constexpr int QuestionColumn = 5;

void placeQuestion(Editor& editor, int row, int column = QuestionColumn) {
    editor.screen.setCursor(placedAt(ExportCursor, row, column));
}

bool isBbsAnswer(const std::string& answer) {
    return answer.size() == 1 && std::toupper(static_cast<unsigned char>(answer[0])) == 'B';
}

// Step 3: the questions, each on its row and column.
void askExportQuestions(Editor& editor, ExportSettings& settings) {
    Screen& screen = editor.screen;
    placeQuestion(editor, 3);
    settings.BbsScreen = isBbsAnswer(askAnswer(editor, "Screen type (P = Program export, B = BBS Screen):"));
    if (settings.BbsScreen) {
        settings.RightTrim = true;
        return;
    }
    placeQuestion(editor, 5);
    if (isYes(askAnswer(editor, "Number Lines (y/n):"))) {
        settings.NumberLines = true;
        placeQuestion(editor, 5, 30);
        settings.LineNumber = askNumber(editor, "Start Number:");
        placeQuestion(editor, 5, 50);
        settings.LineStep = askNumber(editor, "Increment:");
    }
    placeQuestion(editor, 6);
    settings.RightTrim = isYes(askAnswer(editor, "Right Trim (Y/N):"));

    screen.setCursor(placedAt(HiddenCursor, 8, QuestionColumn));
    screen.printLine("DO NOT ENTER QUOTES for the following 2 questions");
    screen.setCursor({.row = 10, .column = QuestionColumn});
    screen.printLine("The ' ^ ' character will be replaced with the physical line number");
    screen.setCursor({.row = 11, .column = QuestionColumn});
    screen.printLine("in the following statements. ");

    placeQuestion(editor, 13);
    settings.BeginString = askLine(editor, "Begin Lines with:");
    placeQuestion(editor, 14);
    settings.EndString = askLine(editor, "End Lines with:");
    placeQuestion(editor, 16);
    settings.LineCounterOffset = askNumber(editor, "Offset from top for line counter metacharacter (0 = none)");
    placeQuestion(editor, 18);
    settings.QuoteLines = isYes(askAnswer(editor, "Does Screen Line Need to be Quoted (y/n):"));
}

}  // namespace

void programmerExport(Editor& editor) {
    ExportSettings& settings = editor.exportSettings;
    settings.NumberLines = settings.RightTrim = settings.QuoteLines = false;
    settings.BeginHasCaret = settings.EndHasCaret = false;
    settings.LineCounterOffset = 0;
    editor.screen.clearScreen();
    askExportQuestions(editor, settings);
    noteCarets(settings);
    const Design& design = editor.design;
    if (std::optional<std::string> refusal = exportPastItsLimit(settings, design.rows())) {
        drawPromptBox(editor);
        showFileMessage(editor, *refusal);
        return redrawAndLeaveMode(editor);
    }
    std::string text;  // one row at a time: the canvas is not copied for the lines
    std::vector<std::uint8_t> attributes;
    std::vector<std::string> lines = buildExportLines(settings, design.rows(), [&](int row) {
        text = design.row(row);
        attributes.clear();
        for (Cell cell : design.rowCells(row)) attributes.push_back(cell.attribute);
        return ExportRow{.text = text, .attributes = attributes};
    });

    std::string& name = editor.files.CurrentFileName;
    name = askFileName(editor);
    if (!name.empty()) {
        writeInPromptBox(editor, "Saving  ");
        writeFileForCommand(editor, name, [&lines](const ByteSink& sink) {
            SinkBuffer out(sink);
            appendExportFile(lines, out);
            return out.finish();
        });
    }
    redrawAndLeaveMode(editor);
}

}  // namespace pcs

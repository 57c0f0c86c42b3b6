#include "files/exit_prompt.h"

#include "files/save_load.h"
#include "model/control_flow.h"
#include "model/editor.h"
#include "prompts/answer_parser.h"
#include "prompts/prompt_box.h"

namespace pcs {

void exitPrompt(Editor& editor) {
    drawPromptBox(editor);
    placeAnswerCursor(editor);
    if (isYes(askAnswer(editor, "Have You Saved (Y/N):"))) {
        editor.screen.clearScreen();
        throw ExitProgram{};
    }
    saveScreen(editor);
}

}  // namespace pcs

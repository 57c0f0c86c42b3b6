#include "files/file_name_question.h"

#include <optional>

#include "files/file_messages.h"
#include "files/file_names.h"
#include "model/editor.h"
#include "prompts/answer_parser.h"
#include "prompts/line_entry.h"
#include "prompts/prompt_box.h"

namespace pcs {

std::string askFileName(Editor& editor, std::string defaultName) {
    const std::string shownDefault = shownName(defaultName);
    for (;;) {
        drawPromptBox(editor);
        placeAnswerCursor(editor);
        editor.screen.printText("Filename:");
        std::string line = readTypedLine(editor, {.lastColumn = PromptColumn + PromptInteriorWidth - 1,
                                                  .longest = LongestTypedName,
                                                  .preset = shownDefault,
                                                  .accepts = typeableInName});
        if (!defaultName.empty() && line == shownDefault) return defaultName;
        std::optional<std::string> answer = parseAnswer(line);
        if (answer) return answer->empty() ? std::string() : pathOfTypedName(*answer);
        showFileMessage(editor, "Redo from start");
    }
}

}  // namespace pcs

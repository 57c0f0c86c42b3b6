#include "prompts/quiet_waits.h"

#include "model/editor.h"

namespace pcs {

void pauseUntil(Editor& editor, double deadline) {
    Keyboard::PastesAre refused(editor.keyboard, PasteUse::Refused);
    while (editor.platform.now() < deadline) editor.keyboard.waitForInput(Reading::Nothing, deadline);
}

}  // namespace pcs

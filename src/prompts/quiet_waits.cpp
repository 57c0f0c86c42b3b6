#include "prompts/quiet_waits.h"

#include "model/editor.h"
#include "model/key_bindings.h"

namespace pcs {

void pauseUntil(Editor& editor, double deadline) {
    Keyboard::PastesAre refused(editor.keyboard, PasteUse::Refused);
    while (editor.platform.now() < deadline) editor.keyboard.waitForInput(Reading::Nothing, deadline);
    editor.keyboard.dropBufferedKeys(ColourKeyCodes);
}

}  // namespace pcs

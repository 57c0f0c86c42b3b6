#include "prompts/quiet_waits.h"

#include "model/editor.h"

namespace pcs {

void pauseUntil(Editor& editor, double deadline) {
    while (editor.platform.now() < deadline) editor.keyboard.waitForInput(Reading::Nothing, deadline);
}

}  // namespace pcs

#include "files/quiet_waits.h"

#include "editor/editor.h"

namespace pcs {

void pauseUntil(Editor& editor, double deadline) {
    while (editor.platform.now() < deadline) {
        if (!editor.platform.keyWaiting()) editor.screen.present();  // the idle rule
        if (std::optional<KeyPress> key = editor.platform.nextKey(deadline)) editor.keyboard.press(*key);
    }
}

}  // namespace pcs

#include "files/quiet_waits.h"

#include "editor/editor.h"

namespace pcs {
namespace {

// One key press from the platform through the catching rule, the display
// presented first when none is waiting (the idle rule).
void takeOnePress(Editor& editor, std::optional<double> deadline) {
    if (!editor.platform.keyWaiting()) editor.screen.present();
    if (std::optional<KeyPress> key = editor.platform.nextKey(deadline)) editor.keyboard.press(*key);
}

}  // namespace

void waitForBufferedKey(Editor& editor) {
    while (editor.keyboard.bufferEmpty()) takeOnePress(editor, std::nullopt);
}

void pauseUntil(Editor& editor, double deadline) {
    while (editor.platform.now() < deadline) takeOnePress(editor, deadline);
}

}  // namespace pcs

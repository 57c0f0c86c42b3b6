/*
 * Copies the keyboard traps, handlers and labels when built and puts them back when destroyed, so
 * the restoring also happens when an exception leaves the mode.
 */
#include "model/calling_mode_keys.h"

#include "model/editor.h"

namespace pcs {

CallingModeKeys::CallingModeKeys(Editor& editor)
    : editor_(editor), handlers_(editor.traps), labelsShown_(editor.screen.labelsShown()) {
    for (int trap = 1; trap <= TrapCount; ++trap) trapsOn_[trap - 1] = editor.keyboard.state(trap) != TrapState::Off;
    for (int key = 1; key <= LabelCount; ++key) labels_[key - 1] = editor.screen.label(key);
}

CallingModeKeys::~CallingModeKeys() {
    Keyboard& keyboard = editor_.keyboard;
    Screen& screen = editor_.screen;
    for (int trap = 1; trap <= TrapCount; ++trap) {
        if (trapsOn_[trap - 1]) keyboard.enableTrap(trap);
        else keyboard.disableTrap(trap);
    }
    editor_.traps = handlers_;
    // Hidden while they are rewritten, the labels appear, if they were showing, only once all have
    // their old text.
    screen.showLabels(false);
    for (int key = 1; key <= LabelCount; ++key) screen.setLabel(key, labels_[key - 1]);
    screen.showLabels(labelsShown_);
}

}  // namespace pcs

// Graphics character mode: F1-F10 type the characters of one of eight sets,
// Alt+1 to Alt+8 choose the set, Alt+H shows its help, Esc goes back to text
// mode. The mode lives inside the main loop, which re-applies its bindings on
// every pass and looks a key up in its table before the main mode's.
#pragma once

#include "model/key_bindings.h"

namespace pcs {

struct Editor;

void loadGraphicsSets(Editor& editor);
// F8 in text mode (in graphics mode F8 types a character).
void enterGraphicsMode(Editor& editor);
// Esc in graphics mode.
void leaveGraphicsMode(Editor& editor);
// Hands the character of key 1-10 of the current set to the main loop in PenChar.
void graphicsKey(Editor& editor, int key);
void selectGraphicsSet(Editor& editor, int set);
void showSetLabels(Editor& editor);
void applyGraphicsBindings(Editor& editor);
// The mode's table: its traps, and the keys the main loop reads for it.
KeyBindings graphicsKeyBindings();

}  // namespace pcs

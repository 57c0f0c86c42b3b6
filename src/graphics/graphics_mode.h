// Graphics character mode: F1-F10 type the characters of one of eight sets,
// Alt+1 to Alt+8 choose the set, Esc goes back to text mode. The mode lives
// inside the main loop, which re-applies its bindings on every pass.
#pragma once

namespace pcs {

struct Editor;

void loadGraphicsSets(Editor& editor);
// F8 in text mode; in graphics mode F8 types a character and only Esc comes here.
void toggleGraphicsMode(Editor& editor);
void enterGraphicsMode(Editor& editor);
void leaveGraphicsMode(Editor& editor);
// Hands the character of key 1-10 of the current set to the main loop in PenChar.
void graphicsKey(Editor& editor, int key);
void selectGraphicsSet(Editor& editor, int set);
void showSetLabels(Editor& editor);
void applyGraphicsBindings(Editor& editor);

}  // namespace pcs

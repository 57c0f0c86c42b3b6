// Graphics character mode: F1-F10 type the characters of one of eight sets.
#pragma once

namespace pcs {

struct Editor;

void loadGraphicsSets(Editor& editor);
void toggleGraphicsMode(Editor& editor);
void leaveGraphicsMode(Editor& editor);
void applyGraphicsBindings(Editor& editor);

}  // namespace pcs

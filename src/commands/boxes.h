// Boxes: a corner marked with Home, Ctrl+Home or Alt+Home, completed with PgDn.
#pragma once

namespace pcs {

struct Editor;

void markSingleBox(Editor& editor);
void markDoubleBox(Editor& editor);
void markSpecialBox(Editor& editor);
void completeBox(Editor& editor);
void drawBox(Editor& editor);

}  // namespace pcs

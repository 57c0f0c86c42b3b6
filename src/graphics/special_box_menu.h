// The character and box menu (F3 in text mode) that fills SpecialBoxSet: one of
// eight ready-made boxes, or six characters picked from the keyboard on the
// User Defined screen. It takes over the display and reads every key itself.
#pragma once

namespace pcs {

struct Editor;

void specialBoxMenu(Editor& editor);

}  // namespace pcs

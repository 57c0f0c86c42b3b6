// Alt+Z and Alt+Y: undo and redo of the changes to the design. The history
// itself lives with the design (model/undo_history.h); these put its cells
// back on the display, only the cells that change, and move the cursor.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/key_names.h"

namespace pcs {

struct Editor;

inline constexpr std::uint8_t AltZ = bufferCode("Alt+Z");  // 0,44
inline constexpr std::uint8_t AltY = bufferCode("Alt+Y");  // 0,21

void undoChange(Editor& editor);
void redoChange(Editor& editor);
// A key as readKey gives it: true for Alt+Z or Alt+Y.
bool isUndoKey(std::string_view key);
// Runs Alt+Z or Alt+Y, and returns false for any other key.
bool runUndoKey(Editor& editor, std::string_view key);

}  // namespace pcs

// "Filename:" in the prompt box, answered with the name of a file. The answer
// field keeps its place in the box and scrolls a longer name inside it; a
// character that cannot be part of a name rings the bell and is not taken.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pcs {

struct Editor;

inline constexpr std::size_t LongestTypedName = 4096;  // PATH_MAX: the system says what is too long

// The path the answer names (pathOfTypedName), or empty: the user gave none.
// A default is shown in the field as the whole name: Enter takes it exactly as it
// is, the first typed character replaces it, Backspace edits it, Esc clears it.
// An answer the prompts refuse says "Redo from start" in the box and asks again.
// The default is a copy: a handler run while the question waits may change the name it came from.
std::string askFileName(Editor& editor, std::string defaultName = {});

}  // namespace pcs

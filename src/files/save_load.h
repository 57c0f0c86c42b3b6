// saveScreen and loadScreen: the file-name question in the prompt
// box, then the design written to or read from a screen file. A failure to read
// or write is said in the prompt box and changes nothing else: the design, and
// on a save the old file, stay as they were; the editor goes on.
#pragma once

#include <cstddef>

namespace pcs {

struct Editor;

inline constexpr std::size_t FileNameLimit = 12;  // a longer name is asked again

void saveScreen(Editor& editor);
void loadScreen(Editor& editor);

}  // namespace pcs

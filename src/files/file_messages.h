// The short messages of the file commands in the prompt box: what a failed read
// or write says, and the way every such message is shown (the bell and a pause
// of about three seconds, on the platform clock, so tests do not sleep).
#pragma once

#include <string>
#include <string_view>

#include "disk/byte_sink.h"

namespace pcs {

struct Editor;

enum class FileAction { Read, Write };

// At most PromptInteriorWidth characters. A missing file to read is the
// program's own "Non-Existant File".
std::string_view fileErrorMessage(FileAction action, int error);

// At row 22, column 31 (cursor hidden), blanking the rest of the box's interior;
// then the bell and a new line (cursor to row 23, column 1), then the pause:
// until the clock, rounded to a whole second, has moved on by 3. A message longer
// than the interior takes as many rows as it needs, split after its first ": "
// or at blanks, in a box grown upwards: its last row is row 22, one pause for all.
void showFileMessage(Editor& editor, std::string_view message);

// Writes the file for a command; a failure is said as above, and after a rewrite
// in place also what became of the old contents. True when the file was written.
bool writeFileForCommand(Editor& editor, const std::string& path, std::string_view bytes);
// The same with the bytes made as they are written; ContentRefused from
// `source` is said by its caller, not here.
bool writeFileForCommand(Editor& editor, const std::string& path, const ByteProducer& source);

}  // namespace pcs

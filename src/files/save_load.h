// saveScreen and loadScreen: the file-name question in the prompt
// box (file_name_question.h), then the design written to or read from a screen
// file; a name from the command line is loaded as it is, unasked. A failure to read
// or write is said in the prompt box and changes nothing else: the design, and
// on a save the old file, stay as they were; the editor goes on.
#pragma once

namespace pcs {

struct Editor;

void saveScreen(Editor& editor);
void loadScreen(Editor& editor);

}  // namespace pcs

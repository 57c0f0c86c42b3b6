// The file menu, screen files and the exit question.
#pragma once

namespace pcs {

struct Editor;

void fileMenu(Editor& editor);
void exitPrompt(Editor& editor);
void loadScreen(Editor& editor);

}  // namespace pcs

// The help pages of each mode.
#pragma once

namespace pcs {

struct Editor;

void mainHelp(Editor& editor);
void fileMenuHelp(Editor& editor);
// Over the design; the canvas box asks its question again after it.
void canvasBoxHelp(Editor& editor);
void graphicsHelp(Editor& editor);
void lineDrawHelp(Editor& editor);
void blockHelp(Editor& editor);
void letteringHelp(Editor& editor);
void paintHelp(Editor& editor);
// Over the design; the caller shows what the page covered again.
void attributePickerHelp(Editor& editor);
// Over the design, as the picker's.
void glyphGridHelp(Editor& editor);

}  // namespace pcs

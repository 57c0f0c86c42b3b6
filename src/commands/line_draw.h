// The line draw mode: the arrows draw with a pen.
#pragma once

namespace pcs {

struct Editor;

void lineDrawMode(Editor& editor);

}  // namespace pcs

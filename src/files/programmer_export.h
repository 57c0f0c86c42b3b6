// F4 in the main mode: the questions of the export on a cleared
// screen, the lines built (export_lines.*), the file name in the prompt box and
// the file written as safely as a screen file. The design is never changed.
#pragma once

namespace pcs {

struct Editor;

void programmerExport(Editor& editor);

}  // namespace pcs

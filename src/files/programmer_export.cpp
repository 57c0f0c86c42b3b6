#include "files/programmer_export.h"

#include "editor/editor.h"

namespace pcs {

void programmerExport(Editor& /*editor*/) {}  // not built yet

}  // namespace pcs

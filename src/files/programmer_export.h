// The design written as program source lines or as a BBS screen.
#pragma once

namespace pcs {

struct Editor;

void programmerExport(Editor& editor);

}  // namespace pcs

// The settings of the programmer export that live for the whole run.
#pragma once

namespace pcs {

struct ExportSettings {};

}  // namespace pcs

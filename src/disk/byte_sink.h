// Bytes handed on a piece at a time, in order, so that a large output need not
// be held whole: each call returns 0, or the errno value of the write that
// failed, after which nothing more is handed on.
#pragma once

#include <functional>
#include <string_view>

namespace pcs {

using ByteSink = std::function<int(std::string_view piece)>;

// What makes a file's bytes: hands them to the sink and returns 0, or the
// sink's failure (or its own), which ends the write.
using ByteProducer = std::function<int(const ByteSink& sink)>;

}  // namespace pcs

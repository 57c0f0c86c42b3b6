// A writer that hands its file to a SinkBuffer, run to give the file in memory
// instead, for the callers that hold it whole (the file menu's save, tests).
#pragma once

#include <string>
#include <utility>

#include "disk/sink_buffer.h"
#include "formats/art.h"

namespace pcs {

// `writer(out)` returns the ArtWrite of a streamed write; the bytes it appended
// come back in `bytes`, unless it refused the art.
template <typename Writer>
ArtWrite writtenInMemory(Writer&& writer) {
    ArtWrite written;
    std::string bytes = collectedBytes([&](SinkBuffer& out) { written = writer(out); });
    if (!written.error) written.bytes = std::move(bytes);
    return written;
}

}  // namespace pcs

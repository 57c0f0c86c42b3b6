// The design's cells: one picture of any size (the art as a file holds it, with
// its SAUCE record, palette, font and the bytes kept after its cells), and the
// size the art file had, which a save keeps unless cells beyond it were used.
// Knows nothing of the editor; the design stores into it, the undo history
// swaps whole canvases for a load.
#pragma once

#include "formats/art.h"

namespace pcs {

struct ArtSize {
    int width;
    int height;
    bool operator==(const ArtSize&) const = default;
};

// Where a canvas came from: a save writes a SAUCE record or leaves it out as
// the art file it was read from did.
enum class CanvasSource { NewOrScreenFile, ArtFile };

struct Canvas {
    Art art;                   // every cell the design holds
    ArtSize fileSize{80, 24};  // the art's own size, which may be smaller than art's
    CanvasSource source = CanvasSource::NewOrScreenFile;
};

}  // namespace pcs

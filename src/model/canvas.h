// The design's cells: one picture of any size from 1 x 1 to 1000 x 10000 (the
// art as a file holds it, with its SAUCE record, palette, font and the bytes
// kept after its cells). Knows nothing of the editor; the design stores into
// it, the undo history swaps whole canvases for a load.
#pragma once

#include "formats/art.h"
#include "formats/art_size.h"

namespace pcs {

// Where a canvas came from: a save writes a SAUCE record or leaves it out as
// the art file it was read from did.
enum class CanvasSource { NewOrScreenFile, ArtFile };

struct Canvas {
    Art art;  // every cell the design holds, at its size
    CanvasSource source = CanvasSource::NewOrScreenFile;

    ArtSize size() const { return {art.width, art.height}; }
};

}  // namespace pcs

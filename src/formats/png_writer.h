// The art as a palette PNG: each cell its glyph in its foreground on its
// background, from the art's own font and palette when it has them, else from a
// console font and the VGA colours. An art in light grey on black only is a
// 1-bit image, any other a 4-bit one. The pixel rows are drawn and deflated one
// at a time, and the file goes out a chunk at a time as the chunks fill, so that
// neither the picture nor the file is ever held whole.
#pragma once

#include <optional>

#include "disk/byte_sink.h"
#include "formats/art.h"
#include "formats/psf_font.h"

namespace pcs {

class PngImage {
public:
    // `scale`: every pixel drawn scale x scale. Art and font must outlive the image.
    PngImage(const Art& art, const PsfFont& consoleFont, int scale);

    // Why the art cannot be drawn with this font; nothing is to be written then.
    const std::optional<Diagnostic>& error() const { return error_; }
    // The whole file, handed to the sink in pieces: 0, or the sink's failure
    // (ENOMEM when the compressor cannot start, before any byte).
    [[nodiscard]] int writeTo(const ByteSink& sink) const;

private:
    const Art& art_;
    const PsfFont& consoleFont_;
    int scale_;
    Cp437Glyphs glyphs_;
    std::optional<Diagnostic> error_;
};

// The whole file as bytes in memory.
ArtWrite writePng(const Art& art, const PsfFont& consoleFont, int scale);

}  // namespace pcs

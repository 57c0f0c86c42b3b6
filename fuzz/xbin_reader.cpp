// The XBin reader on any bytes: a clear error, or art within the limits whose
// cells the bytes can describe (64 a run of two bytes at the most, when
// compressed), that the writer writes and the reader reads back exactly,
// palette and font included. Compressed art is written compressed, its runs
// as read when they ended at rows' ends, and again the same.
#include "art_checks.h"
#include "formats/xbin.h"
#include "fuzz_support.h"

using pcs::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = pcs::fuzz::bytesOf(data, size);
    const pcs::ArtRead read = pcs::readXBin(bytes);
    if (read.error) {
        require(!read.error->message.empty(), "an error says what is wrong");
        return 0;
    }
    const pcs::Art& art = read.art;
    pcs::fuzz::requireArtWithin(art, size * 32);
    if (art.font)
        require(art.font->bitmaps.size() ==
                    static_cast<std::size_t>(art.font->glyphCount) * static_cast<std::size_t>(art.font->height),
                "the font holds all its glyphs");
    const pcs::ArtWrite written = pcs::writeXBin(art);
    require(!written.error, "any art read is written");
    const pcs::ArtRead again = pcs::readXBin(written.bytes);
    require(!again.error, "what was written reads back");
    const pcs::Art& back = again.art;
    require(back.width == art.width && back.height == art.height && back.cells == art.cells &&
                back.iceColours == art.iceColours && back.palette == art.palette && back.afterCells == art.afterCells,
            "the same art, the same bytes after its cells");
    require(back.font.has_value() == art.font.has_value() && (!art.font || back.font->bitmaps == art.font->bitmaps),
            "the same font");
    if (!art.compression) return 0;
    const pcs::CompressedCells& kept = *art.compression;
    require(kept.rows.size() <= size, "no more runs kept than the file holds");
    require(back.compression && !back.compression->rows.empty(), "written compressed, a row at a time");
    const std::size_t cellsAt = 11 + (art.palette ? art.palette->size() : 0) +
                                (art.font ? art.font->bitmaps.size() : 0);
    require(kept.rows.empty() || written.bytes.compare(cellsAt, kept.rows.size(), kept.rows) == 0,
            "the runs written as they were read");
    require(pcs::writeXBin(back).bytes == written.bytes, "written again the same");
    return 0;
}

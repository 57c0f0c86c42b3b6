// The BIN reader on any bytes: a clear error, or art whose cells the bytes held
// (never more than half their count), of a size within the limits, that the
// writer writes and the reader reads back as the same art, with the same
// end-of-file byte after its rows.
#include "art_checks.h"
#include "formats/bin.h"
#include "fuzz_support.h"

using pcs::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = pcs::fuzz::bytesOf(data, size);
    const pcs::ArtRead read = pcs::readBin(bytes);
    if (read.error) {
        require(!read.error->message.empty(), "an error says what is wrong");
        return 0;
    }
    const pcs::Art& art = read.art;
    pcs::fuzz::requireArtWithin(art, size / 2);
    const pcs::ArtWrite written = pcs::writeBin(art);
    if (written.error) {
        require(art.width % 2 == 1 || art.width > 510, "only widths BIN cannot name are refused");
        return 0;
    }
    const pcs::ArtRead again = pcs::readBin(written.bytes);
    require(!again.error, "what was written reads back");
    require(again.art.width == art.width && again.art.height == art.height && again.art.cells == art.cells &&
                again.art.iceColours == art.iceColours && again.art.afterCells == art.afterCells,
            "the same art, the same bytes after its cells");
    return 0;
}

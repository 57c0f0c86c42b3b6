// The converter's text reader on any bytes: art of 80x24 up to the largest;
// --lossy refuses only escape sequences and takes what strict reading took,
// unchanged and without a warning; what was read is written as text and reads
// back as the same art, and art of the screen's size also through ansi.
#include <algorithm>
#include <string>

#include "convert/control_bytes.h"
#include "formats/ansi_reader.h"
#include "formats/ansi_writer.h"
#include "formats/text_reader.h"
#include "formats/text_writer.h"
#include "fuzz_support.h"

namespace {

using pcs::fuzz::require;

// Text has no character for 0: the blank it shows reads back as 20h, and a
// row or column at the end that held only blanks and zeros widens nothing then.
pcs::Art asShown(const pcs::Art& art) {
    int width = 80, height = 24;
    for (int row = 1; row <= art.height; ++row)
        for (int column = 1; column <= art.width; ++column)
            if (const std::uint8_t character = art.at(row, column).character; character != ' ' && character != 0) {
                width = std::max(width, column);
                height = std::max(height, row);
            }
    pcs::Art shown = pcs::blankArt(width, height);
    for (int row = 1; row <= height; ++row)
        for (int column = 1; column <= width; ++column)
            if (const std::uint8_t character = art.at(row, column).character; character != 0)
                shown.at(row, column).character = character;
    return shown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pcs::fuzz::FuzzInput input(pcs::fuzz::bytesOf(data, size));
    auto encoding = input.byte() % 2 ? pcs::TextEncoding::Cp437 : pcs::TextEncoding::Utf8;
    std::string_view bytes = input.rest();

    pcs::TextArtRead strict = pcs::readTextArt(bytes, pcs::Strictness::Refuse, encoding);
    pcs::TextArtRead lossy = pcs::readTextArt(bytes, pcs::Strictness::Lossy, encoding);
    require(strict.warnings.empty(), "strict reading never warns");
    if (lossy.error)
        require(lossy.error->message.find("escape sequence") != std::string::npos,
                "lossy reading refuses only escape sequences");
    if (strict.error) {
        require(strict.error->line >= 1 && strict.error->column >= 1, "an error has a line and a column");
        return 0;
    }
    const pcs::Art& art = strict.art;
    require(
        art.width >= 80 && art.height >= 24 && art.width <= pcs::LargestArtWidth && art.height <= pcs::LargestArtHeight,
        "the art is 80x24 at least and the largest at most");
    require(!lossy.error && lossy.warnings.empty() && lossy.art.width == art.width && lossy.art.height == art.height &&
                lossy.art.cells == art.cells,
            "lossy reading takes what strict reading took, unchanged");

    std::string text = pcs::writeText(art, pcs::LineEnd::Lf, pcs::Strictness::Refuse).bytes;
    pcs::TextArtRead again = pcs::readTextArt(text, pcs::Strictness::Refuse);
    const pcs::Art shown = asShown(art);
    require(!again.error && again.art.width == shown.width && again.art.height == shown.height &&
                again.art.cells == shown.cells,
            "the text output reads back as the art");

    if (art.width != 80 || art.height != 24) return 0;
    pcs::Art fitted = art;
    pcs::fitArtToFormat(fitted, pcs::FileFormat::Ansi, pcs::Strictness::Lossy);
    fitted.sauce = pcs::Sauce{.date = "20260101"};
    std::string ansi = pcs::writeAnsi(fitted).bytes;
    pcs::ArtRead fromAnsi = pcs::readAnsi(ansi, {});
    require(!fromAnsi.error, "the ansi output reads back");
    require(fromAnsi.art.width == 80 && fromAnsi.art.height == 24 && fromAnsi.art.cells == fitted.cells,
            "the ansi output reads back as the design");
    return 0;
}

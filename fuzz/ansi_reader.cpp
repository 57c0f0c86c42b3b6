// The ANSI reader on any bytes, in either layout, as a viewer (or a terminal)
// reads them and strictly: a page of the art's limits or one of the two clear
// refusals; strict reading refuses at a place or takes the same cells; what was
// read, written by our ANSI writer and by our UTF-8 ANSI writer, reads back as
// the same cells.
#include <algorithm>
#include <string>

#include "art_checks.h"
#include "convert/control_bytes.h"
#include "formats/ansi_reader.h"
#include "formats/ansi_utf8_writer.h"
#include "formats/ansi_writer.h"
#include "fuzz_support.h"

namespace {

using pcs::fuzz::require;

// A zero byte at a row's end is written as nothing and reads back as a blank.
std::vector<pcs::Cell> zeroAsBlank(std::vector<pcs::Cell> cells) {
    for (pcs::Cell& cell : cells)
        if (cell == pcs::Cell{0, 0x07}) cell = pcs::Cell{};
    return cells;
}

bool isRefusal(const pcs::Diagnostic& error) {
    return error.message.starts_with("SAUCE says") || error.message.find("more than 10000 rows") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pcs::fuzz::FuzzInput input(pcs::fuzz::bytesOf(data, size));
    std::uint8_t choice = input.byte();
    auto encoding = static_cast<pcs::AnsiEncoding>(choice % 3);
    auto layout = choice / 3 % 2 == 0 ? pcs::AnsiLayout::Viewer : pcs::AnsiLayout::Terminal;
    std::string_view bytes = input.rest();

    pcs::ArtRead viewer = pcs::readAnsi(bytes, {.encoding = encoding, .layout = layout});
    if (viewer.error) {
        require(isRefusal(*viewer.error), "a viewer's reading refuses only a page too wide or too tall");
        return 0;
    }
    const pcs::Art& art = viewer.art;
    // Cursor moves reach any row of the page: the bytes bound no more than that.
    pcs::fuzz::requireArtWithin(art, static_cast<std::size_t>(art.width) * pcs::LargestArtHeight);

    pcs::ArtRead strict = pcs::readAnsi(bytes, {.encoding = encoding, .strict = true, .layout = layout});
    if (strict.error)
        require(strict.error->line >= 1 && strict.error->column >= 1, "a strict refusal has a line and a column");
    else
        require(strict.art.cells == art.cells && strict.art.height == art.height && strict.art.width == art.width,
                "strict reading takes the same cells");

    // For a terminal, without SAUCE: the size and the iCE setting come from the rows and colours written.
    pcs::ArtWrite utf8 = pcs::writeAnsiUtf8(art);
    require(!utf8.error, "UTF-8 ANSI is written");
    pcs::ArtRead back = pcs::readAnsi(
        utf8.bytes, {.encoding = pcs::AnsiEncoding::Utf8, .strict = true, .layout = pcs::AnsiLayout::Terminal});
    require(!back.error, "our UTF-8 ANSI reads back strictly");
    require(back.art.width == art.width && back.art.height == art.height, "our UTF-8 ANSI reads back at the same size");
    require(back.art.cells == art.cells, "our UTF-8 ANSI reads back as the same cells");
    bool bit7 = std::any_of(art.cells.begin(), art.cells.end(), [](pcs::Cell cell) { return cell.attribute & 0x80; });
    require(back.art.iceColours == (art.iceColours && bit7), "bright backgrounds written say iCE colours");

    pcs::Art fitted = art;
    pcs::fitArtToFormat(fitted, pcs::FileFormat::Ansi, pcs::Strictness::Lossy);
    fitted.sauce = art.sauce.value_or(pcs::Sauce{});
    pcs::ArtWrite written = pcs::writeAnsi(fitted);
    require(!written.error, "the fitted page is written");
    pcs::ArtRead again = pcs::readAnsi(written.bytes, {.encoding = pcs::AnsiEncoding::Cp437, .strict = true});
    require(!again.error, "our ANSI reads back strictly");
    require(again.art.width == fitted.width && again.art.height == fitted.height &&
                again.art.iceColours == fitted.iceColours,
            "our ANSI reads back at the same size");
    require(zeroAsBlank(again.art.cells) == zeroAsBlank(fitted.cells), "our ANSI reads back as the same cells");
    return 0;
}

// The converter's text reader on any bytes: always 24 rows of 80; --lossy
// refuses only escape sequences and takes what strict reading took, unchanged
// and without a warning; what was read is written as text and as ansi and reads
// back as the same design; read at any size, text that fits the screen gives
// the same cells.
#include <string>

#include "convert/control_bytes.h"
#include "convert/text_reader.h"
#include "formats/ansi_reader.h"
#include "formats/ansi_writer.h"
#include "formats/screen_rows.h"
#include "formats/text_writer.h"
#include "fuzz_support.h"

namespace {

using pcs::fuzz::require;

// Text has no character for 0: the blank it shows reads back as 20h.
pcs::ScreenFileRows asShown(pcs::ScreenFileRows rows) {
    for (std::string& row : rows)
        for (char& byte : row)
            if (byte == '\0') byte = ' ';
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pcs::fuzz::FuzzInput input(pcs::fuzz::bytesOf(data, size));
    auto encoding = input.byte() % 2 ? pcs::TextEncoding::Cp437 : pcs::TextEncoding::Utf8;
    std::string_view bytes = input.rest();

    pcs::DesignRead strict = pcs::readDesignText(bytes, encoding, pcs::Strictness::Refuse);
    pcs::DesignRead lossy = pcs::readDesignText(bytes, encoding, pcs::Strictness::Lossy);
    for (const pcs::DesignRead* read : {&strict, &lossy})
        for (const std::string& row : read->rows) require(row.size() == 80, "every row is 80 bytes");
    require(strict.warnings.empty(), "strict reading never warns");
    if (lossy.error)
        require(lossy.error->message.find("escape sequence") != std::string::npos,
                "lossy reading refuses only escape sequences");
    if (strict.error) {
        require(strict.error->line >= 1 && strict.error->column >= 1, "an error has a line and a column");
        return 0;
    }
    require(!lossy.error && lossy.warnings.empty() && lossy.rows == strict.rows,
            "lossy reading takes what strict reading took, unchanged");

    const pcs::Art art = pcs::artFromScreenRows(strict.rows);
    if (encoding == pcs::TextEncoding::Utf8) {
        const pcs::TextArtRead anySize = pcs::readTextArt(bytes, pcs::Strictness::Refuse);
        require(!anySize.error && anySize.art.width == 80 && anySize.art.height == 24 && anySize.art.cells == art.cells,
                "text that fits the screen reads as the same art at any size");
    }
    std::string text = pcs::writeText(art, pcs::LineEnd::Lf, pcs::Strictness::Refuse).bytes;
    pcs::DesignRead again = pcs::readDesignText(text, pcs::TextEncoding::Utf8, pcs::Strictness::Refuse);
    require(!again.error && again.rows == asShown(strict.rows), "the text output reads back as the design");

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

// The TheDraw font reader on any bytes (a font is a file the user names): a
// clear refusal that names the file, or fonts whose glyphs are within
// TheDraw's 30 cells a line and 24 lines, every cell marked, each lettered in
// every outline style into a line as wide as its glyphs and spacing.
#include <string>

#include "formats/letter_font.h"
#include "formats/lettering.h"
#include "formats/tdf_font.h"
#include "fuzz_support.h"

namespace {

using pcs::fuzz::require;

void checkFont(const pcs::LetterFont& font) {
    require(font.kind != pcs::FontKind::Figlet, "a TheDraw font's kind");
    require(font.spacing >= 0 && font.spacing <= 40, "spacing within 0 to 40");
    std::string text;
    int widest = 0;
    for (int character = 0; character < 256; ++character) {
        const auto& glyph = font.glyphs[static_cast<std::size_t>(character)];
        if (!glyph) continue;
        require(character >= '!' && character <= '~', "glyphs only for '!' to '~'");
        require(glyph->width >= 1 && glyph->width <= 30 && glyph->height <= 24, "glyphs within 30 x 24");
        auto cells = static_cast<std::size_t>(glyph->width * glyph->height);
        require(glyph->cells.size() == cells && glyph->marks.size() == cells, "every cell there and marked");
        text += static_cast<char>(character);
        widest += glyph->width + font.spacing;
    }
    text += " az";
    for (int style = 0; style < pcs::OutlineStyleCount; style += font.kind == pcs::FontKind::Outline ? 1 : 100) {
        pcs::LetteredLine line = pcs::letterLine(font, text, {.outlineStyle = style});
        require(line.cells.size() == static_cast<std::size_t>(line.width * line.height), "a line's cells");
        require(line.drawn.size() == line.cells.size(), "a line's mask");
        require(line.width <= widest + 3 * (30 + 40), "a line no wider than its glyphs, spacing and gaps");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes = pcs::fuzz::bytesOf(data, size);
    pcs::TdfRead read = pcs::readTdfFonts(bytes, "fuzz.tdf");
    require(read.fonts.empty() != read.error.empty(), "fonts or a reason, never both");
    if (!read.error.empty()) require(read.error.rfind("fuzz.tdf: ", 0) == 0, "the reason names the file");
    for (const pcs::LetterFont& font : read.fonts) checkFont(font);
    return 0;
}

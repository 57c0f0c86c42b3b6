// The FIGlet and TOIlet font reader on any bytes, plain or in a ZIP archive
// (a font is a file the user names): a clear refusal that names the file, or
// a font whose glyphs are all as tall as it, within 1000 columns, every cell
// marked; its text is set in lines no wider than asked, fitted, smushed and
// at full width.
#include <string>

#include "formats/letter_font.h"
#include "formats/lettering.h"
#include "fuzz_support.h"

namespace {

using pcs::fuzz::require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes = pcs::fuzz::bytesOf(data, size);
    pcs::FontLoad loaded = pcs::readFont(bytes, "fuzz.flf");
    require(loaded.font.has_value() == loaded.error.empty(), "a font or a reason, never both");
    if (!loaded.font) {
        require(loaded.error.rfind("fuzz.flf: ", 0) == 0, "the reason names the file");
        return 0;
    }
    const pcs::LetterFont& font = *loaded.font;
    if (font.kind != pcs::FontKind::Figlet) return 0;  // a TheDraw font: its own target
    require(font.figlet.has_value() && font.height >= 1 && font.height <= 256, "a height of 1 to 256");
    for (const auto& glyph : font.glyphs) {
        if (!glyph) continue;
        require(glyph->height == font.height && glyph->width <= 1000, "glyphs as tall as the font");
        auto cells = static_cast<std::size_t>(glyph->width * glyph->height);
        require(glyph->cells.size() == cells && glyph->marks.size() == cells && glyph->subCharacters.size() == cells,
                "every cell there, marked, with its sub-character");
    }
    for (bool fullWidth : {false, true})
        for (int width : {1, 7, 80}) {
            auto lines = pcs::letterText(font, "Hello, World! {[(<|/\\_>)]} $ \x8E\xDB", {.fullWidth = fullWidth},
                                         width);
            for (const pcs::LetteredLine& line : lines) {
                require(line.width <= std::max(width - 1, 1), "a line no wider than asked");
                require(line.height == font.height, "a line as tall as the font");
                require(line.cells.size() == static_cast<std::size_t>(line.width * line.height), "a line's cells");
            }
        }
    return 0;
}

// A font to letter with, as plain data: TheDraw's (outline, block, colour) and
// FIGlet's and TOIlet's, read from their files, and where fonts are found.
// The readers refuse a file they cannot hold with a message naming it; they
// never draw anything (lettering.h does).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace pcs {

enum class FontKind { Outline, Block, Colour, Figlet };

// What a glyph's cell is: drawn over what is under it, or left transparent
// (TheDraw's cells outside the letter, FIGlet's spaces). A FIGlet hardblank is
// drawn as a blank but kept apart, as the smushing rules treat it apart.
enum class GlyphMark : std::uint8_t { Transparent, Drawn, Hardblank };

struct Glyph {
    int width = 0, height = 0;
    // Row-major, width * height each. Outline fonts hold the outline codes
    // ('A' to 'Q') or literal bytes in `character`, to be drawn through an
    // outline style (lettering.h: outlineCharacter); block fonts hold their
    // characters with the attribute 07h, to take the current one; colour fonts
    // hold characters and attributes as drawn.
    std::vector<Cell> cells;
    std::vector<GlyphMark> marks;
    // FIGlet's sub-characters as the font has them (hardblank kept), which
    // the smushing rules compare; `cells` holds their code page 437 glyphs.
    std::vector<char32_t> subCharacters;
};

// FIGlet's layout, as the header gives it (the full layout, or the one the old
// layout implies).
struct FigletLayout {
    char32_t hardblank = '$';
    int baseline = 0;
    int fullLayout = 0;      // bits 0-5 horizontal smushing rules, 6 fitting, 7 smushing
    int printDirection = 0;  // 0 left to right, 1 right to left
};

struct LetterFont {
    std::string name;      // TheDraw: the font's own; FIGlet: the file name without its ending
    std::string fileName;  // the file read, as named
    int index = 0;         // the font within a TheDraw file, from 0
    FontKind kind = FontKind::Block;
    int spacing = 0;  // columns between letters (TheDraw's)
    int height = 0;   // the tallest glyph (FIGlet: every glyph's)
    // One glyph per code page 437 byte the font draws; FIGlet characters
    // without a byte of their own are not held, and byte 0 holds the glyph
    // FIGlet draws for characters the font lacks (its character 0), if any.
    std::array<std::optional<Glyph>, 256> glyphs;
    std::optional<FigletLayout> figlet;
    // Some of its sub-characters had no code page 437 glyph, nor a near one,
    // and are drawn as '?'.
    bool losesGlyphs = false;
};

struct FontLoad {
    std::optional<LetterFont> font;
    std::string error;  // "FILE: what is wrong" when there is no font
};

// Reads the font at `index` (from 0) of a .tdf, or the font of a .flf or
// .tlf, plain or a one-member ZIP archive, picked by the file's first bytes.
FontLoad loadFont(const std::string& path, int index = 0);
// The same from bytes already read; `fileName` names them in messages.
FontLoad readFont(std::string_view bytes, const std::string& fileName, int index = 0);

// One font a folder holds: a file's fonts are listed one by one.
struct FoundFont {
    std::string path;
    int index = 0;
    std::string name;      // the font's own
    std::string fileName;  // the file's name without its folder and ending
    FontKind kind = FontKind::Block;
    bool losesGlyphs = false;
};

// The folders fonts are looked for in, in order: the user's
// ($XDG_DATA_HOME/panelcraftsmith/fonts, else ~/.local/share/...), the
// installed share/panelcraftsmith/fonts next to `programFolder`'s bin/, the
// build folder's fonts/ beside the program, and /usr/share/figlet.
std::vector<std::string> fontFolders(const std::string& programFolder);
// Every font in those folders (.tdf, .flf, .tlf files; unreadable ones left
// out), sorted by file name, then by index.
std::vector<FoundFont> findFonts(const std::vector<std::string>& folders);

// `NAME`, `PATH` or either with `:N` (the Nth font of a .tdf, from 1): a path
// when it names a file, else a file name without its ending in the folders.
FontLoad openFont(std::string_view spec, const std::vector<std::string>& folders);

std::string_view fontKindName(FontKind kind);  // "outline", "block", "colour", "figlet"

}  // namespace pcs

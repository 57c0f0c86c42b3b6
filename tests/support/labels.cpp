/*
 * Builds the text expected on the label row, cutting or padding each label so that every key takes
 * eight columns, 80 in all.
 */
#include "support/labels.h"

namespace pcs::testing {
namespace {

// The first `width` glyphs of UTF-8 text, padded with blanks to that many.
std::string padded(std::string_view text, int width) {
    std::string out;
    int glyphs = 0;
    for (std::size_t i = 0; i < text.size() && glyphs < width; ++glyphs) {
        // Bytes of the form 10xxxxxx continue a character, so a three-byte glyph is taken whole
        // and counts once.
        std::size_t length = 1;
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
        out += text.substr(i, length);
        i += length;
    }
    return out + std::string(static_cast<std::size_t>(width - glyphs), ' ');
}

}  // namespace

std::string labelLineText(const LabelTexts& labels) {
    std::string text;
    for (int key = 1; key <= 10; ++key) text += std::to_string(key) + padded(labels[key - 1], labelWidth(key)) + ' ';
    return text;
}

std::vector<std::string> labelStrings(const LabelTexts& labels) { return {labels.begin(), labels.end()}; }

}  // namespace pcs::testing

// The mirror pairs checked against the characters' Unicode names: a character's
// mirror image is the one whose name has the words of the axis swapped (LEFT and
// RIGHT, UP and DOWN, ...). Every byte of the code page is checked, so a pair
// missing from the table fails as well as a wrong one.
#include "platform/mirror_glyphs.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace pcs {
namespace {

struct WordSwap {
    std::string_view one, other;
};

constexpr std::array<WordSwap, 2> LeftRightWords = {{{"LEFT", "RIGHT"}, {"LESS", "GREATER"}}};
constexpr std::array<WordSwap, 3> TopBottomWords = {{{"UP", "DOWN"}, {"UPPER", "LOWER"}, {"TOP", "BOTTOM"}}};

std::string unicodeName(std::uint8_t byte) {
    char32_t codePoint = decodeUtf8(cp437Glyph(byte)).codePoint;
    std::array<char, 128> name{};
    UErrorCode error = U_ZERO_ERROR;
    u_charName(static_cast<UChar32>(codePoint), U_UNICODE_CHAR_NAME, name.data(), name.size(), &error);
    return U_SUCCESS(error) ? std::string(name.data()) : std::string();
}

// The name with every word of the axis swapped; hyphens and blanks split words.
std::string swappedName(const std::string& name, std::span<const WordSwap> swaps) {
    std::string result;
    std::string word;
    auto flush = [&] {
        for (const WordSwap& swap : swaps) {
            if (word == swap.one) word = swap.other;
            else if (word == swap.other) word = swap.one;
        }
        result += word;
        word.clear();
    };
    for (char c : name) {
        if (c == ' ' || c == '-') {
            flush();
            result += c;
        } else {
            word += c;
        }
    }
    flush();
    return result;
}

// The code page byte whose character has this name, if there is one.
std::optional<std::uint8_t> byteNamed(const std::string& name) {
    UErrorCode error = U_ZERO_ERROR;
    UChar32 codePoint = u_charFromName(U_UNICODE_CHAR_NAME, name.c_str(), &error);
    if (U_FAILURE(error)) return std::nullopt;
    return cp437FromCodePoint(static_cast<char32_t>(codePoint));
}

// Named as mirror images, but not paired: the pointers and triangles of the
// control range keep their direction in a mirrored block.
constexpr std::array<std::string_view, 4> KeptAsTheyAre = {"BLACK RIGHT-POINTING POINTER",
                                                           "BLACK LEFT-POINTING POINTER", "BLACK UP-POINTING TRIANGLE",
                                                           "BLACK DOWN-POINTING TRIANGLE"};

std::uint8_t mirrorByName(std::uint8_t byte, std::span<const WordSwap> swaps) {
    const std::string name = unicodeName(byte);
    if (std::find(KeptAsTheyAre.begin(), KeptAsTheyAre.end(), name) != KeptAsTheyAre.end()) return byte;
    // A slash turned either way leans the other way; its names share no word to swap.
    if (name == "SOLIDUS") return *byteNamed("REVERSE SOLIDUS");
    if (name == "REVERSE SOLIDUS") return *byteNamed("SOLIDUS");
    if (name.empty()) return byte;
    return byteNamed(swappedName(name, swaps)).value_or(byte);
}

TEST(MirrorGlyphs, EveryByteMirrorsAsItsUnicodeNameSays) {
    ASSERT_EQ(unicodeName(0xDA), "BOX DRAWINGS LIGHT DOWN AND RIGHT");  // the names are there to go by
    struct Axis {
        MirrorAxis axis;
        std::span<const WordSwap> words;
    };
    for (const Axis& axis : {Axis{MirrorAxis::LeftRight, LeftRightWords}, Axis{MirrorAxis::TopBottom, TopBottomWords}})
        for (int byte = 0; byte < 256; ++byte) {
            auto b = static_cast<std::uint8_t>(byte);
            SCOPED_TRACE(unicodeName(b));
            EXPECT_EQ(cp437Glyph(mirroredGlyph(b, axis.axis)), cp437Glyph(mirrorByName(b, axis.words)));
        }
}

TEST(MirrorGlyphs, MirroringTwiceGivesTheCharacterBack) {
    for (MirrorAxis axis : {MirrorAxis::LeftRight, MirrorAxis::TopBottom})
        for (int byte = 0; byte < 256; ++byte) {
            auto b = static_cast<std::uint8_t>(byte);
            EXPECT_EQ(mirroredGlyph(mirroredGlyph(b, axis), axis), b) << byte;
        }
}

}  // namespace
}  // namespace pcs

#include "commands/junctions.h"

#include <array>

namespace pcs {
namespace {

// The letters make a diamond on the keyboard: W above, A left, S right, Z below, X in the middle.
struct JunctionLetter {
    char letter;  // lower case; its upper case gives the double-line junction
    JunctionArms arms;
};

constexpr std::array<JunctionLetter, 5> JunctionLetters = {{
    {'w', JunctionArms::LeftRightDown},  // the junction on a top edge
    {'a', JunctionArms::UpDownRight},    // on a left edge
    {'s', JunctionArms::UpDownLeft},     // on a right edge
    {'z', JunctionArms::LeftRightUp},    // on a bottom edge
    {'x', JunctionArms::UpDownLeftRight},
}};

constexpr char upperCase(char letter) { return static_cast<char>(letter - 'a' + 'A'); }

}  // namespace

std::uint8_t junctionCharacter(JunctionArms arms, LineStyle style) { return lineGlyph(static_cast<Arms>(arms), style); }

std::optional<std::uint8_t> junctionForKey(std::string_view key) {
    if (key.size() != 1) return std::nullopt;  // an extended key is 0 and its code: Ctrl+Home is 0,'w'
    for (const JunctionLetter& entry : JunctionLetters) {
        if (key[0] == entry.letter) return junctionCharacter(entry.arms, LineStyle::Single);
        if (key[0] == upperCase(entry.letter)) return junctionCharacter(entry.arms, LineStyle::Double);
    }
    return std::nullopt;
}

}  // namespace pcs

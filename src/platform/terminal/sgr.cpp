#include "platform/terminal/sgr.h"

#include <array>

namespace pcs {
namespace {

// PC colour 0-7 (black, blue, green, cyan, red, magenta, brown, light grey) as the
// ANSI colour number, whose order is black, red, green, yellow, blue, magenta, cyan, white.
constexpr std::array<int, 8> AnsiColorOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

void appendParameter(std::string& out, int value) {
    if (out.back() != '[') out += ';';
    out += std::to_string(value);
}

void appendForeground(std::string& out, int pcColor) {
    int base = pcColor < 8 ? 30 : 90;  // bright colours as 90-97, not bold, so no font change
    appendParameter(out, base + AnsiColorOfPc[pcColor & 7]);
}

void appendBackground(std::string& out, int pcColor) {
    int base = pcColor < 8 ? 40 : 100;  // the bright half only with iCE colours
    appendParameter(out, base + AnsiColorOfPc[pcColor & 7]);
}

}  // namespace

void appendSgrChange(std::string& out, std::uint8_t from, std::uint8_t to, BitSeven bitSeven) {
    if (from == to) return;
    out += "\x1b[";
    if (blinks(from, bitSeven) != blinks(to, bitSeven)) appendParameter(out, blinks(to, bitSeven) ? 5 : 25);
    if (foregroundOf(from) != foregroundOf(to)) appendForeground(out, foregroundOf(to));
    if (backgroundOf(from, bitSeven) != backgroundOf(to, bitSeven)) appendBackground(out, backgroundOf(to, bitSeven));
    out += 'm';
}

void appendSgrReset(std::string& out, std::uint8_t attribute, BitSeven bitSeven) {
    out += "\x1b[0";
    if (blinks(attribute, bitSeven)) appendParameter(out, 5);
    appendForeground(out, foregroundOf(attribute));
    appendBackground(out, backgroundOf(attribute, bitSeven));
    out += 'm';
}

}  // namespace pcs

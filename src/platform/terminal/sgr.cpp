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

void appendBackground(std::string& out, int pcColor) { appendParameter(out, 40 + AnsiColorOfPc[pcColor]); }

}  // namespace

void appendSgrChange(std::string& out, std::uint8_t from, std::uint8_t to) {
    if (from == to) return;
    out += "\x1b[";
    if (blinks(from) != blinks(to)) appendParameter(out, blinks(to) ? 5 : 25);
    if (foregroundOf(from) != foregroundOf(to)) appendForeground(out, foregroundOf(to));
    if (backgroundOf(from) != backgroundOf(to)) appendBackground(out, backgroundOf(to));
    out += 'm';
}

void appendSgrReset(std::string& out, std::uint8_t attribute) {
    out += "\x1b[0";
    if (blinks(attribute)) appendParameter(out, 5);
    appendForeground(out, foregroundOf(attribute));
    appendBackground(out, backgroundOf(attribute));
    out += 'm';
}

}  // namespace pcs

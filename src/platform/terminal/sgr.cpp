/*
 * Each sequence is built in place at the end of the caller's string: introducer, then blink,
 * foreground and background parameters, then the closing m.
 */
#include "platform/terminal/sgr.h"

namespace pcs {
namespace {

void appendParameter(std::string& out, int value) {
    // Needs the introducer already in `out`: its last byte tells whether a separator is due.
    if (out.back() != '[') out += ';';
    out += std::to_string(value);
}

void appendForeground(std::string& out, int pcColor) {
    int base = pcColor < 8 ? 30 : 90;  // bright colours as 90-97, not bold, so no font change
    // Colour 12 gives 90 plus table entry 4.
    appendParameter(out, base + AnsiColourOfPc[pcColor & 7]);
}

void appendBackground(std::string& out, int pcColor) {
    int base = pcColor < 8 ? 40 : 100;  // the bright half only with iCE colours
    appendParameter(out, base + AnsiColourOfPc[pcColor & 7]);
}

}  // namespace

void appendSgrChange(std::string& out, std::uint8_t from, std::uint8_t to, BitSeven bitSeven) {
    // Without this, equal attributes would send a bare ESC [ m, which resets the pen.
    if (from == to) return;
    const bool ice = bitSeven == BitSeven::BrightBackground;
    out += "\x1b[";
    if (blinks(from, ice) != blinks(to, ice)) appendParameter(out, blinks(to, ice) ? 5 : 25);
    if (foregroundOf(from) != foregroundOf(to)) appendForeground(out, foregroundOf(to));
    if (backgroundOf(from, ice) != backgroundOf(to, ice)) appendBackground(out, backgroundOf(to, ice));
    out += 'm';
}

void appendSgrReset(std::string& out, std::uint8_t attribute, BitSeven bitSeven) {
    const bool ice = bitSeven == BitSeven::BrightBackground;
    // The 0 turns blink off, so 25 is never needed here.
    out += "\x1b[0";
    if (blinks(attribute, ice)) appendParameter(out, 5);
    appendForeground(out, foregroundOf(attribute));
    appendBackground(out, backgroundOf(attribute, ice));
    out += 'm';
}

}  // namespace pcs

// The pen of an ANSI page: what SGR codes set (colours, bold, blink, inverse)
// and the PC attribute a character written with it gets. Pure.
// - Bold is the bright half of the foregrounds; blink, with iCE colours, the
//   bright half of the backgrounds. Inverse swaps the two colours, the bright
//   half going with the foreground.
// - 90-97 and 100-107 are the bright colours; a bright background without iCE
//   colours is its dark half, since the bit would blink.
// - 256 colours (38;5;n, 48;5;n) and 24-bit colours (38;2;r;g;b, 48;2;r;g;b,
//   also with ':', and the ESC[0;r;g;bt and ESC[1;r;g;bt of some editors) take
//   the nearest of the 16 colours (of the 8 backgrounds without iCE colours).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "formats/pc_colours.h"

namespace pcs {

class AnsiPen {
public:
    explicit AnsiPen(bool iceColours) : iceColours_(iceColours) {}

    std::uint8_t attribute() const { return attribute_; }
    // A bright background has been set (100-107, 256 or 24-bit), with iCE colours.
    bool hasSetBrightBackground() const { return brightBackgroundSet_; }

    // The parameters of ESC[...m (digits, ';' and ':'). Returns the first code
    // that has no PC form (underline, a malformed colour), which is skipped.
    std::optional<int> applySgr(std::string_view parameters);
    // ESC[0;r;g;bt (background) or ESC[1;r;g;bt (foreground); false when it is
    // not of that form.
    bool applyTrueColour(std::string_view parameters);

private:
    bool applyCode(int code, std::string_view subParameters, class AnsiParameters& rest);
    bool applyExtendedColour(bool foreground, std::string_view subParameters, AnsiParameters& rest);
    void setColour(bool foreground, Rgb colour);
    void update();

    bool iceColours_;
    int foreground_ = 7;  // PC colours 0-15, before bold and blink
    int background_ = 0;
    bool bold_ = false, blink_ = false, inverse_ = false;
    bool brightBackgroundSet_ = false;
    std::uint8_t attribute_ = PlainAttribute;
};

// The PC colour nearest to `colour` among the first `count` (8 or 16).
int nearestPcColour(Rgb colour, int count);
// Colour n of the 256 of xterm: the 16, a 6x6x6 cube and 24 greys.
Rgb rgbOf256Colour(int index);

}  // namespace pcs

#include "formats/ansi_pen.h"

#include <array>

#include "formats/ansi_parameters.h"

namespace pcs {
namespace {

constexpr int BrightBit = 8;
constexpr std::array<std::uint8_t, 6> CubeLevels = {0, 95, 135, 175, 215, 255};

int pcColourOfAnsi(int ansi) { return AnsiColourOfPc[static_cast<std::size_t>(ansi & 7)] | (ansi & BrightBit); }

std::uint8_t level(int value) { return static_cast<std::uint8_t>(std::min(value, 255)); }

// The values still to come: of a ':' form when it has them, else the next ';' parameters.
struct ColourValues {
    AnsiParameters subParameters;
    AnsiParameters& rest;
    bool fromSub;
    int next() {
        AnsiParameter parameter;
        bool found = fromSub ? subParameters.next(parameter) : rest.next(parameter);
        return found ? parameter.value : -1;
    }
};

}  // namespace

int nearestPcColour(Rgb colour, int count) {
    int nearest = 0;
    int best = -1;
    for (int pc = 0; pc < count; ++pc) {
        const Rgb& candidate = VgaColours[static_cast<std::size_t>(pc)];
        int red = colour.red - candidate.red, green = colour.green - candidate.green,
            blue = colour.blue - candidate.blue;
        int distance = red * red + green * green + blue * blue;
        if (best < 0 || distance < best) {
            best = distance;
            nearest = pc;
        }
    }
    return nearest;
}

Rgb rgbOf256Colour(int index) {
    if (index < 16) return VgaColours[static_cast<std::size_t>(pcColourOfAnsi(index))];
    if (index < 232) {
        int cube = index - 16;
        return {CubeLevels[static_cast<std::size_t>(cube / 36)], CubeLevels[static_cast<std::size_t>(cube / 6 % 6)],
                CubeLevels[static_cast<std::size_t>(cube % 6)]};
    }
    std::uint8_t grey = level(8 + 10 * (index - 232));
    return {grey, grey, grey};
}

std::optional<int> AnsiPen::applySgr(std::string_view parameters) {
    AnsiParameters codes(parameters);
    AnsiParameter code;
    std::optional<int> unread;
    if (parameters.empty()) applyCode(0, {}, codes);  // ESC[m is ESC[0m
    while (codes.next(code))
        if (!applyCode(code.value, code.subParameters, codes) && !unread) unread = code.value;
    update();
    return unread;
}

bool AnsiPen::applyCode(int code, std::string_view subParameters, AnsiParameters& rest) {
    switch (code) {
    case 0:
        foreground_ = 7;
        background_ = 0;
        bold_ = blink_ = inverse_ = false;
        return true;
    case 1: bold_ = true; return true;
    case 5: blink_ = true; return true;
    case 7: inverse_ = true; return true;
    case 22: bold_ = false; return true;
    case 25: blink_ = false; return true;
    case 27: inverse_ = false; return true;
    case 38: return applyExtendedColour(true, subParameters, rest);
    case 39: foreground_ = 7; return true;
    case 48: return applyExtendedColour(false, subParameters, rest);
    case 49: background_ = 0; return true;
    default: break;
    }
    if (code >= 30 && code <= 37) foreground_ = pcColourOfAnsi(code - 30);
    else if (code >= 40 && code <= 47) background_ = pcColourOfAnsi(code - 40);
    else if (code >= 90 && code <= 97) foreground_ = pcColourOfAnsi(code - 90) | BrightBit;
    else if (code >= 100 && code <= 107) background_ = pcColourOfAnsi(code - 100) | BrightBit;
    else return false;
    return true;
}

bool AnsiPen::applyExtendedColour(bool foreground, std::string_view subParameters, AnsiParameters& rest) {
    bool fromSub = !subParameters.empty();
    ColourValues values{.subParameters = AnsiParameters(subParameters, ':'), .rest = rest, .fromSub = fromSub};
    int form = values.next();
    if (form == 5) {
        int index = values.next();
        if (index < 0 || index > 255) return false;
        if (index < 16) {
            int pc = pcColourOfAnsi(index);
            (foreground ? foreground_ : background_) = pc;
            return true;
        }
        setColour(foreground, rgbOf256Colour(index));
        return true;
    }
    if (form != 2) return false;
    std::array<int, 4> given{-1, -1, -1, -1};
    std::size_t count = fromSub ? 4 : 3;  // 38:2:space:r:g:b names a colour space first
    for (std::size_t i = 0; i < count; ++i) given[i] = values.next();
    if (fromSub && given[3] < 0) given = {0, given[0], given[1], given[2]};  // 38:2:r:g:b
    std::size_t first = fromSub ? 1 : 0;
    for (std::size_t i = first; i < first + 3; ++i)
        if (given[i] < 0 || given[i] > 255) return false;
    setColour(foreground, {level(given[first]), level(given[first + 1]), level(given[first + 2])});
    return true;
}

bool AnsiPen::applyTrueColour(std::string_view parameters) {
    AnsiParameters values(parameters);
    std::array<int, 4> given{-1, -1, -1, -1};
    for (int& value : given) {
        AnsiParameter parameter;
        if (values.next(parameter)) value = parameter.value;
    }
    AnsiParameter extra;
    if (given[0] < 0 || given[0] > 1 || values.next(extra)) return false;
    for (std::size_t i = 1; i < 4; ++i)
        if (given[i] < 0 || given[i] > 255) return false;
    setColour(given[0] == 1, {level(given[1]), level(given[2]), level(given[3])});
    update();
    return true;
}

void AnsiPen::setColour(bool foreground, Rgb colour) {
    if (foreground) foreground_ = nearestPcColour(colour, 16);
    else background_ = nearestPcColour(colour, iceColours_ ? 16 : 8);
}

void AnsiPen::update() {
    int foreground = foreground_ | (bold_ ? BrightBit : 0);
    bool brightBackground = iceColours_ && (blink_ || (background_ & BrightBit));
    brightBackgroundSet_ = brightBackgroundSet_ || (iceColours_ && (background_ & BrightBit));
    int background = background_ & 7;
    if (inverse_) {
        int swapped = background | (foreground & BrightBit) | (brightBackground ? BrightBit : 0);
        background = foreground & 7;
        foreground = swapped;
        brightBackground = false;
    }
    bool highBit = iceColours_ ? brightBackground : blink_;
    attribute_ = static_cast<std::uint8_t>((highBit ? BlinkBit : 0) | background << 4 | foreground);
}

}  // namespace pcs

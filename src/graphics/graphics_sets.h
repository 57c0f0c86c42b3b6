// The eight graphics character sets as constant text: one line per set, the ten
// code page 437 codes of F1 to F10, comma-separated, three digits each.
// Pure data and its reader; loading into the editor is graphics_mode's.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/graphics_state.h"

namespace pcs {

// Sets 1-4 share a layout: four corners (UL, UR, LL, LR), horizontal, vertical,
// the junctions open right and left, then open up and down. Set 1 single, 2
// double, 3 double horizontal, 4 double vertical; 5 crossings and symbols (014
// and 015 are the control codes shown as ♫ and ☼), 6 shades and blocks, 7 and 8
// signs.
inline constexpr std::array<std::string_view, GraphicsSetCount> GraphicsSetLines = {
    "218,191,192,217,196,179,195,180,193,194", "201,187,200,188,205,186,204,185,202,203",
    "213,184,212,190,205,179,198,181,207,209", "214,183,211,189,196,186,199,182,208,210",
    "197,206,216,215,232,014,155,156,015,239", "176,177,178,219,223,220,221,222,254,250",
    "174,175,242,243,170,169,253,246,171,172", "167,241,244,245,234,238,228,248,240,247",
};

using GraphicsSetCodes = std::array<std::uint8_t, GraphicsKeysPerSet>;

// The ten codes of one set line in key order; nothing for a line that is not
// ten three-digit codes of 0-255 separated by commas.
constexpr std::optional<GraphicsSetCodes> graphicsSetCodes(std::string_view line) {
    constexpr std::size_t FieldWidth = 4;  // three digits and the comma after them
    if (line.size() != GraphicsKeysPerSet * FieldWidth - 1) return std::nullopt;
    GraphicsSetCodes codes{};
    for (std::size_t key = 0; key < codes.size(); ++key) {
        std::string_view field = line.substr(key * FieldWidth, FieldWidth - 1);
        if (key + 1 < codes.size() && line[key * FieldWidth + FieldWidth - 1] != ',') return std::nullopt;
        int code = 0;
        for (char digit : field) {
            if (digit < '0' || digit > '9') return std::nullopt;
            code = code * 10 + (digit - '0');
        }
        if (code > 255) return std::nullopt;
        codes[key] = static_cast<std::uint8_t>(code);
    }
    return codes;
}

constexpr bool allGraphicsSetLinesRead() {
    for (std::string_view line : GraphicsSetLines)
        if (!graphicsSetCodes(line)) return false;
    return true;
}
static_assert(allGraphicsSetLinesRead(), "every graphics set line holds ten codes");

}  // namespace pcs

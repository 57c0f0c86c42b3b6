#include "formats/pc_colours.h"

namespace pcs {

std::array<Rgb, 16> coloursOfPalette(const std::array<std::uint8_t, 48>& palette) {
    // 6-bit DAC levels to 8 bits: the top bits repeated below, so 63 is FFh.
    auto level = [](std::uint8_t value) {
        auto six = static_cast<unsigned>(value & 0x3F);
        return static_cast<std::uint8_t>((six << 2) | (six >> 4));
    };
    std::array<Rgb, 16> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = {level(palette[3 * i]), level(palette[3 * i + 1]), level(palette[3 * i + 2])};
    return colours;
}

}  // namespace pcs

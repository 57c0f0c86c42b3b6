// The SAUCE title, author and group as one row of bytes, so that the undo
// history keeps a change of them as the bytes that changed: column 1 says
// whether the art has a record at all, then the three fields at their sizes,
// padded with NULs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "formats/art.h"

namespace pcs {

inline constexpr std::size_t SauceTitleLength = 35, SauceNameLength = 20;
inline constexpr std::size_t SauceNameBytes = 1 + SauceTitleLength + 2 * SauceNameLength;

using SauceNameRow = std::array<std::uint8_t, SauceNameBytes>;

SauceNameRow sauceNameRow(const std::optional<Sauce>& sauce);
// Byte `column` (1-based) of the row set to `byte`: the record made when
// column 1 turns 1, dropped when it turns 0.
void setSauceNameByte(std::optional<Sauce>& sauce, int column, std::uint8_t byte);

}  // namespace pcs

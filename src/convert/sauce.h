// The SAUCE record that art archives and viewers read at the end of a file:
// 128 bytes after an end-of-file byte, describing the file before them. Pure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pcs {

inline constexpr std::size_t SauceRecordSize = 128;
inline constexpr std::size_t SauceTitleSize = 35;
inline constexpr std::size_t SauceAuthorSize = 20;
inline constexpr std::size_t SauceGroupSize = 20;

struct SauceFields {
    std::string title;   // code page 437 bytes, at most SauceTitleSize
    std::string author;  // at most SauceAuthorSize
    std::string group;   // at most SauceGroupSize
    std::string date;    // CCYYMMDD
};

// The record for a character-type ASCII file of 80 columns and 24 lines of
// fileSize bytes (the bytes before the end-of-file byte).
std::string sauceRecord(const SauceFields& fields, std::uint32_t fileSize);

// The bytes before a SAUCE record (and its comment block and end-of-file byte),
// or all of them when there is none.
std::string_view withoutSauce(std::string_view bytes);

}  // namespace pcs

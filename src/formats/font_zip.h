// The one-member ZIP archive that figlet and toilet read in place of a font
// file: its member, stored or deflated, inflated by zlib. zlib is loaded when
// an archive is met, so that the editor, which links no zlib, stays without it
// until it reads one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pcs {

inline constexpr std::size_t LargestFontBytes = std::size_t{16} << 20;

bool isZipArchive(std::string_view bytes);

struct ZipMember {
    std::string bytes;
    std::string error;  // what is wrong, when there is no member
};

// The archive's first member, at most `largest` bytes once inflated.
ZipMember readFirstZipMember(std::string_view archive, std::size_t largest = LargestFontBytes);

}  // namespace pcs

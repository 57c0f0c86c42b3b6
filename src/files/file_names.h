// File names between the screen and the file system. On disk a name is UTF-8
// (or whatever bytes another program gave it); on screen it is code page 437
// glyphs. A typed name becomes the UTF-8 of the glyphs shown, through the one
// code page 437 table; a name from disk is shown glyph by glyph, a character
// that has no glyph one can type as a stand-in. Names are used as paths as they
// are: only a leading "~" means something, and nothing here starts a shell.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pcs {

inline constexpr std::uint8_t NameStandIn = 0xFE;  // ■: a character with no glyph to type

// The glyphs a name may be typed with: 32 to 254. Control glyphs cannot be typed
// apart from the control keys, and 255 shows as a blank that is not one.
bool typeableInName(std::uint8_t glyph);

// A name as glyphs: each UTF-8 character by its glyph; a character without a
// typeable glyph, and each byte that is not UTF-8, as NameStandIn.
std::string shownName(std::string_view name);

// The name typed as these glyphs (all typeable), in UTF-8.
std::string nameOfGlyphs(std::string_view glyphs);

// "~" alone or before "/" means the home directory ($HOME, else the user's
// entry in the password file); any other name is returned as it is.
std::string withHomeDirectory(std::string_view name);

// Each part of the path that does not exist and holds the stand-in becomes the
// one entry of its directory that is shown as that part, if exactly one is.
std::string withStandInsResolved(std::string_view path);

// What a typed answer names on disk: the three rules above in turn.
std::string pathOfTypedName(std::string_view glyphs);

}  // namespace pcs

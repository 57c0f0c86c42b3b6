// The SAUCE record that art files carry at their end: 128 bytes after an
// end-of-file byte and an optional block of comment lines, describing the bytes
// before them. Read whole and written back. Pure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "formats/art.h"

namespace pcs {

inline constexpr std::size_t SauceRecordSize = 128;
inline constexpr std::size_t SauceTitleSize = 35;
inline constexpr std::size_t SauceAuthorSize = 20;
inline constexpr std::size_t SauceGroupSize = 20;
inline constexpr std::size_t SauceCommentSize = 64;
inline constexpr std::size_t SauceLargestCommentCount = 255;
// The most a record takes at a file's end, with its comments ("COMNT" and the
// lines) and the end-of-file byte before them: a reader looks at no more.
inline constexpr std::size_t SauceLargestBlockSize = 1 + 5 + SauceLargestCommentCount * SauceCommentSize +
                                                     SauceRecordSize;

inline constexpr std::uint8_t SauceCharacterData = 1;  // DataType: ASCII, ANSi and the like
inline constexpr std::uint8_t SauceBinaryTextData = 5;
inline constexpr std::uint8_t SauceXBinData = 6;
inline constexpr std::uint8_t SauceAsciiFile = 0;  // FileType of character data
inline constexpr std::uint8_t SauceAnsiFile = 1;
inline constexpr std::uint8_t SauceIceColours = 1 << 0;         // TFlags bit 0: no blink, 16 backgrounds
inline constexpr std::uint8_t SauceEightPixelLetters = 1 << 1;  // TFlags bits 1-2: 01
inline constexpr std::uint8_t SauceLetterSpacingMask = 3 << 1;

struct SauceSplit {
    std::string_view content;  // the bytes the record describes
    std::optional<Sauce> sauce;
};

// The record at the end of `bytes`, if there is one, and what comes before it
// (its comment block and end-of-file byte left out). Comment lines are taken
// only when the block is where the record says: a record that claims more
// comments than the file holds keeps no comments and loses no content.
SauceSplit splitSauce(std::string_view bytes);

// The end-of-file byte, the comment block (when there are comments) and the
// record for content of `contentSize` bytes. Text fields are cut to their sizes.
// A record read from a file whose fields are unchanged but for the date is
// written back byte for byte, with the new date and size.
std::string sauceBlock(const Sauce& sauce, std::uint32_t contentSize);

// Whether the record describes a file of this kind already.
bool describesFileOf(const std::optional<Sauce>& sauce, std::uint8_t dataType, std::uint8_t fileType);

// Notes the art's size in the record it was read with, if any: for readers.
void noteSizeRead(Art& art);
// Whether the art has a record read with it and still the size it was read at:
// the record's sizes then stay as they were, whatever they say.
bool hasSizeRead(const ArtView& view);

// The art's own record, or an empty one, for a file of this kind: the type and
// the iCE flag set. A record of another kind also gets its sizes cleared, 8-pixel
// letters and the PC's font name where it has none; one of this kind keeps them,
// and an XBin's its flags whole (its header holds the iCE setting).
Sauce sauceFor(const ArtView& view, std::uint8_t dataType, std::uint8_t fileType);

// A day as SAUCE dates it, CCYYMMDD.
std::string sauceDateOf(const std::tm& day);
// Today in local time, as SAUCE dates it.
std::string todaysSauceDate();

}  // namespace pcs

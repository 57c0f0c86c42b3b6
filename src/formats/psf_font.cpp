#include "formats/psf_font.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "disk/file_descriptor.h"
#include "disk/file_errors.h"
#include "formats/little_endian.h"
#include "platform/cp437.h"
#include "platform/utf8.h"

namespace pcs {
namespace {

constexpr std::string_view Psf1Magic = "\x36\x04";
constexpr std::string_view Psf2Magic = "\x72\xB5\x4A\x86";
constexpr std::uint8_t Psf1Has512Glyphs = 0x01;
constexpr std::uint8_t Psf1HasTable = 0x02;
constexpr std::uint32_t Psf2HasTable = 0x01;
constexpr std::uint8_t Psf2EntryEnd = 0xFF;
constexpr std::uint8_t Psf2SequenceStart = 0xFE;
constexpr std::uint16_t Psf1EntryEnd = 0xFFFF;
constexpr std::uint16_t Psf1SequenceStart = 0xFFFE;
constexpr std::size_t LargestFontFile = std::size_t{8} * 1024 * 1024;  // the largest shipped are well under 1 MiB
constexpr int LargestGlyphSide = 64;

struct Layout {
    std::size_t headerSize, glyphCount, glyphSize;
    int width, height;
    bool hasTable;
};

std::string bitmapsInto(PsfFont& font, std::string_view bytes, const Layout& layout) {
    if (layout.width < 1 || layout.height < 1 || layout.width > LargestGlyphSide || layout.height > LargestGlyphSide)
        return "glyphs of " + std::to_string(layout.width) + "x" + std::to_string(layout.height) + " pixels";
    font.width = layout.width;
    font.height = layout.height;
    font.bytesPerRow = static_cast<std::size_t>(layout.width + 7) / 8;
    if (layout.glyphSize != font.bytesPerRow * static_cast<std::size_t>(layout.height))
        return "a glyph size that does not match its width and height";
    if (layout.glyphCount == 0 || layout.glyphCount > bytes.size() / layout.glyphSize ||
        bytes.size() - layout.headerSize < layout.glyphCount * layout.glyphSize)
        return "fewer glyphs than its header says";
    font.glyphCount = layout.glyphCount;
    auto start = bytes.substr(layout.headerSize, layout.glyphCount * layout.glyphSize);
    font.bitmaps.assign(start.begin(), start.end());
    return {};
}

void readPsf2Table(PsfFont& font, std::string_view table) {
    std::size_t glyph = 0;
    bool inSequence = false;
    for (std::size_t at = 0; at < table.size() && glyph < font.glyphCount;) {
        auto byte = static_cast<std::uint8_t>(table[at]);
        if (byte == Psf2EntryEnd || byte == Psf2SequenceStart) {
            if (byte == Psf2EntryEnd) ++glyph;
            inSequence = byte == Psf2SequenceStart;  // sequences draw several characters: not ours
            ++at;
            continue;
        }
        Utf8Sequence decoded = decodeUtf8(table.substr(at));
        if (decoded.status == Utf8Status::Valid && !inSequence) font.unicode.emplace_back(decoded.codePoint, glyph);
        at += std::max<std::size_t>(decoded.length, 1);
    }
}

void readPsf1Table(PsfFont& font, std::string_view table) {
    std::size_t glyph = 0;
    bool inSequence = false;
    for (std::size_t at = 0; at + 1 < table.size() && glyph < font.glyphCount; at += 2) {
        auto value = static_cast<std::uint16_t>(littleEndian(table, at, 2));
        if (value == Psf1EntryEnd) ++glyph;
        if (value == Psf1EntryEnd || value == Psf1SequenceStart) {
            inSequence = value == Psf1SequenceStart;
            continue;
        }
        if (!inSequence) font.unicode.emplace_back(value, glyph);
    }
}

}  // namespace

std::span<const std::uint8_t> PsfFont::glyph(std::size_t index) const {
    std::size_t size = bytesPerRow * static_cast<std::size_t>(height);
    return std::span<const std::uint8_t>(bitmaps).subspan(index * size, size);
}

std::optional<std::size_t> PsfFont::glyphFor(char32_t codePoint) const {
    if (unicode.empty()) return codePoint < glyphCount ? std::optional<std::size_t>(codePoint) : std::nullopt;
    auto it = std::lower_bound(unicode.begin(), unicode.end(), std::pair<char32_t, std::size_t>{codePoint, 0});
    if (it == unicode.end() || it->first != codePoint) return std::nullopt;
    return it->second;
}

bool PsfFont::pixel(std::size_t index, int x, int y) const {
    std::uint8_t byte = glyph(index)[static_cast<std::size_t>(y) * bytesPerRow + static_cast<std::size_t>(x / 8)];
    return (byte >> (7 - x % 8)) & 1;
}

FontParse parsePsfFont(std::string_view bytes) {
    PsfFont font;
    Layout layout{};
    if (bytes.size() >= 4 && bytes.starts_with(Psf1Magic)) {
        auto mode = static_cast<std::uint8_t>(bytes[2]);
        auto height = static_cast<std::uint8_t>(bytes[3]);
        layout = {.headerSize = 4,
                  .glyphCount = (mode & Psf1Has512Glyphs) ? 512u : 256u,
                  .glyphSize = height,
                  .width = 8,
                  .height = height,
                  .hasTable = (mode & Psf1HasTable) != 0};
    } else if (bytes.size() >= 32 && bytes.starts_with(Psf2Magic)) {
        layout = {.headerSize = littleEndian(bytes, 8, 4),
                  .glyphCount = littleEndian(bytes, 16, 4),
                  .glyphSize = littleEndian(bytes, 20, 4),
                  .width = static_cast<int>(littleEndian(bytes, 28, 4)),
                  .height = static_cast<int>(littleEndian(bytes, 24, 4)),
                  .hasTable = (littleEndian(bytes, 12, 4) & Psf2HasTable) != 0};
        if (layout.headerSize < 32 || layout.headerSize > bytes.size()) return {.error = "a broken PSF 2 header"};
    } else {
        return {.error = "not a PSF console font"};
    }
    if (std::string error = bitmapsInto(font, bytes, layout); !error.empty()) return {.error = error};
    if (layout.hasTable) {
        std::string_view table = bytes.substr(layout.headerSize + layout.glyphCount * layout.glyphSize);
        if (bytes.starts_with(Psf1Magic)) readPsf1Table(font, table);
        else readPsf2Table(font, table);
        // Sorted with the first glyph named for a character kept first.
        std::stable_sort(font.unicode.begin(), font.unicode.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        if (font.unicode.empty()) return {.error = "an empty Unicode table"};
    }
    return {.font = std::move(font)};
}

namespace {

constexpr std::string_view GzipMagic = "\x1F\x8B";
constexpr int GzipWindowBits = 16 + MAX_WBITS;  // zlib's way to ask for the gzip wrapping

struct Unpacked {
    std::string bytes;
    std::string error;
};

// A gzip'd file as gzread reads one: members one after another are one file,
// anything else after a member is left out.
Unpacked gunzip(std::string_view packed) {
    z_stream stream{};
    if (::inflateInit2(&stream, GzipWindowBits) != Z_OK) return {.error = std::strerror(ENOMEM)};
    // The last member's trailer holds the unpacked size (modulo 4 GiB): room for it at once.
    std::uint32_t size = 0;
    for (std::size_t i = 0; i < 4 && packed.size() >= 4; ++i)
        size |= std::uint32_t{static_cast<std::uint8_t>(packed[packed.size() - 4 + i])} << (8 * i);
    Unpacked unpacked{.bytes = std::string(std::min<std::size_t>(size, LargestFontFile) + 1, '\0')};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::size_t used = 0;
    int result = Z_OK;
    while (used <= LargestFontFile) {
        if (used == unpacked.bytes.size()) unpacked.bytes.resize(used * 2);
        stream.next_out = reinterpret_cast<Bytef*>(unpacked.bytes.data() + used);
        stream.avail_out = static_cast<uInt>(unpacked.bytes.size() - used);
        result = ::inflate(&stream, Z_NO_FLUSH);
        used = unpacked.bytes.size() - stream.avail_out;
        if (result == Z_STREAM_END) {
            std::string_view rest(reinterpret_cast<const char*>(stream.next_in), stream.avail_in);
            if (!rest.starts_with(GzipMagic)) break;
            ::inflateReset(&stream);
        } else if (result != Z_OK) {
            break;
        }
    }
    if (result != Z_STREAM_END && used <= LargestFontFile)
        unpacked.error = "broken gzip data: " +
                         std::string(result == Z_BUF_ERROR || !stream.msg ? "unexpected end of file" : stream.msg);
    ::inflateEnd(&stream);
    if (used > LargestFontFile) unpacked.error = "larger than any console font";
    unpacked.bytes.resize(std::min(used, unpacked.bytes.size()));
    return unpacked;
}

}  // namespace

FontParse loadPsfFont(const std::string& path) {
    OpenedFile opened = openRegularFile(path);
    if (opened.error == NotRegularFile || opened.error == EISDIR) return {.error = "not a regular file"};
    if (opened.error == BrokenLink) return {.error = std::strerror(ENOENT)};
    if (opened.error) return {.error = std::strerror(opened.error)};
    DescriptorSource source(opened.file.get());
    std::string bytes = readAllBytes(source, static_cast<std::size_t>(opened.status.st_size), LargestFontFile);
    if (source.error()) return {.error = std::strerror(source.error())};
    if (bytes.size() > LargestFontFile) return {.error = "larger than any console font"};
    if (bytes.starts_with(GzipMagic)) {  // a file that is not gzip'd is read as it is
        Unpacked unpacked = gunzip(bytes);
        if (!unpacked.error.empty()) return {.error = std::move(unpacked.error)};
        bytes = std::move(unpacked.bytes);
    }
    return parsePsfFont(bytes);
}

Cp437Glyphs findCp437Glyphs(const PsfFont& font) {
    Cp437Glyphs glyphs;
    for (int byte = 0; byte < 256; ++byte) {
        std::string_view shown = cp437Glyph(static_cast<std::uint8_t>(byte));
        char32_t codePoint = decodeUtf8(shown).codePoint;
        auto index = font.glyphFor(codePoint);
        if (!index) {
            std::array<char, 40> what{};
            std::snprintf(what.data(), what.size(), "byte %02Xh (U+%04X ", byte, static_cast<unsigned>(codePoint));
            glyphs.missing = std::string(what.data()) + std::string(shown) + ")";
            return glyphs;
        }
        glyphs.index[static_cast<std::size_t>(byte)] = *index;
    }
    return glyphs;
}

}  // namespace pcs

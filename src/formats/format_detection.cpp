#include "formats/format_detection.h"

#include <algorithm>
#include <cstdint>

#include "formats/sauce.h"
#include "platform/utf8.h"

namespace pcs {
namespace {

constexpr std::string_view XBinMagic = "XBIN\x1A";

// UTF-8 text or ANSI that happens to have the screen file's layout: an escape
// sequence or a character beyond ASCII, and valid UTF-8.
bool isUtf8(std::string_view bytes) {
    bool beyondPlainText = std::any_of(bytes.begin(), bytes.end(), [](char byte) {
        return byte == '\x1B' || static_cast<std::uint8_t>(byte) >= 0x80;
    });
    return beyondPlainText && isValidUtf8(bytes);
}

std::optional<FileFormat> formatOfSauce(std::string_view tail) {
    std::optional<Sauce> sauce = splitSauce(tail).sauce;
    if (!sauce) return std::nullopt;
    switch (sauce->dataType) {
    case SauceCharacterData: return FileFormat::Ansi;
    case SauceBinaryTextData: return FileFormat::Bin;
    case SauceXBinData: return FileFormat::XBin;
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<FileFormat> detectFileFormat(std::string_view path, std::string_view head, std::string_view tail) {
    const std::optional<FileFormat> named = formatFromFileName(path);
    // This editor once saved .utf8.ans names as screen files: those stay screen
    // files, but UTF-8 named as such (.utf8.ans, .txt) is what its name says.
    const bool namedUtf8 = named == FileFormat::AnsiUtf8 || named == FileFormat::Text;
    if (isInWritersLayout(head) && !(namedUtf8 && isUtf8(head))) return FileFormat::Screen;
    if (head.starts_with(XBinMagic)) return FileFormat::XBin;
    if (named) return named;
    return formatOfSauce(tail);
}

}  // namespace pcs

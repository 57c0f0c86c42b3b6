#include "convert/control_bytes.h"

#include <array>
#include <string>

#include "formats/ansi_writer.h"
#include "formats/hex_byte.h"
#include "platform/cp437.h"

namespace pcs {
namespace {

struct ByteLimits {
    FileFormat format;
    std::string_view unwritable;
    std::string_view why;
    char standIn;  // what --lossy writes instead
};

constexpr std::array<ByteLimits, 2> Limits = {{
    {.format = FileFormat::Ansi,
     .unwritable = AnsiControlBytes,
     .why = "it would be read as a control byte",
     .standIn = '?'},
    {.format = FileFormat::Text,
     .unwritable = std::string_view("\0", 1),
     .why = "text has no character for it",
     .standIn = ' '},
}};

std::string describe(std::uint8_t byte, const ByteLimits& limits) {
    std::string_view glyph = cp437Glyph(byte);
    std::string what = glyph == " " ? "byte " + hexByte(byte) : std::string(glyph) + " (" + hexByte(byte) + ")";
    return what + " cannot be written to " + std::string(formatName(limits.format)) +
           " output: " + std::string(limits.why);
}

std::string standInName(char standIn) { return standIn == ' ' ? "a blank" : std::string(1, standIn); }

}  // namespace

ArtFitted fitArtToFormat(Art& art, FileFormat format, Strictness strictness) {
    ArtFitted fitted;
    const ByteLimits* limits = nullptr;
    for (const ByteLimits& entry : Limits)
        if (entry.format == format) limits = &entry;
    if (!limits) return fitted;
    for (int row = 1; row <= art.height; ++row) {
        for (int column = 1; column <= art.width; ++column) {
            std::uint8_t& byte = art.at(row, column).character;
            if (limits->unwritable.find(static_cast<char>(byte)) == std::string_view::npos) continue;
            Diagnostic diagnostic{row, column, describe(byte, *limits)};
            if (strictness == Strictness::Refuse) {
                diagnostic.message += " (--lossy writes " + standInName(limits->standIn) + ")";
                fitted.error = diagnostic;
                return fitted;
            }
            diagnostic.message += ": written as " + standInName(limits->standIn);
            fitted.warnings.push_back(diagnostic);
            byte = static_cast<std::uint8_t>(limits->standIn);
        }
    }
    return fitted;
}

}  // namespace pcs

#include "convert/control_bytes.h"

#include <array>
#include <cstdio>
#include <string>

#include "platform/cp437.h"

namespace pcs {
namespace {

struct ByteLimits {
    Format format;
    std::string_view unwritable;
    std::string_view why;
    char standIn;      // what --lossy writes instead
    bool zeroAsBlank;  // a zero byte becomes the blank it shows, without a word
};

constexpr std::array<ByteLimits, 2> Limits = {{
    {.format = Format::Ansi,
     .unwritable = std::string_view("\x07\x08\x09\x0A\x0D\x1A\x1B", 7),
     .why = "it would be read as a control byte",
     .standIn = '?',
     .zeroAsBlank = true},
    {.format = Format::Text,
     .unwritable = std::string_view("\0", 1),
     .why = "text has no character for it",
     .standIn = ' ',
     .zeroAsBlank = false},
}};

std::string describe(std::uint8_t byte, const ByteLimits& limits) {
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "%02Xh", byte);
    std::string_view glyph = cp437Glyph(byte);
    std::string what = glyph == " " ? "byte " + std::string(hex.data()) : std::string(glyph) + " (" + hex.data() + ")";
    return what + " cannot be written to " + std::string(formatName(limits.format)) +
           " output: " + std::string(limits.why);
}

std::string standInName(char standIn) { return standIn == ' ' ? "a blank" : std::string(1, standIn); }

}  // namespace

RowsFitted fitRowsToFormat(ScreenFileRows& rows, Format format, Strictness strictness) {
    RowsFitted fitted;
    const ByteLimits* limits = nullptr;
    for (const ByteLimits& entry : Limits)
        if (entry.format == format) limits = &entry;
    if (!limits) return fitted;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            char& byte = rows[row][column];
            if (byte == '\0' && limits->zeroAsBlank) byte = ' ';
            if (limits->unwritable.find(byte) == std::string_view::npos) continue;
            Diagnostic diagnostic{static_cast<int>(row + 1), static_cast<int>(column + 1),
                                  describe(static_cast<std::uint8_t>(byte), *limits)};
            if (strictness == Strictness::Refuse) {
                diagnostic.message += " (--lossy writes " + standInName(limits->standIn) + ")";
                fitted.error = diagnostic;
                return fitted;
            }
            diagnostic.message += ": written as " + standInName(limits->standIn);
            fitted.warnings.push_back(diagnostic);
            byte = limits->standIn;
        }
    }
    return fitted;
}

}  // namespace pcs

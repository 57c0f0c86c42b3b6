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
};

constexpr std::array<ByteLimits, 2> Limits = {{
    {.format = Format::Ansi, .unwritable = std::string_view("\x07\x08\x09\x0A\x0D\x1A\x1B", 7)},
    {.format = Format::Screen, .unwritable = std::string_view("\x0D\x1A", 2)},
}};

std::string describe(std::uint8_t byte, Format format) {
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "%02Xh", byte);
    return std::string(cp437Glyph(byte)) + " (" + hex.data() + ") cannot be written to " +
           std::string(formatName(format)) + " output: it would be read as a control byte";
}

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
            if (byte == '\0') byte = ' ';
            if (limits->unwritable.find(byte) == std::string_view::npos) continue;
            Diagnostic diagnostic{static_cast<int>(row + 1), static_cast<int>(column + 1),
                                  describe(static_cast<std::uint8_t>(byte), format)};
            if (strictness == Strictness::Refuse) {
                diagnostic.message += " (--lossy writes ?)";
                fitted.error = diagnostic;
                return fitted;
            }
            diagnostic.message += ": written as ?";
            fitted.warnings.push_back(diagnostic);
            byte = '?';
        }
    }
    return fitted;
}

}  // namespace pcs

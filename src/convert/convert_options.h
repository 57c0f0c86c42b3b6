// The converter's command line as a pure rule: the arguments after "convert"
// become a request (formats settled, every option checked against the output it
// applies to) or the one line that says what is wrong with them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "formats/ansi_reader.h"
#include "formats/art.h"
#include "formats/art_columns.h"

namespace pcs {

inline constexpr std::string_view StandardStream = "-";  // as INPUT or OUTPUT
inline constexpr int LargestScale = 16;

struct ConvertRequest {
    std::string input;
    std::string output;
    FileFormat from = FileFormat::Screen;  // by --from, else by the name (when it says)
    // No --from, and INPUT is a file: its format is found as the editor's load
    // finds it (formats/format_detection.h), by its bytes before its name.
    bool fromTheFile = false;
    FileFormat to = FileFormat::Text;
    std::optional<std::string> title;   // html, and SAUCE: ansi, bin, xb (UTF-8 as typed)
    std::optional<std::string> author;  // SAUCE
    std::optional<std::string> group;   // SAUCE
    std::optional<std::string> name;    // c
    std::optional<std::string> font;    // png
    int scale = 1;                      // png
    bool noSauce = false;               // ansi, xb
    bool crlf = false;                  // text
    bool lossy = false;
    AnsiEncoding encoding = AnsiEncoding::Detect;  // ansi input
    bool strict = false;                           // ansi input
    int columns = ColumnsWithoutSauce;             // ansi and bin input without a SAUCE width
    bool help = false;                             // --help: nothing else is looked at
};

struct ParsedRequest {
    ConvertRequest request;
    std::string error;  // empty when the request is usable
};

ParsedRequest parseConvertArguments(std::span<const std::string_view> arguments);

// The line that refuses an option given for another input than `from` (such as
// --encoding for xb), or empty: checked again once the file has shown its format.
std::string refusedInputOption(const ConvertRequest& request, FileFormat from);

// What `convert --help` prints.
std::string_view convertUsageText();

}  // namespace pcs

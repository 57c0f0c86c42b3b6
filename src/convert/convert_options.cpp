#include "convert/convert_options.h"

#include <array>
#include <charconv>
#include <initializer_list>
#include <vector>

#include "formats/art_columns.h"

namespace pcs {
namespace {

constexpr std::string_view UsageText =
    "Usage: panelcraftsmith convert [--from FORMAT] [--to FORMAT] [options] INPUT OUTPUT\n"
    "Convert a design or a piece of art between formats, without a terminal: up to\n"
    "1000 columns and 10000 rows, every cell's colours kept where the format can.\n"
    "\n"
    "FORMAT is screen (.scr), text (.txt), ansi (.ans; .asc, .nfo and .diz too),\n"
    "ansi-utf8 (.utf8.ans), bin (.bin), xb (.xb), html (.html, .htm), png (.png) or\n"
    "c (.h); without --from/--to it comes from the file name's ending. Only screen,\n"
    "text, ansi, ansi-utf8, bin and xb can be read. Without --from the input's bytes\n"
    "have their say, as in the editor's load: a file in the screen file's exact\n"
    "layout is screen, else one that starts XBIN 1Ah is xb, else the ending decides,\n"
    "and a name with no known ending (NAME.save) goes by its SAUCE data type. \"-\"\n"
    "is standard input or output (give its format).\n"
    "\n"
    "  --from FORMAT   the format of INPUT\n"
    "  --to FORMAT     the format of OUTPUT\n"
    "  --title TEXT    the page title (html) or the SAUCE title (ansi, bin, xb)\n"
    "  --author TEXT   the SAUCE author (ansi, bin, xb)\n"
    "  --group TEXT    the SAUCE group (ansi, bin, xb)\n"
    "  --no-sauce      no end-of-file byte and SAUCE record (ansi, xb)\n"
    "  --name IDENT    the array's name (c; default from OUTPUT's name)\n"
    "  --scale N       whole-number scale, 1 to 16 (png; 1 is 8x16 pixels a cell)\n"
    "  --font PATH     the PSF console font to draw with (png; default\n"
    "                  " PCS_DEFAULT_FONT
    ")\n"
    "  --crlf          CR LF line ends (text)\n"
    "  --encoding ENC  cp437 or utf8: how the ansi INPUT is read (default: utf8\n"
    "                  when it is valid UTF-8 with a character beyond ASCII that\n"
    "                  code page 437 has, else cp437)\n"
    "  --columns N     the width of bin or ansi INPUT that SAUCE does not give, 1 to\n"
    "                  1000 columns (default 80)\n"
    "  --strict        refuse ansi or ansi-utf8 INPUT with what art viewers skip (an\n"
    "                  unknown or cut-off escape sequence, a colour code with no PC\n"
    "                  form, a character with no code page 437 glyph), at its line\n"
    "                  and column\n"
    "  --lossy         replace what cannot be converted with ? (a zero byte in text\n"
    "                  with a blank), cut lines past 1000 columns and 10000 lines\n"
    "                  (rows, in ansi input), drop colours from text and screen output and what a screen\n"
    "                  file cannot hold, and warn about each instead of refusing\n"
    "  --help          show this text and exit\n"
    "\n"
    "Text input: UTF-8, as wide as its longest line and as tall as its last (at least\n"
    "80x24), tabs every 8 columns, escape sequences refused. Ansi input: code page\n"
    "437 or UTF-8 text with the escape sequences of ANSI.SYS (colours, cursor moves,\n"
    "erases), wrapped at the SAUCE width (else 80) and as tall as the art, as art\n"
    "viewers show it; what they skip is skipped, a character with no glyph is the\n"
    "one nearest to it (\xe2\x96\x94 as \xe2\x96\x80) or ?, with one warning that counts them.\n"
    "Ansi-utf8 input: UTF-8 ansi as a terminal shows it, as ansi-utf8 output writes\n"
    "it: each line end ends a row, as wide as its widest row (up to 1000), bit 7 a\n"
    "bright background where the art sets one (100-107), else blink.\n"
    "Bin: character and attribute bytes, the width from SAUCE, --columns or 80. Xb output is\n"
    "compressed, a row at a time, when the input was compressed xb. The SAUCE\n"
    "record's fields are kept.\n"
    "Success prints nothing but warnings (--lossy's, and the count of characters\n"
    "read as another glyph) and exits 0; an error prints one line and exits 1,\n"
    "leaving any existing OUTPUT as it was.\n"
    "\n"
    "Examples:\n"
    "  panelcraftsmith convert menu.scr menu.txt\n"
    "  panelcraftsmith convert --title Menu menu.scr menu.html\n"
    "  panelcraftsmith convert login.ans login.png\n"
    "  panelcraftsmith convert login.bin login.utf8.ans && cat login.utf8.ans\n"
    "  panelcraftsmith convert --to c --name menu_screen menu.txt - > menu_screen.h\n";

enum class OptionId {
    From,
    To,
    Title,
    Author,
    Group,
    NoSauce,
    Name,
    Scale,
    Font,
    Crlf,
    Encoding,
    Columns,
    Strict,
    Lossy,
    Help
};

// Which outputs (or inputs) an option means something for; an option given for
// another is refused rather than silently ignored.
struct OptionEntry {
    std::string_view name;
    OptionId id;
    bool takesValue;
    std::initializer_list<FileFormat> outputs;      // empty: any
    std::initializer_list<FileFormat> inputs = {};  // empty: any
};

const std::array<OptionEntry, 15> Options = {{
    {.name = "--from", .id = OptionId::From, .takesValue = true, .outputs = {}},
    {.name = "--to", .id = OptionId::To, .takesValue = true, .outputs = {}},
    {.name = "--title",
     .id = OptionId::Title,
     .takesValue = true,
     .outputs = {FileFormat::Html, FileFormat::Ansi, FileFormat::Bin, FileFormat::XBin}},
    {.name = "--author",
     .id = OptionId::Author,
     .takesValue = true,
     .outputs = {FileFormat::Ansi, FileFormat::Bin, FileFormat::XBin}},
    {.name = "--group",
     .id = OptionId::Group,
     .takesValue = true,
     .outputs = {FileFormat::Ansi, FileFormat::Bin, FileFormat::XBin}},
    {.name = "--no-sauce",
     .id = OptionId::NoSauce,
     .takesValue = false,
     .outputs = {FileFormat::Ansi, FileFormat::XBin}},
    {.name = "--name", .id = OptionId::Name, .takesValue = true, .outputs = {FileFormat::C}},
    {.name = "--scale", .id = OptionId::Scale, .takesValue = true, .outputs = {FileFormat::Png}},
    {.name = "--font", .id = OptionId::Font, .takesValue = true, .outputs = {FileFormat::Png}},
    {.name = "--crlf", .id = OptionId::Crlf, .takesValue = false, .outputs = {FileFormat::Text}},
    {.name = "--encoding", .id = OptionId::Encoding, .takesValue = true, .outputs = {}, .inputs = {FileFormat::Ansi}},
    {.name = ColumnsOption,
     .id = OptionId::Columns,
     .takesValue = true,
     .outputs = {},
     .inputs = {FileFormat::Ansi, FileFormat::Bin}},
    {.name = "--strict",
     .id = OptionId::Strict,
     .takesValue = false,
     .outputs = {},
     .inputs = {FileFormat::Ansi, FileFormat::AnsiUtf8}},
    {.name = "--lossy", .id = OptionId::Lossy, .takesValue = false, .outputs = {}},
    {.name = "--help", .id = OptionId::Help, .takesValue = false, .outputs = {}},
}};

const OptionEntry* findOption(std::string_view name) {
    for (const OptionEntry& entry : Options)
        if (entry.name == name) return &entry;
    return nullptr;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

struct Collected {
    std::optional<std::string> from, to;
    std::vector<std::string> files;
    std::vector<const OptionEntry*> given;
};

// Stores one option's value; returns what is wrong with it, or nothing.
std::string applyOption(const OptionEntry& option, std::string_view value, ConvertRequest& request,
                        Collected& collected) {
    switch (option.id) {
    case OptionId::From: collected.from = std::string(value); break;
    case OptionId::To: collected.to = std::string(value); break;
    case OptionId::Title: request.title = std::string(value); break;
    case OptionId::Author: request.author = std::string(value); break;
    case OptionId::Group: request.group = std::string(value); break;
    case OptionId::Name: request.name = std::string(value); break;
    case OptionId::Font: request.font = std::string(value); break;
    case OptionId::NoSauce: request.noSauce = true; break;
    case OptionId::Crlf: request.crlf = true; break;
    case OptionId::Strict: request.strict = true; break;
    case OptionId::Lossy: request.lossy = true; break;
    case OptionId::Encoding:
        if (value == "cp437") request.encoding = AnsiEncoding::Cp437;
        else if (value == "utf8") request.encoding = AnsiEncoding::Utf8;
        else return "--encoding takes cp437 or utf8, not " + quoted(value);
        break;
    case OptionId::Help: request.help = true; break;
    case OptionId::Columns: {
        std::optional<int> columns = artColumnsFromText(value);
        if (!columns) return artColumnsRefusal(value);
        request.columns = *columns;
        break;
    }
    case OptionId::Scale: {
        int scale = 0;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
        if (error != std::errc() || end != value.data() + value.size() || scale < 1 || scale > LargestScale)
            return "--scale takes a whole number from 1 to " + std::to_string(LargestScale) + ", not " + quoted(value);
        request.scale = scale;
        break;
    }
    }
    return {};
}

std::string collectArguments(std::span<const std::string_view> arguments, ConvertRequest& request,
                             Collected& collected) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (optionsEnded || !argument.starts_with("-") || argument == StandardStream) {
            collected.files.emplace_back(argument);  // "-" too: the standard stream
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        std::size_t equals = argument.find('=');
        const OptionEntry* option = findOption(argument.substr(0, equals));
        if (!option) return "unknown option " + std::string(argument.substr(0, equals)) + " (see --help)";
        std::string_view value;
        if (option->takesValue && equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (option->takesValue) {
            if (i + 1 == arguments.size()) return std::string(option->name) + " needs a value";
            value = arguments[++i];
        } else if (equals != std::string_view::npos) {
            return std::string(option->name) + " takes no value";
        }
        if (std::string error = applyOption(*option, value, request, collected); !error.empty()) return error;
        collected.given.push_back(option);
    }
    return {};
}

std::string settleFormat(const std::optional<std::string>& named, std::string_view path, bool input,
                         FileFormat& format) {
    std::string_view option = input ? "--from" : "--to";
    if (named) {
        auto found = formatFromName(*named);
        if (!found)
            return "unknown format " + quoted(*named) + " for " + std::string(option) + " (one of " +
                   formatList(input) + ")";
        if (input && !isReadableFormat(*found))
            return std::string(formatName(*found)) + " cannot be read: --from takes " + formatList(true);
        format = *found;
        return {};
    }
    std::string what = path == StandardStream ? std::string(input ? "standard input" : "standard output")
                                              : quoted(path);
    auto found = formatFromFileName(path);
    if (!found || path == StandardStream)
        return "the format of " + what + " is not known from its name: give " + std::string(option) +
               " FORMAT (one of " + formatList(input) + ")";
    if (input && !isReadableFormat(*found))
        return what + " is " + std::string(formatName(*found)) + ", which cannot be read: give --from FORMAT (one of " +
               formatList(true) + ")";
    format = *found;
    return {};
}

bool isAmong(std::initializer_list<FileFormat> formats, FileFormat format) {
    if (formats.size() == 0) return true;
    for (FileFormat among : formats)
        if (among == format) return true;
    return false;
}

// The options that apply to one kind of input, as the request holds them.
bool isGiven(OptionId id, const ConvertRequest& request) {
    if (id == OptionId::Encoding) return request.encoding != AnsiEncoding::Detect;
    if (id == OptionId::Strict) return request.strict;
    if (id == OptionId::Columns) return request.columns != ColumnsWithoutSauce;  // 80 is every reader's own width
    return false;
}

}  // namespace

std::string refusedInputOption(const ConvertRequest& request, FileFormat from) {
    for (const OptionEntry& option : Options)
        if (isGiven(option.id, request) && !isAmong(option.inputs, from))
            return std::string(option.name) + " does not apply to " + std::string(formatName(from)) + " input";
    return {};
}

ParsedRequest parseConvertArguments(std::span<const std::string_view> arguments) {
    ParsedRequest parsed;
    ConvertRequest& request = parsed.request;
    Collected collected;
    if (std::string error = collectArguments(arguments, request, collected); !error.empty()) return {.error = error};
    if (request.help) return parsed;
    if (collected.files.size() != 2)
        return {.error = "give INPUT and OUTPUT, two names (see --help); " + std::to_string(collected.files.size()) +
                         " given"};
    request.input = collected.files[0];
    request.output = collected.files[1];
    // Without --from a file's bytes have their say too (convert_options.h); a name
    // that says nothing leaves it to them.
    request.fromTheFile = !collected.from && request.input != StandardStream;
    const bool nameSaysNothing = request.fromTheFile && !formatFromFileName(request.input);
    if (std::string error = nameSaysNothing ? "" : settleFormat(collected.from, request.input, true, request.from);
        !error.empty())
        return {.error = error};
    if (std::string error = settleFormat(collected.to, request.output, false, request.to); !error.empty())
        return {.error = error};
    for (const OptionEntry* option : collected.given)
        if (!isAmong(option->outputs, request.to))
            return {.error = std::string(option->name) + " does not apply to " + std::string(formatName(request.to)) +
                             " output"};
    if (std::string error = nameSaysNothing ? "" : refusedInputOption(request, request.from); !error.empty())
        return {.error = error};
    return parsed;
}

std::string_view convertUsageText() { return UsageText; }

}  // namespace pcs

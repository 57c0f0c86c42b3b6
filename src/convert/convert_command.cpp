#include "convert/convert_command.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "convert/control_bytes.h"
#include "convert/convert_options.h"
#include "convert/design_input.h"
#include "disk/safe_file_write.h"
#include "disk/sink_buffer.h"
#include "formats/ansi_writer.h"
#include "formats/art_files.h"
#include "formats/c_writer.h"
#include "formats/html_writer.h"
#include "formats/pc_colours.h"
#include "formats/png_writer.h"
#include "formats/sauce.h"
#include "formats/screen_rows.h"
#include "formats/text_writer.h"
#include "platform/cp437.h"
#include "platform/utf8.h"
#include "platform/visible_text.h"

namespace pcs {
namespace {

constexpr std::string_view Program = "panelcraftsmith convert: ";
// What a writer's refusal makes of the write it was part of: no errno has it.
constexpr int WriterRefused = -100;

// An error to report: thrown inside this file only, caught by runConvertCommand
// and writeArtOutput.
struct ConvertFailure {
    std::string message;
};

// Every line names outside text (file names, option values): escape bytes in
// them are shown, never sent to the terminal.
void say(std::string_view line) {
    std::string text = std::string(Program) + visibleText(line) + "\n";
    std::fputs(text.c_str(), stderr);
}

std::string inputName(const std::string& path) { return path == StandardStream ? "standard input" : path; }

// SAUCE holds code page 437 text of a fixed size: what does not fit is refused,
// not cut, since the record would then say something else than was asked.
std::string sauceText(const std::optional<std::string>& text, std::string_view option, std::size_t size) {
    if (!text) return {};
    std::string bytes;
    for (std::size_t at = 0; at < text->size();) {
        Utf8Sequence decoded = decodeUtf8(std::string_view(*text).substr(at));
        bool valid = decoded.status == Utf8Status::Valid;
        auto byte = !valid || decoded.codePoint < 0x20 || decoded.codePoint == 0x7F
                        ? std::nullopt
                        : cp437FromCodePoint(decoded.codePoint);
        if (!byte) {
            std::string what = valid ? text->substr(at, decoded.length) : "a byte that is not UTF-8";
            throw ConvertFailure{std::string(option) + ": " + what + " has no code page 437 glyph for SAUCE"};
        }
        bytes += static_cast<char>(*byte);
        at += decoded.length;
    }
    if (bytes.size() > size)
        throw ConvertFailure{std::string(option) + " is longer than the " + std::to_string(size) +
                             " characters SAUCE holds (or give --no-sauce)"};
    return bytes;
}

// Today, or the day of SOURCE_DATE_EPOCH, so that builds can be reproduced.
std::string sauceDate() {
    std::time_t now = std::time(nullptr);
    std::tm day{};
    const char* fixed = std::getenv("SOURCE_DATE_EPOCH");
    char* end = nullptr;
    long long epoch = fixed ? std::strtoll(fixed, &end, 10) : 0;
    if (fixed && *fixed && *end == '\0' && epoch >= 0) {
        now = static_cast<std::time_t>(epoch);
        ::gmtime_r(&now, &day);
    } else {
        ::localtime_r(&now, &day);
    }
    std::array<char, 16> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d", &day);
    return text.data();
}

std::string baseName(const std::string& path) {
    std::string base = path.substr(path.find_last_of('/') + 1);
    std::size_t dot = base.find_last_of('.');
    return dot == 0 || dot == std::string::npos ? base : base.substr(0, dot);
}

// The SAUCE fields the output gets: the input's, what the options say, and the
// day of the conversion. Nothing where no record is to be written; art read
// without one gets one only where it needs one.
void settleSauce(Art& art, const ConvertRequest& request) {
    bool holdsSauce = request.to == FileFormat::Ansi || request.to == FileFormat::Bin || request.to == FileFormat::XBin;
    bool asked = request.title || request.author || request.group;
    bool wanted = request.to != FileFormat::XBin || art.sauce || asked;
    if (!holdsSauce || request.noSauce || !wanted) {
        art.sauce.reset();
        return;
    }
    Sauce sauce = art.sauce.value_or(Sauce{.onlyWhereNeeded = !asked && holdsArt(request.from)});
    if (request.title) sauce.title = sauceText(request.title, "--title", SauceTitleSize);
    if (request.author) sauce.author = sauceText(request.author, "--author", SauceAuthorSize);
    if (request.group) sauce.group = sauceText(request.group, "--group", SauceGroupSize);
    sauce.date = sauceDate();
    art.sauce = std::move(sauce);
}

// A screen file holds the top left 80x24 characters: colours and cells beyond
// are refused, or with --lossy dropped with one warning each.
void fitToScreen(const Art& art, const ConvertRequest& request, const std::string& input) {
    bool beyond = false;
    for (int row = 1; row <= art.height && !beyond; ++row)
        for (int column = 1; column <= art.width && !beyond; ++column)
            beyond = (row > ScreenFileLineCount || column > static_cast<int>(ScreenFileColumns)) &&
                     !isTrimmable(art.at(row, column));
    std::vector<std::string> losses;
    if (showsAnyColour(art)) losses.emplace_back("a screen file holds no colours");
    if (beyond)
        losses.push_back("a screen file holds 24 rows of 80 columns, the art is " + std::to_string(art.width) + "x" +
                         std::to_string(art.height));
    for (const std::string& loss : losses) {
        if (!request.lossy) throw ConvertFailure{input + ": " + loss + " (--lossy drops what it cannot hold)"};
        say(input + ": " + loss + ": dropped");
    }
}

// The output file, or standard output, as the source makes its bytes. A file is
// replaced only once it is whole.
int sendOutput(const ConvertRequest& request, const ByteProducer& source) {
    if (request.output != StandardStream) return writeFileSafely(request.output, source);
    ByteSink out = [](std::string_view piece) { return writeAll(STDOUT_FILENO, piece, {}); };
    return source(out);
}

void reportWriteFailure(const ConvertRequest& request, int error) {
    if (error == 0) return;
    std::string target = request.output == StandardStream ? "standard output" : request.output;
    throw ConvertFailure{target + ": cannot write: " + failureText(error)};
}

// A writer that hands its bytes to a SinkBuffer, run as the output is written:
// neither the output nor a piece of it larger than the buffer's is held.
// A refusal (which every writer makes before its first byte) or a warning is
// said at the place it names.
template <typename Writer>
void writeStreamed(const ConvertRequest& request, const std::string& input, Writer&& writer) {
    ArtWrite outcome;
    int error = sendOutput(request, [&](const ByteSink& sink) {
        SinkBuffer out(sink);
        outcome = writer(out);
        if (outcome.error) return WriterRefused;
        return out.finish();
    });
    for (const FormatError& warning : outcome.warnings)
        say(placedMessage(input, {warning.line, warning.column, warning.message}));
    if (outcome.error)
        throw ConvertFailure{
            placedMessage(input, {outcome.error->line, outcome.error->column, outcome.error->message})};
    reportWriteFailure(request, error);
}

// A PNG goes out as its rows are deflated: neither picture nor file is held whole.
void writePngOutput(const Art& art, const ConvertRequest& request) {
    std::string path = request.font.value_or(PCS_DEFAULT_FONT);
    FontParse loaded = loadPsfFont(path);
    if (!loaded.font) throw ConvertFailure{path + ": cannot use the font: " + loaded.error};
    PngImage png(art, *loaded.font, request.scale);
    if (png.error()) throw ConvertFailure{path + ": " + png.error()->message};
    reportWriteFailure(request, sendOutput(request, [&png](const ByteSink& sink) { return png.writeTo(sink); }));
}

void writeConverted(Art& art, const ConvertRequest& request, const std::string& input) {
    if (request.to == FileFormat::Png) return writePngOutput(art, request);
    Strictness strictness = request.lossy ? Strictness::Lossy : Strictness::Refuse;
    settleSauce(art, request);
    switch (request.to) {
    case FileFormat::Screen: {
        fitToScreen(art, request, input);
        std::string bytes = writeScreenFile(screenRowsFromArt(art));
        return reportWriteFailure(request, sendOutput(request, [&bytes](const ByteSink& sink) { return sink(bytes); }));
    }
    case FileFormat::Text:
        return writeStreamed(request, input, [&](SinkBuffer& out) {
            return writeText(art, request.crlf ? LineEnd::CrLf : LineEnd::Lf, strictness, out);
        });
    case FileFormat::Html: {
        std::string title = request.title.value_or(request.input == StandardStream ? "design"
                                                                                   : baseName(request.input));
        return writeStreamed(request, input, [&](SinkBuffer& out) {
            writeHtml(art, title, out);
            return ArtWrite{};
        });
    }
    case FileFormat::C: {
        std::string name = request.name.value_or(identifierFromFileName(request.output));
        if (!isUsableIdentifier(name))
            throw ConvertFailure{"--name: \"" + name + "\" is not a C identifier that is free to use"};
        return writeStreamed(request, input, [&](SinkBuffer& out) {
            writeCHeader(art, name, out);
            return ArtWrite{};
        });
    }
    case FileFormat::Png: break;  // above: it takes no SAUCE
    case FileFormat::Ansi:
    case FileFormat::AnsiUtf8:
    case FileFormat::Bin:
    case FileFormat::XBin:
        return writeStreamed(request, input, [&](SinkBuffer& out) {
            return writeArtBytes(request.to, art, out, ansiFileOf(request.output));
        });
    }
}

bool isSameFile(const struct stat& input, const std::string& output) {
    struct stat status {};
    return ::stat(output.c_str(), &status) == 0 && status.st_dev == input.st_dev && status.st_ino == input.st_ino;
}

void convert(const ConvertRequest& request) {
    Strictness strictness = request.lossy ? Strictness::Lossy : Strictness::Refuse;
    std::string name = inputName(request.input);
    InputArt input = readInputArt(request.input, {.format = request.from,
                                                  .fromTheFile = request.fromTheFile,
                                                  .strictness = strictness,
                                                  .encoding = request.encoding,
                                                  .strictAnsi = request.strict,
                                                  .columns = request.columns});
    if (!input.failure.empty()) throw ConvertFailure{name + ": cannot read: " + input.failure};
    if (input.error) throw ConvertFailure{placedMessage(name, *input.error)};
    if (std::string refused = refusedInputOption(request, input.format); !refused.empty())
        throw ConvertFailure{refused};
    if (input.identity && request.output != StandardStream && isSameFile(*input.identity, request.output))
        throw ConvertFailure{request.output + ": is the input file; give another output"};
    for (const Diagnostic& warning : input.warnings) say(placedMessage(name, warning));
    ArtOutput output = writeArtOutput(input.art, request, name);
    for (const std::string& warning : output.warnings) say(warning);
    if (!output.error.empty()) throw ConvertFailure{output.error};
}

}  // namespace

ArtOutput writeArtOutput(Art& art, const ConvertRequest& request, const std::string& name) {
    ArtOutput output;
    try {
        Strictness strictness = request.lossy ? Strictness::Lossy : Strictness::Refuse;
        ArtFitted fitted = fitArtToFormat(art, request.to, strictness);
        if (fitted.error) throw ConvertFailure{placedMessage(name, *fitted.error)};
        for (const Diagnostic& warning : fitted.warnings) output.warnings.push_back(placedMessage(name, warning));
        writeConverted(art, request, name);
    } catch (const ConvertFailure& failure) {
        output.error = failure.message;
    }
    return output;
}

int runConvertCommand(std::span<const std::string_view> arguments) {
    ParsedRequest parsed = parseConvertArguments(arguments);
    if (!parsed.error.empty()) {
        say(parsed.error);
        return 1;
    }
    if (parsed.request.help) {
        std::fputs(std::string(convertUsageText()).c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    try {
        convert(parsed.request);
    } catch (const ConvertFailure& failure) {
        say(failure.message);
        return 1;
    }
    return 0;
}

}  // namespace pcs

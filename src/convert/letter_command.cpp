/*
 * Draws text in a letter font and writes the cells as coloured terminal text or as a file in one
 * of convert's formats. The arguments are parsed first; a parsing error, the help or the font list
 * ends the run there. Otherwise the font is opened before any text is read, so a bad font name
 * fails without waiting on standard input. The lettered lines then go straight to standard output,
 * or are stacked into one Art and handed to convert's writer. Messages go to standard error, which
 * leaves standard output to the result, and the status is 0 or 1.
 */
#include "convert/letter_command.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

#include "convert/convert_command.h"
#include "convert/convert_options.h"
#include "convert/letter_options.h"
#include "disk/byte_sink.h"
#include "disk/file_errors.h"
#include "disk/safe_file_write.h"
#include "formats/ansi_utf8_writer.h"
#include "formats/art.h"
#include "formats/letter_font.h"
#include "formats/lettering.h"
#include "platform/cp437.h"
#include "platform/program_folder.h"
#include "platform/visible_text.h"

namespace pcs {
namespace {

constexpr std::string_view Program = "panelcraftsmith letter: ";
// Bounds standard input only; text given as arguments is not measured against it.
constexpr std::size_t LargestText = std::size_t{1} << 20;

void say(std::string_view line) {
    std::string text = std::string(Program) + visibleText(line) + "\n";
    std::fputs(text.c_str(), stderr);
}

bool writeStandardOutput(std::string_view bytes) {
    ByteSink out = [](std::string_view piece) { return writeAll(STDOUT_FILENO, piece, {}); };
    if (int error = out(bytes)) {
        say("standard output: cannot write: " + failureText(error));
        return false;
    }
    return true;
}

// An unknown program folder is passed on as an empty string, so the search still runs.
std::vector<std::string> folders() {
    std::optional<std::string> program = programFolder();
    return fontFolders(program.value_or(""));
}

int listFonts() {
    std::string out;
    for (const FoundFont& font : findFonts(folders())) {
        std::string name = font.fileName;
        // The index counts from 0 and the N of --font from 1: the font at index 0 is listed with
        // ":1", ready to be typed back.
        if (font.path.ends_with(".tdf") || font.path.ends_with(".TDF")) name += ":" + std::to_string(font.index + 1);
        // Pads to 24 bytes but keeps at least one blank before the next field: a name of 10 bytes
        // becomes 24, one of 30 becomes 31.
        name.resize(std::max<std::size_t>(name.size() + 1, 24), ' ');
        std::string kind(fontKindName(font.kind));
        kind.resize(8, ' ');
        std::string own = font.name;
        own.resize(std::max<std::size_t>(own.size() + 1, 16), ' ');
        out += visibleText(name + kind + own + font.path) + (font.losesGlyphs ? "  (some glyphs drawn as ?)" : "") +
               "\n";
    }
    return writeStandardOutput(out) ? 0 : 1;
}

// What cat shows: the lines' rows, colours by SGR where a cell is not plain.
std::string terminalText(const std::vector<LetteredLine>& lines) {
    std::string out;
    for (const LetteredLine& line : lines)
        for (int row = 0; row < line.height; ++row) {
            // Each row starts from plain 07h, which holds because the row before it reset its
            // colours at its end.
            std::uint8_t attribute = 0x07;
            for (int column = 0; column < line.width; ++column) {
                // Cells lie row after row: with a width of 10, row 2 and column 3 are cell 23.
                const Cell& cell = line.cells[static_cast<std::size_t>(row * line.width + column)];
                if (cell.attribute != attribute)
                    out += cell.attribute == 0x07 ? "\x1B[0m" : terminalColours(cell.attribute, false);
                attribute = cell.attribute;
                out += cp437TextCharacter(cell.character);
            }
            // Reset before the line end, so that no colour carries into the next row or the
            // shell's prompt.
            if (attribute != 0x07) out += "\x1B[0m";
            out += '\n';
        }
    return out;
}

// Stacks the lines from top to bottom, each at the left edge, in an Art as wide as the widest. No
// lines at all give one blank cell; a size over the limits gives nothing, and is checked before
// the Art is made.
std::optional<Art> artOf(const std::vector<LetteredLine>& lines) {
    int width = 1, height = 0;
    for (const LetteredLine& line : lines) {
        width = std::max(width, line.width);
        height += line.height;
    }
    if (width > LargestArtWidth || height > LargestArtHeight) return std::nullopt;
    Art art = blankArt(width, std::max(height, 1));
    int top = 1;
    for (const LetteredLine& line : lines) {
        for (int row = 0; row < line.height; ++row)
            for (int column = 0; column < line.width; ++column)
                art.at(top + row, column + 1) = line.cells[static_cast<std::size_t>(row * line.width + column)];
        top += line.height;
    }
    return art;
}

std::optional<std::string> standardInputText() {
    std::string text;
    std::array<char, 65536> buffer{};
    while (true) {
        ssize_t got = ::read(STDIN_FILENO, buffer.data(), buffer.size());
        // A signal that interrupts the read is no failure: the read is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return text;
        text.append(buffer.data(), static_cast<std::size_t>(got));
        // Checked after each piece, so endless input is given up at most one buffer past the
        // limit.
        if (text.size() > LargestText) return std::nullopt;
    }
}

int letter(const LetterRequest& request) {
    FontLoad loaded = openFont(request.font, folders());
    if (!loaded.font) {
        say(loaded.error);
        return 1;
    }
    std::optional<std::string> text = request.text ? request.text : standardInputText();
    if (!text) {
        say("standard input: cannot read it, or it is longer than 1 MB");
        return 1;
    }
    // Drops the one line end that a command such as echo adds; "A\n\n" keeps its first. Text from
    // the arguments stays as given.
    if (!text->empty() && text->back() == '\n' && !request.text) text->pop_back();
    std::vector<LetteredLine> lines = letterText(
        *loaded.font, utf8ToCp437(*text), {.outlineStyle = request.outlineStyle - 1, .fullWidth = request.fullWidth},
        request.width);
    if (!lines.empty() && lines.front().missing > 0)
        say(std::to_string(lines.front().missing) + " character" + (lines.front().missing == 1 ? " has" : "s have") +
            " no glyph in " + loaded.font->fileName);
    // Standard output is settled before the format is looked up, since "-" has no ending to pick
    // one by.
    if (!request.output || *request.output == StandardStream) return writeStandardOutput(terminalText(lines)) ? 0 : 1;

    std::optional<FileFormat> format = formatFromFileName(*request.output);
    if (!format) {
        say(*request.output + ": no format is known by its ending (" + formatList(false) + ")");
        return 1;
    }
    std::optional<Art> art = artOf(lines);
    if (!art) {
        say("the lettering is larger than 1000 columns by 10000 rows");
        return 1;
    }
    ConvertRequest convert{.input = loaded.font->fileName, .output = *request.output, .to = *format};
    ArtOutput output = writeArtOutput(*art, convert, "the lettering");
    // Warnings are printed before the error is looked at, so they show even when the output
    // failed.
    for (const std::string& warning : output.warnings) say(warning);
    if (!output.error.empty()) {
        say(output.error);
        return 1;
    }
    return 0;
}

}  // namespace

int runLetterCommand(std::span<const std::string_view> arguments) {
    ParsedLetterRequest parsed = parseLetterArguments(arguments, DefaultLetterFont);
    if (!parsed.error.empty()) {
        say(parsed.error);
        return 1;
    }
    if (parsed.request.help) return writeStandardOutput(letterUsageText()) ? 0 : 1;
    if (parsed.request.list) return listFonts();
    return letter(parsed.request);
}

}  // namespace pcs

/*
 * Turns the words after the command into a request in one pass from left to right, ending at the
 * first fault or at --help. An option that takes a value consumes the next word whatever it looks
 * like, and when an option is repeated the last one wins. Words that are not options gather into
 * the text. Nothing is opened or printed here: a fault comes back as a message in the result.
 */
#include "convert/letter_options.h"

#include <charconv>

#include "formats/art.h"
#include "formats/lettering.h"

namespace pcs {
namespace {

// The defaults and ranges written here repeat those of LetterRequest, DefaultLetterFont and the
// checks in parseLetterArguments; a change to one needs the other.
constexpr std::string_view UsageText =
    "Usage: panelcraftsmith letter [--font NAME|PATH[:N]] [--list] [--width N]\n"
    "                              [--outline N] [--full-width] [-o OUTPUT] TEXT\n"
    "Draw TEXT (its words joined by blanks; without it, standard input) in a\n"
    "TheDraw (.tdf), FIGlet (.flf) or TOIlet (.tlf) font, plain or as the\n"
    "one-member ZIP archive figlet reads. Written to standard output as UTF-8 ANSI\n"
    "that cat shows, or to OUTPUT in any format convert writes, by its ending.\n"
    "\n"
    "  --font NAME|PATH[:N]  the font: a file's name without its ending in the font\n"
    "                        folders, or a path; N the font within a .tdf, from 1\n"
    "                        (default panel-block)\n"
    "  --list                list the fonts found, with their kinds, and exit\n"
    "  --width N             break and set the lines in N columns, 1 to 1000\n"
    "                        (default 80)\n"
    "  --outline N           the outline style of TheDraw outline fonts, 1 to 19\n"
    "                        (default 1, single lines)\n"
    "  --full-width          FIGlet fonts: each letter whole, neither fitted nor\n"
    "                        smushed\n"
    "  -o OUTPUT             the file to write (\"-\": standard output)\n"
    "  --help                show this text and exit\n"
    "\n"
    "Font folders, in order: $XDG_DATA_HOME/panelcraftsmith/fonts (default\n"
    "~/.local/share/panelcraftsmith/fonts), the installed share/panelcraftsmith/fonts,\n"
    "/usr/share/figlet. FIGlet fonts are set with their own layout and smushing,\n"
    "as figlet sets them; a character without a code page 437 glyph is drawn as the\n"
    "nearest one or ?. TheDraw fonts draw a lower-case letter they lack as its\n"
    "capital, and a blank as wide as their i.\n";

// Accepts a number only when it fills the whole text and lies in least to most. "80x" fails
// because the parse ends before the text does; an empty text, "+5" or a number too large for int
// fails in from_chars.
std::optional<int> wholeNumber(std::string_view text, int least, int most) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < least || value > most) return std::nullopt;
    return value;
}

}  // namespace

std::string_view letterUsageText() { return UsageText; }

ParsedLetterRequest parseLetterArguments(std::span<const std::string_view> arguments, std::string_view defaultFont) {
    ParsedLetterRequest parsed;
    LetterRequest& request = parsed.request;
    request.font = defaultFont;
    // Returns a copy of the result with the fields set so far still in it, so the caller must look
    // at the error before using the request.
    auto fail = [&](std::string message) {
        parsed.error = std::move(message);
        return parsed;
    };
    bool optionsOver = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        std::string_view argument = arguments[at];
        bool takesValue = argument == "--font" || argument == "--width" || argument == "--outline" || argument == "-o";
        if (!optionsOver && takesValue) {
            if (at + 1 == arguments.size()) return fail(std::string(argument) + " needs a value");
            // Moves past the value, so it is not read again as an option or a word: after "--font
            // --list" the font is "--list" and no list is asked for.
            std::string_view value = arguments[++at];
            if (argument == "--font") {
                request.font = value;
            } else if (argument == "-o") {
                request.output = std::string(value);
            } else if (argument == "--width") {
                // The message spells out the upper bound as 1000, so it must change together with
                // LargestArtWidth.
                std::optional<int> width = wholeNumber(value, 1, LargestArtWidth);
                if (!width) return fail("--width: \"" + std::string(value) + "\" is not a width of 1 to 1000 columns");
                request.width = *width;
            } else {
                std::optional<int> style = wholeNumber(value, 1, OutlineStyleCount);
                if (!style) return fail("--outline: \"" + std::string(value) + "\" is not an outline style of 1 to 19");
                request.outlineStyle = *style;
            }
        } else if (!optionsOver && argument == "--list") {
            request.list = true;
        } else if (!optionsOver && argument == "--full-width") {
            request.fullWidth = true;
        } else if (!optionsOver && argument == "--help") {
            // Ends the pass at once: a fault after --help goes unreported, one before it has
            // already won.
            request.help = true;
            return parsed;
        } else if (!optionsOver && argument == "--") {
            // From here on each word is text, a second "--" included: "-- -- A" gives the text "--
            // A".
            optionsOver = true;
        } else if (!optionsOver && argument.size() > 1 && argument.front() == '-') {
            // A lone "-" is too short to match and falls through to the text.
            return fail("unknown option " + std::string(argument) + " (--help lists them)");
        } else {
            // The first word is set without a blank before it. An empty argument still makes the
            // text present, which keeps the caller from reading standard input.
            request.text = request.text ? *request.text + " " + std::string(argument) : std::string(argument);
        }
    }
    return parsed;
}

}  // namespace pcs

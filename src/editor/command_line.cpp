#include "editor/command_line.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "formats/art.h"

namespace pcs {
namespace {

constexpr std::string_view UsageText =
    "Usage: panelcraftsmith [--columns N] [--size COLUMNSxROWS] [LETTER] [--] [FILE]\n"
    "       panelcraftsmith convert [options] INPUT OUTPUT\n"
    "       panelcraftsmith letter [options] TEXT\n"
    "Design whole 80x25 PC text screens in code page 437, each cell in its colours.\n"
    "\n"
    "  FILE       a design to load at start-up: a screen file (24 lines of 80\n"
    "             characters), or by its ending .ans, .utf8.ans, .bin or .xb art\n"
    "             in colour of any size, each cell of it edited (the view follows\n"
    "             the cursor over it);\n"
    "             a file that starts XBIN is XBin, whatever its name; a name with\n"
    "             no known ending goes by its SAUCE record;\n"
    "             a path of any length, one argument (quote a name with blanks);\n"
    "             a file that does not exist yet is where the first save goes\n"
    "  --columns N\n"
    "             FILE, a .bin or .ans without SAUCE, is N columns wide (1 to\n"
    "             1000; 80 without it)\n"
    "  --size COLUMNSxROWS\n"
    "             the new design (or FILE, when it does not exist yet) is that\n"
    "             size, 1x1 to 1000x10000 (80x24 without it); refused for a FILE\n"
    "             that exists\n"
    "  LETTER     a one-character word before FILE, skipped\n"
    "  --         ends the options: the next argument is FILE, even if it\n"
    "             starts with -\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "  convert    convert a design or coloured art of any size between screen,\n"
    "             text, ansi, ansi-utf8, bin, xb, html, png and c files without a\n"
    "             terminal (convert --help tells more)\n"
    "  letter     draw TEXT in a TheDraw, FIGlet or TOIlet font, to standard output\n"
    "             as UTF-8 ANSI or to a file in any format convert writes\n"
    "             (letter --help tells more)\n"
    "\n"
    "In the editor, F1 shows the keys of each mode.\n"
    "Esc stops a load that takes long. Killed, crashed, or left with Y at \"Have\n"
    "You Saved\" while changes were never saved, the editor keeps the design in\n"
    "NAME.save and says on stderr where it is; panelcraftsmith NAME.save opens it.\n"
    "\n"
    "  Alt+Z      undo the last change to the design\n"
    "  Alt+Y      redo the change undone last\n"
    "  Alt+A      pick the colour of what you type: 16 foregrounds by 16 backgrounds\n"
    "  Alt+U      take the colour of the cell under the cursor\n"
    "  Alt+I      iCE colours on or off: bit 7 gives bright backgrounds, not blink\n"
    "  Alt+Up, Alt+Down, Alt+Left, Alt+Right  step the foreground or the background\n"
    "  Alt+B      mark a block at the cursor: the arrows or a drag take its other\n"
    "             corner; then F2 copy, F3 cut, F4 erase, F5 fill, F6 paint, F7 and\n"
    "             F8 mirror, F9 move (Enter puts it down), F10 or Esc back\n"
    "  Alt+P      float the copied block at the cursor: Enter stamps it, Esc drops it\n"
    "  Alt+L      letter in a TheDraw, FIGlet or TOIlet font: pick one from the list\n"
    "             (typing searches it), Enter, then type; Backspace takes a letter\n"
    "             back, F2 the list again, F3 the outline style, F10 or Esc back\n"
    "  Alt+D      paint: F2 half-block pixels, F3 shades, F4 a character,\n"
    "             F5 a colour; Space puts the brush down or lifts it, Backspace\n"
    "             paints blank; F6 fill, F7 line, F8 rectangle, F9 ellipse (Enter\n"
    "             ends), Alt+M mirror; Alt+J box lines joined into those they\n"
    "             cross (again: double); Alt+G the glyph grid, or a typed\n"
    "             character, for the character brush; a left drag paints, a right\n"
    "             drag paints blank, with a shape open a press starts it and the\n"
    "             release draws it\n"
    "  Ctrl+Up, Ctrl+Down     the cursor a view's height up or down, the view follows\n"
    "  Ctrl+Left, Ctrl+Right  the cursor a view's width left or right\n"
    "  Ctrl+PgUp, Ctrl+PgDn   the cursor to the first or the last row (Alt+PgUp,\n"
    "                         Alt+PgDn stand in where a terminal takes them)\n"
    "The view keys work in every mode; in line draw they draw nothing. The mouse\n"
    "wheel moves the cursor three rows a notch.\n"
    "  Alt+S      the canvas box: the size (COLUMNSxROWS), the SAUCE title, author\n"
    "             and group a save writes, and a row,col to go to, each as it is\n"
    "             (Enter keeps it, an emptied answer ends the box); undone by Alt+Z;\n"
    "             F1 at a question shows the box's help\n"
    "A copied block also goes to the terminal's clipboard as text (OSC 52).\n"
    "Where Alt does not reach the editor, Esc then the letter is the same key when\n"
    "the letter follows within 35 ms (after that, Esc is a key of its own).\n"
    "Saved as NAME.ans, NAME.utf8.ans (for cat), NAME.bin or NAME.xb a design keeps\n"
    "its colours and its size; under any other name it is a screen file, 80x24\n"
    "characters only (a larger design is refused, a smaller one padded).\n"
    "\n"
    "Terminals: smaller than 80x25 (down to 40x12) a view follows the cursor or\n"
    "the open window, the label line always on its last row; the arrows move it\n"
    "over a page larger than it (help, title, special box menu). A larger window\n"
    "shows the screen framed in its middle; a canvas larger than 80x24 fills as\n"
    "much of it as it needs, pages centred, the cursor's place beside the labels.\n"
    "A click on a label acts\n"
    "as its function key (where the desktop keeps F1 or F10), a click on the design\n"
    "moves the cursor there; Shift+drag still selects text. A paste is typed as\n"
    "characters, never as commands, and never answers a question: its line ends\n"
    "are dropped there, and where nothing is typed the whole paste is. In the\n"
    "design each row of a paste starts at the column the paste began at.\n"
    "  Alt keys typing letters like \xc3\xb6 (tmux or screen in xterm): set the xterm\n"
    "    resource XTerm*metaSendsEscape: true\n"
    "  Esc slow in tmux: set -sg escape-time 10 in ~/.tmux.conf\n"
    "  GNU screen takes Ctrl+A: Ctrl+A and a letter is its command (Ctrl+A x\n"
    "    locks the terminal); Ctrl+A then a gives the editor Ctrl+A. Esc slow:\n"
    "    maptimeout 10 in ~/.screenrc. No clicks under screen.\n"
    "  st: Ctrl+Ins, Ctrl+Del, Ctrl+End, Shift+End for Alt+Ins, Alt+Del,\n"
    "    Ctrl+Home, Alt+Home\n"
    "  xfce4-terminal: Shift+Alt+V, Shift+Alt+H, Shift+Alt+A for Alt+V, Alt+H,\n"
    "    Alt+A\n";

// A blank ends a word of the command line, so a word never ends in one.
std::string_view withoutTrailingBlanks(std::string_view word) { return word.substr(0, word.find_last_not_of(' ') + 1); }

}  // namespace

CommandWordList commandWordsFromArguments(std::span<const std::string_view> arguments) {
    if (!arguments.empty() && arguments.front() == "--") {
        CommandWordList words{};
        if (arguments.size() > 1) words[1] = withoutTrailingBlanks(arguments[1]);
        return words;
    }
    CommandWordList words{};
    for (std::size_t slot = 0; slot < arguments.size() && slot < words.size(); ++slot)
        words[slot] = withoutTrailingBlanks(arguments[slot]);
    if (words[0].size() > 1) words[1] = std::exchange(words[0], {});
    return words;
}

CommandWordList commandWordsFromArguments(int argc, const char* const argv[]) {
    std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    return commandWordsFromArguments(arguments);
}

namespace {

constexpr std::string_view SizeOption = "--size";

// The value of an option as its own next argument or after "=", and how many
// arguments it took; nothing when the first argument is not the option (a
// file name that starts alike is none).
struct OptionValue {
    std::string_view value;
    std::size_t used = 0;
};
std::optional<OptionValue> optionValue(std::span<const std::string_view> arguments, std::string_view option) {
    if (arguments.empty() || !arguments.front().starts_with(option)) return std::nullopt;
    const std::string_view word = arguments.front();
    if (word.size() > option.size() && word[option.size()] == '=')
        return OptionValue{.value = word.substr(option.size() + 1), .used = 1};
    if (word.size() > option.size()) return std::nullopt;
    if (arguments.size() < 2) return OptionValue{};
    return OptionValue{.value = arguments[1], .used = 2};
}

}  // namespace

LeadingOptions leadingOptions(std::span<const std::string_view> arguments) {
    LeadingOptions options;
    for (;;) {
        const std::span<const std::string_view> rest = arguments.subspan(options.used);
        if (std::optional<OptionValue> columns = optionValue(rest, ColumnsOption)) {
            if (columns->used == 0)
                return {.error = std::string(ColumnsOption) + " needs a number of columns, 1 to " +
                                 std::to_string(LargestArtWidth)};
            std::optional<int> value = artColumnsFromText(columns->value);
            if (!value) return {.error = artColumnsRefusal(columns->value)};
            options.columns = *value;
            options.used += columns->used;
        } else if (std::optional<OptionValue> size = optionValue(rest, SizeOption)) {
            std::optional<ArtSize> value = size->used == 0 ? std::nullopt : artSizeFromText(size->value);
            if (!value) return {.error = std::string(SizeOption) + ": " + artSizeRefusal(size->value)};
            options.size = value;
            options.used += size->used;
        } else {
            return options;
        }
    }
}

std::optional<std::string> informationalOutput(int argc, const char* const argv[]) {
    if (argc < 2) return std::nullopt;
    const std::string_view first = argv[1];
    if (first == "--help") return std::string(UsageText);
    if (first == "--version") return std::string("panelcraftsmith ") + PCS_VERSION + "\n";
    return std::nullopt;
}

}  // namespace pcs

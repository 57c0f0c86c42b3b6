#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc_keys.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/key_sequences.h"

namespace pcs {
namespace {

struct DecodeCase {
    std::string_view bytes;
    std::vector<std::string_view> keys;  // key names as parseKeyName reads them
};

std::vector<KeyPress> decodeAll(KeyDecoder& decoder) {
    std::vector<KeyPress> keys;
    while (auto key = decoder.take()) keys.push_back(*key);
    return keys;
}

std::vector<KeyPress> pressesOf(const std::vector<std::string_view>& names) {
    std::vector<KeyPress> presses;
    for (std::string_view name : names) {
        auto press = parseKeyName(name);
        EXPECT_TRUE(press) << "unknown key name " << name;
        if (press) presses.push_back(*press);
    }
    return presses;
}

std::string printable(std::string_view bytes) {
    std::string text;
    for (char c : bytes) {
        auto byte = static_cast<unsigned char>(c);
        if (byte == 0x1B) text += "ESC ";
        else if (byte < 0x20 || byte >= 0x7F) text += "\\x" + std::to_string(byte) + " ";
        else text += c;
    }
    return text;
}

// Decodes complete input (as if the terminal then stayed silent) into key presses.
void expectKeys(const DecodeCase& c, TerminalFamily family = TerminalFamily::Other) {
    SCOPED_TRACE(printable(c.bytes));
    KeyDecoder decoder(family);
    decoder.feed(c.bytes);
    decoder.flush();
    EXPECT_EQ(decodeAll(decoder), pressesOf(c.keys));
}

// clang-format off
const DecodeCase EncodingCases[] = {
    // Home and End in every common spelling.
    {"\x1b[H", {"Home"}}, {"\x1b[1~", {"Home"}}, {"\x1bOH", {"Home"}}, {"\x1b[7~", {"Home"}},
    {"\x1b[F", {"End"}}, {"\x1b[4~", {"End"}}, {"\x1bOF", {"End"}}, {"\x1b[8~", {"End"}},
    {"\x1b[2~", {"Ins"}}, {"\x1b[3~", {"Del"}}, {"\x1b[5~", {"PgUp"}}, {"\x1b[6~", {"PgDn"}},
    // Arrows, normal and application mode.
    {"\x1b[A", {"Up"}}, {"\x1b[B", {"Down"}}, {"\x1b[C", {"Right"}}, {"\x1b[D", {"Left"}},
    {"\x1bOA", {"Up"}}, {"\x1bOB", {"Down"}}, {"\x1bOC", {"Right"}}, {"\x1bOD", {"Left"}},
    // xterm modifier parameters.
    {"\x1b[1;5H", {"Ctrl+Home"}}, {"\x1b[1;3H", {"Alt+Home"}}, {"\x1b[2;3~", {"Alt+Ins"}},
    {"\x1b[3;3~", {"Alt+Del"}}, {"\x1b[1;2P", {"Shift+F1"}}, {"\x1b[1;5A", {"Ctrl+Up"}},
    {"\x1b[1;2B", {"Shift+Down"}}, {"\x1b[1;4C", {"Shift+Alt+Right"}}, {"\x1b[1;6D", {"Shift+Ctrl+Left"}},
    {"\x1b[1;7F", {"Ctrl+Alt+End"}}, {"\x1b[5;8~", {"Shift+Ctrl+Alt+PgUp"}}, {"\x1b[6;5~", {"Ctrl+PgDn"}},
    {"\x1b[15;2~", {"Shift+F5"}}, {"\x1b[24;5~", {"Ctrl+F12"}}, {"\x1b[1;3S", {"Alt+F4"}},
    {"\x1bO5P", {"Ctrl+F1"}},
    // F1-F4 as SS3, as CSI and on the Linux console; F5-F12.
    {"\x1bOP", {"F1"}}, {"\x1bOQ", {"F2"}}, {"\x1bOR", {"F3"}}, {"\x1bOS", {"F4"}},
    {"\x1b[P", {"F1"}}, {"\x1b[Q", {"F2"}}, {"\x1b[R", {"F3"}}, {"\x1b[S", {"F4"}},
    {"\x1b[[A", {"F1"}}, {"\x1b[[B", {"F2"}}, {"\x1b[[C", {"F3"}}, {"\x1b[[D", {"F4"}}, {"\x1b[[E", {"F5"}},
    {"\x1b[11~", {"F1"}}, {"\x1b[14~", {"F4"}},
    {"\x1b[15~", {"F5"}}, {"\x1b[17~", {"F6"}}, {"\x1b[18~", {"F7"}}, {"\x1b[19~", {"F8"}},
    {"\x1b[20~", {"F9"}}, {"\x1b[21~", {"F10"}}, {"\x1b[23~", {"F11"}}, {"\x1b[24~", {"F12"}},
    // rxvt's shifted and controlled forms, back-tab.
    {"\x1b[2$", {"Shift+Ins"}}, {"\x1b[3^", {"Ctrl+Del"}}, {"\x1b[7^", {"Ctrl+Home"}},
    {"\x1b[a", {"Shift+Up"}}, {"\x1bOd", {"Ctrl+Left"}}, {"\x1b[Z", {"Shift+Tab"}},
    // Shift+F3 against cursor position reports.
    {"\x1b[1;2R", {"Shift+F3"}}, {"\x1b[1;5R", {"Ctrl+F3"}}, {"\x1b[12;40R", {}}, {"\x1b[1;1R", {}}, {"\x1b[3;2R", {}},
    // ESC before a key is Alt.
    {"\x1b" "a", {"Alt+a"}}, {"\x1b" "c", {"Alt+c"}}, {"\x1b" "A", {"Shift+Alt+a"}}, {"\x1b\x1b[A", {"Alt+Up"}},
    {"\x1b\x1b[3~", {"Alt+Del"}}, {"\x1b\x7f", {"Alt+Backspace"}}, {"\x1b\x1b", {"Alt+Esc"}}, {"\x1b[", {"Alt+["}},
    {"\x1b", {"Esc"}},
    // Control bytes.
    {"\x7f", {"Backspace"}}, {"\x08", {"Backspace"}}, {"\t", {"Tab"}}, {"\r", {"Enter"}},
    {"\n", {"Ctrl+Enter"}}, {"\x01", {"Ctrl+a"}}, {"\x13", {"Ctrl+s"}}, {"\x1a", {"Ctrl+z"}},
    {"\x03", {"Ctrl+c"}}, {"\x11", {"Ctrl+q"}}, {std::string_view("\0", 1), {"Ctrl+2"}},
    // Typed text.
    {"aZ 1", {"a", "Z", "Space", "1"}},
};
// clang-format on

TEST(TerminalKeyDecoder, DecodesEveryCommonEncoding) {
    for (const DecodeCase& c : EncodingCases) expectKeys(c);
}

// Bad input is swallowed whole, and the key after it still works.
// clang-format off
const DecodeCase GarbageCases[] = {
    {"\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26;27;28;29;30;31;32;33;34;35;36;"
     "37;38;39;40;41;42;43;44;45;46;47;48;49;50;51;52;53;54;55;56;57;58;59;60;61;62;63;64;65;66;67;68;69;70A"
     "x", {"x"}},
    {"\x1b[99;99;99X" "x", {"x"}},
    {"\x1b[?1;2c" "x", {"x"}},
    {"\x1b[>0;95;0c" "x", {"x"}},
    {"\x1bOz" "x", {"x"}},
    {"\x1b]11;rgb:0000/0000/0000\x07" "x", {"x"}},
    {"\x1b]0;title with [A inside\x1b\\" "x", {"x"}},
    {"\x1bP1$r0m\x1b\\" "x", {"x"}},
    {"\x1b_Gi=1;OK\x1b\\" "x", {"x"}},
    {"\x1b[I\x1b[O" "x", {"x"}},
    {"\x1b[<66;12;5M\x1b[<67;12;5M\x1b[<1;12;5M\x1b[<35;12;5M\x1b[<0;;5M" "x", {"x"}},
    {"\x1b[24;80R" "x", {"x"}},
    // Malformed mouse reports: negative cells, a field too many or too few.
    {"\x1b[<0;-5;-5M" "x", {"x"}},
    {"\x1b[<0;5;-5M" "x", {"x"}},
    {"\x1b[<0;12;5;7M" "x", {"x"}},
    {"\x1b[<0;12M" "x", {"x"}},
    {"\x1b[<-1;12;5M" "x", {"x"}},
    {"\x1b[1;" "\x1b[A", {"Up"}},        // cut off by the next sequence
    {"\xff\xfe\x80" "x", {"x"}},          // not UTF-8 at all
    {"\xc3" "x", {"x"}},                  // a lead byte without its continuation
    {"\xed\xa0\x80" "x", {"x"}},          // a surrogate
};
// clang-format on

TEST(TerminalKeyDecoder, SwallowsGarbageAndDecodesTheNextKey) {
    for (const DecodeCase& c : GarbageCases) expectKeys(c);
}

// st and rxvt-unicode, measured: where their forms mean other keys elsewhere the
// family decides, and the shared forms still work under their TERM.
struct FamilyCase {
    TerminalFamily family;
    DecodeCase decoded;
};

// clang-format off
const FamilyCase FamilyCases[] = {
    // st outside keypad application mode.
    {TerminalFamily::St, {"\x1b[P", {"Del"}}}, {TerminalFamily::St, {"\x1b[4h", {"Ins"}}},
    {TerminalFamily::St, {"\x1b[2K", {"Shift+Del"}}}, {TerminalFamily::St, {"\x1b[4l", {"Shift+Ins"}}},
    {TerminalFamily::St, {"\x1b[2J", {"Shift+Home"}}}, {TerminalFamily::St, {"\x1bOP", {"F1"}}},
    {TerminalFamily::St, {"\x1b[1;2P", {"Shift+F1"}}}, {TerminalFamily::St, {"\x1b[1;5P", {"Ctrl+F1"}}},
    // st's Ctrl+Ins, Ctrl+Del, Ctrl+End and Shift+End stand in for the Alt and Ctrl keys it loses.
    {TerminalFamily::St, {"\x1b[L", {"Alt+Ins"}}}, {TerminalFamily::St, {"\x1b[M", {"Alt+Del"}}},
    {TerminalFamily::St, {"\x1b[J", {"Ctrl+Home"}}}, {TerminalFamily::St, {"\x1b[K", {"Alt+Home"}}},
    {TerminalFamily::St, {"\x1b[1;5H", {"Ctrl+Home"}}}, {TerminalFamily::St, {"\x1b[3;5~", {"Ctrl+Del"}}},
    {TerminalFamily::St, {"\x1b" "\x1b[P", {"Alt+Del"}}}, {TerminalFamily::St, {"\x1b[23~", {"F11"}}},
    // Elsewhere the same bytes are F1, a cursor report, ...
    {TerminalFamily::Other, {"\x1b[P", {"F1"}}}, {TerminalFamily::Other, {"\x1b[4h", {}}},
    {TerminalFamily::Rxvt, {"\x1b[P", {"F1"}}},
    // rxvt-unicode: Shift+F1-F10 after F10, ^ Ctrl, @ Ctrl+Shift, $ Shift, ESC before a key Alt.
    {TerminalFamily::Rxvt, {"\x1b[23~", {"Shift+F1"}}}, {TerminalFamily::Rxvt, {"\x1b[24~", {"Shift+F2"}}},
    {TerminalFamily::Rxvt, {"\x1b[25~", {"Shift+F3"}}}, {TerminalFamily::Rxvt, {"\x1b[34~", {"Shift+F10"}}},
    {TerminalFamily::Rxvt, {"\x1b[23$", {"Shift+F11"}}}, {TerminalFamily::Rxvt, {"\x1b[11^", {"Ctrl+F1"}}},
    {TerminalFamily::Rxvt, {"\x1b[21^", {"Ctrl+F10"}}}, {TerminalFamily::Rxvt, {"\x1b[23^", {"Shift+Ctrl+F1"}}},
    {TerminalFamily::Rxvt, {"\x1b[34^", {"Shift+Ctrl+F10"}}}, {TerminalFamily::Rxvt, {"\x1b[24@", {"Shift+Ctrl+F12"}}},
    {TerminalFamily::Rxvt, {"\x1b[7^", {"Ctrl+Home"}}}, {TerminalFamily::Rxvt, {"\x1b[7@", {"Shift+Ctrl+Home"}}},
    {TerminalFamily::Rxvt, {"\x1b[2@", {"Shift+Ctrl+Ins"}}}, {TerminalFamily::Rxvt, {"\x1b[8$", {"Shift+End"}}},
    {TerminalFamily::Rxvt, {"\x1b\x1b[7~", {"Alt+Home"}}}, {TerminalFamily::Rxvt, {"\x1b\x1b[2~", {"Alt+Ins"}}},
    {TerminalFamily::Rxvt, {"\x1b\x1b[3~", {"Alt+Del"}}}, {TerminalFamily::Rxvt, {"\x1b\x1b[11~", {"Alt+F1"}}},
    {TerminalFamily::Rxvt, {"\x1bOd", {"Ctrl+Left"}}}, {TerminalFamily::Rxvt, {"\x1b[c", {"Shift+Right"}}},
    {TerminalFamily::Other, {"\x1b[23~", {"F11"}}}, {TerminalFamily::Other, {"\x1b[11^", {"Ctrl+F1"}}},
    // The application keypad, whoever left it on.
    {TerminalFamily::Other,
     {"\x1bOp\x1bOy\x1bOn\x1bOk\x1bOm\x1bOj\x1bOo\x1bOM", {"0", "9", ".", "+", "-", "*", "/", "Enter"}}},
};
// clang-format on

TEST(TerminalKeyDecoder, DecodesStAndRxvtByTheirTerm) {
    for (const FamilyCase& c : FamilyCases) expectKeys(c.decoded, c.family);
}

// The keys that move the view, and the stand-ins for them, as each terminal sent
// them when measured (doc/terminals.md): every form is the PC key it is.
TEST(TerminalKeyDecoder, TheViewKeysAsTheTerminalsSendThem) {
    struct Case {
        const char* terminal;
        TerminalFamily family;
        DecodeCase keys;
    };
    const std::vector<std::string_view> viewKeys = {"Ctrl+Up",   "Ctrl+Down", "Ctrl+Left", "Ctrl+Right",
                                                    "Ctrl+PgUp", "Ctrl+PgDn", "Alt+PgUp",  "Alt+PgDn"};
    const std::string xtermForms = "\x1b[1;5A\x1b[1;5B\x1b[1;5D\x1b[1;5C\x1b[5;5~\x1b[6;5~\x1b[5;3~\x1b[6;3~";
    const Case cases[] = {
        {"xterm, kitty, xfce4-terminal, tmux, GNU screen", TerminalFamily::Other, {xtermForms, viewKeys}},
        {"rxvt-unicode",
         TerminalFamily::Rxvt,
         {"\x1bOa\x1bOb\x1bOd\x1bOc\x1b[5^\x1b[6^\x1b\x1b[5~\x1b\x1b[6~", viewKeys}},
        {"st (Alt is lost on PgUp and PgDn)",
         TerminalFamily::St,
         {"\x1b[1;5A\x1b[1;5B\x1b[1;5D\x1b[1;5C\x1b[5;5~\x1b[6;5~\x1b[5~\x1b[6~",
          {"Ctrl+Up", "Ctrl+Down", "Ctrl+Left", "Ctrl+Right", "Ctrl+PgUp", "Ctrl+PgDn", "PgUp", "PgDn"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terminal);
        expectKeys(c.keys, c.family);
    }
}

TEST(TerminalKeyDecoder, TellsTheFamilyFromTerm) {
    EXPECT_EQ(terminalFamilyOf("st-256color"), TerminalFamily::St);
    EXPECT_EQ(terminalFamilyOf("st"), TerminalFamily::St);
    EXPECT_EQ(terminalFamilyOf("rxvt-unicode-256color"), TerminalFamily::Rxvt);
    EXPECT_EQ(terminalFamilyOf("screen.xterm-256color"), TerminalFamily::Other);
    EXPECT_EQ(terminalFamilyOf("stterm"), TerminalFamily::Other);
    EXPECT_EQ(terminalFamilyOf(""), TerminalFamily::Other);
}

// Presses, drags and releases of the left and right buttons are clicks; wheel
// notches are turns; nothing else of the mouse is anything, nor a report out of
// range or of the wrong shape. With pixel reports on, the cell and its half.
TEST(TerminalKeyDecoder, MouseReportsAreClicksOfTheLeftAndRightButtonsAndWheelTurns) {
    const KeyPress right = withButton(clickAt(3, 3), PointerButton::Right);
    const KeyPress rightDrag = withButton(clickAt(6, 14, true), PointerButton::Right);
    const KeyPress q = *parseKeyName("q");
    struct Case {
        std::string_view bytes;
        std::vector<KeyPress> events;
        std::optional<CellPixels> pixels = std::nullopt;
    };
    // clang-format off
    const Case cases[] = {
        // SGR: press and release; Shift/Ctrl held; drags with the left and the right button.
        {"\x1b[<0;12;5M\x1b[<0;12;5m", {clickAt(5, 12), releaseAt(5, 12)}},
        {"\x1b[<20;80;25M\x1b[<32;13;6M\x1b[<34;14;6M", {clickAt(25, 80), clickAt(6, 13, true), rightDrag}},
        {"\x1b[<2;3;3M\x1b[<2;3;3m", {right, releaseAt(3, 3, PointerButton::Right)}},
        // The wheel up, down, down with Ctrl held; sideways, the middle button, motion
        // without a button, a release of the wheel, a dragged release: nothing.
        {"\x1b[<64;3;3M\x1b[<65;3;3M\x1b[<81;4;3M", {wheelAt(3, 3, -1), wheelAt(3, 3, 1), wheelAt(3, 4, 1)}},
        {"\x1b[<66;3;3M\x1b[<67;3;3M\x1b[<1;3;3M\x1b[<1;3;3m\x1b[<35;3;3M\x1b[<64;3;3m\x1b[<32;3;3m\x1b[<128;3;3Mq", {q}},
        // Out of range or malformed: no cell 0, none past 255, negative, fields too many or too few, another final.
        {"\x1b[<0;0;5M\x1b[<0;256;5M\x1b[<0;5;-1m\x1b[<2;5;5;5M\x1b[<2;5m\x1b[<2;5;5Nq", {q}},
        {"\x1b[<2;99999999999;5M\x1b[<-2;5;5Mq", {q}},
        // X10, as terminals without SGR send it: left press at column 3, row 2; release (button 3);
        // right press and drag; wheel up; motion without a button (3 + 32).
        {"\x1b[M #\"\x1b[M##\"\x1b[M\"#\"\x1b[MB$\"\x1b[M`#\"\x1b[MC#\"z",
         {clickAt(2, 3), releaseAt(2, 3), withButton(clickAt(2, 3), PointerButton::Right),
          withButton(clickAt(2, 4, true), PointerButton::Right), wheelAt(2, 3, -1), *parseKeyName("z")}},
        // Pixels on cells 10 wide and 20 high: pixel 1 is the first; rows 1-10 the top half.
        {"\x1b[<0;1;1M\x1b[<32;15;31M\x1b[<2;800;500M\x1b[<0;11;10m",
         {onHalf(clickAt(1, 1), PointerHalf::Top), onHalf(clickAt(2, 2, true), PointerHalf::Bottom),
          onHalf(withButton(clickAt(25, 80), PointerButton::Right), PointerHalf::Bottom),
          onHalf(releaseAt(1, 2), PointerHalf::Top)},
         CellPixels{10, 20}},
        // In pixels: none before the first, none past cell 255; the wheel as ever.
        {"\x1b[<0;0;5M\x1b[<0;2551;5M\x1b[<65;35;45Mq", {wheelAt(3, 4, 1), q}, CellPixels{10, 20}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(printable(c.bytes));
        KeyDecoder decoder;
        decoder.readPixelReports(c.pixels);
        decoder.feed(c.bytes);
        const std::vector<KeyPress> events = decodeAll(decoder);
        EXPECT_EQ(events, c.events);
        for (const KeyPress& event : events) {
            if (event.source != KeySource::Keyboard) {
                EXPECT_EQ(event.ascii | event.extended | event.scanCode, 0) << "a click or a turn types nothing";
            }
        }
    }
}

struct PasteCase {
    std::string_view bytes;
    std::string_view typed;  // code page 437 bytes, \r for Enter, \t for Tab
    bool bell;
};

std::vector<KeyPress> pastedKeys(std::string_view typed) {
    std::vector<KeyPress> keys;
    for (char c : typed) {
        KeyPress key = c == '\r'   ? *parseKeyName("Enter")
                       : c == '\t' ? *parseKeyName("Tab")
                                   : pressForEnteredCode(static_cast<std::uint8_t>(c));
        keys.push_back(pasted(key, keys.empty()));
    }
    return keys;
}

TEST(TerminalKeyDecoder, PasteIsCharactersOnly) {
    // clang-format off
    const PasteCase cases[] = {
        {"hi", "hi", false},
        // Commands inside a paste are dropped: F10, y, Enter types "y" and a new row.
        {"a\x1b[21~y\r", "ay\r", false},
        {"a\x1b" "b\x1bOP\x1b]0;t\x07" "c", "ac", false},
        // CR, LF and CR LF each start one row; tab stays; other control bytes go.
        {"1\r2\n3\r\n4\t5\x01\x7f\x1a\x03" "6", "1\r2\r3\r4\t56", false},
        // Unicode to code page 437, one bell however many have no byte.
        {"\xe2\x94\x8c\xe2\x96\x88\xc3\xa9\xc3\xa3\xe2\x82\xac", "\xda\xdb\x82??", true},
        // What code page 437 lacks, as the glyph nearest to it: ▔ ┏ ━ ╮ are ▀ ┌ ─ ┐.
        {"\xe2\x96\x94\xe2\x94\x8f\xe2\x94\x81\xe2\x95\xae", "\xdf\xda\xc4\xbf", false},
        // A click inside a paste is nothing.
        {"\x1b[<0;1;1Mz", "z", false},
    };
    // clang-format on
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(printable(c.bytes));
        KeyDecoder decoder;
        decoder.feed("\x1b[200~");
        decoder.feed(c.bytes);
        decoder.feed("\x1b[201~q");
        std::vector<KeyPress> expected = pastedKeys(c.typed);
        expected.push_back(pasteEnd());
        expected.push_back(*parseKeyName("q"));
        EXPECT_EQ(decodeAll(decoder), expected);
        EXPECT_EQ(decoder.takePasteBell(), c.bell);
        EXPECT_FALSE(decoder.takePasteBell());
    }
}

TEST(TerminalKeyDecoder, PasteSplitAnywhereIsTheSame) {
    const std::string bytes = "\x1b[200~a\r\n\x1b[21~\xe2\x94\x8c\x1b[201~\x1b[200~b\x1b[201~";
    std::vector<KeyPress> expected = pastedKeys("a\r\xda");
    expected.push_back(pasteEnd());
    expected.push_back(pasted(pressForEnteredCode('b'), true));  // a second paste starts anew
    expected.push_back(pasteEnd());
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        KeyDecoder decoder;
        decoder.feed(std::string_view(bytes).substr(0, cut));
        decoder.feed(std::string_view(bytes).substr(cut));
        EXPECT_EQ(decodeAll(decoder), expected);
    }
}

// Text that held a paste, markers and all, is pasted as one paste.
TEST(TerminalKeyDecoder, NestedPasteMarkersKeepOnePaste) {
    KeyDecoder decoder;
    decoder.feed("\x1b[200~a\x1b[200~b\x1b[201~c\x1b[201~q\x1b[201~");
    std::vector<KeyPress> expected = pastedKeys("abc");
    expected.push_back(pasteEnd());
    expected.push_back(*parseKeyName("q"));
    EXPECT_EQ(decodeAll(decoder), expected);
}

TEST(TerminalKeyDecoder, APasteWhoseEndNeverCameEndsWhenGivenUp) {
    KeyDecoder decoder;
    decoder.feed("\x1b[200~a\x1b[2");
    EXPECT_TRUE(decoder.pasting());
    decoder.endPaste();
    EXPECT_FALSE(decoder.pasting());
    decoder.feed("q");
    std::vector<KeyPress> expected = {pasted(pressForEnteredCode('a'), true), pasteEnd(), *parseKeyName("q")};
    EXPECT_EQ(decodeAll(decoder), expected);
    decoder.feed("\x1b[201~");  // late: nothing
    EXPECT_FALSE(decoder.hasKey());
}

TEST(TerminalKeyDecoder, MapsTypedUnicodeToCodePage437) {
    KeyDecoder decoder;
    decoder.feed("\xc3\xa9\xe2\x96\x91\xe2\x98\xba");  // é ░ ☺
    std::vector<KeyPress> expected = {pressForEnteredCode(0x82), pressForEnteredCode(0xB0), pressForEnteredCode(0x01)};
    EXPECT_EQ(decodeAll(decoder), expected);
    EXPECT_EQ(expected[2].scanCode, 0) << "a typed ☺ must not arrive as Ctrl+A";
}

TEST(TerminalKeyDecoder, KeysCarryNeitherLockStatesNorTheExtendedPrefix) {
    for (const DecodeCase& c : EncodingCases) {
        KeyDecoder decoder;
        decoder.feed(c.bytes);
        decoder.flush();
        for (const KeyPress& key : decodeAll(decoder)) {
            SCOPED_TRACE(printable(c.bytes));
            EXPECT_EQ(key.shiftFlags & (ShiftFlag::ExtendedPrefix | ShiftFlag::NumLock | ShiftFlag::CapsLock), 0);
        }
    }
}

TEST(TerminalKeyDecoder, SequenceSplitAcrossReadsIsOneKey) {
    const std::string_view sequences[] = {"\x1b[1;5H",  "\x1b[3;3~",    "\x1bOP",
                                          "\x1b\x1b[A", "\xe2\x96\x91", "\x1b]0;x\x1b\\"};
    for (std::string_view bytes : sequences)
        for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
            SCOPED_TRACE(printable(bytes) + " cut at " + std::to_string(cut));
            KeyDecoder whole, split;
            whole.feed(bytes);
            split.feed(bytes.substr(0, cut));
            EXPECT_FALSE(split.hasKey());
            EXPECT_TRUE(split.holdsIncomplete());
            split.feed(bytes.substr(cut));
            EXPECT_EQ(decodeAll(split), decodeAll(whole));
            EXPECT_FALSE(split.holdsIncomplete());
        }
}

TEST(TerminalKeyDecoder, OverlongSequenceIsSkippedHoweverItIsSplit) {
    struct Case {
        std::string bytes;
        std::vector<std::string_view> keys;
    };
    const std::string overlong = "\x1b[" + std::string(70, '0');
    // clang-format off
    const Case cases[] = {
        {overlong + "1;5H" "x", {"x"}},    // would be Ctrl+Home if it were short
        {overlong + "%<x" "q", {"q"}},     // a parameter byte after an intermediate one
        {overlong + "1$" "A" "q", {"q"}},  // no rxvt Shift+key either
    };
    // clang-format on
    for (const Case& c : cases)
        for (std::size_t cut = 0; cut < c.bytes.size(); ++cut) {
            SCOPED_TRACE(printable(c.bytes) + " cut at " + std::to_string(cut));
            KeyDecoder decoder;
            decoder.feed(std::string_view(c.bytes).substr(0, cut));
            decoder.feed(std::string_view(c.bytes).substr(cut));
            EXPECT_EQ(decodeAll(decoder), pressesOf(c.keys));
        }
}

// The answers to the cursor style and device attributes requests, at the start
// or between keys, whole or in pieces: noted, never keys.
TEST(TerminalKeyDecoder, TerminalAnswersAreNotedAndNeverKeys) {
    struct Case {
        std::string_view bytes;
        std::optional<std::string> cursorStyle;
        bool deviceAttributes;
        std::vector<std::string_view> keys;
        std::optional<int> terminalType = std::nullopt;    // of the secondary device attributes
        std::optional<int> pixelModeState = std::nullopt;  // DECRQM's for mode 1016
        std::optional<CellPixels> cellPixels = std::nullopt;
    };
    // clang-format off
    const Case cases[] = {
        {"\x1bP1$r2 q\x1b\\\x1b[?62;22c", "2", true, {}},    // xterm: steady block
        {"a\x1bP1$r5 q\x1b\\b", "5", false, {"a", "b"}},       // late, between keys
        {"\x1bP0$r2 q\x1b\\", "2", false, {}},                 // older xterm's flag
        {"\x1bP0$r\x1b\\\x1b[?1;2cx", std::nullopt, true, {"x"}},  // not known; then DA
        {"\x1b[?1;2c" "\x1bP1$r2 q\x1b\\", std::nullopt, true, {}},  // after DA: too late
        {"\x1bP1$r0m\x1b\\", std::nullopt, false, {}},         // another setting's answer
        {"\x1bP1$r1234 q\x1b\\", std::nullopt, false, {}},     // no such style
        {"\x1bP1$r2 q\x07y", "2", false, {"y"}},                // ended by BEL
        {"\x1bP1$r" "xxxxxxxxxxxxxxxxxxxxxxxxxxxx2 q\x1b\\", std::nullopt, false, {}},  // too long to be ours
        {"\x1b[>83;40900;0c\x1b[?1;2c", std::nullopt, true, {}, 83},  // GNU screen
        {"\x1b[>84;0;0cz", std::nullopt, false, {"z"}, 84},           // tmux, between keys
        {"\x1b[>41;379;0c", std::nullopt, false, {}, 41},              // xterm
        {"\x1b\x1b[?1;2c", std::nullopt, true, {"Esc"}},               // an Esc held until the answer
        // Whether pointer reports come in pixels, and the cell's size; another mode's state or window answer is not it.
        {"\x1b[?1016;2$y\x1b[6;20;10t", std::nullopt, false, {}, std::nullopt, 2, CellPixels{10, 20}},
        {"a\x1b[?1016;0$yb", std::nullopt, false, {"a", "b"}, std::nullopt, 0},
        {"\x1b[?1006;1$y\x1b[4;500;800t\x1b[6;20t\x1b[6;;1tq", std::nullopt, false, {"q"}},
    };
    // clang-format on
    for (const Case& c : cases)
        for (std::size_t cut = 0; cut < c.bytes.size(); ++cut) {
            SCOPED_TRACE(printable(c.bytes) + " cut at " + std::to_string(cut));
            KeyDecoder decoder;
            decoder.feed(c.bytes.substr(0, cut));
            decoder.feed(c.bytes.substr(cut));
            EXPECT_EQ(decodeAll(decoder), pressesOf(c.keys));
            EXPECT_EQ(decoder.takeCursorStyle(), c.cursorStyle);
            EXPECT_EQ(decoder.takeDeviceAttributes(), c.deviceAttributes);
            EXPECT_EQ(decoder.takeTerminalType(), c.terminalType);
            EXPECT_EQ(decoder.takePixelModeState(), c.pixelModeState);
            EXPECT_EQ(decoder.takeCellPixels(), c.cellPixels);
            EXPECT_FALSE(decoder.takeCursorStyle()) << "told once";
            EXPECT_FALSE(decoder.takeTerminalType()) << "told once";
            EXPECT_FALSE(decoder.takePixelModeState()) << "told once";
        }
}

// What a slow link may cut off an answer is held as an answer, to wait for the
// rest longer than a key's sequence would; what a key may be is not.
TEST(TerminalKeyDecoder, TheStartOfAnAnswerIsHeldAsOne) {
    struct Case {
        std::string_view bytes;
        bool answer;
    };
    const Case cases[] = {
        {"\x1bP1$r", true},
        {"\x1bP1$r4 q\x1b", true},
        {"\x1b[?6", true},
        {"\x1b[>84;0", true},
        {"\x1b]11;rgb:0", true},
        {"\x1b", false},
        {"\x1bP", false},
        {"\x1b[", false},
        {"\x1b[1;5", false},
        {"\x1b[<0;3", false},
        {"\x1bP1$r4 q\x1b\\", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(printable(std::string(c.bytes)));
        KeyDecoder decoder;
        decoder.feed(c.bytes);
        EXPECT_EQ(decoder.holdsAnswer(), c.answer);
    }
}

TEST(TerminalKeyDecoder, LoneEscapeWaitsForTheTimeout) {
    KeyDecoder decoder;
    decoder.feed("\x1b");
    EXPECT_FALSE(decoder.hasKey());
    EXPECT_TRUE(decoder.holdsIncomplete());
    decoder.flush();
    EXPECT_EQ(decodeAll(decoder), pressesOf({"Esc"}));
    EXPECT_FALSE(decoder.holdsIncomplete());
    decoder.feed("a");
    EXPECT_EQ(decodeAll(decoder), pressesOf({"a"}));
}

TEST(TerminalKeyDecoder, UnfinishedStringIsDroppedAtTheTimeout) {
    KeyDecoder decoder;
    decoder.feed("\x1b]11;rgb:00");
    EXPECT_TRUE(decoder.holdsIncomplete());
    decoder.flush();
    decoder.feed("q");
    EXPECT_EQ(decodeAll(decoder), pressesOf({"q"}));
}

TEST(TerminalKeyDecoder, CutShortUtf8IsDroppedAtTheTimeout) {
    const DecodeCase cases[] = {
        {"\xc3", {}}, {"\xe2\x96", {}}, {"\xf0\x9f\x98", {}}, {"\x1b\xc3", {}}, {"a\xe2", {"a"}},
    };
    for (const DecodeCase& c : cases) expectKeys(c);
}

}  // namespace
}  // namespace pcs

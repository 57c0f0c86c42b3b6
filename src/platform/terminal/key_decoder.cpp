#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/control_chars.h"
#include "platform/cp437.h"
#include "platform/near_glyphs.h"
#include "platform/pc_keys.h"
#include "platform/terminal/key_sequences.h"
#include "platform/utf8.h"

namespace pcs {
namespace {

constexpr auto Escape = static_cast<std::uint8_t>(ControlChar::Escape);
constexpr std::size_t LongestSequence = 64;  // a longer CSI is skipped to its end, not buffered
constexpr std::size_t LongestReport = 16;    // of a control string, the part read for a report

bool isParameterByte(std::uint8_t b) { return b >= 0x30 && b <= 0x3F; }
bool isIntermediateByte(std::uint8_t b) { return b >= 0x20 && b <= 0x2F; }
bool isFinalByte(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }
bool isDigit(std::uint8_t b) { return b >= '0' && b <= '9'; }
// DCS, SOS, OSC, PM and APC: strings that run to ST (or BEL).
bool isStringIntroducer(std::uint8_t b) { return b == 'P' || b == 'X' || b == ']' || b == '^' || b == '_'; }

struct ControlByte {
    std::uint8_t byte;
    std::string_view key;
    std::uint8_t modifiers;
};

// Control bytes that are not simply Ctrl+letter.
constexpr auto ControlBytes = std::to_array<ControlByte>({
    {0x7F, "Backspace", NoModifier},  // what most terminals send for Backspace
    {0x08, "Backspace", NoModifier},
    {0x09, "Tab", NoModifier},
    {0x0D, "Enter", NoModifier},
    {0x0A, "Enter", WithCtrl},  // Ctrl+Enter gives 10
});

std::optional<KeyPress> namedKey(std::string_view name, std::uint8_t modifiers) {
    const PcKey* key = findPcKey(name);
    if (key == nullptr) return std::nullopt;
    return pressOf(*key, modifiers);
}

KeyPress plainKey(std::uint8_t byte) {
    for (const ControlByte& control : ControlBytes)
        if (control.byte == byte) return *namedKey(control.key, control.modifiers);
    return pressForCharacter(byte);
}

std::uint8_t modifiersOfShiftFlags(std::uint8_t flags) {
    std::uint8_t modifiers = NoModifier;
    if (flags & ShiftFlag::Shift) modifiers |= WithShift;
    if (flags & ShiftFlag::Ctrl) modifiers |= WithCtrl;
    if (flags & ShiftFlag::Alt) modifiers |= WithAlt;
    return modifiers;
}

// The same key with Alt held as well; a character that no key types stays as it is.
KeyPress withAlt(const KeyPress& press) {
    for (const PcKey& key : pcKeys())
        if (key.scanCode == press.scanCode) return pressOf(key, modifiersOfShiftFlags(press.shiftFlags) | WithAlt);
    return press;
}

// xterm's modifier parameter: 1 + (Shift 1, Alt 2, Ctrl 4, Meta 8).
std::uint8_t modifiersOfParameter(int parameter) {
    if (parameter < 2) return NoModifier;
    int bits = parameter - 1;
    std::uint8_t modifiers = NoModifier;
    if (bits & 1) modifiers |= WithShift;
    if (bits & 2) modifiers |= WithAlt;
    if (bits & 4) modifiers |= WithCtrl;
    return modifiers;
}

std::optional<KeyPress> keyOfSequence(std::string_view canonical, int modifierParameter, TerminalFamily family) {
    const KeySequence* sequence = findKeySequence(canonical, family);
    if (sequence == nullptr) return std::nullopt;
    return namedKey(sequence->key, sequence->modifiers | modifiersOfParameter(modifierParameter));
}

// "1;5" -> {1, 5}; at most two plain numbers, a missing one is 1.
std::optional<std::array<int, 2>> parseParameters(std::string_view text) {
    std::array<int, 2> values = {1, 1};
    std::size_t count = 0;
    for (std::size_t start = 0; start <= text.size(); ++count) {
        std::size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.size();
        if (count == values.size()) return std::nullopt;
        std::string_view field = text.substr(start, end - start);
        if (!field.empty()) {
            auto [rest, error] = std::from_chars(field.data(), field.data() + field.size(), values[count]);
            if (error != std::errc{} || rest != field.data() + field.size()) return std::nullopt;
        }
        start = end + 1;
    }
    return values;
}

std::optional<KeyPress> keyOfControlSequence(std::string_view parameters, char final, TerminalFamily family) {
    auto values = parseParameters(parameters);
    if (!values) return std::nullopt;
    auto [number, modifier] = *values;
    // CSI 1;m R is F3 with modifiers in some terminals; any other CSI r;c R reports the cursor.
    bool twoNumbers = parameters.find(';') != std::string_view::npos;
    if (final == 'R' && twoNumbers && !(number == 1 && modifier >= 2 && modifier <= 8)) return std::nullopt;
    bool letter = (final >= 'A' && final <= 'Z') || (final >= 'a' && final <= 'z');
    std::string canonical = "\x1b[";
    if (!(letter && number == 1)) canonical += std::to_string(number);
    canonical += final;
    // A family's own forms have no modifier parameter: st's CSI 1;2P is Shift+F1, as elsewhere.
    return keyOfSequence(canonical, modifier, twoNumbers ? TerminalFamily::Other : family);
}

// Exactly N numbers apart by ';', none left out: "0;12;5" -> {0, 12, 5}.
template <std::size_t N>
std::optional<std::array<int, N>> exactNumbers(std::string_view text) {
    std::array<int, N> values{};
    std::size_t count = 0;
    for (std::size_t start = 0; start <= text.size(); ++count) {
        std::size_t end = std::min(text.find(';', start), text.size());
        if (count == N) return std::nullopt;
        auto [rest, error] = std::from_chars(text.data() + start, text.data() + end, values[count]);
        if (error != std::errc{} || rest != text.data() + end) return std::nullopt;
        start = end + 1;
    }
    if (count != N) return std::nullopt;
    return values;
}

struct PointerReport {
    int button = 0;
    int column = 0;
    int row = 0;
    bool released = false;
    PointerHalf half = PointerHalf::Whole;
};

// A mouse report's event: a press of the left or right button, with Shift, Alt
// or Ctrl held or not, each cell a drag with it held reaches, and its release;
// buttons 4 and 5 are the wheel turned up and down a notch; motion without a
// button, the middle button, the wheel turned sideways (6 and 7) and the other
// buttons are nothing.
std::optional<KeyPress> pointerEventOf(const PointerReport& report) {
    constexpr int ModifierBits = 4 | 8 | 16, MotionBit = 32, WheelBit = 64, ButtonBits = 3;
    constexpr int MiddleButton = 1, RightButton = 2, NoButton = 3;
    const auto [button, column, row, released, half] = report;
    bool onScreen = row >= 1 && row <= 255 && column >= 1 && column <= 255;
    if (!onScreen || button < 0) return std::nullopt;
    const int pressed = button & ~ModifierBits;
    if (pressed == WheelBit && !released) return wheelAt(row, column, -1);
    if (pressed == (WheelBit | 1) && !released) return wheelAt(row, column, 1);
    if ((pressed & ~(MotionBit | ButtonBits)) != 0) return std::nullopt;
    const int which = pressed & ButtonBits;
    const bool motion = (pressed & MotionBit) != 0;
    if (which == MiddleButton || which == NoButton || (motion && released)) return std::nullopt;
    KeyPress click = onHalf(clickAt(row, column, motion), half);
    click.button = which == RightButton ? PointerButton::Right : PointerButton::Left;
    click.released = released;
    return click;
}

// A pixel of an SGR pixel report (1-based, as cells are) to the cell it is in;
// 0 for one before the first.
int cellOfPixel(int pixel, int cellSize) { return pixel >= 1 ? (pixel - 1) / cellSize + 1 : 0; }

// The paste's own markers, CSI 200~ and CSI 201~.
constexpr std::string_view PasteBegins = "200", PasteEnds = "201";

}  // namespace

void KeyDecoder::feed(std::string_view bytes) {
    pending_ += bytes;
    decode();
}

std::optional<KeyPress> KeyDecoder::take() {
    if (keys_.empty()) return std::nullopt;
    KeyPress key = keys_.front();
    keys_.pop_front();
    return key;
}

void KeyDecoder::flush() {
    // Only an ESC waits for the timeout to become a key; a UTF-8 character cut
    // short is invalid and dropped, also after an ESC.
    bool escape = skipping_ == Skipping::Nothing && !pending_.empty() && byteAt(0) == Escape && !pasting_;
    skipping_ = Skipping::Nothing;
    inControlString_ = false;
    controlString_.clear();
    if (escape && pending_.size() == 1) keys_.push_back(plainKey(Escape));
    // ESC [, ESC O, ESC ] ... left alone: Alt with that key.
    if (escape && pending_.size() == 2 && byteAt(1) < 0x80) keys_.push_back(withAlt(plainKey(byteAt(1))));
    pending_.clear();
}

bool KeyDecoder::holdsAnswer() const {
    if (skipping_ == Skipping::String) return true;
    auto leader = [&](std::uint8_t b) { return b == '?' || b == '>'; };
    return pending_.size() > 2 && byteAt(0) == Escape && byteAt(1) == '[' && leader(byteAt(2));
}

void KeyDecoder::endPaste() {
    if (!std::exchange(pasting_, false)) return;
    innerPastes_ = 0;
    pending_.clear();  // a sequence cut off by the lost end marker
    skipping_ = Skipping::Nothing;
    keys_.push_back(pasteEnd());
}

void KeyDecoder::decode() {
    std::size_t at = 0;
    while (at < pending_.size()) {
        bool wasSkipping = skipping_ != Skipping::Nothing;
        Step step = wasSkipping ? skip(at) : pasting_ ? decodePasted(at) : decodeAt(at, AltPrefix::Allowed);
        if (step.key) keys_.push_back(*step.key);
        at += step.length;
        bool skipEnded = wasSkipping && skipping_ == Skipping::Nothing;
        if (step.length == 0 && !skipEnded) break;  // wait for the rest
    }
    pending_.erase(0, at);
}

// Past an overlong control sequence or inside a string: drop bytes up to the end of it.
KeyDecoder::Step KeyDecoder::skip(std::size_t at) {
    for (std::size_t i = at; i < pending_.size(); ++i) {
        std::uint8_t b = byteAt(i);
        if (skipping_ == Skipping::ControlSequence) {
            if (isParameterByte(b) || isIntermediateByte(b)) continue;
            skipping_ = Skipping::Nothing;
            return {isFinalByte(b) ? i + 1 - at : i - at};
        }
        if (b == 0x07) {
            endControlString();
            return {i + 1 - at};
        }
        if (b != Escape) {
            keepControlStringByte(b);
            continue;
        }
        if (i + 1 == pending_.size()) return {i - at};  // ST may be on its way
        endControlString();
        return {byteAt(i + 1) == '\\' ? i + 2 - at : i - at};
    }
    return {pending_.size() - at};
}

void KeyDecoder::keepControlStringByte(std::uint8_t byte) {
    if (!inControlString_) return;
    if (controlString_.size() == LongestReport) inControlString_ = false;  // no answer of ours is this long
    else controlString_ += static_cast<char>(byte);
}

// DECRQSS answers DCS 1 $ r Ps SP q for the cursor style (xterm before patch 373
// gave 0 for valid); DCS 0 $ r alone says it does not know.
void KeyDecoder::endControlString() {
    skipping_ = Skipping::Nothing;
    std::string_view body = controlString_;
    bool answer = std::exchange(inControlString_, false) && body.size() > 5 && (body[0] == '0' || body[0] == '1') &&
                  body.substr(1, 2) == "$r" && body.ends_with(" q");
    std::string_view style = answer ? body.substr(3, body.size() - 5) : std::string_view{};
    bool afterAttributes = deviceAttributes_;  // answered after the request sent behind it: too late
    if (!afterAttributes && !style.empty() && style.size() <= 2 &&
        std::ranges::all_of(style, [](char c) { return isDigit(c); }))
        cursorStyle_ = std::string(style);
    controlString_.clear();
}

KeyDecoder::Step KeyDecoder::decodeAt(std::size_t at, AltPrefix alt) {
    std::uint8_t b = byteAt(at);
    if (b == Escape) return decodeEscape(at, alt);
    if (b >= 0x80) return decodeUtf8(at);
    return {1, plainKey(b)};
}

KeyDecoder::Step KeyDecoder::decodeEscape(std::size_t at, AltPrefix alt) {
    if (at + 1 == pending_.size()) return {};
    std::uint8_t next = byteAt(at + 1);
    if (next == '[') return decodeControlSequence(at);
    if (next == 'O') return decodeSingleShift(at);
    if (isStringIntroducer(next)) {
        if (at + 2 == pending_.size()) return {};  // alone, it is Alt with that key
        skipping_ = Skipping::String;
        inControlString_ = next == 'P';
        controlString_.clear();
        return {2};
    }
    if (alt == AltPrefix::Taken) return {1, plainKey(Escape)};
    Step inner = decodeAt(at + 1, AltPrefix::Taken);
    if (inner.length == 0) return {};
    // Esc held while the terminal's answer came: Esc, then the answer, which is no key.
    if (!inner.key && next == Escape) return {1, plainKey(Escape)};
    if (inner.key) inner.key = withAlt(*inner.key);
    return {inner.length + 1, inner.key};
}

KeyDecoder::Step KeyDecoder::decodeControlSequence(std::size_t at) {
    std::size_t i = at + 2;
    if (i == pending_.size()) return {};
    if (byteAt(i) == '[') return decodeLinuxFunctionKey(at);
    std::size_t parametersStart = i;
    while (i < pending_.size() && isParameterByte(byteAt(i))) ++i;
    std::size_t parametersEnd = i;
    bool privateLeader = parametersEnd > parametersStart && byteAt(parametersStart) >= '<';
    // rxvt ends Shift+key sequences with '$', elsewhere an intermediate byte.
    auto endsRxvtKey = [&](std::uint8_t b) { return b == '$' && !privateLeader; };
    while (i < pending_.size() && isIntermediateByte(byteAt(i)) && !endsRxvtKey(byteAt(i))) ++i;
    // Skipped by its length alone, so it goes the same way whether it came in one
    // read or was cut into several.
    if (i - at > LongestSequence) {
        skipping_ = Skipping::ControlSequence;
        return {i - at};
    }
    if (i == pending_.size()) return {};
    std::uint8_t final = byteAt(i);
    if (isParameterByte(final)) {  // a parameter after an intermediate (CSI < 0 ; - 5 ; ...): broken, but it goes on
        skipping_ = Skipping::ControlSequence;
        return {i - at};
    }
    if (!isFinalByte(final) && !endsRxvtKey(final)) return {i - at};  // broken: the stray byte starts afresh
    std::size_t length = i + 1 - at;
    std::string_view parameters(pending_.data() + parametersStart, parametersEnd - parametersStart);
    bool intermediates = i > parametersEnd;
    if (privateLeader && byteAt(parametersStart) == '<') return decodeMouse(length, parameters.substr(1), final);
    if (privateLeader && byteAt(parametersStart) == '?' && final == 'c') {  // device attributes
        deviceAttributes_ = true;
        return {length};
    }
    if (privateLeader && byteAt(parametersStart) == '>' && final == 'c') {  // secondary device attributes
        if (auto values = parseParameters(parameters.substr(1, parameters.find(';', 1) - 1)))
            terminalType_ = (*values)[0];
        return {length};
    }
    if (auto answer = decodeAnswer(length, parameters,
                                   std::string_view(pending_).substr(parametersEnd, i - parametersEnd), final))
        return *answer;
    if (final == '~' && (parameters == PasteBegins || parameters == PasteEnds) && !intermediates)
        return pasteMarker(length, parameters == PasteBegins);
    // X10 mouse report: three bytes follow (st's Ctrl+Del is the same CSI M, but st reports SGR).
    if (final == 'M' && parameters.empty() && !intermediates && family_ != TerminalFamily::St) {
        if (pending_.size() < at + length + 3) return {};
        // Each of button, column and row plus 32 (GNU screen knows no SGR reports).
        auto field = [&](std::size_t n) { return byteAt(at + length + n) - 32; };
        // Button 3 is a release, of whichever button was down.
        constexpr int NoButton = 3, MotionOrWheel = 32 | 64;
        const int button = field(0);
        const bool released = (button & NoButton) == NoButton && (button & MotionOrWheel) == 0;
        const PointerReport report{.button = released ? button & ~NoButton : button,
                                   .column = field(1),
                                   .row = field(2),
                                   .released = released};
        return {length + 3, pointerEventOf(report)};
    }
    if (intermediates) return {length};
    return {length, keyOfControlSequence(parameters, static_cast<char>(final), family_)};
}

// SS3 <final>, with an optional modifier digit (ESC O 5 P) as some terminals send it.
KeyDecoder::Step KeyDecoder::decodeSingleShift(std::size_t at) {
    std::size_t i = at + 2;
    int modifier = 0;
    while (i < pending_.size() && isDigit(byteAt(i)) && i < at + 4) modifier = modifier * 10 + (byteAt(i++) - '0');
    if (i == pending_.size()) return {};
    std::uint8_t final = byteAt(i);
    if (!isFinalByte(final)) return {i - at};
    std::string canonical = "\x1bO";
    canonical += static_cast<char>(final);
    return {i + 1 - at, keyOfSequence(canonical, modifier, family_)};
}

// CSI [ A..E: F1-F5 on the Linux console.
KeyDecoder::Step KeyDecoder::decodeLinuxFunctionKey(std::size_t at) {
    if (at + 3 >= pending_.size()) return {};
    if (!isFinalByte(byteAt(at + 3))) return {3};
    return {4, keyOfSequence(std::string_view(pending_).substr(at, 4), 1, family_)};
}

// SGR mouse report CSI < button ; column ; row M (press) or m (release), the
// column and row in pixels where pixel reports are on; a report of another
// shape is dropped whole.
KeyDecoder::Step KeyDecoder::decodeMouse(std::size_t length, std::string_view parameters, std::uint8_t final) const {
    auto values = exactNumbers<3>(parameters);
    if (!values || (final != 'M' && final != 'm')) return {length};
    auto [button, column, row] = *values;
    PointerReport report{.button = button, .column = column, .row = row, .released = final == 'm'};
    if (pixelCell_) {
        report.column = cellOfPixel(column, pixelCell_->width);
        report.row = cellOfPixel(row, pixelCell_->height);
        const int pixelRow = (row - 1) % pixelCell_->height;
        report.half = pixelRow < pixelCell_->height / 2 ? PointerHalf::Top : PointerHalf::Bottom;
    }
    return {length, pointerEventOf(report)};
}

// The answers to the pixel pointer's queries: DECRQM's for mode 1016 and the
// cell's size (CSI 6 ; height ; width t). Nothing for any other sequence.
std::optional<KeyDecoder::Step> KeyDecoder::decodeAnswer(std::size_t length, std::string_view parameters,
                                                         std::string_view intermediates, std::uint8_t final) {
    constexpr int PixelMode = 1016, CellSizeAnswer = 6;
    if (final == 'y' && intermediates == "$" && parameters.starts_with('?')) {
        if (auto values = exactNumbers<2>(parameters.substr(1)); values && (*values)[0] == PixelMode)
            pixelModeState_ = (*values)[1];
        return Step{length};
    }
    if (final == 't' && intermediates.empty()) {
        auto values = exactNumbers<3>(parameters);
        if (!values || (*values)[0] != CellSizeAnswer) return std::nullopt;
        cellPixels_ = CellPixels{.width = (*values)[2], .height = (*values)[1]};
        return Step{length};
    }
    return std::nullopt;
}

// Markers inside a paste (text that held a paste) nest: the paste goes on, one
// paste, until the marker that ends the first.
KeyDecoder::Step KeyDecoder::pasteMarker(std::size_t length, bool begins) {
    if (pasting_) {
        if (begins) ++innerPastes_;
        else if (innerPastes_ > 0) --innerPastes_;
        else pasting_ = false;
        return {length, pasting_ ? std::nullopt : std::optional(pasteEnd())};
    }
    pasting_ = pasteStarts_ = begins;  // an end without a beginning is nothing
    afterPastedCr_ = false;
    return {length};
}

// Inside a paste only characters, Enter and Tab come out; a sequence is decoded
// as ever (so the end marker is seen) and dropped.
KeyDecoder::Step KeyDecoder::decodePasted(std::size_t at) {
    std::uint8_t b = byteAt(at);
    constexpr auto Cr = static_cast<std::uint8_t>(ControlChar::CarriageReturn);
    constexpr auto Lf = static_cast<std::uint8_t>(ControlChar::LineFeed);
    constexpr auto Tab = static_cast<std::uint8_t>(ControlChar::Tab);
    bool afterCr = std::exchange(afterPastedCr_, b == Cr);
    Step step;
    if (b == Escape) {
        step = decodeEscape(at, AltPrefix::Allowed);
        if (step.length == 0) afterPastedCr_ = afterCr;  // still incomplete: decoded again with more
        if (pasting_) step.key.reset();                  // kept only for the end marker's pasteEnd
        return step;
    }
    if (b >= 0x80) {
        step = decodeUtf8(at);
        if (step.unmappable) {
            step.key = pressForEnteredCode('?');
            pasteBell_ = true;
        }
    } else if (b == Cr || (b == Lf && !afterCr)) {
        step = {1, namedKey("Enter", NoModifier)};
    } else if (b == Tab) {
        step = {1, namedKey("Tab", NoModifier)};
    } else {
        step = {1, b < 0x20 || b == 0x7F ? std::nullopt : std::optional(pressForEnteredCode(b))};
    }
    if (step.key) step.key = pasted(*step.key, std::exchange(pasteStarts_, false));
    return step;
}

// Invalid UTF-8 is swallowed whole (see platform/utf8.h for what "whole" is); a
// sequence still arriving waits for its other bytes.
KeyDecoder::Step KeyDecoder::decodeUtf8(std::size_t at) const {
    Utf8Sequence sequence = pcs::decodeUtf8(std::string_view(pending_).substr(at));
    if (sequence.status == Utf8Status::Truncated) return {};
    bool valid = sequence.status == Utf8Status::Valid;
    auto byte = valid ? cp437GlyphOrNear(sequence.codePoint) : std::nullopt;
    if (!valid) return {sequence.length};
    if (!byte) return {.length = sequence.length, .key = CharacterWithoutGlyph, .unmappable = true};
    return {sequence.length, pressForEnteredCode(*byte)};
}

}  // namespace pcs

// Terminal input to PC key presses. Pure: bytes go in as they are read, key
// presses come out. Escape sequences are looked up in the key sequence table;
// ESC before a key is Alt; UTF-8 is mapped to code page 437. A press, drag or
// release of the left or right button (SGR or X10 mouse report; X10 says no
// button for a release) comes out as a click on the terminal's cell, with the
// half of the cell where the reports are in pixels; a wheel notch up or
// down as a wheel event there; a bracketed paste
// as pasted characters only (CR or LF: Enter, tab: Tab, other control bytes and
// escape sequences dropped, a character without a code page 437 byte: '?').
// Whatever else is not a key (reports, other mouse events, strings, broken or
// overlong sequences, invalid UTF-8) is swallowed whole; of the terminal's answers, the
// cursor style (DECRQSS), the terminal type of the secondary device attributes,
// the device attributes (DA), the state of mode 1016 (DECRQM) and the cell's size
// in pixels are noted. A lone ESC cannot be told from the start of a
// sequence until the terminal stays silent: holdsIncomplete() says a timer is
// due, and flush() is what the platform calls when it expires; holdsAnswer() says
// the bytes held are the start of an answer, which a slow link may cut anywhere.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/platform.h"
#include "platform/terminal/key_sequences.h"
#include "platform/terminal/pixel_pointer.h"

namespace pcs {

class KeyDecoder {
public:
    explicit KeyDecoder(TerminalFamily family = TerminalFamily::Other) : family_(family) {}

    void feed(std::string_view bytes);
    // The silence after an incomplete sequence: ESC alone is Esc, ESC [ is Alt+[.
    void flush();

    bool hasKey() const { return !keys_.empty(); }
    std::optional<KeyPress> take();
    bool holdsIncomplete() const { return !pending_.empty() || skipping_ != Skipping::Nothing; }
    // Inside a control string, or a control sequence begun with '?' or '>' (no key's).
    bool holdsAnswer() const;
    // Inside a bracketed paste; endPaste gives up on one whose end never came.
    bool pasting() const { return pasting_; }
    void endPaste();
    // A paste held a character with no code page 437 byte since the last call.
    bool takePasteBell() { return std::exchange(pasteBell_, false); }
    // The cursor style the terminal reported (DECSCUSR's number, as digits), once;
    // not one that came after device attributes not yet taken.
    std::optional<std::string> takeCursorStyle() { return std::exchange(cursorStyle_, std::nullopt); }
    // The terminal answered a device attributes request since the last call.
    bool takeDeviceAttributes() { return std::exchange(deviceAttributes_, false); }
    // The first number of an answer to the secondary device attributes request
    // (CSI > Pp ; Pv ; Pc c), once.
    std::optional<int> takeTerminalType() { return std::exchange(terminalType_, std::nullopt); }
    // DECRQM's answer for mode 1016 (CSI ? 1016 ; Ps $ y), Ps once.
    std::optional<int> takePixelModeState() { return std::exchange(pixelModeState_, std::nullopt); }
    // The cell's size in pixels (CSI 6 ; height ; width t), once.
    std::optional<CellPixels> takeCellPixels() { return std::exchange(cellPixels_, std::nullopt); }
    // SGR mouse reports are read as pixels on cells of this size from now on; none: as cells.
    void readPixelReports(std::optional<CellPixels> cell) { pixelCell_ = cell; }

private:
    enum class Skipping { Nothing, ControlSequence, String };
    enum class AltPrefix { Allowed, Taken };

    // One step of decoding at an offset of pending_: length 0 means incomplete.
    struct Step {
        std::size_t length = 0;
        std::optional<KeyPress> key;
        bool unmappable = false;  // valid UTF-8 without a code page 437 byte
    };

    void decode();
    Step skip(std::size_t at);
    Step decodeAt(std::size_t at, AltPrefix alt);
    Step decodeEscape(std::size_t at, AltPrefix alt);
    Step decodeControlSequence(std::size_t at);
    Step decodeSingleShift(std::size_t at);
    Step decodeLinuxFunctionKey(std::size_t at);
    Step decodeMouse(std::size_t length, std::string_view parameters, std::uint8_t final) const;
    std::optional<Step> decodeAnswer(std::size_t length, std::string_view parameters, std::string_view intermediates,
                                     std::uint8_t final);
    Step decodePasted(std::size_t at);
    Step pasteMarker(std::size_t length, bool begins);
    Step decodeUtf8(std::size_t at) const;
    void keepControlStringByte(std::uint8_t byte);
    void endControlString();
    std::uint8_t byteAt(std::size_t at) const { return static_cast<std::uint8_t>(pending_[at]); }

    std::string pending_;  // bytes of a sequence not complete yet
    std::deque<KeyPress> keys_;
    Skipping skipping_ = Skipping::Nothing;
    TerminalFamily family_;
    bool pasting_ = false;
    bool pasteStarts_ = false;    // the next pasted key is the paste's first
    int innerPastes_ = 0;         // begin markers inside the paste not yet ended
    bool afterPastedCr_ = false;  // CR LF is one Enter
    bool pasteBell_ = false;
    std::string controlString_;  // the start of a DCS being skipped, for the reports in it
    bool inControlString_ = false;
    std::optional<std::string> cursorStyle_;
    bool deviceAttributes_ = false;
    std::optional<int> terminalType_;
    std::optional<int> pixelModeState_;
    std::optional<CellPixels> cellPixels_;
    std::optional<CellPixels> pixelCell_;
};

}  // namespace pcs

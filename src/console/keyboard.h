// The keyboard as the program sees it: 25 key traps that catch their keys the
// moment they are pressed, the buffer of every other key, and the two reads
// (readKey, which turns an untrapped function key into the label text it had
// when it was pressed, and pollKey). The keyboard only keeps the traps' states and says which one is
// due; the handlers live with the editor (model/trap_dispatch.h).
//
// A key is "pressed" when a waiting loop is ready for it: waitForInput takes one
// key press from the platform and runs it through the catching rule, presenting
// the display and blocking only when none is waiting, so nothing busy-waits.
//
// The buffer keeps at most 15 keys, as a PC keyboard's does: a key more rings
// the bell (once until there is room again) and is lost. A paste is text: where
// nothing is typed (a menu, a help page, a pause) it is dropped whole with one
// bell and ends nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "console/screen.h"
#include "platform/platform.h"

namespace pcs {

inline constexpr int TrapCount = 25;
inline constexpr int FirstUserTrap = 15;
inline constexpr std::size_t BufferedKeyLimit = 15;

// What becomes of a paste: its characters are typed (a mode's design, an answer
// field), or it is refused whole with one bell.
enum class PasteUse : std::uint8_t { Typed, Refused };

enum class TrapState : std::uint8_t { Off, On, Held };

// A user key as defineKey gives it: the exact shift-flags byte and the scan code.
struct UserKey {
    std::uint8_t shiftFlags = 0;
    std::uint8_t scanCode = 0;
};

struct ClickedCell {
    int row = 0;
    int col = 0;
    bool dragged = false;  // reached by a drag, not pressed on
    PointerButton button = PointerButton::Left;
    bool released = false;  // the button let go (anywhere, off the text view too)
    PointerHalf half = PointerHalf::Whole;
};

enum class KeyKind : std::uint8_t { None = 0, Ordinary = 1, Extended = 2 };

// pollKey's result: `KeyCode` and `KeyKind`.
struct PolledKey {
    std::uint8_t code = 0;
    KeyKind kind = KeyKind::None;
    bool pasted = false;  // part of a bracketed paste, not typed
    bool startsPaste = false;
};

// What a waiting loop takes from the keyboard: the buffer and the traps, only
// the traps (a loop that reads no keys leaves typed keys in the buffer), only
// the buffer (a prompt, which runs no handlers), or nothing (a timed pause that
// runs no handlers: keys are only caught meanwhile).
enum class Reading { BufferAndTraps, TrapsOnly, BufferOnly, Nothing };

// Counts one more for as long as it lives: the nesting scopes of the keyboard.
class ScopedCount {
public:
    explicit ScopedCount(int& count) : count_(count) { ++count_; }
    ~ScopedCount() { --count_; }
    ScopedCount(const ScopedCount&) = delete;
    ScopedCount& operator=(const ScopedCount&) = delete;

private:
    int& count_;
};

class Keyboard {
public:
    Keyboard(Platform& platform, Screen& screen) : platform_(platform), screen_(screen) {}

    void defineKey(int trap, UserKey key);
    void enableTrap(int trap);
    void disableTrap(int trap);
    // The next trap that is pending and on, now held (its mark cleared); the
    // caller runs its handler, then ends the hold.
    std::optional<int> takeDueTrap();
    void endHold(int trap);

    std::string readKey();
    PolledKey pollKey();
    // Where the key readKey gave last came from: a paste, and the first key of one.
    struct KeyOrigin {
        bool pasted = false;
        bool startsPaste = false;
        bool heldOver = false;  // pressed while the waiting loop read no keys: typed for later
    };
    KeyOrigin lastKeyOrigin() const { return lastKeyOrigin_; }

    // The idle rule; returns false when the deadline passed without a key.
    bool waitForInput(Reading reading = Reading::BufferAndTraps, std::optional<double> deadline = std::nullopt);

    // The catching rule, applied to each key as it is taken from the platform. A
    // pasted key is never caught. A click on a label acts as that function key;
    // one on the text view is kept for the mode while its arrows are trapped
    // (the arrows move the edit cursor there), and is nothing otherwise.
    // `heldOver`: the waiting loop reads no keys, so this one waits for a later reader.
    void press(const KeyPress& key, bool heldOver = false);
    // The key next in line is the start or the rest of a paste.
    bool pasteWaiting() const;
    // Where a paste goes while the object lives (nests); a paste is typed outside any.
    class PastesAre {
    public:
        PastesAre(Keyboard& keyboard, PasteUse use)
            : keyboard_(keyboard), previous_(std::exchange(keyboard.pasteUse_, use)) {}
        ~PastesAre() { keyboard_.pasteUse_ = previous_; }
        PastesAre(const PastesAre&) = delete;
        PastesAre& operator=(const PastesAre&) = delete;

    private:
        Keyboard& keyboard_;
        PasteUse previous_;
    };

    // The text view cell last clicked, once.
    std::optional<ClickedCell> takeClick() { return std::exchange(click_, std::nullopt); }
    // The notches the wheel turned (down positive) where the arrows move the
    // edit cursor, since the last take; a prompt or window drops them.
    int takeWheelNotches() { return std::exchange(wheelNotches_, 0); }

    // While a prompt reads its answer no trap catches a key: every key goes to
    // the prompt, which takes what it can type and ignores the rest, so no
    // command runs over the prompt and no file command starts inside another.
    // Nests; the traps keep their states meanwhile.
    class TrapsSuspended : ScopedCount {
    public:
        explicit TrapsSuspended(Keyboard& keyboard) : ScopedCount(keyboard.trapsSuspended_) {}
    };

    // While a window of the editor's own is up, a click anywhere on the text view
    // is kept for it (takeClick), whatever the traps and prompts, and a click on
    // a label is its function key for the window to read. Nests.
    class ClicksForWindow : ScopedCount {
    public:
        explicit ClicksForWindow(Keyboard& keyboard) : ScopedCount(keyboard.clicksForWindow_) {}
    };

    // While a mode that paints with the pointer runs, every press and drag of
    // the left or right button on the text view, and every release, is kept for
    // it in order (takePointer), not only the last. Nests. Elsewhere the right
    // button and releases do nothing.
    class PointerForMode : ScopedCount {
    public:
        explicit PointerForMode(Keyboard& keyboard) : ScopedCount(keyboard.pointerForMode_) {}
    };
    std::optional<ClickedCell> takePointer();

    TrapState state(int trap) const { return traps_[trap - 1].state; }
    bool pending(int trap) const { return traps_[trap - 1].pending; }
    bool bufferEmpty() const { return buffer_.empty() && softKeyText_.empty(); }
    void clearBuffer();

private:
    struct Trap {
        TrapState state = TrapState::Off;
        bool pending = false;
        std::optional<UserKey> key;  // traps 15-25 only
    };

    int catchingTrap(const KeyPress& key) const;
    std::optional<int> nextDueTrap() const;
    void markPending(int trap);
    void pressClick(const KeyPress& click);
    void pressLabel(const KeyPress& click);
    // False when the pasted key is dropped: the paste is refused, or it cannot be kept whole.
    bool takesPasted(const KeyPress& key);
    void refusePaste(const KeyPress& key);
    void dropPasteKeptSoFar();  // the keys of the paste under way, from the back of the buffer
    void dropRefusedPaste();    // at the front of the buffer, where pastes are refused now
    void keepInBuffer(const KeyPress& key, bool heldOver);
    KeyPress takeFromBuffer();

    Platform& platform_;
    Screen& screen_;
    std::array<Trap, TrapCount> traps_{};
    std::vector<int> due_;  // pending traps in the order they became due
    // A buffered key with the label text its function key had when it was
    // pressed: a key typed in a mode whose label is empty stays a plain key,
    // even when the next mode's labels are up by the time it is read.
    struct BufferedKey {
        KeyPress key;
        std::string labelText;
        bool heldOver = false;
    };
    std::deque<BufferedKey> buffer_;
    std::string softKeyText_;  // the rest of an untrapped function key's label
    int trapsSuspended_ = 0;
    int clicksForWindow_ = 0;
    int pointerForMode_ = 0;
    std::deque<ClickedCell> pointer_;  // the presses and drags kept for the mode, oldest first
    PasteUse pasteUse_ = PasteUse::Typed;
    bool refusingPaste_ = false;  // the rest of this paste is dropped too
    bool fullBellRung_ = false;   // until a key leaves the buffer
    KeyOrigin lastKeyOrigin_;
    std::optional<ClickedCell> click_;
    int wheelNotches_ = 0;
};

}  // namespace pcs

// The keyboard as the program sees it: 25 key traps that catch their keys the
// moment they are pressed, the buffer of every other key, and the two reads
// (readKey, which turns an untrapped function key into the label text it had
// when it was pressed, and pollKey). The keyboard only keeps the traps' states and says which one is
// due; the handlers live with the editor (model/trap_dispatch.h).
//
// A key is "pressed" when a waiting loop is ready for it: waitForInput takes one
// key press from the platform and runs it through the catching rule, presenting
// the display and blocking only when none is waiting, so nothing busy-waits.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/screen.h"
#include "platform/platform.h"

namespace pcs {

inline constexpr int TrapCount = 25;
inline constexpr int FirstUserTrap = 15;

enum class TrapState : std::uint8_t { Off, On, Held };

// A user key as defineKey gives it: the exact shift-flags byte and the scan code.
struct UserKey {
    std::uint8_t shiftFlags = 0;
    std::uint8_t scanCode = 0;
};

struct ClickedCell {
    int row = 0;
    int col = 0;
};

enum class KeyKind : std::uint8_t { None = 0, Ordinary = 1, Extended = 2 };

// pollKey's result: `KeyCode` and `KeyKind`.
struct PolledKey {
    std::uint8_t code = 0;
    KeyKind kind = KeyKind::None;
    bool pasted = false;  // part of a bracketed paste, not typed
};

// What a waiting loop takes from the keyboard: the buffer and the traps, only
// the traps (a loop that reads no keys leaves typed keys in the buffer), only
// the buffer (a prompt, which runs no handlers), or nothing (a timed pause that
// runs no handlers: keys are only caught meanwhile).
enum class Reading { BufferAndTraps, TrapsOnly, BufferOnly, Nothing };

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
    // The text view cell last clicked, once.
    std::optional<ClickedCell> takeClick() { return std::exchange(click_, std::nullopt); }

    // While a prompt reads its answer no trap catches a key: every key goes to
    // the prompt, which takes what it can type and ignores the rest, so no
    // command runs over the prompt and no file command starts inside another.
    // Nests; the traps keep their states meanwhile.
    class TrapsSuspended {
    public:
        explicit TrapsSuspended(Keyboard& keyboard) : keyboard_(keyboard) { ++keyboard_.trapsSuspended_; }
        ~TrapsSuspended() { --keyboard_.trapsSuspended_; }
        TrapsSuspended(const TrapsSuspended&) = delete;
        TrapsSuspended& operator=(const TrapsSuspended&) = delete;

    private:
        Keyboard& keyboard_;
    };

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
    KeyOrigin lastKeyOrigin_;
    std::optional<ClickedCell> click_;
};

}  // namespace pcs

#include "console/keyboard.h"

#include <algorithm>

#include "console/key_names.h"

namespace pcs {
namespace {

// Traps 1-14 and the scan codes they catch: F1-F10, then Up, Left, Right, Down.
constexpr std::array<std::uint8_t, 14> FixedTrapScanCodes = {
    scanCode("F1"), scanCode("F2"),   scanCode("F3"),    scanCode("F4"),  scanCode("F5"),
    scanCode("F6"), scanCode("F7"),   scanCode("F8"),    scanCode("F9"),  scanCode("F10"),
    scanCode("Up"), scanCode("Left"), scanCode("Right"), scanCode("Down")};
constexpr std::uint8_t F1Scan = FixedTrapScanCodes.front();
constexpr std::uint8_t F10Scan = FixedTrapScanCodes[LabelCount - 1];

// Either Shift bit stands for both, in a definition and in the state of a press.
constexpr std::uint8_t normaliseShift(std::uint8_t flags) {
    return (flags & ShiftFlag::Shift) ? flags | ShiftFlag::Shift : flags;
}

bool isUnmodifiedFunctionKey(const KeyPress& key) {
    constexpr std::uint8_t Modifiers = ShiftFlag::Shift | ShiftFlag::Ctrl | ShiftFlag::Alt;
    return key.ascii == 0 && key.extended == key.scanCode && key.scanCode >= F1Scan && key.scanCode <= F10Scan &&
           (key.shiftFlags & Modifiers) == 0;
}

}  // namespace

void Keyboard::defineKey(int trap, UserKey key) {
    traps_[trap - 1].key = UserKey{normaliseShift(key.shiftFlags), key.scanCode};
}

void Keyboard::enableTrap(int trap) { traps_[trap - 1].state = TrapState::On; }

void Keyboard::disableTrap(int trap) {
    Trap& t = traps_[trap - 1];
    t.state = TrapState::Off;
    t.pending = false;
    std::erase(due_, trap);
}

int Keyboard::catchingTrap(const KeyPress& key) const {
    std::uint8_t flags = normaliseShift(key.shiftFlags);
    if (!(flags & ShiftFlag::ExtendedPrefix)) {
        auto fixed = std::find(FixedTrapScanCodes.begin(), FixedTrapScanCodes.end(), key.scanCode);
        if (fixed != FixedTrapScanCodes.end()) {
            int trap = static_cast<int>(fixed - FixedTrapScanCodes.begin()) + 1;
            if (state(trap) != TrapState::Off) return trap;
        }
    }
    for (int trap = FirstUserTrap; trap <= TrapCount; ++trap) {
        const Trap& t = traps_[trap - 1];
        if (t.state != TrapState::Off && t.key && t.key->shiftFlags == flags && t.key->scanCode == key.scanCode)
            return trap;
    }
    return 0;
}

void Keyboard::markPending(int trap) {
    Trap& t = traps_[trap - 1];
    if (t.pending) return;  // more presses than one are not counted
    t.pending = true;
    due_.push_back(trap);
}

void Keyboard::press(const KeyPress& key) {
    if (int trap = catchingTrap(key)) return markPending(trap);
    if (key.ascii == 0 && key.extended == 0) return;  // a combination the BIOS gives no code
    buffer_.push_back(key);
}

std::optional<int> Keyboard::nextDueTrap() const {
    for (int trap : due_)
        if (state(trap) == TrapState::On) return trap;
    return std::nullopt;
}

std::optional<int> Keyboard::takeDueTrap() {
    std::optional<int> trap = nextDueTrap();
    if (!trap) return std::nullopt;
    Trap& t = traps_[*trap - 1];
    t.pending = false;
    std::erase(due_, *trap);
    t.state = TrapState::Held;
    return trap;
}

void Keyboard::endHold(int trap) {
    Trap& t = traps_[trap - 1];
    if (t.state == TrapState::Held) t.state = TrapState::On;
}

std::string Keyboard::readKey() {
    if (softKeyText_.empty() && !buffer_.empty() && isUnmodifiedFunctionKey(buffer_.front())) {
        const std::string& text = screen_.label(buffer_.front().scanCode - F1Scan + 1);
        if (!text.empty()) {
            softKeyText_ = text;
            buffer_.pop_front();
        }
    }
    if (!softKeyText_.empty()) {
        std::string first(1, softKeyText_.front());
        softKeyText_.erase(0, 1);
        return first;
    }
    if (buffer_.empty()) return {};
    KeyPress key = buffer_.front();
    buffer_.pop_front();
    if (key.ascii != 0) return std::string(1, static_cast<char>(key.ascii));
    return std::string{'\0', static_cast<char>(key.extended)};
}

PolledKey Keyboard::pollKey() {
    if (!softKeyText_.empty()) {
        auto code = static_cast<std::uint8_t>(softKeyText_.front());
        softKeyText_.erase(0, 1);
        return {code, KeyKind::Ordinary};
    }
    if (buffer_.empty()) return {};
    KeyPress key = buffer_.front();
    buffer_.pop_front();
    if (key.ascii != 0) return {key.ascii, KeyKind::Ordinary};
    return {key.extended, KeyKind::Extended};
}

void Keyboard::clearBuffer() {
    buffer_.clear();
    softKeyText_.clear();
}

bool Keyboard::waitForInput(Reading reading, std::optional<double> deadline) {
    if (reading != Reading::Nothing && nextDueTrap()) return true;
    if (reading == Reading::BufferAndTraps && !bufferEmpty()) return true;
    if (!platform_.keyWaiting()) screen_.present();  // a burst is presented once, after its last key
    std::optional<KeyPress> key = platform_.nextKey(deadline);
    if (!key) return false;
    press(*key);
    return true;
}

}  // namespace pcs

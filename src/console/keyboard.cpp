/*
 * Sorts each event the platform delivers into a trap's pending mark, the key buffer, a click or
 * pointer store, or the wheel count, and hands these out again to the loops that read.
 * waitForInput fetches one event and press routes it: typed keys are offered to the traps first,
 * pasted ones to the paste rules, and what is left is buffered. readKey and pollKey drain the same
 * buffer, while takeDueTrap hands out a trap that stays held until endHold. The nesting counts
 * raised by the header's scope objects change the routing while they are above zero.
 */
#include "console/keyboard.h"

#include <algorithm>
#include <span>
#include <string>

#include "console/key_names.h"
#include "platform/pc_keys.h"

namespace pcs {
namespace {

// Traps 1-14 and the scan codes they catch: F1-F10, then Up, Left, Right, Down.
consteval std::array<std::uint8_t, FixedTrapKeys.size()> fixedTrapScanCodes() {
    std::array<std::uint8_t, FixedTrapKeys.size()> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = scanCode(FixedTrapKeys[i]);
    return codes;
}
// Index i holds the scan code of trap i + 1: Up stands at index 10 and is trap 11.
constexpr std::array<std::uint8_t, FixedTrapKeys.size()> FixedTrapScanCodes = fixedTrapScanCodes();
constexpr std::uint8_t F1Scan = FixedTrapScanCodes.front();
// Relies on the function keys leading the table and on there being one label for each of them.
constexpr std::uint8_t F10Scan = FixedTrapScanCodes[LabelCount - 1];
constexpr int UpTrap = fixedTrap("Up");  // the arrows' traps are on where the arrows move the edit cursor

// Either Shift bit stands for both, in a definition and in the state of a press.
constexpr std::uint8_t normaliseShift(std::uint8_t flags) {
    // A press of one Shift key gets both bits, so the exact comparison in catchingTrap accepts
    // either side.
    return (flags & ShiftFlag::Shift) ? flags | ShiftFlag::Shift : flags;
}

bool isUnmodifiedFunctionKey(const KeyPress& key) {
    constexpr std::uint8_t Modifiers = ShiftFlag::Shift | ShiftFlag::Ctrl | ShiftFlag::Alt;
    // A plain function key gives its scan code as its extended code (F1 gives 3Bh for both), which
    // is one of the tests here.
    return key.ascii == 0 && key.extended == key.scanCode && key.scanCode >= F1Scan && key.scanCode <= F10Scan &&
           (key.shiftFlags & Modifiers) == 0;
}

// Ctrl or Alt with an arrow is a key of its own (Ctrl moves the view, Alt steps
// the colours): the arrows' traps leave it to the buffer.
bool isModifiedArrow(const KeyPress& key) {
    // Up is trap 11 and Down trap 14, so the span starts at index 10 and holds four codes.
    constexpr std::uint8_t FirstArrowTrap = fixedTrap("Up"), LastArrowTrap = fixedTrap("Down");
    const auto arrows = std::span(FixedTrapScanCodes).subspan(FirstArrowTrap - 1, LastArrowTrap - FirstArrowTrap + 1);
    return (key.shiftFlags & (ShiftFlag::Ctrl | ShiftFlag::Alt)) &&
           std::ranges::find(arrows, key.scanCode) != arrows.end();
}

}  // namespace

void Keyboard::defineKey(int trap, UserKey key) {
    // State and pending mark stay as they were. A key stored for traps 1-14 is not consulted,
    // since catchingTrap compares definitions from FirstUserTrap on.
    traps_[trap - 1].key = UserKey{normaliseShift(key.shiftFlags), key.scanCode};
}

void Keyboard::enableTrap(int trap) { traps_[trap - 1].state = TrapState::On; }

void Keyboard::disableTrap(int trap) {
    Trap& t = traps_[trap - 1];
    t.state = TrapState::Off;
    t.pending = false;
    // The flag and the list must change together: markPending trusts the flag to keep a trap from
    // entering the list twice.
    std::erase(due_, trap);
}

int Keyboard::catchingTrap(const KeyPress& key) const {
    // 0 means that no trap catches the key.
    if (trapsSuspended_ > 0) return 0;
    std::uint8_t flags = normaliseShift(key.shiftFlags);
    // A key with the prefix flag passes the fixed traps by; it can match only a user definition
    // that carries the flag too.
    if (!(flags & ShiftFlag::ExtendedPrefix) && !isModifiedArrow(key)) {
        auto fixed = std::find(FixedTrapScanCodes.begin(), FixedTrapScanCodes.end(), key.scanCode);
        if (fixed != FixedTrapScanCodes.end()) {
            int trap = static_cast<int>(fixed - FixedTrapScanCodes.begin()) + 1;
            // A held trap catches as well, so a press during its handler is marked for later. An
            // off one lets the key go on to the user traps.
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

void Keyboard::pressClick(const KeyPress& click) {
    // The last display row is the label line, so the text view ends one row above it.
    bool onTheTextView = click.row >= 1 && click.row < screen_.displayRows();
    bool leftPress = click.button == PointerButton::Left && !click.released;
    bool forTheMode = pointerForMode_ > 0 && clicksForWindow_ == 0 && trapsSuspended_ == 0;
    if (!leftPress && !forTheMode) return;
    if (leftPress && click.row == screen_.displayRows() && (clicksForWindow_ > 0 || trapsSuspended_ == 0))
        return pressLabel(click);
    if (clicksForWindow_ > 0) {  // a window is on the page: the click in page cells
        std::optional<std::pair<int, int>> onPage = screen_.pageCell(click.row, click.col);
        // A later click replaces one not yet taken. Clicks beside the centred page have no page
        // cell and are dropped.
        if (onTheTextView && onPage) click_ = ClickedCell{onPage->first, onPage->second};
        return;
    }
    if (trapsSuspended_ > 0) return;  // a prompt is reading: a click acts on nothing behind it
    if (pointerForMode_ > 0) {
        constexpr std::size_t KeptPointerEvents = 4096;  // a flood of reports keeps the latest
        // A release counts even off the text view, so the mode learns that a stroke has ended.
        if (onTheTextView || click.released)
            pointer_.push_back({.row = click.row,
                                .col = click.col,
                                .dragged = click.dragged,
                                .button = click.button,
                                .released = click.released,
                                .half = click.half});
        if (pointer_.size() > KeptPointerEvents) pointer_.pop_front();
        return;
    }
    if (onTheTextView && state(UpTrap) != TrapState::Off) click_ = ClickedCell{click.row, click.col};
}

// A label's function key: for its trap, or for the buffer while a window reads its own keys.
std::optional<ClickedCell> Keyboard::takePointer() {
    if (pointer_.empty()) return std::nullopt;
    ClickedCell event = pointer_.front();
    pointer_.pop_front();
    return event;
}

void Keyboard::pressLabel(const KeyPress& click) {
    if (click.dragged) return;  // a drag that strays onto the label line presses no key
    // Column 9 belongs to key 2 and is pressed as plain F2, which then goes through press like any
    // other key. Label 0 means nothing to press.
    if (int label = screen_.labelAt(click.col)) press(pressOf(*findPcKey("F" + std::to_string(label)), NoModifier));
}

void Keyboard::refusePaste(const KeyPress& key) {
    // Rings for the first refused key of a paste; the keys after it find refusingPaste_ set and
    // stay silent.
    if (key.startsPaste || !refusingPaste_) screen_.bell();
    refusingPaste_ = true;
}

bool Keyboard::takesPasted(const KeyPress& key) {
    // The end marker only closes the refusal and is not buffered itself.
    if (key == pasteEnd()) {
        refusingPaste_ = false;
        return false;
    }
    bool full = buffer_.size() >= BufferedKeyLimit;
    bool refused = pasteUse_ == PasteUse::Refused || (refusingPaste_ && !key.startsPaste) || full;
    // A paste that overflows midway is taken back. With 10 typed keys waiting, an 8-key paste
    // stores five, the sixth finds the buffer full, those five are removed and the rest refused;
    // the typed keys remain.
    if (full && !key.startsPaste && !refusingPaste_) dropPasteKeptSoFar();
    if (refused) refusePaste(key);
    else refusingPaste_ = false;
    return !refused;
}

void Keyboard::dropPasteKeptSoFar() {
    while (!buffer_.empty() && buffer_.back().key.source == KeySource::Paste) {
        // Stopping at the key that starts the paste spares an earlier paste lying before it.
        bool first = buffer_.back().key.startsPaste;
        buffer_.pop_back();
        if (first) return;
    }
}

void Keyboard::keepInBuffer(const KeyPress& key, bool heldOver) {
    if (buffer_.size() >= BufferedKeyLimit) {
        if (!std::exchange(fullBellRung_, true)) screen_.bell();
        return;
    }
    std::string labelText = isUnmodifiedFunctionKey(key) ? screen_.label(key.scanCode - F1Scan + 1) : std::string();
    buffer_.push_back({key, std::move(labelText), heldOver});
}

KeyPress Keyboard::takeFromBuffer() {
    // The buffer must not be empty. Callers that need the label text or heldOver read them first,
    // because the entry is gone afterwards.
    KeyPress key = buffer_.front().key;
    buffer_.pop_front();
    fullBellRung_ = false;
    return key;
}

void Keyboard::dropRefusedPaste() {
    while (pasteUse_ == PasteUse::Refused && pasteWaiting()) refusePaste(takeFromBuffer());
}

bool Keyboard::pasteWaiting() const {
    // Label text still being handed out comes before the buffer, so a paste is not next until that
    // is used up.
    return softKeyText_.empty() && !buffer_.empty() && buffer_.front().key.source == KeySource::Paste;
}

void Keyboard::press(const KeyPress& key, bool heldOver) {
    if (key.source == KeySource::Click) return pressClick(key);
    if (key.source == KeySource::Resize) return screen_.setWindowSize(platform_.windowSize());
    if (key.source == KeySource::Wheel) {
        if (clicksForWindow_ == 0 && trapsSuspended_ == 0 && state(UpTrap) != TrapState::Off)
            wheelNotches_ += key.notches;
        return;
    }
    if (key.source == KeySource::Paste && !takesPasted(key)) return;
    if (key.source == KeySource::Keyboard) {
        refusingPaste_ = false;  // the paste is over
        if (int trap = catchingTrap(key)) return markPending(trap);
    }
    // Tested after the traps, so a combination without a code can still set off a user trap.
    if (key.ascii == 0 && key.extended == 0) return;  // a combination the BIOS gives no code
    keepInBuffer(key, heldOver);
}

std::optional<int> Keyboard::nextDueTrap() const {
    // Held and off traps are passed over but keep their place: with 3 and 1 due and 3 held, 1 is
    // next.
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
    // A handler that turned its own trap off keeps it off.
    if (t.state == TrapState::Held) t.state = TrapState::On;
}

std::string Keyboard::readKey() {
    lastKeyOrigin_ = {};
    dropRefusedPaste();
    if (softKeyText_.empty() && !buffer_.empty() && !buffer_.front().labelText.empty()) {
        // The text must be moved out before takeFromBuffer destroys the entry. A label "LIST" then
        // gives "L" now and "I", "S", "T" on the next reads.
        softKeyText_ = std::move(buffer_.front().labelText);
        takeFromBuffer();
    }
    if (!softKeyText_.empty()) {
        std::string first(1, softKeyText_.front());
        softKeyText_.erase(0, 1);
        return first;
    }
    if (buffer_.empty()) return {};
    const bool heldOver = buffer_.front().heldOver;
    KeyPress key = takeFromBuffer();
    lastKeyOrigin_ = {.pasted = key.source == KeySource::Paste, .startsPaste = key.startsPaste, .heldOver = heldOver};
    if (key.ascii != 0) return std::string(1, static_cast<char>(key.ascii));
    // Two characters, a zero and the code: Ctrl+Home gives 0 and 119. An empty string means no
    // key.
    return std::string{'\0', static_cast<char>(key.extended)};
}

PolledKey Keyboard::pollKey() {
    dropRefusedPaste();
    // Finishes label text that readKey began, but starts none: a function key taken here comes
    // back as its extended code.
    if (!softKeyText_.empty()) {
        auto code = static_cast<std::uint8_t>(softKeyText_.front());
        softKeyText_.erase(0, 1);
        return {code, KeyKind::Ordinary};
    }
    if (buffer_.empty()) return {};
    KeyPress key = takeFromBuffer();
    bool pasted = key.source == KeySource::Paste;
    if (key.ascii != 0) return {key.ascii, KeyKind::Ordinary, pasted, key.startsPaste};
    return {key.extended, KeyKind::Extended, pasted, key.startsPaste};
}

void Keyboard::clearBuffer() {
    // Pending traps are untouched; only keys and label text are forgotten.
    buffer_.clear();
    softKeyText_.clear();
    fullBellRung_ = false;
}

bool Keyboard::waitForInput(Reading reading, std::optional<double> deadline) {
    bool traps = reading == Reading::BufferAndTraps || reading == Reading::TrapsOnly;
    bool buffer = reading == Reading::BufferAndTraps || reading == Reading::BufferOnly;
    if (traps && nextDueTrap()) return true;
    if (buffer && !bufferEmpty()) return true;
    if (!platform_.keyWaiting()) screen_.present();  // a burst is presented once, after its last key
    std::optional<KeyPress> key = platform_.nextKey(deadline);
    if (!key) return false;
    // True means one event was handled, not that a key is ready: it may have been a click or a
    // resize, so callers must look again.
    press(*key, !buffer);
    return true;
}

}  // namespace pcs

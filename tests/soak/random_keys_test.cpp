// A long seeded stream of random key presses from every mode, with the editor's
// invariants checked after every key. PCS_SOAK_KEYS sets the length (a million:
// PCS_SOAK_KEYS=1000000 build/tests/panelcraftsmith_tests --gtest_filter='Soak*'),
// PCS_SOAK_SEED the seed.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/pc_keys.h"
#include "support/editor_rig.h"

namespace pcs {
namespace {

std::size_t environmentNumber(const char* name, std::size_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

std::size_t openDescriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

// Every key of the PC table with every modifier, and typed characters of every
// byte except '/', so typed file names stay in the rig's temporary directory.
std::vector<KeyPress> everyKey() {
    std::vector<KeyPress> keys;
    for (const PcKey& key : pcKeys())
        for (std::uint8_t modifiers : {NoModifier, WithShift, WithCtrl, WithAlt})
            keys.push_back(pressOf(key, modifiers));
    for (int byte = 1; byte < 256; ++byte)
        if (byte != '/') keys.push_back(pressForCharacter(static_cast<std::uint8_t>(byte)));
    return keys;
}

// The keys the modes bind, so the stream spends its time in them.
std::vector<KeyPress> boundKeys() {
    std::vector<KeyPress> keys;
    for (const char* name :
         {"F1",        "F2",       "F3",     "F4",     "F5",     "F6",     "F7",        "F8",      "F9",
          "F10",       "Up",       "Down",   "Left",   "Right",  "Ins",    "Del",       "Home",    "PgDn",
          "Ctrl+Home", "Alt+Home", "Ctrl+W", "Ctrl+Z", "Ctrl+A", "Ctrl+S", "Ctrl+C",    "Alt+Del", "Alt+Ins",
          "Alt+C",     "Alt+V",    "Alt+R",  "Alt+H",  "Alt+1",  "Alt+2",  "Alt+3",     "Alt+4",   "Alt+5",
          "Alt+6",     "Alt+7",    "Alt+8",  "Esc",    "Enter",  "Tab",    "Backspace", "Space",   "w",
          "a",         "s",        "z",      "x",      "W",      "A",      "S",         "Z",       "X",
          "y",         "n",        "1",      "2",      "9",      "0",      "Alt+z",     "Alt+y",   "Alt+z"})
        keys.push_back(*parseKeyName(name));
    return keys;
}

// Text as a user types it: printable ASCII but '/', and the glyphs above 127.
std::vector<KeyPress> typedCharacters() {
    std::vector<KeyPress> keys;
    for (int byte = 32; byte < 256; ++byte)
        if (byte != '/' && byte != 127) keys.push_back(pressForCharacter(static_cast<std::uint8_t>(byte)));
    return keys;
}

// Mostly typing and bound keys; now and then any key at all.
class KeyStream {
public:
    explicit KeyStream(std::uint32_t seed) : random_(seed) {}
    KeyPress next() {
        int kind = std::uniform_int_distribution<int>(0, 99)(random_);
        const std::vector<KeyPress>& from = kind < 50 ? typed_ : kind < 92 ? bound_ : every_;
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random_)];
    }

private:
    std::mt19937 random_;
    std::vector<KeyPress> typed_ = typedCharacters();
    std::vector<KeyPress> bound_ = boundKeys();
    std::vector<KeyPress> every_ = everyKey();
};

bool holdsControlBytes(const std::string& row) {
    for (unsigned char c : row)
        if (c == 7 || c == 9 || c == 10 || c == 11 || c == 12 || c == 13 || (c >= 28 && c <= 31)) return true;
    return false;
}

// Returns through `compared` whether the display was compared with the design.
void checkInvariants(const testing::EditorRig& rig, bool afterRedraw, bool& compared) {
    compared = false;
    const Design& d = rig.editor.design;
    for (int r = 1; r <= NewDesignSize.height; ++r) ASSERT_EQ(d.row(r).size(), 80u) << "row " << r;
    ASSERT_GE(d.CursorRow, 1);
    ASSERT_LE(d.CursorRow, 24);
    ASSERT_GE(d.CursorCol, 1);
    ASSERT_LE(d.CursorCol, 80);
    if (!afterRedraw) return;
    // Control bytes act when their row is repainted (a line feed on row 24 scrolls
    // the view), so the display equals the design only for a design without them.
    for (int r = 1; r <= NewDesignSize.height; ++r)
        if (holdsControlBytes(d.row(r))) return;
    for (int r = 1; r <= NewDesignSize.height; ++r) ASSERT_EQ(rig.row(r), rig.designRow(r)) << "row " << r;
    compared = true;
}

// Undone all the way the design is the empty one of the start, and redone as far
// as it was done it is as it was; only while no step went at a cap. Says whether it checked.
bool checkFullUndo(testing::EditorRig& rig) {
    Design& d = rig.editor.design;
    if (d.history.droppedSteps() > 0) return false;
    const ScreenFileRows now = screenRowsFromArt(d.canvas().art);
    d.stepBoundary();  // what the key in progress stored is a step of its own
    const std::size_t done = d.history.undoSteps();
    while (d.undoStep()) {}
    for (int r = 1; r <= NewDesignSize.height; ++r) EXPECT_EQ(d.row(r), std::string(80, ' ')) << "row " << r;
    for (std::size_t step = 0; step < done; ++step) EXPECT_TRUE(d.redoStep());
    EXPECT_EQ(screenRowsFromArt(d.canvas().art), now);
    return true;
}

TEST(Soak, RandomKeysKeepTheEditorSound) {
    const std::size_t total = environmentNumber("PCS_SOAK_KEYS", 100000);
    KeyStream stream(static_cast<std::uint32_t>(environmentNumber("PCS_SOAK_SEED", 20261223)));
    const KeyPress f7 = *parseKeyName("F7");
    const KeyPress f10 = *parseKeyName("F10");
    const KeyPress answers[] = {*parseKeyName("n"), *parseKeyName("Enter")};

    auto rig = std::make_unique<testing::EditorRig>();
    const std::size_t descriptorsAtStart = openDescriptors();
    std::size_t heapAfterWarmUp = 0;
    int restarts = 0;
    int redrawsCompared = 0;
    int fullUndosChecked = 0;
    // A fresh editor now and then, so its whole history is still there to be undone.
    constexpr std::size_t KeysPerEditor = 5000;
    for (std::size_t i = 0; i < total; ++i) {
        KeyPress key = stream.next();
        // F7 redrew only if it reached its trap (a help page, say, takes it as any key):
        // the redraw is the one repaint sent as a whole frame.
        const int fullFramesBefore = rig->platform.fullFrameCount();
        rig->press(key);
        if (key == f10) rig->press(answers);  // "not saved": the run goes on with a save
        bool compared = false;
        bool redrawn = key == f7 && rig->platform.fullFrameCount() > fullFramesBefore;
        ASSERT_NO_FATAL_FAILURE(checkInvariants(*rig, redrawn, compared)) << "after key " << i;
        redrawsCompared += compared;
        if (rig->exited() || rig->finished() || (i + 1) % KeysPerEditor == 0) {
            fullUndosChecked += checkFullUndo(*rig);
            if (::testing::Test::HasFailure()) FAIL() << "full undo after key " << i;
            rig.reset();  // first: each rig goes back to the directory it was started in
            rig = std::make_unique<testing::EditorRig>();
            ++restarts;
        }
        if (i == total / 10) heapAfterWarmUp = mallinfo2().uordblks;
    }
    rig.reset();
    EXPECT_EQ(openDescriptors(), descriptorsAtStart);
    EXPECT_LT(mallinfo2().uordblks, heapAfterWarmUp + (1u << 20)) << "the heap grew";
    EXPECT_GT(redrawsCompared, 0) << "no F7 was ever checked";
    EXPECT_GT(fullUndosChecked, 0) << "no full undo was ever checked";
    RecordProperty("restarts", restarts);
    RecordProperty("redrawsCompared", redrawsCompared);
    RecordProperty("fullUndosChecked", fullUndosChecked);
}

}  // namespace
}  // namespace pcs

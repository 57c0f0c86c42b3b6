// What the console makes of clicks and pasted keys, and which rows it asks a
// short terminal to keep in sight.
#include <gtest/gtest.h>

#include <array>

#include "console/window.h"
#include "model/editor.h"
#include "platform/pc_keys.h"
#include "platform/scripted_platform.h"

namespace pcs {
namespace {

constexpr int UpTrap = 11;

struct Console {
    ScriptedPlatform platform;
    Editor editor{platform};
    Keyboard& keyboard = editor.keyboard;
    Screen& screen = editor.screen;

    Console() {
        screen.setLabel(2, "File");
        screen.setLabel(10, "Main");
        screen.showLabels(true);
    }
};

TEST(PointerAndPaste, AClickOnALabelIsItsFunctionKeyAndOnAGapNothing) {
    Console console;
    console.keyboard.enableTrap(2);
    console.keyboard.press(clickAt(LabelRow, 10, true));  // a drag onto "2File" presses nothing
    EXPECT_FALSE(console.keyboard.pending(2));
    console.keyboard.press(clickAt(LabelRow, 10));  // "2File"
    EXPECT_TRUE(console.keyboard.pending(2));
    console.keyboard.press(clickAt(LabelRow, 74));  // "10Main", trap 10 off: the key is buffered
    EXPECT_EQ(console.keyboard.readKey(), "M") << "an untrapped F10 types its label";
    console.keyboard.clearBuffer();
    console.keyboard.press(clickAt(LabelRow, 20));  // key 3 has no label
    console.screen.showLabels(false);
    console.keyboard.press(clickAt(LabelRow, 10));
    EXPECT_TRUE(console.keyboard.bufferEmpty());
    EXPECT_EQ(console.keyboard.takeDueTrap(), 2);
    EXPECT_FALSE(console.keyboard.takeDueTrap());
}

TEST(PointerAndPaste, AClickOnTheDesignIsKeptOnlyWhileTheArrowsAreTrapped) {
    Console console;
    console.keyboard.press(clickAt(5, 7));  // a menu: the arrows are off
    EXPECT_FALSE(console.keyboard.takeClick()) << "a click in a menu must not move the cursor later";
    console.keyboard.enableTrap(UpTrap);
    console.keyboard.press(clickAt(5, 7));
    console.keyboard.press(clickAt(6, 8));  // the last one counts
    std::optional<ClickedCell> cell = console.keyboard.takeClick();
    ASSERT_TRUE(cell);
    EXPECT_EQ(std::make_pair(cell->row, cell->col), std::make_pair(6, 8));
    EXPECT_FALSE(console.keyboard.takeClick());
    EXPECT_TRUE(console.keyboard.bufferEmpty()) << "nothing from the mouse is typed";
}

// Nothing binds the wheel yet: a turn over the design, the label line or off the
// display presses no key, keeps no click and types nothing, whatever is trapped.
TEST(PointerAndPaste, AWheelTurnDoesNothing) {
    Console console;
    console.keyboard.enableTrap(2);
    console.keyboard.enableTrap(UpTrap);
    for (KeyPress turn : {wheelAt(5, 7, -1), wheelAt(5, 7, 1), wheelAt(LabelRow, 10, 1), wheelAt(0, 0, -1)})
        console.keyboard.press(turn);
    EXPECT_FALSE(console.keyboard.takeDueTrap());
    EXPECT_FALSE(console.keyboard.takeClick());
    EXPECT_TRUE(console.keyboard.bufferEmpty());
}

TEST(PointerAndPaste, NoTrapCatchesAPastedKey) {
    Console console;
    KeyPress enter = *parseKeyName("Enter");
    console.keyboard.defineKey(FirstUserTrap, {enter.shiftFlags, enter.scanCode});
    console.keyboard.enableTrap(FirstUserTrap);
    console.keyboard.press(pasted(enter, true));
    EXPECT_FALSE(console.keyboard.pending(FirstUserTrap));
    EXPECT_EQ(console.keyboard.readKey(), "\r");
    console.keyboard.press(enter);
    EXPECT_TRUE(console.keyboard.pending(FirstUserTrap));
}

TEST(PointerAndPaste, TheFocusIsTheCursorCellAPageOrAWindowAndTheLabelLineIsSaidApart) {
    struct Case {
        int cursorRow;
        bool labels;
        std::array<int, 4> focus;  // top, bottom, left, right
    };
    const Case cases[] = {
        {10, true, {10, 10, 5, 5}},
        {1, true, {1, 1, 5, 5}},
        {24, false, {24, 24, 5, 5}},
        {0, true, {1, TextRows, 1, ScreenColumns}},  // the cursor hidden: a page on the text view
        {0, false, {1, TextRows, 1, ScreenColumns}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.cursorRow) + (c.labels ? " with labels" : ""));
        Console console;
        console.screen.showLabels(c.labels);
        if (c.cursorRow > 0) console.screen.setCursor({.row = c.cursorRow, .column = 5, .visible = true});
        else console.screen.setCursor(HiddenCursor);
        console.screen.present();
        const Display& shown = console.platform.lastFrame();
        EXPECT_EQ((std::array{shown.focusTop, shown.focusBottom, shown.focusLeft, shown.focusRight}), c.focus);
        EXPECT_EQ(shown.labelLineInUse, c.labels);
    }

    Console console;
    WindowParameters window{.top = 2, .left = 4, .bottom = 24, .right = 79, .style = 2, .shadow = ShadowBlack};
    drawWindow({console.screen, console.keyboard, console.platform}, window);
    console.screen.present();
    const Display& framed = console.platform.lastFrame();
    EXPECT_EQ((std::array{framed.focusTop, framed.focusBottom, framed.focusLeft, framed.focusRight}),
              (std::array{1, LabelRow, 1, ScreenColumns}))
        << "frame and shadow included";
    console.screen.clearScreen();
    console.screen.setCursor({.row = 3, .column = 1, .visible = true});
    console.screen.present();
    EXPECT_EQ(console.platform.lastFrame().focusTop, 3) << "a cleared screen has no window";
}

}  // namespace
}  // namespace pcs

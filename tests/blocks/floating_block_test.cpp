// Floating blocks through the rig: a lifted block put down in one undo step or
// put back with none, a pasted one stamped again and again, both at the edges,
// and the keys a floating block ignores.
#include <gtest/gtest.h>

#include "block_test.h"

namespace pcs {
namespace {

using testing::BlankRow;
using testing::rowWith;
using namespace testing::block;

// What Enter, Esc, t and u will do, on F2-F5.
const std::vector<std::string> LiftedLabels = {"", "Put", "Back", "t:Trns", "u:Undr", "", "", "", "", ""};
const std::vector<std::string> PastedLabels = {"", "Stamp", "Drop", "t:Trns", "u:Undr", "", "", "", "", ""};
const std::vector<std::string> Blank(Box.size(), "    ");

struct FloatingBlockTest : testing::ModeTest {
    void SetUp() override {
        drawBox(rig);
        markBox(rig);
    }
};

TEST_F(FloatingBlockTest, MoveLiftsTheBlockAndEnterPutsItDownInOneStep) {
    rig.keys("m");
    EXPECT_EQ(labels(), LiftedLabels);
    expectCursor(2, 2);
    EXPECT_EQ(reversedCells(rig).size(), std::size_t{16});
    rig.keys("Down Right Right Right");
    expectCursor(3, 5);
    EXPECT_EQ(rig.cells(3, 5, 4), "┌──┐");
    EXPECT_EQ(rig.cells(2, 2, 3), "   ") << "its old place shows blank";
    EXPECT_EQ(rig.designRow(2), rowWith(2, Box[0])) << "the design is not changed until it is put down";
    EXPECT_EQ(reversedCells(rig).front(), "3,5");

    rig.keys("Enter");
    expectRows(rig, 3, 5, Box);
    expectRow(2, BlankRow);
    expectCursor(3, 5);
    EXPECT_EQ(labels(), testing::MainLabelStrings);
    EXPECT_TRUE(reversedCells(rig).empty());
    rig.keys("Alt+z");
    expectRows(rig, 2, 2, Box);
    expectRow(6, BlankRow);
    rig.keys("Alt+y");
    expectRows(rig, 3, 5, Box);
}

TEST_F(FloatingBlockTest, EscPutsALiftedBlockBackAndLeavesNoStep) {
    const std::size_t steps = rig.editor.design.history.undoSteps();
    rig.keys("m Down Right Esc");
    expectRows(rig, 2, 2, Box);
    expectCursor(5, 5);
    EXPECT_EQ(labels(), testing::MainLabelStrings);
    EXPECT_EQ(rig.editor.design.history.undoSteps(), steps);
    EXPECT_TRUE(reversedCells(rig).empty());
}

TEST_F(FloatingBlockTest, ItsTopLeftCornerStaysOnTheDesignAndTheRestIsCut) {
    rig.keys("m " + times("Right", 90) + times("Down", 30));
    expectCursor(24, 80);
    EXPECT_EQ(rig.cells(24, 80, 1), "┌");
    rig.keys("Enter");
    EXPECT_EQ(rig.designRow(24), rowWith(80, "┌"));
    EXPECT_EQ(rig.designRow(23), BlankRow);
    expectRows(rig, 2, 2, Blank);
    rig.keys("Alt+z");
    expectRows(rig, 2, 2, Box);
    EXPECT_EQ(rig.designRow(24), BlankRow);
}

TEST_F(FloatingBlockTest, EveryOtherKeyIsIgnoredWhileABlockFloats) {
    rig.keys("m Right");
    rig.keys("F1 F6 F10 c k q Del Backspace Alt+z Alt+B Alt+P");
    rig.paste("x\r");
    EXPECT_EQ(labels(), LiftedLabels);
    expectCursor(2, 3);
    EXPECT_EQ(rig.cells(2, 3, 4), "┌──┐");
    rig.keys("Esc");
    expectRows(rig, 2, 2, Box);
}

TEST_F(FloatingBlockTest, APastedBlockIsStampedAtEachEnterAndEachIsAStep) {
    rig.keys("c");
    placeCursor(10, 10);
    rig.keys("Alt+P Enter " + times("Right", 5) + "Enter " + times("Down", 12) + times("Right", 70) + "Enter");
    EXPECT_EQ(labels(), PastedLabels) << "it floats on after each stamp";
    rig.keys("Esc");
    EXPECT_EQ(labels(), testing::MainLabelStrings);
    expectRows(rig, 2, 2, Box);
    expectRow(10, rowWith(10, "┌──┐ ┌──┐"));
    expectRow(13, rowWith(10, "└──┘ └──┘"));
    expectRow(22, rowWith(80, "┌"));  // the third, at the bottom right, cut
    expectRow(24, rowWith(80, "│"));
    expectCursor(22, 80);
    rig.keys("Alt+z");
    expectRow(22, BlankRow);
    rig.keys("Alt+z");
    expectRow(10, rowWith(10, "┌──┐"));
    rig.keys("Alt+z");
    expectRow(10, BlankRow);
    expectRows(rig, 2, 2, Box);
}

TEST(FloatingBlock, AltPWithAnEmptyClipboardRingsTheBell) {
    testing::EditorRig rig;
    rig.keys("Alt+P");
    EXPECT_EQ(rig.platform.bellCount(), 1);
    EXPECT_EQ(labelsOf(rig), testing::MainLabelStrings);
    rig.type("q");
    EXPECT_EQ(rig.designRow(1), rowWith(1, "q"));
}

TEST_F(FloatingBlockTest, TLeavesItsBlanksTransparentAndUStampsItOnlyOntoBlanks) {
    struct Case {
        const char* toggle;
        const char* label;  // what pressing it again will do
        const char* block;
        const char* under;
        const char* stamped;
    };
    const Case cases[] = {
        {"t", "t:Opaq", "a b", "xxx", "axb"},
        {"u", "u:Over", "abc", "y y", "yby"},
    };
    rig.keys("Esc");  // out of the marking the fixture began
    int row = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        Art block = blockOfSize(1, 3);
        for (int column = 1; column <= 3; ++column)
            block.at(1, column).character = static_cast<std::uint8_t>(c.block[column - 1]);
        rig.editor.blocks.Clipboard = block;
        rig.editor.design.setRow(row, utf8ToCp437(rowWith(5, c.under)));
        redraw(rig.editor);
        placeCursor(row, 5);
        rig.keys(std::string("Alt+P ") + c.toggle);
        EXPECT_EQ(labelsOf(rig)[c.toggle == std::string("t") ? 3 : 4], c.label);
        EXPECT_EQ(rig.cells(row, 5, 3), c.stamped) << "shown as it will be stamped";
        rig.keys("Enter Esc");
        expectRow(row, rowWith(5, c.stamped));
        ++row;
    }
}

}  // namespace
}  // namespace pcs

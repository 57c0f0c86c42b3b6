// The colour keys through the rig: the picker's keys and clicks, its window and
// names, Alt+U and Alt+I, and the places where the three keys do nothing.
#include "commands/attribute_picker.h"

#include <gtest/gtest.h>

#include <string>

#include "support/editor_rig.h"

namespace pcs {
namespace {

using testing::EditorRig;

constexpr int PickerTop = 3;     // the first row of samples
constexpr int FirstSample = 17;  // the first cell of the first sample
constexpr int NameRow = PickerTop + 17;

constexpr int KeysRow = PickerTop + 18;

std::uint8_t current(const EditorRig& rig) { return rig.editor.design.currentAttribute; }
bool pickerShown(const EditorRig& rig) {
    return rig.cells(PickerTop - 1, FirstSample - 2, 1) == "╔" &&
           rig.row(KeysRow).find("background  Enter  Esc  F1") != std::string::npos;
}

TEST(AttributePicker, KeysMoveTheChoiceAroundAndEnterOrEscEndsIt) {
    struct Case {
        const char* name;
        const char* keys;
        std::uint8_t taken;
    };
    const Case cases[] = {
        {"next foreground", "Right Enter", 0x08},
        {"previous foreground", "Left Enter", 0x06},
        {"next background", "Down Enter", 0x17},
        {"previous background wraps to the last", "Up Enter", 0xF7},
        {"foregrounds wrap", "Right Right Right Right Right Right Right Right Right Enter", 0x00},
        {"backgrounds wrap", "Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Enter",
         0x07},
        {"Esc keeps the old one", "Right Down Esc", 0x07},
        {"other keys do nothing", "x Tab F2 Ctrl+W Alt+z Right Enter", 0x08},
        {"the help page and back", "F1 Space Right Enter", 0x08},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        rig.keys("Alt+a");
        ASSERT_TRUE(pickerShown(rig));
        rig.keys(c.keys);
        EXPECT_EQ(current(rig), c.taken);
        EXPECT_FALSE(pickerShown(rig));
        EXPECT_EQ(rig.designRow(1), std::string(80, ' ')) << "no key reached the design";
        EXPECT_EQ(rig.cursor(), std::make_pair(1, 1));
    }
}

TEST(AttributePicker, EachSampleIsABlockInItsColoursAndTheChoiceIsMarkedAndNamed) {
    EditorRig rig;
    rig.editor.design.currentAttribute = 0x1E;
    rig.keys("Alt+a");
    for (int attribute = 0; attribute < 256; ++attribute) {
        const int row = PickerTop + (attribute >> 4), column = FirstSample + (attribute & 15) * 3;
        SCOPED_TRACE(attribute);
        EXPECT_EQ(rig.cells(row, column + 1, 1), "█");
        EXPECT_EQ(rig.attribute(row, column + 1), attribute);
        EXPECT_EQ(rig.cells(row, column, 3), attribute == 0x1E ? "►█◄" : " █ ");
        EXPECT_EQ(rig.attribute(row, column) & 0xF0, attribute & 0xF0) << "on its own background";
    }
    EXPECT_NE(rig.row(NameRow).find("yellow on blue  1Eh"), std::string::npos);
    EXPECT_NE(rig.row(PickerTop - 1).find("[yellow on blue  1Eh]"), std::string::npos) << "in the title too";
    rig.keys("Down Down Down Down Down Down Down Down Down");  // background 10: bit 7
    EXPECT_NE(rig.row(NameRow).find("yellow on green, blinking  AEh"), std::string::npos);
    rig.keys("Esc Alt+i Alt+a");
    EXPECT_NE(rig.row(NameRow).find("yellow on blue  1Eh"), std::string::npos) << "Esc kept 1Eh";
    rig.keys("Down Down Down Down Down Down Down Down Down");
    EXPECT_NE(rig.row(NameRow).find("yellow on light green  AEh"), std::string::npos) << "iCE colours";
}

TEST(AttributePicker, NamesOfTheAttributes) {
    struct Case {
        std::uint8_t attribute;
        bool ice;
        const char* name;
    };
    const Case cases[] = {
        {0x07, false, "light grey on black"},    {0x70, false, "black on light grey"},
        {0x4F, false, "white on red"},           {0x8C, false, "light red on black, blinking"},
        {0x8C, true, "light red on dark grey"},  {0xF9, true, "light blue on white"},
        {0x6D, false, "light magenta on brown"}, {0x3B, true, "light cyan on cyan"},
    };
    for (const Case& c : cases) EXPECT_EQ(attributeName(c.attribute, c.ice), c.name);
}

TEST(AttributePicker, AClickOnASampleTakesItAndElsewhereDoesNothing) {
    EditorRig rig;
    rig.keys("Alt+a");
    rig.press(clickAt(1, 1));                // outside the window
    rig.press(clickAt(PickerTop + 16, 30));  // inside, below the samples
    ASSERT_TRUE(pickerShown(rig));
    rig.press(clickAt(PickerTop + 4, FirstSample + 2 * 3 + 2));  // green on red
    EXPECT_FALSE(pickerShown(rig));
    EXPECT_EQ(current(rig), 0x42);
    EXPECT_EQ(rig.cursor(), std::make_pair(1, 1)) << "the click was the picker's";
}

TEST(AttributePicker, APasteIsRefusedWithOneBellAndEndsNothing) {
    EditorRig rig;
    rig.keys("Alt+a Down");
    const int bells = rig.platform.bellCount();
    rig.paste("ab\rc\r");
    EXPECT_TRUE(pickerShown(rig));
    EXPECT_EQ(rig.platform.bellCount(), bells + 1);
    EXPECT_EQ(current(rig), 0x07);
    rig.keys("Right Enter");
    EXPECT_EQ(current(rig), 0x18) << "the choice went on from where it was";
    EXPECT_EQ(rig.designRow(1), std::string(80, ' ')) << "nothing of the paste was typed after";
}

TEST(AttributePicker, AClickOnTheHelpLabelShowsItsHelp) {
    EditorRig rig;
    rig.keys("Alt+a");
    rig.press(clickAt(LabelRow, 2));  // on "1Help"
    EXPECT_NE(rig.row(4).find("<< Colours >>"), std::string::npos) << rig.row(4);
    rig.keys("Space");
    EXPECT_TRUE(pickerShown(rig));
    rig.press(clickAt(LabelRow, 10));  // on "2File": no key of the picker
    rig.keys("Right Enter");
    EXPECT_EQ(current(rig), 0x08);
}

TEST(ColourKeys, AltUTakesTheAttributeUnderTheCursorAndTheMarkShowsIt) {
    EditorRig rig;
    const std::vector<Cell> cells = {{'x', 0x5E}};
    rig.editor.design.storeCells(4, 9, cells);
    rig.editor.design.markSaved();
    rig.editor.design.CursorRow = 4;
    rig.editor.design.CursorCol = 9;
    rig.keys("Alt+u");
    EXPECT_EQ(current(rig), 0x5E);
    EXPECT_EQ(rig.cells(25, 80, 1), "■");
    EXPECT_EQ(rig.attribute(25, 80), 0x5E);
    EXPECT_FALSE(rig.editor.design.changedSinceSave) << "the current attribute is no part of the design";
    rig.keys("Right Alt+u");
    EXPECT_EQ(current(rig), 0x07);
    EXPECT_EQ(rig.cells(25, 80, 1), " ");
}

TEST(ColourKeys, AltITurnsIceColoursOnAndOffAsAStep) {
    EditorRig rig;
    rig.keys("Alt+i");
    EXPECT_TRUE(rig.editor.design.iceColours());
    EXPECT_TRUE(rig.editor.screen.display().iceColours);
    EXPECT_TRUE(rig.editor.design.changedSinceSave);
    rig.keys("Alt+i");
    EXPECT_FALSE(rig.editor.design.iceColours());
    rig.keys("Alt+z");
    EXPECT_TRUE(rig.editor.design.iceColours());
    rig.keys("Alt+z");
    EXPECT_FALSE(rig.editor.design.iceColours());
    EXPECT_FALSE(rig.editor.design.changedSinceSave);
}

TEST(ColourKeys, InGraphicsModeTheyActAsInTheMainMode) {
    EditorRig rig;
    rig.keys("F8 Alt+a Down Enter Alt+i");
    EXPECT_EQ(current(rig), 0x17);
    EXPECT_TRUE(rig.editor.design.iceColours());
    rig.keys("F1");  // graphics mode's first character, in the colour picked
    EXPECT_EQ(rig.editor.design.cell(1, 1).attribute, 0x17);
}

// Elsewhere the keys do nothing, and are not kept for the mode that follows.
TEST(ColourKeys, OutsideTheMainAndGraphicsModesTheyDoNothing) {
    struct Case {
        const char* name;
        const char* keys;
    };
    const Case cases[] = {
        {"a file name question", "F2 F2 Alt+a Alt+i Alt+u Enter F10"},
        {"the file menu", "F2 Alt+a Alt+i Alt+u F10"},
        {"a help page", "F1 Alt+a Alt+i Space"},
        {"line draw", "F6 Alt+a Alt+i Alt+u F6"},
        {"the F5 wait", "F5 Alt+a"},
        {"the special box menu", "F3 Alt+a Alt+i Alt+u 2"},
        {"the pause after a file message", "F2 F3 n o n e Enter Alt+a Alt+i Alt+u F10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        const std::vector<Cell> cells = {{'q', 0x3C}};
        rig.editor.design.storeCells(1, 1, cells);  // what Alt+U would take
        rig.keys(c.keys);
        EXPECT_FALSE(pickerShown(rig));
        EXPECT_EQ(current(rig), 0x07);
        EXPECT_FALSE(rig.editor.design.iceColours());
        rig.type("z");
        EXPECT_EQ(current(rig), 0x07) << "nothing was kept for the main mode";
        EXPECT_FALSE(pickerShown(rig));
    }
}

}  // namespace
}  // namespace pcs

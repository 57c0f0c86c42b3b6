// Alt+arrows step the current colour in the main, graphics and paint modes:
// the foreground through 0-15, the background through 0-7 (0-15 with iCE),
// wrapping, blink never set, the cursor left where it was.
#include <gtest/gtest.h>

#include <string>

#include "graphics/mode_test.h"

namespace pcs {
namespace {

struct ColourSteppingTest : testing::ModeTest {};

TEST_F(ColourSteppingTest, AltArrowsStepTheColourInEachMode) {
    struct Case {
        const char* mode;  // the keys that enter it
        const char* leave;
    };
    for (const Case& c : {Case{"", ""}, Case{"F8", "Esc"}, Case{"Alt+D", "Esc"}}) {
        SCOPED_TRACE(std::string("mode entered with '") + c.mode + "'");
        rig.editor.design.currentAttribute = 0x0E;
        placeCursor(5, 5);
        rig.keys(c.mode);
        rig.keys("Alt+Up Alt+Up");  // 14 to 15, then round to 0
        EXPECT_EQ(rig.editor.design.currentAttribute, 0x00);
        rig.keys("Alt+Down Alt+Left");  // back to 15; the background 0 round to 7
        EXPECT_EQ(rig.editor.design.currentAttribute, 0x7F);
        rig.keys("Alt+Right");  // 7 round to 0, never blink
        EXPECT_EQ(rig.editor.design.currentAttribute, 0x0F);
        expectCursor(5, 5);
        EXPECT_EQ(rig.designRow(5), testing::rowWith(1, "")) << "nothing typed or drawn";
        rig.keys(c.leave);
    }
}

TEST_F(ColourSteppingTest, WithIceColoursTheBackgroundTakesAllSixteen) {
    rig.editor.design.setIceColours(true);
    rig.editor.design.currentAttribute = 0x70;
    rig.keys("Alt+Right");
    EXPECT_EQ(rig.editor.design.currentAttribute, 0x80);
    rig.keys("Alt+Left Alt+Left Alt+Left Alt+Left Alt+Left Alt+Left Alt+Left Alt+Left Alt+Left");
    EXPECT_EQ(rig.editor.design.currentAttribute, 0xF0);
}

}  // namespace
}  // namespace pcs

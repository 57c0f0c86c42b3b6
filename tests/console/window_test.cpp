#include "console/window.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "platform/cp437.h"

namespace pcs {
namespace {

// Keeps every presented frame, so that each growth step can be looked at, and
// jumps its clock to a deadline instead of sleeping.
class RecordingPlatform final : public Platform {
public:
    void present(const Display& display, FrameKind) override { frames.push_back(display); }
    bool keyWaiting() override { return !keys.empty(); }
    std::optional<KeyPress> nextKey(std::optional<double> deadline) override {
        if (!keys.empty()) {
            KeyPress key = keys.front();
            keys.pop_front();
            return key;
        }
        if (deadline && *deadline > clock) clock = *deadline;
        return std::nullopt;
    }
    void bell() override {}
    void copyToClipboard(std::string_view /*utf8*/) override {}
    void setTitle(std::string_view /*utf8*/) override {}
    WindowSize windowSize() override { return {}; }
    void wantPointerHalves(bool /*wanted*/) override {}
    double now() override { return clock; }

    std::vector<Display> frames;
    std::deque<KeyPress> keys;
    double clock = 0.0;
};

constexpr std::uint8_t Yellow = 14, Blue = 1;
constexpr std::uint8_t HelpAttribute = 0x1E;

struct WindowTest : ::testing::Test {
    RecordingPlatform platform;
    Screen screen{platform};
    Keyboard keyboard{platform, screen};

    void draw(WindowParameters& window) { drawWindow({screen, keyboard, platform}, window); }

    std::string glyphs(int row, int column, int count, const Display& display) const {
        std::string bytes;
        for (int c = column; c < column + count; ++c) bytes += static_cast<char>(display.at(row, c).character);
        return cp437ToUtf8(bytes);
    }
    std::string glyphs(int row, int column, int count) const { return glyphs(row, column, count, screen.display()); }

    void fillDisplay(char c) {
        for (int r = 1; r <= ScreenRows; ++r) screen.fastPrint(std::string(80, c), r, 1, TextAttribute);
    }
};

WindowParameters titleWindow() {
    return {.top = 2, .left = 4, .bottom = 20, .right = 79, .style = 2, .explode = Explode};
}

TEST_F(WindowTest, GrownWindowFillsItsInteriorAndFramesIt) {
    fillDisplay('x');
    WindowParameters window = titleWindow();
    draw(window);
    const Display& d = screen.display();
    EXPECT_EQ(glyphs(1, 3, 1), "╔");
    EXPECT_EQ(glyphs(1, 4, 3), "═══");
    EXPECT_EQ(glyphs(1, 80, 1), "╗");
    EXPECT_EQ(glyphs(21, 3, 1), "╚");
    EXPECT_EQ(glyphs(21, 80, 1), "╝");
    EXPECT_EQ(glyphs(11, 3, 1), "║");
    EXPECT_EQ(glyphs(11, 80, 1), "║");
    for (int r = 2; r <= 20; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(glyphs(r, 4, 76), std::string(76, ' '));
        for (int c = 3; c <= 80; ++c) ASSERT_EQ(d.at(r, c).attribute, HelpAttribute);
    }
    EXPECT_EQ(glyphs(11, 1, 2), "xx");  // outside the frame nothing changes
    EXPECT_EQ(glyphs(22, 1, 80), std::string(80, 'x'));
    EXPECT_FALSE(d.cursorVisible);
    EXPECT_EQ(platform.frames.size(), 13u);  // the columns need 13 steps, the rows 9
}

TEST_F(WindowTest, GrowthStartsFromTheCentreAndWidensThreeColumnsASide) {
    WindowParameters window = titleWindow();
    draw(window);
    ASSERT_FALSE(platform.frames.empty());
    const Display& first = platform.frames.front();
    // The 76 columns start as the empty extent 42..41 and become 39..44; rows 10..12.
    EXPECT_EQ(glyphs(9, 38, 8, first), "╔══════╗");
    EXPECT_EQ(glyphs(10, 38, 8, first), "║      ║");
    EXPECT_EQ(glyphs(13, 38, 8, first), "╚══════╝");
    EXPECT_EQ(glyphs(9, 37, 1, first), " ");
    EXPECT_EQ(glyphs(8, 38, 1, first), " ");
    EXPECT_EQ(glyphs(8, 35, 1, platform.frames[1]), "╔");  // the second step: rows 9..13, columns 36..47
    EXPECT_EQ(glyphs(14, 48, 1, platform.frames[1]), "╝");
}

TEST_F(WindowTest, OneColumnWideGrowsOnlyInHeight) {
    WindowParameters window{.top = 5, .left = 10, .bottom = 9, .right = 10, .style = 1, .explode = Explode};
    draw(window);
    ASSERT_EQ(platform.frames.size(), 2u);  // five rows: centre row 7, then 6..8, then 5..9
    EXPECT_EQ(glyphs(5, 9, 3, platform.frames[0]), "┌─┐");
    EXPECT_EQ(glyphs(9, 9, 3, platform.frames[0]), "└─┘");
    EXPECT_EQ(glyphs(4, 9, 3, platform.frames[1]), "┌─┐");
    EXPECT_EQ(glyphs(10, 9, 3, platform.frames[1]), "└─┘");
}

TEST_F(WindowTest, NarrowEvenWindowReachesItsFullWidthAtTheFirstStep) {
    WindowParameters window{.top = 5, .left = 10, .bottom = 5, .right = 13, .style = 1, .explode = Explode};
    draw(window);
    ASSERT_EQ(platform.frames.size(), 1u);
    EXPECT_EQ(glyphs(4, 9, 6, platform.frames[0]), "┌────┐");
}

TEST_F(WindowTest, EachStyleHasItsCornersAndEdges) {
    struct Case {
        int style;
        const char* top;
        const char* middle;
        const char* bottom;
    };
    const Case cases[] = {
        {0, "    ", "    ", "    "},  {1, "┌──┐", "│  │", "└──┘"}, {2, "╔══╗", "║  ║", "╚══╝"},
        {3, "╓──╖", "║  ║", "╙──╜"},  {4, "╒══╕", "│  │", "╘══╛"}, {7, "    ", "    ", "    "},
        {-1, "    ", "    ", "    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        fillDisplay('x');
        WindowParameters window{.top = 5, .left = 10, .bottom = 5, .right = 11, .style = c.style};
        draw(window);
        EXPECT_EQ(glyphs(4, 9, 4), c.top);
        EXPECT_EQ(glyphs(5, 9, 4), c.middle);
        EXPECT_EQ(glyphs(6, 9, 4), c.bottom);
        EXPECT_EQ(screen.display().at(4, 9).attribute, HelpAttribute);
        EXPECT_EQ(window.style, c.style >= 0 && c.style <= 4 ? c.style : 0);
    }
}

TEST_F(WindowTest, TitleInBracketsOnlyWhereItFits) {
    struct Case {
        int width;
        int titleColour;
        const char* topLine;
    };
    const Case cases[] = {
        {8, TitleFrameColour, "┌[Title]─┐"},
        {8, 12, "┌[Title]─┐"},
        {7, TitleFrameColour, "┌───────┐"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        fillDisplay('x');
        WindowParameters window{.top = 5,
                                .left = 10,
                                .bottom = 6,
                                .right = 9 + c.width,
                                .style = 1,
                                .titleColour = c.titleColour,
                                .title = "Title"};
        draw(window);
        EXPECT_EQ(glyphs(4, 9, c.width + 2), c.topLine);
        if (c.width == 8) {
            const std::uint8_t textAttribute = c.titleColour == TitleFrameColour ? HelpAttribute : 0x1C;
            EXPECT_EQ(screen.display().at(4, 10).attribute, HelpAttribute);  // the bracket
            EXPECT_EQ(screen.display().at(4, 11).attribute, textAttribute);
            EXPECT_EQ(screen.display().at(4, 15).attribute, textAttribute);
            EXPECT_EQ(screen.display().at(4, 16).attribute, HelpAttribute);
        }
    }
}

TEST_F(WindowTest, TitleShadowAndExplodeAreResetAfterEveryCall) {
    for (int explode : {Explode, 0}) {
        SCOPED_TRACE(explode);
        screen.setCursor({.visible = true});
        WindowParameters window{.top = 5,
                                .left = 10,
                                .bottom = 6,
                                .right = 30,
                                .style = 1,
                                .explode = explode,
                                .shadow = ShadowGrey,
                                .title = "T"};
        draw(window);
        EXPECT_TRUE(window.title.empty());
        EXPECT_EQ(window.shadow, 0);
        EXPECT_EQ(window.explode, 0);
        EXPECT_FALSE(screen.display().cursorVisible);
    }
}

TEST_F(WindowTest, ShadowsToTheLowerLeft) {
    struct Case {
        int shadow;
        std::uint8_t attribute;
        const char* strip;  // what stands in the shadow's cells afterwards
    };
    const Case cases[] = {{ShadowBlack, 0x00, "xx"}, {ShadowGrey, 0x08, "xx"}, {0x4F, 0x4F, "░░"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shadow);
        fillDisplay('x');
        // Interior rows 5-6, columns 10-13: the frame is rows 4-7, columns 9-14.
        WindowParameters window{.top = 5, .left = 10, .bottom = 6, .right = 13, .style = 1, .shadow = c.shadow};
        draw(window);
        const Display& d = screen.display();
        for (int r = 5; r <= 7; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(glyphs(r, 7, 2), c.strip);
            EXPECT_EQ(d.at(r, 7).attribute, c.attribute);
            EXPECT_EQ(d.at(r, 8).attribute, c.attribute);
        }
        EXPECT_EQ(d.at(4, 7).attribute, TextAttribute);  // the strip starts a row below the frame's top
        // Under the frame (columns 9-14), shifted two columns left: 7-12.
        for (int col = 7; col <= 12; ++col) EXPECT_EQ(d.at(8, col).attribute, c.attribute) << col;
        EXPECT_EQ(d.at(8, 13).attribute, TextAttribute);
        EXPECT_EQ(glyphs(8, 7, 6), c.shadow > 0 ? "░░░░░░" : "xxxxxx");
    }
}

TEST_F(WindowTest, CellsOffTheDisplayAreNotWrittenAndEdgesDoNotWrap) {
    fillDisplay('x');
    // The frame would stand on row 0 and in columns 0 and 81.
    WindowParameters window{.top = 1, .left = 1, .bottom = 3, .right = 80, .style = 1, .explode = Explode};
    draw(window);
    EXPECT_EQ(glyphs(1, 1, 80), std::string(80, ' '));
    EXPECT_EQ(glyphs(3, 1, 80), std::string(80, ' '));
    std::string edge;
    for (int i = 0; i < 80; ++i) edge += "─";
    EXPECT_EQ(glyphs(4, 1, 80), edge);
    EXPECT_EQ(glyphs(5, 1, 80), std::string(80, 'x'));  // no corner carried onto the next row
    EXPECT_EQ(glyphs(25, 1, 80), std::string(80, 'x'));
}

TEST_F(WindowTest, KeysTypedDuringTheGrowthAreKeptAndDoNotCutItShort) {
    platform.keys = {{.scanCode = 0x1E, .ascii = 'a'}, {.scanCode = 0x30, .ascii = 'b'}};
    WindowParameters window = titleWindow();
    draw(window);
    EXPECT_EQ(platform.frames.size(), 13u);
    EXPECT_EQ(keyboard.pollKey().code, 'a');
    EXPECT_EQ(keyboard.pollKey().code, 'b');
}

TEST_F(WindowTest, TheFirstKindOfWindowGrowsSlower) {
    WindowParameters fast = titleWindow();
    draw(fast);
    const double fastSeconds = platform.clock;
    WindowParameters slow = titleWindow();
    slow.FastWrite = 0;
    draw(slow);
    const double slowSeconds = platform.clock - fastSeconds;
    EXPECT_GT(fastSeconds, 0.05);  // a growth a user can see
    EXPECT_GT(slowSeconds, 2 * fastSeconds);
    EXPECT_LT(slowSeconds, 1.0);
}

TEST_F(WindowTest, WithoutGrowthTheWindowIsDrawnOnceAndNothingIsPresented) {
    WindowParameters window = titleWindow();
    window.explode = 0;
    draw(window);
    EXPECT_TRUE(platform.frames.empty());
    EXPECT_EQ(glyphs(1, 3, 1), "╔");
    EXPECT_EQ(screen.display().at(20, 79).attribute, colorAttribute(Yellow, Blue));
}

}  // namespace
}  // namespace pcs

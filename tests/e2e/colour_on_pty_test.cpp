// Colour on a real terminal, read back through the emulator: the picker and
// Alt+I through the keys a terminal sends (Alt as an ESC prefix), the design's
// cells in their colours, the mark on row 25, and a coloured design saved as
// XBin and shown again in its colours when the editor is started on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/file_fixtures.h"
#include "support/pty_session.h"
#include "support/screen_checks.h"
#include "support/text.h"

namespace pcs {
namespace {

using namespace testing;

constexpr int LightCyan = 14, Red = 1;  // ANSI palette indexes
constexpr std::string_view AltA =
                               "\x1b"
                               "a",
                           AltI =
                               "\x1b"
                               "i";

ScreenCheck blinks(int row, int col, bool on) {
    return [=](const PtySession& session) {
        if (session.cell(row, col).blink == on) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "cell (" << row << ", " << col << ") blink is " << !on;
    };
}

TEST(ColourOnPty, PickedColoursAreTypedShownAndMarkedAndIceTurnsBlinkIntoBrightBackgrounds) {
    TemporaryDirectory workshop;
    {
        PtySession session(PtyOptions{.directory = workshop.path.string()});
        ASSERT_TRUE(session.passTitlePages()) << session.screenText();
        // Light cyan (11) on blue (1): four foregrounds on, one background down.
        session.send(std::string(AltA) + repeated(key::Right, 4) + std::string(key::Down));
        ASSERT_TRUE(shows(session, {rowHas(20, "light cyan on blue  1Bh")}));
        session.send(key::Enter);
        session.send("ab");
        ASSERT_TRUE(shows(session, {rowStartsWith(1, "ab "), coloursAre(1, 1, 1, 2, LightCyan, Blue),
                                    coloursAre(1, 3, 1, 80, LightGrey, Black), rowHas(25, "■"),
                                    coloursAre(25, 80, 25, 80, LightCyan, Blue)}));
        // Red (4) with bit 7 and light grey (background 15): blinking red on light grey until iCE.
        session.send(std::string(AltA) + repeated(key::Left, 7) + repeated(key::Up, 2));
        ASSERT_TRUE(shows(session, {rowHas(20, "red on light grey, blinking  F4h")}));
        session.send(key::Enter);
        session.send("c");
        ASSERT_TRUE(shows(session, {coloursAre(1, 3, 1, 3, Red, LightGrey), blinks(1, 3, true)}));
        session.send(AltI);
        EXPECT_TRUE(shows(
            session, {coloursAre(1, 3, 1, 3, Red, 15), blinks(1, 3, false), coloursAre(1, 1, 1, 2, LightCyan, Blue)}));
        session.send(std::string(key::F2) + std::string(key::F2) + "pict.xb" + std::string(key::Enter));
        ASSERT_TRUE(shows(
            session, {holds("pict.xb written", [&] { return std::filesystem::exists(workshop.path / "pict.xb"); })}));
    }
    PtySession again(PtyOptions{.arguments = {"pict.xb"}, .directory = workshop.path.string()});
    ASSERT_TRUE(again.passTitlePages()) << again.screenText();
    EXPECT_TRUE(shows(again, {rowStartsWith(1, "abc "), coloursAre(1, 1, 1, 2, LightCyan, Blue),
                              coloursAre(1, 3, 1, 3, Red, 15), blinks(1, 3, false)}));
}

// On a terminal smaller than the picker the arrows move the choice, never the
// view, and the view follows the choice, with its name below where that fits.
TEST(ColourOnPty, OnASmallTerminalTheArrowsMoveTheChoiceAndItStaysInSight) {
    struct Case {
        int rows, columns;
    };
    const Case cases[] = {{12, 40}, {20, 60}, {22, 80}};
    constexpr int LightBlue = 12, Cyan = 6;  // ANSI palette indexes
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
        PtySession session;
        ASSERT_TRUE(session.passTitlePages()) << session.screenText();
        session.resize(c.rows, c.columns);
        ASSERT_TRUE(shows(session, {rowStartsWith(c.rows, "1Hel")}));
        session.send(AltA);  // the arrows typed after the picker is seen, as a user does
        ASSERT_TRUE(shows(session, {holds("the picker's choice",
                                          [&] { return session.screenText().find("►█◄") != std::string::npos; })}));
        session.send(repeated(key::Down, 3) + repeated(key::Right, 2));
        const std::string name = "light blue on cyan  39h";
        ASSERT_TRUE(shows(session, {holds("the choice and its name in sight", [&] {
                              const std::string shown = session.screenText();
                              return shown.find("►█◄") != std::string::npos && shown.find(name) != std::string::npos;
                          })}));
        session.send(std::string(key::Enter) + "X");
        EXPECT_TRUE(shows(session, {rowStartsWith(1, "X "), coloursAre(1, 1, 1, 1, LightBlue, Cyan)}));
    }
}

// Where a terminal keeps Alt to itself, Esc and then the letter within the key
// timeout does the same.
TEST(ColourOnPty, EscThenTheLetterIsTheAltKey) {
    PtySession session;
    ASSERT_TRUE(session.passTitlePages()) << session.screenText();
    session.send("\x1b");
    session.send("a");
    EXPECT_TRUE(shows(session, {rowHas(20, "light grey on black  07h")}));
}

}  // namespace
}  // namespace pcs

// The pixel pointer on a pty, with a fake terminal that answers the start's
// queries: in time, late, or not at all. Paint mode turns pixel reports on only
// where the terminal said it knows them within 200 ms and gave its cell's size;
// then a press paints the half under the pointer, otherwise the whole cell.
#include <gtest/gtest.h>

#include <csignal>

#include <cstddef>
#include <string>
#include <string_view>

#include "support/pty_session.h"
#include "support/terminal_keys.h"

namespace pcs {
namespace {

using namespace testing;

const std::string KnownMode = "\x1b[?1016;2$y", CellSize = "\x1b[6;16;8t", Attributes = "\x1b[?62;22c";
// Cell (5, 10) of 8x16 pixels, the pointer in its top half: pressed and released.
constexpr std::string_view TopHalfClick = "\x1b[<0;75;67M\x1b[<0;75;67m";

// The start's queries answered after the delay, the title pages passed, paint
// mode entered with the half-block brush.
void startPainting(PtySession& session, const std::string& answers, double delay) {
    ASSERT_TRUE(session.waitFor([&] { return session.output().find("\x1b[?1016$p") != std::string::npos; }));
    if (delay > 0) session.waitFor([] { return false; }, delay);
    session.send(answers + Attributes);
    ASSERT_TRUE(session.passTitlePages());
    session.send(
        "\x1b"
        "d");  // Alt+D
    session.send(key::F2);
    ASSERT_TRUE(session.waitFor([&] { return session.rowContains(25, "Half"); }));
}

// The pen off the cell, which shows its half inverted, then the cell's glyph.
bool paints(PtySession& session, std::string_view click, const std::string& glyph) {
    session.send(click);
    session.send(key::Right);
    return session.waitFor([&] { return session.cell(5, 10).glyph == glyph; });
}

TEST(PixelPointerOnPty, PaintModeAsksForPixelReportsOnlyWhereTheTerminalSaidInTime) {
    struct Case {
        std::string_view name;
        std::string answers;  // before the device attributes
        double delay;         // before the answers are sent
        bool pixels;
    };
    const Case cases[] = {
        {"answered", KnownMode + CellSize, 0.0, true},
        {"late", KnownMode + CellSize, 0.3, false},
        {"never", "", 0.0, false},
        {"not known", "\x1b[?1016;0$y" + CellSize, 0.0, false},
        {"no cell size", KnownMode, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PtySession session;
        startPainting(session, c.answers, c.delay);
        EXPECT_EQ(session.output().find("\x1b[?1016h") != std::string::npos, c.pixels);
        // As pixels the terminal reports the top half, as the cell the whole of it.
        EXPECT_TRUE(c.pixels ? paints(session, TopHalfClick, "\u2580")
                             : paints(session, "\x1b[<0;10;5M\x1b[<0;10;5m", "\u2588"))
            << session.screenText();
        session.send(key::F10);
        ASSERT_TRUE(session.waitFor([&] { return !session.rowContains(25, "Half"); }));
        EXPECT_EQ(session.output().find("\x1b[?1016l\x1b[?1006h") != std::string::npos, c.pixels)
            << "back to cell reports on leaving paint mode";
    }
}

// Leaving the terminal for a stop turns pixel reports off with the other modes;
// coming back turns them on again, so the reports read as pixels are pixels.
TEST(PixelPointerOnPty, AStopAndItsReturnKeepPixelReportsOnInPaintMode) {
    PtySession session;
    startPainting(session, KnownMode + CellSize, 0.0);
    const std::size_t before = session.output().size();
    session.signal(SIGTSTP);
    ASSERT_TRUE(session.waitFor([&] {
        const std::size_t left = session.output().find("\x1b[?1016l", before);
        return left != std::string::npos && session.output().find("\x1b[?1016h", left) != std::string::npos;
    }));
    EXPECT_TRUE(paints(session, TopHalfClick, "\u2580")) << session.screenText();
}

}  // namespace
}  // namespace pcs

// The pixel pointer on a pty, with a fake terminal that answers the start's
// queries: in time, late, or not at all. Paint mode turns pixel reports on only
// where the terminal said it knows them within 200 ms and gave its cell's size;
// then a press paints the half under the pointer, otherwise the whole cell.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/pty_session.h"
#include "support/terminal_keys.h"

namespace pcs {
namespace {

using namespace testing;

TEST(PixelPointerOnPty, PaintModeAsksForPixelReportsOnlyWhereTheTerminalSaidInTime) {
    struct Case {
        std::string_view name;
        std::string answers;  // before the device attributes
        double delay;         // before the answers are sent
        bool pixels;
    };
    const std::string known = "\x1b[?1016;2$y", cellSize = "\x1b[6;16;8t", attributes = "\x1b[?62;22c";
    const Case cases[] = {
        {"answered", known + cellSize, 0.0, true},
        {"late", known + cellSize, 0.3, false},
        {"never", "", 0.0, false},
        {"not known", "\x1b[?1016;0$y" + cellSize, 0.0, false},
        {"no cell size", known, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PtySession session;
        ASSERT_TRUE(session.waitFor([&] { return session.output().find("\x1b[?1016$p") != std::string::npos; }));
        if (c.delay > 0) session.waitFor([] { return false; }, c.delay);
        session.send(c.answers + attributes);
        ASSERT_TRUE(session.passTitlePages());
        session.send(
            "\x1b"
            "d");               // Alt+D
        session.send(key::F2);  // the half-block brush
        ASSERT_TRUE(session.waitFor([&] { return session.rowContains(25, "Half"); }));
        const bool asked = session.output().find("\x1b[?1016h") != std::string::npos;
        EXPECT_EQ(asked, c.pixels);
        // Cell (5, 10) of 8x16 pixels: the pointer in its top half, as pixels or as the cell.
        session.send(c.pixels ? "\x1b[<0;75;67M\x1b[<0;75;67m" : "\x1b[<0;10;5M\x1b[<0;10;5m");
        session.send(key::Right);  // the pen off the cell, which shows its half inverted
        const std::string painted = c.pixels ? "\u2580" : "\u2588";
        EXPECT_TRUE(session.waitFor([&] { return session.cell(5, 10).glyph == painted; })) << session.screenText();
        session.send(key::F10);
        ASSERT_TRUE(session.waitFor([&] { return !session.rowContains(25, "Half"); }));
        EXPECT_EQ(session.output().find("\x1b[?1016l\x1b[?1006h") != std::string::npos, c.pixels)
            << "back to cell reports on leaving paint mode";
    }
}

}  // namespace
}  // namespace pcs

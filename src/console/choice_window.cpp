/*
 * Draws a framed window of choices, keeps the current choice visible together with its name, and
 * fetches the next click or key. The name stands both in the frame's title and in a row near the
 * bottom, and the half of the window that holds the choice decides which of the two is kept in
 * sight. Positions come from ChoiceWindow, so drawing and scrolling agree.
 */
#include "console/choice_window.h"

#include <algorithm>
#include <string>

#include "console/page.h"
#include "platform/platform.h"

namespace pcs {

void drawChoiceWindow(WindowConsole console, const ChoiceWindow& window, std::string_view name) {
    // The edges are those of the interior, both ends counted: top 5 with 10 rows gives bottom 14.
    WindowParameters frame{.top = window.top(),
                           .left = window.left(),
                           .bottom = window.top() + window.rows - 1,
                           .right = window.left() + window.columns - 1,
                           .style = 2,
                           .foreground = PageForeground,
                           .background = PageBackground,
                           .title = std::string(name)};  // also where the name row is out of sight
    // The frame comes first, because the two rows of text are printed inside the area it fills.
    drawWindow(console, frame);
    const std::uint8_t text = colorAttribute(PageForeground, PageBackground);
    console.screen.fastPrint(name, window.nameRow(), window.nameColumn(name), text);
    console.screen.fastPrint(window.keys, window.keysRow(), window.nameColumn(window.keys), text);
}

void keepNamedChoiceInSight(Screen& screen, const ChoiceWindow& window, std::string_view name, ChoiceCells choice) {
    const int nameWidth = static_cast<int>(name.size());
    const int firstNamed = choice.upperHalf ? window.left() : window.nameColumn(name);  // the title starts at the edge
    // The title is reckoned two columns wider than the name: from left 20, a name of 10 characters
    // takes columns 20 to 31.
    const int lastNamed = choice.upperHalf ? window.left() + nameWidth + 1 : firstNamed + nameWidth - 1;
    int left = choice.left, right = choice.right;
    // The difference is one less than the number of columns, so a span of exactly
    // FewestViewColumns still passes. A wider one leaves the choice's own columns alone, and the
    // name may be cut.
    if (std::max(right, lastNamed) - std::min(left, firstNamed) < FewestViewColumns) {
        left = std::min(left, firstNamed);
        right = std::max(right, lastNamed);
    }
    const int titleRow = window.top() - 1;  // the window's top edge
    // The rows go in from top to bottom: title to choice in the upper half, choice to name row in
    // the lower.
    screen.keepChoiceInSight(choice.upperHalf ? titleRow : choice.row, choice.upperHalf ? choice.row : window.nameRow(),
                             left, right);
}

ChoiceInput readChoiceInput(Keyboard& keyboard) {
    if (std::optional<ClickedCell> click = keyboard.takeClick()) return {.click = click, .key = {}};
    PolledKey key = keyboard.pollKey();
    // The key is not polled again after the wait, so this call returns neither click nor key, and
    // the caller must call again to get what arrived.
    if (key.kind == KeyKind::None) keyboard.waitForInput(Reading::BufferOnly);
    return {.click = std::nullopt, .key = key};
}

}  // namespace pcs

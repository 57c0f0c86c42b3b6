// What the windows that read their own keys and clicks share (the attribute
// picker, the glyph grid): the frame with the choice's name in its title and
// in a row under the choices, a row of keys, the next input (waited for
// without busy waiting), and the choice kept in sight on a small terminal.
#pragma once

#include <optional>
#include <string_view>

#include "console/keyboard.h"
#include "console/screen.h"
#include "console/window.h"

namespace pcs {

// A window centred in the text view; its last two rows name the choice and the keys.
struct ChoiceWindow {
    int rows, columns;  // the interior
    std::string_view keys;
    constexpr int top() const { return (TextRows - rows) / 2 + 1; }
    constexpr int left() const { return (ScreenColumns - columns) / 2 + 1; }
    constexpr int nameRow() const { return top() + rows - 2; }
    constexpr int keysRow() const { return top() + rows - 1; }
    constexpr int nameColumn(std::string_view name) const {
        return left() + (columns - static_cast<int>(name.size())) / 2;
    }
};

// The choice's cells in the window, and whether they are in its upper half,
// nearer the title than the name row.
struct ChoiceCells {
    int row, left, right;
    bool upperHalf;
};

// The framed window in the page colours, blank inside but for the name and keys rows.
void drawChoiceWindow(WindowConsole console, const ChoiceWindow& window, std::string_view name);

// The choice with the title above the upper half, the name row below the lower;
// the name's columns too where they fit beside the choice in the narrowest view.
void keepNamedChoiceInSight(Screen& screen, const ChoiceWindow& window, std::string_view name, ChoiceCells choice);

// A click on the text view, or else a key; neither when the wait ended without one.
struct ChoiceInput {
    std::optional<ClickedCell> click;
    PolledKey key;
};

// A click kept for the window, or the next key of the buffer; waits for input when there is neither.
ChoiceInput readChoiceInput(Keyboard& keyboard);

}  // namespace pcs

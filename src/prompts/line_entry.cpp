#include "prompts/line_entry.h"

#include "model/editor.h"
#include "platform/control_chars.h"

namespace pcs {
namespace {

constexpr std::uint8_t FirstShown = 32;

void eraseLast(Screen& screen, std::string& line, int startColumn) {
    line.pop_back();
    int column = startColumn + static_cast<int>(line.size());
    screen.setCursor({.column = column});
    screen.printText(" ");
    screen.setCursor({.column = column});
}

}  // namespace

std::string readTypedLine(Editor& editor) {
    Screen& screen = editor.screen;
    const Display& display = screen.display();
    const CursorPlacement entryCursor{.row = screen.cursorRow(), .visible = display.cursorVisible,
                                      .start = display.cursorStart, .stop = display.cursorStop};
    const int startColumn = screen.cursorColumn();
    const std::size_t longest = startColumn < ScreenColumns ? static_cast<std::size_t>(ScreenColumns - startColumn) : 0;
    std::string line;
    Keyboard::TrapsSuspended noCommandOverThePrompt(editor.keyboard);
    for (;;) {
        PolledKey key = editor.keyboard.pollKey();
        if (key.kind == KeyKind::None) {
            CursorPlacement echo = entryCursor;
            echo.column = startColumn + static_cast<int>(line.size());
            screen.setCursor(echo);
            editor.keyboard.waitForInput(Reading::BufferOnly);
            continue;
        }
        if (key.kind == KeyKind::Extended) continue;
        switch (key.code) {
        case ControlChar::Enter: screen.printLine(""); return line;
        case ControlChar::Backspace:
            if (!line.empty()) eraseLast(screen, line, startColumn);
            break;
        case ControlChar::Esc:
            while (!line.empty()) eraseLast(screen, line, startColumn);
            break;
        default:
            if (key.code < FirstShown || line.size() >= longest) break;
            line += static_cast<char>(key.code);
            screen.printText(line.substr(line.size() - 1));
        }
    }
}

}  // namespace pcs

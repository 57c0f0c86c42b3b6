#include "prompts/line_entry.h"

#include <algorithm>
#include <utility>

#include "console/key_names.h"
#include "model/editor.h"
#include "platform/control_chars.h"
#include "platform/pc_keys.h"
#include "prompts/answer_field.h"

namespace pcs {
namespace {

constexpr std::uint8_t FirstShown = 32;

// The line and the cells of the field that show it.
class Entry {
public:
    Entry(Screen& screen, const LineField& field)
        : screen_(screen),
          startColumn_(screen.cursorColumn()),
          width_(std::max(0, field.lastColumn - startColumn_)),
          line_(field.preset),
          presetShown_(!line_.empty()) {
        show();
    }
    const std::string& line() const { return line_; }
    bool presetShown() const { return presetShown_; }
    int cursorColumn() const { return startColumn_ + viewOfAnswer(line_, width_).cursorOffset; }
    int width() const { return width_; }

    void add(std::uint8_t character) {
        if (presetShown_) line_.clear();
        presetShown_ = false;
        line_ += static_cast<char>(character);
        show();
    }
    void eraseLast() {
        presetShown_ = false;
        if (line_.empty()) return;
        line_.pop_back();
        show();
    }
    void clear() {
        presetShown_ = false;
        line_.clear();
        show();
    }

private:
    // Writes the cells that changed meaning, blanks those the line no longer uses.
    void show() {
        FieldView view = viewOfAnswer(line_, width_);
        std::string cells = view.shown;
        if (cells.size() < shownCells_) cells.resize(shownCells_, ' ');
        shownCells_ = view.shown.size();
        if (!cells.empty()) {
            screen_.setCursor({.column = startColumn_});
            screen_.printText(cells);
        }
        screen_.setCursor({.column = startColumn_ + view.cursorOffset});
    }

    Screen& screen_;
    int startColumn_;
    int width_;
    std::string line_;
    bool presetShown_;
    std::size_t shownCells_ = 0;
};

}  // namespace

std::string readTypedLine(Editor& editor, const LineField& field) {
    Screen& screen = editor.screen;
    const Display& display = screen.display();
    const CursorPlacement entryCursor{.row = screen.cursorRow(),
                                      .visible = display.cursorVisible,
                                      .start = display.cursorStart,
                                      .stop = display.cursorStop};
    Entry entry(screen, field);
    const std::size_t longest = field.longest ? field.longest : static_cast<std::size_t>(entry.width());
    Keyboard::TrapsSuspended noCommandOverThePrompt(editor.keyboard);
    Keyboard::PastesAre typedIntoTheField(editor.keyboard, PasteUse::Typed);
    bool lineEndRefused = false;  // in this paste: one bell for all its line ends
    for (;;) {
        PolledKey key = editor.keyboard.pollKey();
        if (key.kind == KeyKind::None) {
            CursorPlacement echo = entryCursor;
            echo.column = entry.cursorColumn();
            screen.setCursor(echo);
            editor.keyboard.waitForInput(Reading::BufferOnly);
            refitView(editor);
            continue;
        }
        if (key.kind == KeyKind::Extended) {
            if (field.helpAsked != nullptr && key.code == bufferCode("F1")) {
                *field.helpAsked = true;
                return entry.line();
            }
            if (field.accepts && key.code == CharacterWithoutGlyph.extended) screen.bell();
            continue;
        }
        if (!key.pasted || key.startsPaste) lineEndRefused = false;
        if (key.pasted && key.code == ControlChar::Enter) {
            // Only the user's own Enter ends an answer: a paste never answers a question.
            if (!std::exchange(lineEndRefused, true)) screen.bell();
            continue;
        }
        switch (key.code) {
        case ControlChar::Enter: screen.printLine(""); return entry.line();
        case ControlChar::Backspace: entry.eraseLast(); break;
        case ControlChar::Esc: entry.clear(); break;
        default:
            if (field.accepts && !field.accepts(key.code)) {
                screen.bell();
                break;
            }
            if (key.code < FirstShown) break;
            if (entry.line().size() >= longest && !entry.presetShown()) {
                if (field.accepts) screen.bell();
                break;
            }
            entry.add(key.code);
        }
    }
}

}  // namespace pcs

/*
 * Runs line drawing as a mode with its own key loop. Function keys and arrows arrive as traps, run
 * by dispatchTraps, while the loop reads the remaining keys from the buffer and looks them up in
 * the same table or among the view keys. Both paths share editor.lineDraw: the pen's state picks
 * the arrow commands, and its last direction and character set pick the piece each stroke writes.
 * The mode ends when a command sets LeaveMode, which the loop tests at the top of the next pass.
 */
#include "commands/line_draw.h"

#include <array>
#include <string>

#include "commands/boxes.h"
#include "commands/cursor_edits.h"
#include "commands/intersections.h"
#include "commands/line_operations.h"
#include "commands/pen_corners.h"
#include "commands/undo_keys.h"
#include "commands/view_keys.h"
#include "help/help_pages.h"
#include "model/calling_mode_keys.h"
#include "model/editor.h"
#include "model/key_bindings.h"

namespace pcs {
namespace {

// A label names what the next press will do, not the present state: P-Dn shows while the pen is
// up. The table below starts with the labels for a raised pen and single lines, so they must agree
// with the state set on entry.
constexpr std::string_view PenDownLabel = "P-Dn", PenUpLabel = "P-Up";
constexpr std::string_view DoubleLabel = "Dbl", SingleLabel = "Sngl";
// Function key numbers for setLabel; they have to match the F2 and F3 entries of the table, or a
// toggle would relabel another key.
constexpr int LineTypeKey = 2, PenKey = 3;

// F6 to F9 stay off with empty labels, so they reach the loop as keys and are discarded.
constexpr std::array<KeyBinding, 19> LineDrawKeyBindings = {{
    {.trap = fixedTrap("F1"), .label = "Help", .command = lineDrawHelp},
    {.trap = fixedTrap("F2"), .label = DoubleLabel, .command = toggleLineType},
    {.trap = fixedTrap("F3"), .label = PenDownLabel, .command = togglePen},
    {.trap = fixedTrap("F4"), .label = "Redraw", .command = redrawWholeFrame},
    {.trap = fixedTrap("F5"), .label = "Xing", .command = intersectionKey},
    {.trap = fixedTrap("F10"), .label = "Main", .command = redrawAndLeaveMode},
    {.trap = 15, .key = userKey("Ins"), .command = insertChar},
    {.trap = 16, .key = userKey("Del"), .command = deleteChar},
    {.trap = 17, .key = userKey("Home"), .command = markSingleBox},
    {.trap = 18, .key = userKey("PgDn"), .command = completeBox},
    {.trap = 19, .key = userKey("Ctrl+Home"), .command = markDoubleBox},
    {.trap = 20, .key = userKey("Alt+Home"), .command = markSpecialBox},
    {.trap = 21, .key = userKey("Ctrl+W"), .command = eraseUp},
    {.trap = 22, .key = userKey("Ctrl+Z"), .command = eraseDown},
    {.trap = 23, .key = userKey("Ctrl+A"), .command = eraseLeft},
    {.trap = 24, .key = userKey("Ctrl+S"), .command = eraseRight},
    {.trap = 25, .key = userKey("Alt+R"), .command = showRuler},
    // The keys no trap catches, as the loop reads them; every other key is discarded.
    {.code = bufferCode("Alt+Z"), .command = undoChange},
    {.code = bufferCode("Alt+Y"), .command = redoChange},
}};

// Traps 11-14, Up, Left, Right, Down.
constexpr std::array<KeyBinding, 4> PenDownArrows = {{
    {.trap = fixedTrap("Up"), .command = drawUp},
    {.trap = fixedTrap("Left"), .command = drawLeft},
    {.trap = fixedTrap("Right"), .command = drawRight},
    {.trap = fixedTrap("Down"), .command = drawDown},
}};
constexpr std::array<KeyBinding, 4> PenUpArrows = {{
    {.trap = fixedTrap("Up"), .command = cursorUp},
    {.trap = fixedTrap("Left"), .command = cursorLeft},
    {.trap = fixedTrap("Right"), .command = cursorRight},
    {.trap = fixedTrap("Down"), .command = cursorDown},
}};

// The range must cover the four arrow traps bound above, as the mode's main table has no entry for
// them.
constexpr int FirstArrowTrap = 11, LastArrowTrap = 14;

using StepRule = void (*)(Design&);
// By direction: up, left, right, down.
constexpr std::array<StepRule, 4> StepRules = {stepUp, stepLeft, stepRight, stepDown};

// Writes the piece for the cell being left, then steps. Arrived by Right and leaving Down,
// penPiece gives LeftDown, the corner joining the cell on the left to the one below. The direction
// is stored only after the piece is chosen; stored earlier, the turn would look like a straight
// line. `next` must not be None, whose index would be 0 - 1.
void drawMove(Editor& editor, Direction next) {
    LineDrawState& pen = editor.lineDraw;
    editor.design.PenChar = pieceChar(pen.LineCharSet, penPiece(pen.PenDirection, next));
    putAtCursor(editor);
    pen.PenDirection = next;
    StepRules[static_cast<std::size_t>(next) - 1](editor.design);
    showCursor(editor);
}

// Called on each pass of the loop, which is how a change of PenIsDown reaches the arrows:
// togglePen itself binds nothing.
void bindArrows(Editor& editor) {
    bindKeyTable(editor, editor.lineDraw.PenIsDown ? KeyBindings(PenDownArrows) : KeyBindings(PenUpArrows));
}

// The fresh state has the pen up, single lines and no direction; LineCharSet is given here so that
// it agrees with DoubleLines being false. The arrow traps are only enabled: their commands come
// from bindArrows, before the loop's first dispatchTraps.
void enterLineDrawMode(Editor& editor) {
    editor.lineDraw = LineDrawState{.LineCharSet = lineChars(LineStyle::Single)};
    installKeyBindings(editor, LineDrawKeyBindings);
    enableTraps(editor.keyboard, FirstArrowTrap, LastArrowTrap);
}

}  // namespace

// `kept` is made before the mode installs its own keys, so that it meets the caller's, and it
// lives until the return. LeaveMode is cleared before the loop, since a value left true would end
// the mode on its first pass.
void lineDrawMode(Editor& editor) {
    CallingModeKeys kept(editor);
    enterLineDrawMode(editor);
    Keyboard::PastesAre refused(editor.keyboard, PasteUse::Refused);  // the pen takes no text
    Design& d = editor.design;
    d.LeaveMode = false;
    for (;;) {
        bindKeyTable(editor, LineDrawKeyBindings);
        if (d.LeaveMode) return;
        std::string key = editor.keyboard.readKey();
        // Remembered so that the loop waits only after a pass that found no key; keys still in the
        // buffer are read first. An empty key matches no view key.
        bool readAKey = !key.empty();
        // The keys of the table and the view keys act; every other key is discarded here.
        if (TrapHandler command = commandForKey(LineDrawKeyBindings, key)) command(editor);
        else runViewKey(editor, key);
        // Has to come before dispatchTraps, so that a pending arrow runs the command for the pen
        // as it now stands.
        bindArrows(editor);
        dispatchTraps(editor);
        // F10 must end the loop before it waits for another key.
        if (!readAKey && !d.LeaveMode) editor.keyboard.waitForInput();
    }
}

// Forgetting the direction starts a new line: after a stroke to the right, lifting and lowering
// the pen makes a move up write a vertical piece, not the corner UpLeft.
void togglePen(Editor& editor) {
    LineDrawState& pen = editor.lineDraw;
    pen.PenDirection = Direction::None;
    pen.PenIsDown = !pen.PenIsDown;
    editor.screen.setLabel(PenKey, pen.PenIsDown ? PenUpLabel : PenDownLabel);
}

// Affects only strokes still to come. The direction is kept, so a line can turn a corner right
// after the change, with that corner in the new style.
void toggleLineType(Editor& editor) {
    LineDrawState& pen = editor.lineDraw;
    pen.DoubleLines = !pen.DoubleLines;
    editor.screen.setLabel(LineTypeKey, pen.DoubleLines ? SingleLabel : DoubleLabel);
    pen.LineCharSet = lineChars(pen.DoubleLines ? LineStyle::Double : LineStyle::Single);
}

void drawUp(Editor& editor) { drawMove(editor, Direction::Up); }
void drawLeft(Editor& editor) { drawMove(editor, Direction::Left); }
void drawRight(Editor& editor) { drawMove(editor, Direction::Right); }
void drawDown(Editor& editor) { drawMove(editor, Direction::Down); }

}  // namespace pcs

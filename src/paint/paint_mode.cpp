#include "paint/paint_mode.h"

#include <array>
#include <optional>
#include <string>

#include "commands/attribute_picker.h"
#include "commands/colour_keys.h"
#include "commands/undo_keys.h"
#include "commands/view_keys.h"
#include "help/help_pages.h"
#include "model/calling_mode_keys.h"
#include "model/editor.h"
#include "model/key_bindings.h"
#include "paint/area_fill.h"
#include "paint/brush_rules.h"
#include "paint/paint_labels.h"
#include "paint/paint_pointer.h"
#include "paint/paint_points.h"
#include "paint/paint_strokes.h"
#include "paint/paint_view.h"
#include "paint/shape_points.h"

namespace pcs {
namespace {

// A new brush drops an open shape: its points are in the old brush's grid.
template <Brush Chosen>
void chooseBrush(Editor& editor) {
    liftBrush(editor);
    editor.paint.openShape.reset();
    editor.paint.brush = Chosen;
}

// Alt+J: the joining-lines brush, single lines; again while it is the brush, single and double switch.
void chooseJoiningLines(Editor& editor) {
    PaintState& paint = editor.paint;
    const bool again = paint.brush == Brush::JoiningLines;
    chooseBrush<Brush::JoiningLines>(editor);
    paint.doubleLines = again && !paint.doubleLines;
}

void fillUnderPen(Editor& editor) {
    liftBrush(editor);
    fillAtPen(editor);
}

// F7 F8 F9: a shape from the pen; the key of the open rectangle or ellipse
// again switches outline and filled, another shape's key changes its kind.
template <ShapeKind Kind>
void startShape(Editor& editor) {
    liftBrush(editor);
    std::optional<Shape>& open = editor.paint.openShape;
    if (!open) {
        open = Shape{.kind = Kind, .from = penPoint(editor)};
        editor.paint.shapeFollowsPointer = false;
        return;
    }
    if (open->kind == Kind) {
        if (Kind != ShapeKind::Line) open->filled = !open->filled;
        return;
    }
    open->kind = Kind;
}

void stepMirror(Editor& editor) {
    Mirror& mirror = editor.paint.mirror;
    mirror = mirror == Mirror::Off ? Mirror::TwoCopies : mirror == Mirror::TwoCopies ? Mirror::FourCopies : Mirror::Off;
}

void stepColourPart(Editor& editor) {
    ColourPart& part = editor.paint.part;
    part = part == ColourPart::Foreground   ? ColourPart::Background
           : part == ColourPart::Background ? ColourPart::Both
                                            : ColourPart::Foreground;
}

void endPaintMode(Editor& editor) {
    liftBrush(editor);
    editor.paint.openShape.reset();
    editor.paint.running = false;
}

// Esc drops the open shape, or without one leaves the mode.
void dropShapeOrLeave(Editor& editor) {
    if (!editor.paint.openShape) return endPaintMode(editor);
    editor.paint.openShape.reset();
}

void pickColour(Editor& editor) {
    liftBrush(editor);
    pickAttribute(editor);
}

// Alt+U: the colour under the pen (the half's with the half-block brush), and
// the character with the character brush.
void pickUpUnderPen(Editor& editor) {
    Design& d = editor.design;
    PaintState& paint = editor.paint;
    const Cell under = d.cell(d.CursorRow, d.CursorCol);
    if (paint.brush == Brush::HalfBlock) {
        const HalfColours halves = halvesOf(under, d.iceColours());
        const std::uint8_t colour = paint.penHalf == CellHalf::Top ? halves.top : halves.bottom;
        d.currentAttribute = static_cast<std::uint8_t>((d.currentAttribute & 0xF0) | colour);
        return;
    }
    d.currentAttribute = under.attribute;
    if (paint.brush == Brush::Character) paint.character = under.character;
}

void undoStroke(Editor& editor) {
    liftBrush(editor);
    undoChange(editor);
}

void redoStroke(Editor& editor) {
    liftBrush(editor);
    redoChange(editor);
}

void showPaintHelp(Editor& editor) {
    liftBrush(editor);
    paintHelp(editor);
}

// The arrows are read as keys, not caught by traps: a trap's dispatch ends the
// change group a stroke is, and each F key lifts the brush anyway.
constexpr auto PaintKeys = std::to_array<KeyBinding>({
    {.trap = fixedTrap("F1"), .label = "Help", .command = showPaintHelp},
    {.trap = fixedTrap("F2"), .label = "Half", .command = chooseBrush<Brush::HalfBlock>},
    {.trap = fixedTrap("F3"), .label = "Shade", .command = chooseBrush<Brush::Shade>},
    {.trap = fixedTrap("F4"), .label = "Char", .command = chooseBrush<Brush::Character>},
    {.trap = fixedTrap("F5"), .label = "Colour", .command = chooseBrush<Brush::Colour>},
    {.trap = fixedTrap("F6"), .label = "Fill", .command = fillUnderPen},
    {.trap = fixedTrap("F7"), .label = "Line", .command = startShape<ShapeKind::Line>},
    {.trap = fixedTrap("F8"), .label = "Rect", .command = startShape<ShapeKind::Rectangle>},
    {.trap = fixedTrap("F9"), .label = "Ellip", .command = startShape<ShapeKind::Ellipse>},
    {.trap = fixedTrap("F10"), .label = "Back", .command = endPaintMode},
    {.code = bufferCode("Up"), .command = penUp},
    {.code = bufferCode("Left"), .command = penLeft},
    {.code = bufferCode("Right"), .command = penRight},
    {.code = bufferCode("Down"), .command = penDown},
    {.code = bufferCode("Alt+A"), .command = pickColour},
    {.code = bufferCode("Alt+U"), .command = pickUpUnderPen},
    {.code = bufferCode("Alt+Z"), .command = undoStroke},
    {.code = bufferCode("Alt+Y"), .command = redoStroke},
    {.code = bufferCode("Alt+M"), .command = stepMirror},
    {.code = bufferCode("Alt+J"), .command = chooseJoiningLines},
    {.code = bufferCode("Alt+Up"), .command = nextForeground},
    {.code = bufferCode("Alt+Down"), .command = previousForeground},
    {.code = bufferCode("Alt+Right"), .command = nextBackground},
    {.code = bufferCode("Alt+Left"), .command = previousBackground},
    {.character = ' ', .command = toggleBrush},
    {.character = characterCode("Backspace"), .command = blankUnderPen},
    {.character = characterCode("Tab"), .command = stepColourPart},
    {.character = characterCode("Enter"), .command = endShape},
    {.character = characterCode("Esc"), .command = dropShapeOrLeave},
});

// A typed character no row names becomes the character brush's, and selects it.
void takeTypedCharacter(Editor& editor, std::string_view key) {
    if (key.size() != 1) return;
    PaintState& paint = editor.paint;
    liftBrush(editor);
    paint.character = static_cast<std::uint8_t>(key.front());
    paint.brush = Brush::Character;
}

// The label line as the state is now; only the labels that changed are set again.
void showPaintLabels(Editor& editor) {
    const std::array<std::string, LabelCount> labels = paintLabels(editor.paint);
    for (int key = 1; key <= LabelCount; ++key)
        if (editor.screen.label(key) != labels[static_cast<std::size_t>(key - 1)])
            editor.screen.setLabel(key, labels[static_cast<std::size_t>(key - 1)]);
}

// Each key the loop runs itself is one undo step, as in the main loop, unless a stroke is under way.
void runKey(Editor& editor, std::string_view key) {
    Design& d = editor.design;
    if (editor.paint.pointerAt) liftBrush(editor);  // a key ends a stroke of the pointer
    d.stepBoundary();
    if (TrapHandler command = commandForKey(PaintKeys, key)) command(editor);
    else if (!runViewKey(editor, key)) takeTypedCharacter(editor, key);
    d.stepBoundary();
}

}  // namespace

void paintMode(Editor& editor) {
    CallingModeKeys kept(editor);
    Keyboard::PastesAre refused(editor.keyboard, PasteUse::Refused);  // a paste paints nothing
    Keyboard::PointerForMode pointer(editor.keyboard);
    PointerHalvesWanted halves(editor);
    PaintState& paint = editor.paint;
    paint.running = true;
    paint.brushDown = false;
    disableTraps(editor.keyboard, 1, TrapCount);
    installKeyBindings(editor, PaintKeys);
    PaintView view(editor);
    while (paint.running) {
        std::string key = editor.keyboard.readKey();
        if (!key.empty()) {
            runKey(editor, key);
            continue;
        }
        dispatchTraps(editor);
        if (!paint.running) break;
        paintWithPointer(editor);
        showPaintLabels(editor);
        view.show();
        editor.keyboard.waitForInput();
    }
    liftBrush(editor);
    redraw(editor);
}

}  // namespace pcs

// Paint mode's strokes: the current brush applied under the pen, the pen moved
// (painting where it arrives while the brush is down), the brush put down and
// lifted. A stroke, from down to lifted, is one undo step.
#pragma once

namespace pcs {

struct Editor;

// Backspace: the brush's blank under the pen.
void blankUnderPen(Editor& editor);
// Space: paints and puts the brush down, or lifts it.
void toggleBrush(Editor& editor);
// Ends the stroke under way, of the keys or the pointer, if any: before a
// picker, a shape, an undo, another key, the mode's end.
void liftBrush(Editor& editor);
// The arrows: the pen by a cell, or by half a cell up and down with the half-block brush.
void penUp(Editor& editor);
void penDown(Editor& editor);
void penLeft(Editor& editor);
void penRight(Editor& editor);

}  // namespace pcs

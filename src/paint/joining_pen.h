// The joining-lines brush's pen: box lines drawn as line draw's pen draws them,
// a corner where it turns, joined into the lines it meets or crosses, with the
// mirrored copies; and its lines, rectangles and ellipses as closed box lines.
#pragma once

#include <vector>

#include "model/paint_state.h"

namespace pcs {

struct Editor;
class PaintTarget;

// Space: the pen goes down at its cell; nothing is drawn until it moves.
void joinPenDown(Editor& editor);
// An arrow while it is down (one of rows, columns is -1 or 1): the cell left
// takes its piece, and the cell reached the end of the line, joined to what is there.
void joinPenMove(Editor& editor, int rows, int columns);
// A drag of the pointer: the pen moved to `to` step by step along the box line there.
void joinPenTo(Editor& editor, PaintPoint to);

// The cells of a shape's box line in order, each touching the next by a side;
// a rectangle's and an ellipse's come round to touch the first.
struct JoinPath {
    std::vector<PaintPoint> points;
    bool closed = false;
};
JoinPath joinPathOf(const Shape& shape);

// The shape's box line, with its copies; a filled rectangle or ellipse is
// blank inside in the current colour.
void paintJoinedShape(Editor& editor, const Shape& shape, PaintTarget& target);

}  // namespace pcs

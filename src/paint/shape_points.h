// The points of a line, a rectangle or an ellipse between two points of the
// brush's grid: pure geometry, each point given once, none kept.
#pragma once

#include <functional>

#include "paint/paint_points.h"

namespace pcs {

void forEachShapePoint(const Shape& shape, const std::function<void(PaintPoint)>& visit);

struct Editor;
class PaintTarget;

// The open shape, to the pen, with the current brush and its mirrored copies:
// into the design at Enter, into a preview while it is moved.
void paintShape(Editor& editor, const Shape& shape, PaintTarget& target);
// Enter, or the release of the button that placed it: the open shape drawn to
// the pen, one undo step; nothing when none is open.
void endShape(Editor& editor);

}  // namespace pcs

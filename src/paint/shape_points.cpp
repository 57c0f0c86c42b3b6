#include "paint/shape_points.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <unordered_set>

#include "model/editor.h"
#include "paint/joining_pen.h"

namespace pcs {
namespace {

// Bresenham's line: every step one point, joined by sides or corners.
void visitLine(PaintPoint from, PaintPoint to, const std::function<void(PaintPoint)>& visit) {
    const int dx = std::abs(to.column - from.column);
    const int dy = -std::abs(to.row - from.row);
    const int stepX = from.column < to.column ? 1 : -1;
    const int stepY = from.row < to.row ? 1 : -1;
    int error = dx + dy;
    PaintPoint at = from;
    for (;;) {
        visit(at);
        if (at == to) return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.column += stepX;
        }
        if (twice <= dx) {
            error += dx;
            at.row += stepY;
        }
    }
}

struct Span {
    int left;
    int right;
};

// A rectangle's or an ellipse's row `row` of its bounding box, as the span it covers.
Span spanOf(const Shape& shape, int top, int bottom, int row) {
    const int left = std::min(shape.from.column, shape.to.column);
    const int right = std::max(shape.from.column, shape.to.column);
    if (shape.kind == ShapeKind::Rectangle) return {left, right};
    // Half a point more on each radius, so that the ends are spans and not single points.
    const double centreX = (left + right) / 2.0;
    const double centreY = (top + bottom) / 2.0;
    const double radiusX = (right - left) / 2.0 + 0.5;
    const double radiusY = (bottom - top) / 2.0 + 0.5;
    const double dy = (row - centreY) / radiusY;
    const double dx = radiusX * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    return {std::max(left, static_cast<int>(std::ceil(centreX - dx))),
            std::min(right, static_cast<int>(std::floor(centreX + dx)))};
}

// Filled: every point of each row's span. Outline: the points of the filled
// shape with a side outside it, so the outline is closed.
void visitArea(const Shape& shape, const std::function<void(PaintPoint)>& visit) {
    const int top = std::min(shape.from.row, shape.to.row);
    const int bottom = std::max(shape.from.row, shape.to.row);
    auto covers = [&](int row, int column) {
        if (row < top || row > bottom) return false;
        const Span span = spanOf(shape, top, bottom, row);
        return column >= span.left && column <= span.right;
    };
    for (int row = top; row <= bottom; ++row) {
        const Span span = spanOf(shape, top, bottom, row);
        for (int column = span.left; column <= span.right; ++column) {
            const bool edge = column == span.left || column == span.right || !covers(row - 1, column) ||
                              !covers(row + 1, column);
            if (shape.filled || edge) visit({row, column});
        }
    }
}

}  // namespace

void forEachShapePoint(const Shape& shape, const std::function<void(PaintPoint)>& visit) {
    if (shape.kind == ShapeKind::Line) return visitLine(shape.from, shape.to, visit);
    visitArea(shape, visit);
}

void paintShape(Editor& editor, const Shape& shape, PaintTarget& target) {
    if (editor.paint.brush == Brush::JoiningLines) return paintJoinedShape(editor, shape, target);
    std::unordered_set<std::uint32_t> shaded;  // a shade steps each cell of the shape once
    const bool halves = editor.paint.brush == Brush::HalfBlock;
    editor.paint.strokeBellRung = false;
    forEachShapePoint(shape, [&](PaintPoint point) {
        for (const PointCopy& copy : mirrorCopies(editor, point)) {
            const int row = halves ? (copy.point.row + 1) / 2 : copy.point.row;
            const bool first = shaded.insert(cellKey(row, copy.point.column)).second;
            paintCopy(editor, copy, Stroke::Paint, target, first);
        }
    });
}

void endShape(Editor& editor) {
    std::optional<Shape>& open = editor.paint.openShape;
    if (!open) return;
    Shape shape = *open;
    open.reset();
    shape.to = penPoint(editor);
    DesignTarget design(editor);
    paintShape(editor, shape, design);
}

}  // namespace pcs

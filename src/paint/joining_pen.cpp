/*
 * Draws box lines in two ways: a pen that steps from cell to cell, and whole shapes painted from a
 * list of cells. The pen keeps its state in editor.paint.joinPen: arriveAt fills it with the cell
 * reached, the direction and what the copies cover, and the next joinPenMove reads it to finish
 * the cell being left. So joinPenDown has to run before the first joinPenMove of a stroke. Shapes
 * need no such state: joinPathOf lists the cells in order, and paintJoinedShape takes a cell's
 * arms from its neighbours in that list. Both ways mirror the arms for the copies and join them to
 * the character already in the cell.
 */
#include "paint/joining_pen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <utility>

#include "commands/pen_corners.h"
#include "model/editor.h"
#include "paint/line_joins.h"
#include "paint/paint_points.h"
#include "paint/shape_points.h"

namespace pcs {
namespace {

// By direction: none, up, left, right, down.
constexpr std::array<Arms, 5> DirectionArms = {0, Arm::Up, Arm::Left, Arm::Right, Arm::Down};
// Indexed by Direction's numeric value like DirectionArms, so both tables must keep the enum's
// order.
constexpr std::array<Direction, 5> Opposites = {Direction::None, Direction::Down, Direction::Right, Direction::Left,
                                                Direction::Up};

Arms armOf(Direction direction) { return DirectionArms[static_cast<std::size_t>(direction)]; }
Direction opposite(Direction direction) { return Opposites[static_cast<std::size_t>(direction)]; }

// Rows win over columns, and 0, 0 would come out as Right; joinPenMove returns before asking when
// the pen cannot move.
Direction directionOf(int rows, int columns) {
    if (rows != 0) return rows < 0 ? Direction::Up : Direction::Down;
    return columns < 0 ? Direction::Left : Direction::Right;
}

// The piece of the cell the pen leaves: line draw's, with a corner where it
// turns; from the cell it went down on, only the arm it leaves by, so that
// a line started on a box's side makes a T there.
Arms leavingArms(Direction arrived, Direction next) {
    // Leaving to the right gives just the right arm, which on a │ joins to ├.
    if (arrived == Direction::None) return armOf(next);
    return static_cast<Arms>(penPiece(arrived, next));
}

LineStyle penStyle(const Editor& editor) { return editor.paint.doubleLines ? LineStyle::Double : LineStyle::Single; }

// A copy's arms turned as the copy is: left-right when its column differs, up-down when its row does.
Arms copyArms(PaintPoint original, PaintPoint copy, Arms arms) {
    // A copy across both axes is turned twice: up and left become down and right.
    if (copy.column != original.column) arms = mirroredArms(arms, MirrorAxis::LeftRight);
    if (copy.row != original.row) arms = mirroredArms(arms, MirrorAxis::TopBottom);
    return arms;
}

void storeChanged(PaintTarget& target, PaintPoint point, Cell cell) {
    if (target.cell(point.row, point.column) != cell) target.store(point.row, point.column, cell);
}

// Only the character is joined to what was there; the colour is replaced by the current one.
Cell joinedCell(const Editor& editor, Cell under, Arms arms) {
    return {joinedGlyph(under.character, arms, penStyle(editor)), editor.design.currentAttribute};
}

// The pen reaches `at`: each copy remembers what it covers and shows the line's end there.
void arriveAt(Editor& editor, PaintPoint at, Direction came, PaintTarget& target) {
    JoinPen& pen = editor.paint.joinPen;
    pen.at = at;
    pen.arrived = came;
    pen.count = 0;
    for (const PointCopy& copy : mirrorCopies(editor, at)) {
        const Cell under = target.cell(copy.point.row, copy.point.column);
        // The cell is remembered as it was before the line's end is drawn. The move that leaves it
        // joins the final piece to this, so the provisional end adds no arm of its own to a
        // corner.
        pen.copies[pen.count++] = {copy.point, under};
        if (came != Direction::None)
            storeChanged(target, copy.point,
                         joinedCell(editor, under, copyArms(at, copy.point, armOf(opposite(came)))));
    }
}

// Horizontal first, as the arrows would go.
void appendSideBySide(std::vector<PaintPoint>& path, PaintPoint next) {
    // From 1,1 to 2,2 this puts 1,2 in between.
    if (!path.empty() && path.back().row != next.row && path.back().column != next.column)
        path.push_back({path.back().row, next.column});
    if (path.empty() || path.back() != next) path.push_back(next);
}

JoinPath linePath(PaintPoint from, PaintPoint to) {
    JoinPath path;
    forEachShapePoint({.kind = ShapeKind::Line, .from = from, .to = to},
                      [&](PaintPoint point) { appendSideBySide(path.points, point); });
    return path;
}

// Clockwise from the top left, with the corners listed once: rows 1 to 3 by columns 1 to 3 give 3
// + 2 + 2 + 1 = 8 cells. It needs at least two rows and two columns, or the way back would repeat
// cells; joinPathOf sees to that.
JoinPath rectanglePath(int top, int left, int bottom, int right) {
    JoinPath path{.closed = true};
    for (int column = left; column <= right; ++column) path.points.push_back({top, column});
    for (int row = top + 1; row <= bottom; ++row) path.points.push_back({row, right});
    for (int column = right - 1; column >= left; --column) path.points.push_back({bottom, column});
    for (int row = bottom - 1; row > top; --row) path.points.push_back({row, left});
    return path;
}

// Round the ellipse in small angle steps; where two cells meet only at a
// corner, the cell outside the ellipse joins them, so the line hugs its outside.
JoinPath ellipsePath(int top, int left, int bottom, int right) {
    const double centreRow = (top + bottom) / 2.0;
    const double centreColumn = (left + right) / 2.0;
    // Never zero here, since joinPathOf turns thin shapes into lines; distance divides by both
    // radii.
    const double radiusRows = (bottom - top) / 2.0;
    const double radiusColumns = (right - left) / 2.0;
    // The square of the scaled distance from the centre: 1 on the ellipse, more outside it.
    auto distance = [&](PaintPoint point) {
        const double dy = (point.row - centreRow) / radiusRows;
        const double dx = (point.column - centreColumn) / radiusColumns;
        return dx * dx + dy * dy;
    };
    JoinPath path{.closed = true};
    auto append = [&](PaintPoint next) {
        if (path.points.empty()) return path.points.push_back(next);
        const PaintPoint last = path.points.back();
        if (last == next) return;
        if (last.row != next.row && last.column != next.column) {
            const PaintPoint across{last.row, next.column};
            const PaintPoint down{next.row, last.column};
            path.points.push_back(distance(across) >= distance(down) ? across : down);
        }
        path.points.push_back(next);
    };
    // A box 4 rows and 8 columns across takes 8 * 12 + 16 = 112 steps, at most about 0.22 of a
    // cell each. Rounded cells thus differ by no more than one row and one column, and a single
    // cell between them is enough.
    const int steps = 8 * (bottom - top + right - left) + 16;  // under a cell apart
    for (int step = 0; step < steps; ++step) {
        const double angle = 2 * std::numbers::pi * step / steps;
        append({static_cast<int>(std::lround(centreRow + radiusRows * std::sin(angle))),
                static_cast<int>(std::lround(centreColumn + radiusColumns * std::cos(angle)))});
    }
    // Closing through append also fills a diagonal gap between the last cell and the first. If the
    // last cell already is the first, nothing is added, and the pop still removes just the repeat.
    append(path.points.front());
    path.points.pop_back();  // the first again
    return path;
}

Arms armTowards(PaintPoint from, PaintPoint to) {
    if (to.row != from.row) return to.row < from.row ? Arm::Up : Arm::Down;
    if (to.column != from.column) return to.column < from.column ? Arm::Left : Arm::Right;
    return 0;
}

// The cells inside a closed path, row by row between its leftmost and rightmost cells there.
std::vector<PaintPoint> insideOf(const JoinPath& path) {
    std::map<int, std::pair<int, int>> spans;
    for (const PaintPoint point : path.points) {
        auto [found, added] = spans.try_emplace(point.row, point.column, point.column);
        if (added) continue;
        found->second.first = std::min(found->second.first, point.column);
        found->second.second = std::max(found->second.second, point.column);
    }
    std::vector<PaintPoint> inside;
    for (const auto& [row, span] : spans)
        for (int column = span.first + 1; column < span.second; ++column) {
            const PaintPoint point{row, column};
            // A row's span can hold outline cells, as a rectangle's top row does, and these are
            // left out. The 3 by 3 rectangle leaves only its middle cell.
            if (std::find(path.points.begin(), path.points.end(), point) == path.points.end()) inside.push_back(point);
        }
    return inside;
}

}  // namespace

void joinPenDown(Editor& editor) {
    DesignTarget design(editor);
    arriveAt(editor, penPoint(editor), Direction::None, design);
}

void joinPenMove(Editor& editor, int rows, int columns) {
    Design& d = editor.design;
    const int row = std::clamp(d.CursorRow + rows, 1, d.rows());
    const int column = std::clamp(d.CursorCol + columns, 1, d.columns());
    if (row == d.CursorRow && column == d.CursorCol) return;  // at the canvas's edge
    const Direction next = directionOf(rows, columns);
    DesignTarget design(editor);
    const JoinPen left = editor.paint.joinPen;
    const Arms arms = leavingArms(left.arrived, next);
    // The cells left are finished before arriveAt reads the new ones: near a mirror axis a copy's
    // old cell may be the pen's new one, and it must be read with its final piece.
    for (std::size_t i = 0; i < left.count; ++i) {
        const JoinCopy& copy = left.copies[i];
        storeChanged(design, copy.point, joinedCell(editor, copy.under, copyArms(left.at, copy.point, arms)));
    }
    // The cursor moves before penPoint is asked for the cell reached.
    d.CursorRow = row;
    d.CursorCol = column;
    arriveAt(editor, penPoint(editor), next, design);
}

void joinPenTo(Editor& editor, PaintPoint to) {
    const JoinPath path = linePath(penPoint(editor), to);
    // Point 0 is the pen's own cell. Neighbours in the path differ by one step along one axis, as
    // joinPenMove expects; a drag within the same cell moves nothing.
    for (std::size_t i = 1; i < path.points.size(); ++i)
        joinPenMove(editor, path.points[i].row - path.points[i - 1].row,
                    path.points[i].column - path.points[i - 1].column);
}

JoinPath joinPathOf(const Shape& shape) {
    // The shape may have been drawn from any corner, so its box is put in order first. Thin shapes
    // come back as open paths, which paintJoinedShape does not fill.
    const int top = std::min(shape.from.row, shape.to.row);
    const int bottom = std::max(shape.from.row, shape.to.row);
    const int left = std::min(shape.from.column, shape.to.column);
    const int right = std::max(shape.from.column, shape.to.column);
    // A shape one cell thin is the line along it.
    if (shape.kind == ShapeKind::Line || top == bottom || left == right) return linePath(shape.from, shape.to);
    if (shape.kind == ShapeKind::Rectangle) return rectanglePath(top, left, bottom, right);
    return ellipsePath(top, left, bottom, right);
}

void paintJoinedShape(Editor& editor, const Shape& shape, PaintTarget& target) {
    const JoinPath path = joinPathOf(shape);
    const std::size_t count = path.points.size();
    // The inside is blanked before the outline is drawn, because a copy's inside may overlap the
    // outline and would wipe it out.
    if (shape.filled && path.closed)
        for (const PaintPoint point : insideOf(path))
            for (const PointCopy& copy : mirrorCopies(editor, point))
                storeChanged(target, copy.point, {' ', editor.design.currentAttribute});
    for (std::size_t i = 0; i < count; ++i) {
        const PaintPoint point = path.points[i];
        Arms arms = count == 1 ? Arm::LeftRight : 0;  // a line of one cell lies along the row
        // Adding count before taking 1 keeps the unsigned index from going below zero, so a closed
        // path's first cell looks back to its last. A rectangle's top left cell finds its
        // neighbours below and to the right and becomes ┌ on a blank cell.
        if (i > 0 || path.closed) arms |= armTowards(point, path.points[(i + count - 1) % count]);
        if (i + 1 < count || path.closed) arms |= armTowards(point, path.points[(i + 1) % count]);
        for (const PointCopy& copy : mirrorCopies(editor, point)) {
            // Read at this moment, so where copies cross, a later line joins the one just drawn.
            const Cell under = target.cell(copy.point.row, copy.point.column);
            storeChanged(target, copy.point, joinedCell(editor, under, copyArms(point, copy.point, arms)));
        }
    }
}

}  // namespace pcs

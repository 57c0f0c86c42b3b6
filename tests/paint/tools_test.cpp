// The tools' geometry and the fill's area on their own: lines joined point to
// point, outlines closed, the area walk on the largest canvas without recursion.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "paint/area_fill.h"
#include "paint/shape_points.h"

namespace pcs {
namespace {

// Keeps the points in the order they are visited and keeps repeats, so the tests can check both
// sequence and duplicates.
std::vector<PaintPoint> pointsOf(const Shape& shape) {
    std::vector<PaintPoint> points;
    forEachShapePoint(shape, [&](PaintPoint point) { points.push_back(point); });
    return points;
}

TEST(ShapePoints, ALineRunsFromEndToEndEachPointTouchingTheNext) {
    // Points are row, then column: a flat line of 3 rows by 10 columns, a steep one running
    // backwards, and a single point, which must still yield one point for front() and back().
    for (const Shape& line : {Shape{.from = {1, 1}, .to = {4, 11}}, Shape{.from = {9, 3}, .to = {2, 2}},
                              Shape{.from = {5, 5}, .to = {5, 5}}}) {
        const std::vector<PaintPoint> points = pointsOf(line);
        EXPECT_EQ(points.front(), line.from);
        EXPECT_EQ(points.back(), line.to);
        for (std::size_t i = 1; i < points.size(); ++i) {
            EXPECT_LE(std::abs(points[i].row - points[i - 1].row), 1);
            EXPECT_LE(std::abs(points[i].column - points[i - 1].column), 1);
        }
    }
}

TEST(ShapePoints, OutlinesAreTheFilledShapesEdgeEachPointOnce) {
    for (const ShapeKind kind : {ShapeKind::Rectangle, ShapeKind::Ellipse}) {
        SCOPED_TRACE(kind == ShapeKind::Rectangle ? "rectangle" : "ellipse");
        // The corners come bottom right first, so the shape has to sort them itself into rows 2 to
        // 10 and columns 3 to 20.
        const Shape outline{.kind = kind, .from = {10, 20}, .to = {2, 3}};
        Shape filled = outline;
        filled.filled = true;
        std::set<std::pair<int, int>> area;
        // insert gives false in second for a point already in the set, so a point visited twice
        // fails here.
        for (PaintPoint point : pointsOf(filled)) EXPECT_TRUE(area.insert({point.row, point.column}).second);
        std::set<std::pair<int, int>> edge;
        for (PaintPoint point : pointsOf(outline)) EXPECT_TRUE(edge.insert({point.row, point.column}).second);
        for (const auto& [row, column] : area) {
            // Only the four straight neighbours count: a point that lacks just a diagonal one is
            // inside, and the outline must leave it out.
            const bool inside = area.contains({row - 1, column}) && area.contains({row + 1, column}) &&
                                area.contains({row, column - 1}) && area.contains({row, column + 1});
            EXPECT_EQ(edge.contains({row, column}), !inside) << row << "," << column;
        }
        // An ellipse meets its box only around the middle of each side, here row 6 and column 11.
        EXPECT_TRUE(area.contains({2, 11}) && area.contains({10, 11}) && area.contains({6, 3}) &&
                    area.contains({6, 20}))
            << "it reaches each side of its box";
    }
    // 3 rows by 4 columns are 12 points, less the 2 inside.
    EXPECT_EQ(pointsOf({.kind = ShapeKind::Rectangle, .from = {1, 1}, .to = {3, 4}}).size(), 10U);
}

TEST(AreaFill, TheWholeLargestCanvasInHalvesWithoutRecursion) {
    constexpr int Rows = 20000;  // 10000 rows, two halves each
    constexpr int Columns = 1000;
    // A wall down column 500 with one gap: the walk goes round through it.
    auto open = [](PaintPoint point) { return point.column != 500 || point.row == Rows; };
    // From column 1, the far top corner is reached only down to the gap in the last row and up
    // again.
    const PointBitmap area = connectedArea(Rows, Columns, {1, 1}, open);
    EXPECT_TRUE(area.has({1, 1000}));
    EXPECT_TRUE(area.has({Rows, 500}));
    EXPECT_FALSE(area.has({1, 500}));
}

}  // namespace
}  // namespace pcs

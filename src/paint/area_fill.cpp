#include "paint/area_fill.h"

#include <optional>

#include "model/editor.h"
#include "paint/brush_rules.h"

namespace pcs {

PointBitmap connectedArea(int rows, int columns, PaintPoint seed, const std::function<bool(PaintPoint)>& inArea) {
    PointBitmap area(rows, columns);
    auto open = [&](PaintPoint point) { return !area.has(point) && inArea(point); };
    std::vector<PaintPoint> seeds{seed};
    while (!seeds.empty()) {
        const PaintPoint at = seeds.back();
        seeds.pop_back();
        if (!open(at)) continue;
        int left = at.column;
        int right = at.column;
        while (left > 1 && open({at.row, left - 1})) --left;
        while (right < columns && open({at.row, right + 1})) ++right;
        for (int column = left; column <= right; ++column) area.add({at.row, column});
        // One seed for each run of open points above and below the span.
        for (const int row : {at.row - 1, at.row + 1}) {
            if (row < 1 || row > rows) continue;
            bool inRun = false;
            for (int column = left; column <= right; ++column) {
                const bool isOpen = open({row, column});
                if (isOpen && !inRun) seeds.push_back({row, column});
                inRun = isOpen;
            }
        }
    }
    return area;
}

namespace {

// What a point is compared by: the cell whole, or with the half-block brush its
// half's colour, a cell of any other character being a wall.
std::function<bool(PaintPoint)> sameAsSeed(const Editor& editor, PaintPoint seed) {
    const Design& d = editor.design;
    if (editor.paint.brush != Brush::HalfBlock) {
        const Cell seedCell = d.cell(seed.row, seed.column);
        return [&d, seedCell](PaintPoint point) { return d.cell(point.row, point.column) == seedCell; };
    }
    auto halfColour = [&d](PaintPoint point) -> std::optional<std::uint8_t> {
        const Cell cell = d.cell((point.row + 1) / 2, point.column);
        if (!holdsHalves(cell)) return std::nullopt;
        const HalfColours halves = halvesOf(cell, d.iceColours());
        return point.row % 2 == 1 ? halves.top : halves.bottom;
    };
    const std::optional<std::uint8_t> seedColour = halfColour(seed);
    return [halfColour, seedColour](PaintPoint point) { return seedColour && halfColour(point) == seedColour; };
}

// The cells one cell's points and their mirrored copies change, stored in the
// design together: both halves of a cell make one change of the undo step, not
// two. The copies of a cell's two points fall in the same (at most four) cells.
class CellBatch final : public PaintTarget {
public:
    explicit CellBatch(Editor& editor) : design_(editor) {}
    Cell cell(int row, int column) const override {
        for (const Pending& pending : pending_)
            if (pending.row == row && pending.column == column) return pending.cell;
        return design_.cell(row, column);
    }
    void store(int row, int column, Cell cell) override {
        for (Pending& pending : pending_)
            if (pending.row == row && pending.column == column) {
                pending.cell = cell;
                return;
            }
        pending_.push_back({row, column, cell});
    }
    // Into the design, each cell once.
    void storeInDesign() {
        for (const Pending& pending : pending_)
            if (design_.cell(pending.row, pending.column) != pending.cell)
                design_.store(pending.row, pending.column, pending.cell);
        pending_.clear();
    }

private:
    struct Pending {
        int row;
        int column;
        Cell cell;
    };
    DesignTarget design_;
    std::vector<Pending> pending_;
};

}  // namespace

void fillAtPen(Editor& editor) {
    const int rows = pointRows(editor);
    const int columns = pointColumns(editor);
    const PaintPoint seed = penPoint(editor);
    const std::function<bool(PaintPoint)> inArea = sameAsSeed(editor, seed);
    if (!inArea(seed)) return;  // a wall under the half-block pen
    const PointBitmap area = connectedArea(rows, columns, seed, inArea);
    // Each point, and each mirrored copy, painted once: a shade steps each cell once.
    PointBitmap painted(rows, columns);
    const int pointsACell = rows / editor.design.rows();
    CellBatch batch(editor);
    editor.paint.strokeBellRung = false;
    for (int cellRow = 1; cellRow <= editor.design.rows(); ++cellRow)
        for (int column = 1; column <= columns; ++column) {
            for (int row = (cellRow - 1) * pointsACell + 1; row <= cellRow * pointsACell; ++row) {
                if (!area.has({row, column})) continue;
                for (const PointCopy& copy : mirrorCopies(editor, {row, column})) {
                    if (painted.has(copy.point)) continue;
                    painted.add(copy.point);
                    paintCopy(editor, copy, Stroke::Paint, batch, true);
                }
            }
            batch.storeInDesign();
        }
}

}  // namespace pcs

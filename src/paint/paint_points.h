// Where a brush paints: points of the brush's grid (a cell, or with the
// half-block brush half a cell: two point rows to a canvas row), painted with
// their mirrored copies into a target: the design, or a preview shown on the
// display only while a shape is moved.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "model/paint_state.h"
#include "platform/platform.h"

namespace pcs {

struct Editor;

enum class Stroke : std::uint8_t { Paint, Blank };

// Where painted cells go.
class PaintTarget {
public:
    virtual ~PaintTarget() = default;
    virtual Cell cell(int row, int column) const = 0;
    virtual void store(int row, int column, Cell cell) = 0;
    // A preview rings no bell for a colour given way.
    virtual bool isPreview() const { return false; }
};

// The design: each store one change of the open undo step.
class DesignTarget final : public PaintTarget {
public:
    explicit DesignTarget(Editor& editor) : editor_(editor) {}
    Cell cell(int row, int column) const override;
    void store(int row, int column, Cell cell) override;

private:
    Editor& editor_;
};

// The cells a shape would paint, over the design, for the display.
class PreviewTarget final : public PaintTarget {
public:
    explicit PreviewTarget(const Editor& editor) : editor_(editor) {}
    Cell cell(int row, int column) const override;
    void store(int row, int column, Cell cell) override;
    bool isPreview() const override { return true; }
    const std::unordered_map<std::uint32_t, Cell>& cells() const { return cells_; }

private:
    const Editor& editor_;
    std::unordered_map<std::uint32_t, Cell> cells_;
};

std::uint32_t cellKey(int row, int column);

// The point rows and columns of the current brush's grid.
int pointRows(const Editor& editor);
int pointColumns(const Editor& editor);
PaintPoint penPoint(const Editor& editor);

// A point to paint and the character brush's character there (turned in a mirrored copy).
struct PointCopy {
    PaintPoint point;
    std::uint8_t character = 0;
};
// The point and its mirrored copies, each once: one to four.
struct PointCopies {
    std::array<PointCopy, 4> copies{};
    std::size_t count = 0;
    void push(PointCopy copy) { copies[count++] = copy; }
    const PointCopy* begin() const { return copies.data(); }
    const PointCopy* end() const { return copies.data() + count; }
};
PointCopies mirrorCopies(const Editor& editor, PaintPoint point);

// The current brush at one copy; `firstTime`: the shade brush steps the cell
// only the first time a stroke reaches it.
void paintCopy(Editor& editor, const PointCopy& copy, Stroke stroke, PaintTarget& target, bool firstTime);
// The current brush at the point and its mirrored copies, a shade stepping each cell once a stroke.
void paintPoint(Editor& editor, PaintPoint point, Stroke stroke, PaintTarget& target);

}  // namespace pcs

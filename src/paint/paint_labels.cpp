#include "paint/paint_labels.h"

#include <string_view>

namespace pcs {
namespace {

// Space's next action, then Alt+M's, around the current brush's name.
constexpr std::string_view PutDownMark = "\x19";    // ↓
constexpr std::string_view LiftMark = "\x18";       // ↑
constexpr std::string_view MirrorTwoMark = "\x1D";  // ↔: Alt+M makes two copies
constexpr std::string_view MirrorFourMark = "+";    // four copies
constexpr std::string_view MirrorOffMark = "\xFA";  // ·: one again

struct BrushLabel {
    int key;
    std::string_view name;    // when another brush is current
    std::string_view short_;  // between the marks
};

constexpr std::array<BrushLabel, 4> BrushLabels = {{
    {2, "Half", "Half"},
    {3, "Shade", "Shad"},
    {4, "Char", "Char"},
    {5, "Colour", "Colr"},
}};

// Alt+J's brush has no F key: while it is the brush it shows in F5's place,
// its current line and what Alt+J will switch to between the marks.
constexpr std::size_t JoiningLinesPlace = 4;
constexpr std::string_view SingleNow = "\304Dbl";  // ─Dbl
constexpr std::string_view DoubleNow = "\315Sgl";  // ═Sgl

std::string_view mirrorMark(Mirror mirror) {
    if (mirror == Mirror::Off) return MirrorTwoMark;
    if (mirror == Mirror::TwoCopies) return MirrorFourMark;
    return MirrorOffMark;
}

// Space's next action, the brush, Alt+M's next action.
std::string markedLabel(const PaintState& paint, std::string_view brush) {
    return std::string(paint.brushDown ? LiftMark : PutDownMark) + std::string(brush) +
           std::string(mirrorMark(paint.mirror));
}

}  // namespace

std::array<std::string, LabelCount> paintLabels(const PaintState& paint) {
    std::array<std::string, LabelCount> labels{"Help", "", "", "", "", "Fill", "Line", "Rect", "Ellip", "Back"};
    for (const BrushLabel& brush : BrushLabels) {
        const bool current = static_cast<int>(paint.brush) == brush.key - 2;
        std::string& label = labels[static_cast<std::size_t>(brush.key - 1)];
        if (!current) {
            label = brush.name;
            continue;
        }
        label = markedLabel(paint, brush.short_);
    }
    if (paint.brush == Brush::JoiningLines)
        labels[JoiningLinesPlace] = markedLabel(paint, paint.doubleLines ? DoubleNow : SingleNow);
    // The open rectangle's or ellipse's key switches its form: the label says to which.
    if (paint.openShape && paint.openShape->kind != ShapeKind::Line) {
        const std::size_t key = paint.openShape->kind == ShapeKind::Rectangle ? 7 : 8;
        labels[key] = paint.openShape->filled ? "Outln" : "Filled";
    }
    return labels;
}

}  // namespace pcs

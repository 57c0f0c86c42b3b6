// Two kinds of place, never mixed: a cell of the canvas (absolute, 1 to the
// canvas's width and height) and a cell of the view the terminal shows (1 to
// the display's 80 x 24 text rows). model/design_view.h maps one to the other.
#pragma once

namespace pcs {

struct CanvasCoord {
    int row = 1;
    int column = 1;
    friend bool operator==(const CanvasCoord&, const CanvasCoord&) = default;
};

struct ViewCoord {
    int row = 1;
    int column = 1;
    friend bool operator==(const ViewCoord&, const ViewCoord&) = default;
};

}  // namespace pcs

/*
 * Keeps what the terminal answers in time and settles the cell size for pixel reports, an answered
 * size going before the window's.
 */
#include "platform/terminal/pixel_pointer.h"

namespace pcs {
namespace {

bool usable(CellPixels size) { return size.width > 0 && size.height > 1; }  // a half needs two pixel rows

}  // namespace

void PixelPointerProbe::modeAnswered(int state, double at) {
    if (inTime(at)) supported_ = state == 1 || state == 2;
}

void PixelPointerProbe::cellSizeAnswered(CellPixels size, double at) {
    // A size turned down here leaves any earlier one standing.
    if (inTime(at) && usable(size)) answeredSize_ = size;
}

std::optional<CellPixels> PixelPointerProbe::cellSize(CellPixels fromWindowSize) const {
    if (!supported_) return std::nullopt;
    if (answeredSize_) return answeredSize_;
    if (usable(fromWindowSize)) return fromWindowSize;
    return std::nullopt;
}

CellPixels cellOfWindow(int pixelWidth, int pixelHeight, int columns, int rows) {
    if (columns <= 0 || rows <= 0) return {};
    // Rounds down: 1283 pixels over 80 columns give 16; 0 pixels give 0, which usable() refuses.
    return {.width = pixelWidth / columns, .height = pixelHeight / rows};
}

}  // namespace pcs

#include "console/window.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/line_glyphs.h"

namespace pcs {
namespace {

constexpr int ColumnStep = 3;  // a growing window widens three columns a side per step, one row
// A terminal writes a window faster than the eye sees, so each step is shown for
// a moment; a FastWrite 0 window grows visibly slower, as it did on snowy adapters.
constexpr double StepSeconds = 0.012;
constexpr double RetraceStepSeconds = 0.045;
constexpr std::uint8_t ShadeCharacter = 0xB0;  // ░

// The frame of each window style: blank, single, double, double sides, double top and bottom.
constexpr std::array<BoxGlyphs, 5> FrameStyles = {BoxGlyphs{' ', ' ', ' ', ' ', ' ', ' '}, boxGlyphs(LineStyle::Single),
                                                  boxGlyphs(LineStyle::Double), boxGlyphs(LineStyle::DoubleUpDown),
                                                  boxGlyphs(LineStyle::DoubleLeftRight)};

struct Extent {
    int top, left, bottom, right;
    int width() const { return right - left + 1; }
    friend bool operator==(const Extent&, const Extent&) = default;
};

std::string frameLine(std::uint8_t left, std::uint8_t fill, std::uint8_t right, int width) {
    std::string line(static_cast<std::size_t>(width + 2), static_cast<char>(fill));
    line.front() = static_cast<char>(left);
    line.back() = static_cast<char>(right);
    return line;
}

// Every text the window writes goes through here. Screen::fastPrint drops cells
// above row 1 and below row 25 (the help page whose frame would stand on row 0
// relies on that), but it carries a text past column 80 on to the next row; a
// window edge must not wrap, so its columns are cut to the display here.
void printClipped(Screen& screen, const WindowParameters& window, std::string_view text, int row, int column,
                  std::uint8_t attribute) {
    if (column < 1) {
        auto cut = static_cast<std::size_t>(std::min<int>(1 - column, static_cast<int>(text.size())));
        text.remove_prefix(cut);
        column = 1;
    }
    if (column > ScreenColumns) return;
    text = text.substr(0, static_cast<std::size_t>(ScreenColumns - column + 1));
    screen.fastPrint(text, row, column, attribute, window.page, window.FastWrite);
}

std::uint8_t shadowAttribute(int shadow) {
    if (shadow == ShadowGrey) return colorAttribute(8, 0);
    if (shadow > 0) return static_cast<std::uint8_t>(shadow);
    return 0x00;  // ShadowBlack, and the values below ShadowGrey that nothing passes
}

void drawShadow(Screen& screen, const WindowParameters& window, Extent extent) {
    const std::uint8_t attribute = shadowAttribute(window.shadow);
    const auto [top, left, bottom, right] = extent;
    if (window.shadow < 0) {
        // paintAttributes clips its rectangle to the display itself.
        screen.paintAttributes(top, left - 3, bottom + 1, left - 2, attribute, window.page, window.FastWrite);
        screen.paintAttributes(bottom + 2, left - 3, bottom + 2, right - 1, attribute, window.page, window.FastWrite);
        return;
    }
    const std::string strip(2, static_cast<char>(ShadeCharacter));
    for (int row = top; row <= bottom + 1; ++row) printClipped(screen, window, strip, row, left - 3, attribute);
    const std::string under(static_cast<std::size_t>(extent.width() + 2), static_cast<char>(ShadeCharacter));
    printClipped(screen, window, under, bottom + 2, left - 3, attribute);
}

void drawExtent(Screen& screen, const WindowParameters& window, Extent extent) {
    const int width = extent.width();
    if (width < 0) return;
    const std::uint8_t attribute = colorAttribute(window.foreground, window.background);
    const BoxGlyphs& style = FrameStyles[static_cast<std::size_t>(window.style)];

    std::string topLine = frameLine(style.UL, style.HS, style.UR, width);
    const bool titleFits = !window.title.empty() && static_cast<int>(window.title.size()) <= width - 3;
    if (titleFits) topLine.replace(1, window.title.size() + 2, "[" + window.title + "]");
    const std::string middleLine = frameLine(style.VS, ' ', style.VS, width);
    const std::string bottomLine = frameLine(style.LL, style.HS, style.LR, width);

    printClipped(screen, window, topLine, extent.top - 1, extent.left - 1, attribute);
    for (int row = extent.top; row <= extent.bottom; ++row)
        printClipped(screen, window, middleLine, row, extent.left - 1, attribute);
    printClipped(screen, window, bottomLine, extent.bottom + 1, extent.left - 1, attribute);

    if (titleFits && window.titleColour != TitleFrameColour)
        printClipped(screen, window, window.title, extent.top - 1, extent.left + 1,
                     colorAttribute(window.titleColour, window.background));
    if (window.shadow != 0) drawShadow(screen, window, extent);
}

// Shows the step just drawn for a moment. Keys typed meanwhile are caught as
// usual (a trap marked pending, any other key buffered for whoever reads next);
// none of them ends the growth.
void pauseAfterStep(WindowConsole console, const WindowParameters& window) {
    console.screen.present();
    const double deadline = console.platform.now() + (window.FastWrite == 0 ? RetraceStepSeconds : StepSeconds);
    while (auto key = console.platform.nextKey(deadline)) console.keyboard.press(*key);
}

void growFromCentre(WindowConsole console, const WindowParameters& window) {
    const Extent full{window.top, window.left, window.bottom, window.right};
    const int halfWidth = (window.right - window.left + 1) / 2;
    const int halfHeight = (window.bottom - window.top + 1) / 2;
    Extent extent{window.top + halfHeight, window.left + halfWidth, window.bottom - halfHeight,
                  window.right - halfWidth};
    do {
        if (full.left < extent.left) extent.left = std::max(extent.left - ColumnStep, full.left);
        if (full.right > extent.right) extent.right = std::min(extent.right + ColumnStep, full.right);
        if (full.top < extent.top) --extent.top;
        if (full.bottom > extent.bottom) ++extent.bottom;
        drawExtent(console.screen, window, extent);
        pauseAfterStep(console, window);
    } while (extent != full);
}

}  // namespace

void drawWindow(WindowConsole console, WindowParameters& window) {
    console.screen.setCursor(HiddenCursor);
    const bool shadow = window.shadow != 0;  // two rows below and two columns left of the frame
    console.screen.keepInSight(window.top - 1, window.bottom + (shadow ? 2 : 1), window.left - (shadow ? 3 : 1),
                               window.right + 1);
    if (window.style < 0 || window.style >= static_cast<int>(FrameStyles.size())) window.style = 0;
    const bool inverted = window.right < window.left || window.bottom < window.top;  // would never finish growing
    if (window.explode == Explode && !inverted) growFromCentre(console, window);
    else drawExtent(console.screen, window, {window.top, window.left, window.bottom, window.right});
    window.title.clear();
    window.shadow = 0;
    window.explode = 0;
}

}  // namespace pcs

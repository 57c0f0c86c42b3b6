// Whether the terminal can report the pointer in pixels (SGR pixel reports,
// private mode 1016) and the size of its cells to turn pixels into a cell and
// its half. Asked at the start with the other queries; the answers count only
// when they come in time, so a terminal that is slow to say leaves clicks on
// whole cells rather than delay the first keys. Pure: the platform says what
// came when.
#pragma once

#include <optional>
#include <string_view>

namespace pcs {

struct CellPixels {
    int width = 0;
    int height = 0;
    friend bool operator==(const CellPixels&, const CellPixels&) = default;
};

// The queries are in StartQueries (terminal_restore.h): DECRQM for mode 1016,
// and the cell's size in pixels (XTWINOPS 16).
inline constexpr std::string_view PixelReportsOn = "\x1b[?1016h";
inline constexpr std::string_view PixelReportsOff = "\x1b[?1016l\x1b[?1006h";  // back to cell reports

class PixelPointerProbe {
public:
    // Answers later than this after the queries are taken as none.
    static constexpr double AnswerTime = 0.2;

    explicit PixelPointerProbe(double askedAt) : askedAt_(askedAt) {}
    // DECRQM's answer for 1016: 1 set, 2 reset (known either way), 0 or 4 not.
    void modeAnswered(int state, double at);
    void cellSizeAnswered(CellPixels size, double at);
    // The cell size pixel reports are read with, or none: the mode unknown or
    // answered late, or no cell size from the answer nor from the window's size
    // in pixels (TIOCGWINSZ, 0 where the terminal does not fill it in).
    std::optional<CellPixels> cellSize(CellPixels fromWindowSize) const;

private:
    bool inTime(double at) const { return at - askedAt_ <= AnswerTime; }

    double askedAt_;
    bool supported_ = false;
    std::optional<CellPixels> answeredSize_;
};

// The window's size in pixels over its cells, where both are known.
CellPixels cellOfWindow(int pixelWidth, int pixelHeight, int columns, int rows);

}  // namespace pcs

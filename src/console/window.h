// Framed windows: drawWindow paints a filled window with cell output, optionally
// growing it from its centre, with a title in its top edge and a drop shadow.
// It draws on the display only; callers repaint the design with redraw.
#pragma once

#include <string>

#include "console/keyboard.h"
#include "console/screen.h"
#include "platform/platform.h"

namespace pcs {

inline constexpr int Explode = -1;           // `explode`: grow from the centre
inline constexpr int ShadowBlack = -1;       // `shadow`: attributes painted 00h
inline constexpr int ShadowGrey = -2;        // `shadow`: attributes painted 08h
inline constexpr int TitleFrameColour = -1;  // `titleColour`: the title keeps the frame's attribute

// The thirteen parameters of drawWindow, in their order. The interior is
// top..bottom x left..right; the frame lies one cell outside it.
struct WindowParameters {
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;
    int style = 0;        // 0 blank, 1 single, 2 double, 3 double sides, 4 double top and bottom
    int foreground = 14;  // 0-31, as for colorAttribute
    int background = 1;   // 0-15
    int explode = 0;      // Explode, or anything else for full size at once
    int shadow = 0;       // 0 none, ShadowBlack, ShadowGrey, or a positive attribute for shade characters
    int titleColour = 0;  // TitleFrameColour, or the foreground of the title text
    std::string title;    // code page 437; empty for none
    int page = 0;
    int FastWrite = 1;  // 0: the growth is paced slower, as a retrace-waiting adapter shows it
};

// What drawWindow needs of the console: it writes cells, presents each growth
// step and, while it paces the growth, lets typed keys reach the keyboard.
struct WindowConsole {
    Screen& screen;
    Keyboard& keyboard;
    Platform& platform;
};

// Hides the display cursor, paints the window (growing it when explode is
// Explode), then empties the caller's title and sets its shadow and explode to
// 0. A style outside 0-4 is drawn, and left in the caller's struct, as 0.
// Parts of the window off the 25 x 80 display are left out, never wrapped.
void drawWindow(WindowConsole console, WindowParameters& window);

}  // namespace pcs

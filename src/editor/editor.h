// The one context of the program: every part's state, made once and handed by
// reference to every command. No globals.
#pragma once

#include "commands/box_state.h"
#include "commands/line_draw_state.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "editor/design.h"
#include "files/export_settings.h"
#include "files/file_state.h"
#include "graphics/graphics_state.h"
#include "platform/platform.h"

namespace pcs {

struct Editor {
    explicit Editor(Platform& p) : platform(p), screen(p), keyboard(p, screen) {}
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    Platform& platform;
    Screen screen;            // display model, cursor, label line
    Keyboard keyboard;        // traps, buffer, soft keys
    Design design;            // EditScreen, the edit cursor, PenChar, the mode flags
    BoxState boxes;           // the pending mark and BoxCharSet
    LineDrawState lineDraw;   // the pen
    GraphicsState graphics;   // the mode indicator, the sets, SpecialBoxSet
    FileState files;          // CurrentFileName, the command words
    ExportSettings exportSettings;
};

}  // namespace pcs

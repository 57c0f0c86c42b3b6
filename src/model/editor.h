// The one context of the program: every part's state, made once and handed by
// reference to every command. No globals.
#pragma once

#include "console/keyboard.h"
#include "console/screen.h"
#include "model/block_state.h"
#include "model/box_state.h"
#include "model/design.h"
#include "model/design_view.h"
#include "model/export_settings.h"
#include "model/file_state.h"
#include "model/graphics_state.h"
#include "model/lettering_state.h"
#include "model/line_draw_state.h"
#include "model/paint_state.h"
#include "model/trap_dispatch.h"
#include "platform/platform.h"

namespace pcs {

struct Editor {
    explicit Editor(Platform& p) : platform(p), screen(p), keyboard(p, screen) {}
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    Platform& platform;
    Screen screen;           // display model, cursor, label line
    Keyboard keyboard;       // traps, buffer, soft keys
    TrapHandlers traps;      // what each trap runs, set by the mode's key table
    Design design;           // the canvas, the edit cursor, PenChar, the mode flags
    DesignView view;         // the part of the canvas the text view shows
    BoxState boxes;          // the pending mark and BoxCharSet
    LineDrawState lineDraw;  // the pen
    GraphicsState graphics;  // the mode indicator, the sets, SpecialBoxSet
    FileState files;         // CurrentFileName, the command words
    ExportSettings exportSettings;
    BlockState blocks;         // the mark, the clipboard, a floating block
    LetteringState lettering;  // the font shelf, the outline style
    PaintState paint;          // the brush, the pen's half, the mirror
    // The main mode's key table, installed by start-up; a mode returns to it.
    TrapHandler bindMainKeys = nullptr;
};

}  // namespace pcs

// The keys that move the cursor by a view over a canvas larger than it, the
// view following: Ctrl+Up and Ctrl+Down a view's height, Ctrl+Left and
// Ctrl+Right a view's width, Ctrl+PgUp and Ctrl+PgDn to the first and the last
// row; Alt+PgUp and Alt+PgDn stand in for the last two. They stop at the canvas's edges, never wrap, and never draw: in line
// draw the next pen move starts afresh, as after a click.
#pragma once

#include <string_view>

namespace pcs {

struct Editor;

void viewUp(Editor& editor);
void viewDown(Editor& editor);
void viewLeft(Editor& editor);
void viewRight(Editor& editor);
void firstRow(Editor& editor);
void lastRow(Editor& editor);
using ViewCommand = void (*)(Editor&);
// The command of a view key or of its stand-in; null for any other key.
ViewCommand viewKeyCommand(std::string_view key);
// For a mode that reads its keys itself: runs a view key, false for any other.
bool runViewKey(Editor& editor, std::string_view key);

}  // namespace pcs

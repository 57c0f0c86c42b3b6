// Whole-row commands: insert and delete a row, the ruler, centring.
#pragma once

namespace pcs {

struct Editor;

void insertLine(Editor& editor);
void deleteLine(Editor& editor);
void showRuler(Editor& editor);
void centreLine(Editor& editor);
void centreHorizontally(Editor& editor);
void centreVertically(Editor& editor);

}  // namespace pcs

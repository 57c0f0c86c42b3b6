// Whole-row commands: insert and delete a row, the ruler, centring.
#pragma once

#include <string>

namespace pcs {

struct Editor;

// The ruler for a row this wide: the 80 columns of old (cut when narrower),
// then the same pattern, a bar on every fifth column and each tenth's number
// from it on, as wide as it needs.
std::string rulerText(int width);

void insertLine(Editor& editor);
void deleteLine(Editor& editor);
void showRuler(Editor& editor);
void centreLine(Editor& editor);
void centreHorizontally(Editor& editor);
void centreVertically(Editor& editor);

}  // namespace pcs

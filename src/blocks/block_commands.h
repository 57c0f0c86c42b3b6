// The commands of the block mode. Each works on the rectangle between the mark
// and the cursor, is one undo step and ends the mode, the cursor where it was;
// Fill first waits for its character, Move lifts the block to float.
#pragma once

#include <cstdint>

namespace pcs {

struct Editor;
struct BlockRect;

BlockRect markedRect(const Editor& editor);
void endBlockMode(Editor& editor);

void copyBlock(Editor& editor);
void cutBlock(Editor& editor);
void eraseBlock(Editor& editor);
void paintBlock(Editor& editor);
void mirrorBlockLeftRight(Editor& editor);
void mirrorBlockTopBottom(Editor& editor);

// Fill: the wait for the character, then the fill in it, or no change.
void startFill(Editor& editor);
void fillBlock(Editor& editor, std::uint8_t character);

}  // namespace pcs

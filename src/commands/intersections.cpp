#include "commands/intersections.h"

#include <optional>
#include <string>

#include "commands/junctions.h"
#include "model/editor.h"

namespace pcs {

void intersectionKey(Editor& editor) {
    // Trapped keys keep running their commands meanwhile, so the cursor may move
    // before the key comes; F5 itself is held until this wait ends. A paste ends
    // the wait as no key and is left whole for the mode, which types or refuses it.
    Keyboard::PastesAre leftForTheMode(editor.keyboard, PasteUse::Typed);
    std::string key = readUntrappedKey(editor, AtAPaste::Stop);
    // A key that stands for no junction is used up without effect.
    if (std::optional<std::uint8_t> junction = junctionForKey(key)) {
        editor.design.PenChar = std::string(1, static_cast<char>(*junction));
        putAtCursor(editor);
    }
    showCursor(editor);
}

}  // namespace pcs

// The terminal window's title: OSC 2, which the xterm family takes (a multiplexer
// as its pane's or window's title). Pure.
#pragma once

#include <string>
#include <string_view>

namespace pcs {

// ESC ] 2 ; <the text> BEL; control bytes (C0, DEL and C1, which could end the
// string early or start another) are left out, as is what is past the longest title.
std::string titleSequence(std::string_view utf8);

}  // namespace pcs

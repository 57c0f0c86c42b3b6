// What a reader or writer says about the bytes read or the art written: an
// error that stops it or a warning that --lossy gives instead, where it has a
// place at a line (or row) and column, 1-based (0: none).
#pragma once

#include <string>
#include <string_view>

namespace pcs {

struct Diagnostic {
    int line = 0;
    int column = 0;
    std::string message;
};

// "FILE:LINE:COLUMN: message", the way compilers name a place.
inline std::string placedMessage(std::string_view file, const Diagnostic& diagnostic) {
    std::string text(file);
    if (diagnostic.line > 0) text += ":" + std::to_string(diagnostic.line) + ":" + std::to_string(diagnostic.column);
    return text + ": " + diagnostic.message;
}

}  // namespace pcs

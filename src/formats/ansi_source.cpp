/*
 * Reads the kept bytes again and compares the result with the art, so that a write can tell
 * whether they still stand for it.
 */
#include "formats/ansi_source.h"

#include "formats/sauce.h"

namespace pcs {

bool readsAs(std::string_view bytes, const AnsiReadOptions& options, const Art& art) {
    ArtRead read = readAnsi(bytes, options);
    return !read.error && read.art.width == art.width && read.art.height == art.height &&
           read.art.iceColours == art.iceColours && read.art.cells == art.cells;
}

std::optional<std::string_view> unchangedContent(const Art& art) {
    if (!art.ansiSource || !readsAs(art.ansiSource->bytes, art.ansiSource->options, art)) return std::nullopt;
    return splitSauce(art.ansiSource->bytes).content;
}

std::string_view lineEndOf(const Art& art) {
    if (!art.ansiSource) return "\r\n";
    const std::string& bytes = art.ansiSource->bytes;
    const std::size_t end = bytes.find('\n');
    // In "a\r\nb" the LF at 2 follows a CR, giving CR LF; an LF at 0 has nothing before it.
    return end == std::string::npos || (end > 0 && bytes[end - 1] == '\r') ? "\r\n" : "\n";
}

}  // namespace pcs

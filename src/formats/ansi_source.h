// The bytes a piece of ANSI art was read from, and how they were read: while
// the art holds the cells they give, a write gives them back as they were, so
// that art opened and saved without an edit comes back byte for byte. Pure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/ansi_reader.h"
#include "formats/art.h"

namespace pcs {

struct AnsiSource {
    std::string bytes;  // the whole file, its SAUCE record included
    AnsiReadOptions options;
};

// Whether `bytes` read with `options` give the art: its size, its iCE setting
// and every cell.
bool readsAs(std::string_view bytes, const AnsiReadOptions& options, const Art& art);

// The source's bytes before its record (or all of them), while the art is what
// they give.
std::optional<std::string_view> unchangedContent(const Art& art);

// The line end of the source, CR LF or LF as its first line end says; CR LF
// where there is none.
std::string_view lineEndOf(const Art& art);

}  // namespace pcs

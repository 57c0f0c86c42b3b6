// Terminal bytes to key presses, fed in fuzz-chosen chunks: every press taken is
// one the PC keyboard table can produce, the chunking does not change the keys,
// only an ESC can leave something for the timeout (flush) to make a key of: Esc
// or Alt with the byte after it, and after the timeout nothing is held back.
#include <optional>
#include <set>
#include <vector>

#include "fuzz_support.h"
#include "platform/pc_keys.h"
#include "platform/terminal/key_decoder.h"

namespace {

using pcs::fuzz::require;

std::uint32_t codeOf(const pcs::KeyPress& key) {
    return static_cast<std::uint32_t>(key.scanCode) << 24 | static_cast<std::uint32_t>(key.shiftFlags) << 16 |
           static_cast<std::uint32_t>(key.ascii) << 8 | key.extended;
}

const std::set<std::uint32_t>& knownKeys() {
    static const std::set<std::uint32_t> known = [] {
        std::set<std::uint32_t> codes;
        constexpr std::uint8_t AllModifiers = pcs::WithShift | pcs::WithCtrl | pcs::WithAlt;
        for (const pcs::PcKey& key : pcs::pcKeys())
            for (std::uint8_t modifiers = 0; modifiers <= AllModifiers; ++modifiers)
                codes.insert(codeOf(pcs::pressOf(key, modifiers)));
        for (int b = 0; b < 256; ++b) {
            codes.insert(codeOf(pcs::pressForCharacter(static_cast<std::uint8_t>(b))));
            codes.insert(codeOf(pcs::pressForEnteredCode(static_cast<std::uint8_t>(b))));
        }
        codes.insert(codeOf(pcs::CharacterWithoutGlyph));
        return codes;
    }();
    return known;
}

void takeAll(pcs::KeyDecoder& decoder, std::vector<pcs::KeyPress>& keys) {
    while (std::optional<pcs::KeyPress> key = decoder.take()) {
        require(knownKeys().contains(codeOf(*key)), "every key taken is a known key");
        keys.push_back(*key);
    }
    require(!decoder.hasKey(), "no key left once take() says none");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = pcs::fuzz::bytesOf(data, size);
    // Each terminal family's table in turn, chosen by the length.
    const auto family = static_cast<pcs::TerminalFamily>(size % 3);

    // Every other length reads mouse reports as pixels, on cells of a length-chosen size.
    const std::optional<pcs::CellPixels> pixels = size / 3 % 2 == 0 ? std::nullopt
                                                                    : std::optional(pcs::CellPixels{
                                                                          .width = static_cast<int>(1 + size % 11),
                                                                          .height = static_cast<int>(2 + size % 23)});

    pcs::KeyDecoder whole(family);
    whole.readPixelReports(pixels);
    whole.feed(bytes);
    std::vector<pcs::KeyPress> wholeKeys;
    takeAll(whole, wholeKeys);

    pcs::KeyDecoder chunked(family);
    chunked.readPixelReports(pixels);
    std::vector<pcs::KeyPress> chunkedKeys;
    pcs::fuzz::forEachChunk(bytes, 80, [&](std::string_view chunk) {
        chunked.feed(chunk);
        takeAll(chunked, chunkedKeys);
    });
    require(chunkedKeys == wholeKeys, "fed in chunks, the same keys as fed at once");
    require(chunked.holdsIncomplete() == whole.holdsIncomplete(), "fed in chunks, the same held back");

    std::size_t beforeTimeout = chunkedKeys.size();
    chunked.flush();
    takeAll(chunked, chunkedKeys);
    require(!chunked.holdsIncomplete(), "after the timeout nothing is held back");
    bool anyEscape = bytes.find('\x1b') != std::string_view::npos;
    require(anyEscape || chunkedKeys.size() == beforeTimeout, "without an ESC the timeout makes no key");
    require(chunkedKeys.size() <= beforeTimeout + 1, "the timeout makes at most one key");
    if (chunkedKeys.size() > beforeTimeout) {
        const pcs::KeyPress& key = chunkedKeys.back();
        bool esc = key == pcs::pressOf(*pcs::findPcKey("Esc"), pcs::NoModifier);
        require(esc || (key.shiftFlags & pcs::ShiftFlag::Alt), "the timeout makes Esc, or Alt with a key");
    }
    return 0;
}

#include "formats/ansi_reader.h"

#include <algorithm>

#include "formats/pc_colours.h"
#include "formats/sauce.h"

namespace pcs {
namespace {

constexpr int TabWidth = 8;
constexpr int ShortestArt = 24;
constexpr char Escape = '\x1B';

// The PC colour of an SGR colour number 0-7 (the table is its own inverse).
std::uint8_t pcColourOfAnsi(int ansi) { return AnsiColourOfPc[static_cast<std::size_t>(ansi)]; }

class AnsiReader {
public:
    AnsiReader(int width, bool iceColours) : width_(width) {
        read_.art.width = width;
        read_.art.height = 0;
        read_.art.cells.clear();
        read_.art.iceColours = iceColours;
    }

    ArtRead read(std::string_view bytes) {
        for (std::size_t at = 0; at < bytes.size() && !read_.error;) at = take(bytes, at);
        if (read_.error) return std::move(read_);
        Art& art = read_.art;
        art.height = std::max(art.height, ShortestArt);
        art.cells.resize(static_cast<std::size_t>(art.width) * static_cast<std::size_t>(art.height));
        return std::move(read_);
    }

private:
    void fail(std::string message) { read_.error = FormatError{line_, inputColumn_, std::move(message)}; }
    // A fault of the sequence that starts at the input's column `column`.
    std::size_t failSequence(int column, std::string message, std::size_t end) {
        inputColumn_ = column;
        fail(std::move(message));
        return end;
    }

    // The next character or sequence at `at`; returns where the one after starts.
    std::size_t take(std::string_view bytes, std::size_t at) {
        char byte = bytes[at];
        ++inputColumn_;
        switch (byte) {
        case '\r':
            if (at + 1 < bytes.size() && bytes[at + 1] == '\n') return at + 1;  // the LF ends the line
            column_ = 1;
            return at + 1;
        case '\n': newLine(); return at + 1;
        case '\t': column_ = std::min(((column_ - 1) / TabWidth + 1) * TabWidth + 1, width_ + 1); return at + 1;
        case Escape: return sequence(bytes, at);
        default: put(static_cast<std::uint8_t>(byte)); return at + 1;
        }
    }

    void newLine() {
        // A line that filled its row has wrapped already: the line end moves down once more.
        if (column_ > width_) ++row_;
        ++row_;
        column_ = 1;
        ++line_;
        inputColumn_ = 0;
    }

    void put(std::uint8_t character) {
        if (column_ > width_) {
            ++row_;
            column_ = 1;
        }
        if (row_ > LargestArtHeight) return fail("more than " + std::to_string(LargestArtHeight) + " rows");
        Art& art = read_.art;
        if (row_ > art.height) {
            art.height = row_;
            art.cells.resize(static_cast<std::size_t>(art.width) * static_cast<std::size_t>(art.height));
        }
        art.at(row_, column_) = {character, attribute_};
        ++column_;
    }

    std::size_t sequence(std::string_view bytes, std::size_t at) {
        int column = inputColumn_;
        if (at + 1 >= bytes.size() || bytes[at + 1] != '[')
            return failSequence(column, "an escape that starts no sequence", bytes.size());
        std::size_t end = bytes.find_first_not_of("0123456789;", at + 2);
        if (end == std::string_view::npos)
            return failSequence(column, "an escape sequence cut off by the end of the file", bytes.size());
        std::string_view parameters = bytes.substr(at + 2, end - at - 2);
        inputColumn_ += static_cast<int>(end - at);
        if (bytes[end] != 'm')
            return failSequence(column,
                                "the escape sequence ESC[" + std::string(parameters) + bytes[end] +
                                    " is not read: only colours (ESC[...m) are",
                                bytes.size());
        if (parameters.empty()) attribute_ = PlainAttribute;
        for (std::size_t from = 0; from <= parameters.size() && !parameters.empty();) {
            std::size_t semicolon = std::min(parameters.find(';', from), parameters.size());
            std::string_view number = parameters.substr(from, semicolon - from);
            if (!applySgr(number))
                return failSequence(
                    column, "the colour code " + std::string(number) + " is not read (0, 1, 5, 30-37 and 40-47 are)",
                    bytes.size());
            from = semicolon + 1;
        }
        return end + 1;
    }

    bool applySgr(std::string_view number) {
        if (number.size() > 3) return false;
        int value = 0;
        for (char digit : number) value = value * 10 + (digit - '0');
        if (value == 0) {
            attribute_ = PlainAttribute;
        } else if (value == 1) {
            attribute_ |= 0x08;
        } else if (value == 5) {
            attribute_ |= BlinkBit;
        } else if (value >= 30 && value <= 37) {
            attribute_ = static_cast<std::uint8_t>((attribute_ & 0xF8) | pcColourOfAnsi(value - 30));
        } else if (value >= 40 && value <= 47) {
            attribute_ = static_cast<std::uint8_t>((attribute_ & 0x8F) | (pcColourOfAnsi(value - 40) << 4));
        } else {
            return false;
        }
        return true;
    }

    ArtRead read_;
    int width_;
    int row_ = 1;  // where the next character goes, 1-based
    int column_ = 1;
    std::uint8_t attribute_ = PlainAttribute;
    int line_ = 1;  // of the input, for messages
    int inputColumn_ = 0;
};

}  // namespace

ArtRead readAnsi(std::string_view bytes, const AnsiReadOptions& options) {
    SauceSplit split = splitSauce(bytes);
    std::string_view content = split.content.substr(0, split.content.find('\x1A'));
    const std::optional<Sauce>& sauce = split.sauce;
    bool characterData = sauce && sauce->dataType == SauceCharacterData;
    int width = characterData && sauce->tinfo1 > 0 ? sauce->tinfo1 : options.defaultWidth;
    if (width > LargestArtWidth)
        return {.error = FormatError{.message = "SAUCE says " + std::to_string(width) + " columns: at most " +
                                                std::to_string(LargestArtWidth)}};
    ArtRead read = AnsiReader(width, characterData && (sauce->flags & SauceIceColours)).read(content);
    read.art.sauce = sauce;
    return read;
}

}  // namespace pcs

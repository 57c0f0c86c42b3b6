#include "formats/ansi_writer.h"

#include <algorithm>

#include "formats/ansi_source.h"
#include "formats/hex_byte.h"
#include "formats/pc_colours.h"
#include "formats/sauce.h"
#include "formats/streamed_write.h"
#include "formats/text_writer.h"

namespace pcs {
namespace {

constexpr std::uint8_t BrightBit = 0x08;

// Looked for before a byte is written, so that a refused art writes nothing.
std::optional<Diagnostic> firstControlCell(const Art& art) {
    for (int row = 1; row <= art.height; ++row) {
        int used = plainTrimmedWidth(art, row);
        for (int column = 1; column <= used; ++column) {
            std::uint8_t character = art.at(row, column).character;
            if (isAnsiControlByte(character))
                return Diagnostic{
                    .line = row,
                    .column = column,
                    .message = "byte " + hexByte(character) + " acts as a control in ANSI: use .bin or .xb"};
        }
    }
    return std::nullopt;
}

// Whether the art has a record read with it that describes character data:
// one of this kind, whatever its FileType.
bool readAsCharacterData(const ArtView& view) {
    return view.sauce && !view.sauce->stored.empty() && view.sauce->dataType == SauceCharacterData;
}

// The FileType of such a record stays (ANSi for art that happens to show no
// colour, ANSiMation, ...); only ASCII art that now has colours becomes ANSi.
std::uint8_t characterFileType(const ArtView& view, bool colour) {
    if (readAsCharacterData(view) && !(view.sauce->fileType == SauceAsciiFile && colour)) return view.sauce->fileType;
    return colour ? SauceAnsiFile : SauceAsciiFile;
}

}  // namespace

bool isAnsiControlByte(std::uint8_t byte) {
    return AnsiControlBytes.find(static_cast<char>(byte)) != std::string_view::npos;
}

std::string ansiAttributeChange(std::uint8_t from, std::uint8_t to) {
    if (from == to) return {};
    // Bold and blink go off only with a reset.
    bool reset = ((from & BrightBit) && !(to & BrightBit)) || ((from & BlinkBit) && !(to & BlinkBit));
    std::uint8_t base = reset ? PlainAttribute : from;
    std::string parameters = reset ? "0" : "";
    auto add = [&parameters](int value) {
        if (!parameters.empty()) parameters += ';';
        parameters += std::to_string(value);
    };
    if ((to & BrightBit) && !(base & BrightBit)) add(1);
    if ((to & BlinkBit) && !(base & BlinkBit)) add(5);
    if ((to & 0x07) != (base & 0x07)) add(30 + AnsiColourOfPc[to & 0x07]);
    if ((to & 0x70) != (base & 0x70)) add(40 + AnsiColourOfPc[(to >> 4) & 0x07]);
    return "\x1B[" + parameters + "m";
}

namespace {

// How the rows are laid out.
struct RowLayout {
    std::string_view lineEnd;
    int wrapWidth;    // where the reader wraps: a row this full gets no line end
    bool wholeWidth;  // some row written to the art's width, which no record gives
    // Text: a line end after every line, the last too, and a blank row after a
    // full one as the line end that ended that line (an 80-column line and CR LF
    // are two rows to a viewer).
    bool textLines;
};

// The cells as ANSI, appended to `out` (a string, or a SinkBuffer that hands
// them on); the art holds no control byte (firstControlCell).
template <typename Output>
void appendAnsiText(const Art& art, const RowLayout& layout, Output& out) {
    std::uint8_t attribute = PlainAttribute;
    bool afterFullRow = false;
    bool reachesWidth = false;
    // A row as wide as the page would need no width to be said.
    for (int row = 1; row <= art.height && layout.wholeWidth && art.width < layout.wrapWidth; ++row)
        reachesWidth = reachesWidth || plainTrimmedWidth(art, row) == art.width;
    for (int row = 1; row <= art.height; ++row) {
        if (row > 1 && !afterFullRow) out += layout.lineEnd;
        const bool widened = layout.wholeWidth && art.width < layout.wrapWidth && !reachesWidth && row == 1;
        int used = widened ? art.width : plainTrimmedWidth(art, row);
        bool lastRow = row == art.height;
        if (layout.textLines && afterFullRow && used == 0 && !lastRow) {
            out += layout.lineEnd;  // the next row starts after it
            continue;
        }
        int cellsWritten = used;
        if ((afterFullRow || lastRow) && used == 0) {
            out += ansiAttributeChange(attribute, PlainAttribute) + ' ';
            attribute = PlainAttribute;
            cellsWritten = 1;  // in art one column wide the blank fills the row: no line end after it
        }
        for (int column = 1; column <= used; ++column) {
            const Cell& cell = art.at(row, column);
            out += ansiAttributeChange(attribute, cell.attribute);
            attribute = cell.attribute;
            out += static_cast<char>(cell.character);
        }
        afterFullRow = cellsWritten == layout.wrapWidth;
    }
    if (attribute != PlainAttribute) out += "\x1B[0m";
    if (layout.textLines && !afterFullRow) out += layout.lineEnd;
}

bool showsAttributes(const Art& art) {
    return std::any_of(art.cells.begin(), art.cells.end(),
                       [](const Cell& cell) { return cell.attribute != PlainAttribute; });
}

// What a reader cannot know without a record, whatever the bytes.
bool saysMoreThanBytes(const Art& art) { return art.width != AnsiReadOptions{}.defaultWidth || art.iceColours; }

// A text file keeps a record it was read with and gets none of its own; art
// made here gets one, art read without one only where it needs one.
bool wantsRecord(const ArtView& view, AnsiFile file, std::string_view text) {
    if (!view.sauce) return false;
    if (file == AnsiFile::PlainText) return !view.sauce->stored.empty();
    return !view.sauce->onlyWhereNeeded || saysMoreThanBytes(view.art) || !readsAs(text, {}, view.art);
}

// Whether the record's question needs the text whole: it is then read back.
bool recordNeedsText(const ArtView& view, AnsiFile file) {
    return view.sauce && file == AnsiFile::Art && view.sauce->onlyWhereNeeded && !saysMoreThanBytes(view.art);
}

Sauce characterRecord(const ArtView& view) {
    const bool kept = readAsCharacterData(view);
    const std::uint8_t fileType = characterFileType(view, showsAttributes(view.art));
    Sauce sauce = sauceFor(view, SauceCharacterData, kept ? view.sauce->fileType : fileType);
    sauce.fileType = fileType;
    if (!kept || !hasSizeRead(view)) {
        sauce.tinfo1 = static_cast<std::uint16_t>(view.art.width);
        sauce.tinfo2 = static_cast<std::uint16_t>(view.art.height);
    }
    return sauce;
}

RowLayout layoutFor(const ArtView& view, AnsiFile file) {
    const bool text = file == AnsiFile::PlainText;
    const bool sized = !text || wantsRecord(view, file, {});
    return {.lineEnd = lineEndOf(view.art),
            .wrapWidth = sized ? view.art.width : AnsiReadOptions{}.defaultWidth,
            .wholeWidth = !sized,
            .textLines = text};
}

}  // namespace

ArtWrite writeAnsi(const Art& art) { return writeAnsi(art, AnsiFile::Art); }

ArtWrite writeAnsi(const Art& art, AnsiFile file) {
    return writtenInMemory([&](SinkBuffer& out) { return writeAnsi(art, out, file); });
}

ArtWrite writeAnsi(const ArtView& view, SinkBuffer& out, AnsiFile file) {
    const Art& art = view.art;
    ArtWrite written;
    written.error = firstControlCell(art);
    if (written.error) return written;
    std::optional<std::string_view> content = unchangedContent(art);
    std::string text;  // held whole only where the record's question reads it back
    if (content) {
        out += *content;
    } else if (recordNeedsText(view, file)) {
        appendAnsiText(art, layoutFor(view, file), text);
        out += text;
    } else {
        appendAnsiText(art, layoutFor(view, file), out);
    }
    if (wantsRecord(view, file, content ? *content : std::string_view(text)))
        out += sauceBlock(characterRecord(view), static_cast<std::uint32_t>(out.size()));
    return written;
}

}  // namespace pcs

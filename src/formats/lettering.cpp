/*
 * Sets text in a font and returns it as lines of cells. Both entry points first pass the text
 * through readable, then feed it a character at a time to a LineSetter, which holds the rows of
 * one line and either takes a character or refuses it for want of room. letterLine gives it a
 * limit too large to matter and gets one line; letterText wraps it in a TextSetter, which reacts
 * to refusals by breaking lines. Finished rows go through lineOf, which crops, indents and
 * flattens them.
 */
#include "formats/lettering.h"

#include <algorithm>
#include <climits>
#include <string>

namespace pcs {
namespace {

// The order matters: smushed takes what follows a class in this string as the classes that win
// over it.
constexpr std::string_view SmushBoundaries = "|/\\[]{}()<>";

// FIGlet's layout bits.
constexpr int EqualRule = 1, UnderscoreRule = 2, HierarchyRule = 4, PairRule = 8, BigXRule = 16, HardblankRule = 32;
// Fitting moves letters together until they touch; Smushing also lets them share a column. With
// neither bit, letters keep their full width.
constexpr int Fitting = 64, Smushing = 128;

// The sub-character is kept beside the cell because the smushing rules compare what the font
// holds, hardblanks included, and not the code page 437 character that is drawn.
struct SetCell {
    char32_t sub = ' ';  // FIGlet's sub-character ('\0' beyond a row's end); ' ' for a transparent cell
    Cell cell;
    GlyphMark mark = GlyphMark::Transparent;
};
using SetRow = std::vector<SetCell>;

// The range test comes first because the cast to char would fold a larger character onto an
// unrelated ASCII one.
bool isIn(std::string_view set, char32_t c) {
    return c < 0x80 && set.find(static_cast<char>(c)) != std::string_view::npos;
}

// The rows of a line being set, and the character added by figlet's rules:
// fitted or smushed against what is set for a FIGlet font, after the
// font's spacing for a TheDraw font.
class LineSetter {
public:
    // At least one row is made even for a font of height 0, since width() reads the first row. The
    // font and the options are held by reference and must outlive the setter.
    LineSetter(const LetterFont& font, const LetteringOptions& options, int limit)
        : font_(font), options_(options), limit_(limit), rows_(static_cast<std::size_t>(std::max(font.height, 1))) {
        if (font.figlet) {
            hardblank_ = font.figlet->hardblank;
            rightToLeft_ = font.figlet->printDirection == 1;
            // A layout of 0 makes smushAmount return 0, which is all that full width takes.
            layout_ = options.fullWidth ? 0 : font.figlet->fullLayout;
        }
    }

    // The first row speaks for all of them: both ways of adding a character lengthen the rows
    // equally.
    int width() const { return static_cast<int>(rows_.front().size()); }
    const std::u32string& characters() const { return characters_; }
    int missing() const { return missing_; }
    bool rightToLeft() const { return rightToLeft_; }

    // False when the character would take the line past its limit: nothing set.
    bool add(char32_t character) {
        if (font_.figlet) return addFiglet(character);
        return addTheDraw(character);
    }

    // The glyph widths are left as they are: an empty line has no cells to overlap, so the first
    // character added isn't affected by them.
    void clear() {
        for (SetRow& row : rows_) row.clear();
        characters_.clear();
        lastWasLetter_ = false;
    }

    // The last glyph looked up, alone, as figlet prints a glyph wider than the line.
    std::vector<SetRow> lastGlyphRows() const { return glyphRows(lastGlyph_); }

    std::vector<SetRow> rows() const { return rows_; }

private:
    // A character the font lacks is counted as missing. A FIGlet font then falls back on glyph 0
    // if it has one; a TheDraw font first tries the capital for a to z, which isn't counted, and
    // otherwise gives null.
    const Glyph* lookUp(char32_t character) {
        const auto& glyphs = font_.glyphs;
        if (character < 256 && glyphs[character]) return &*glyphs[character];
        if (font_.figlet) {
            ++missing_;
            return glyphs[0] ? &*glyphs[0] : nullptr;
        }
        if (character >= 'a' && character <= 'z' && glyphs[character - 'a' + 'A'])
            return &*glyphs[character - 'a' + 'A'];
        ++missing_;
        return nullptr;
    }

    // `index` is row-major, shared by the glyph's parallel vectors. Outline codes are turned into
    // drawable characters here, and only colour fonts keep their own attribute. Glyphs without
    // sub-characters use the drawn character in their place.
    SetCell cellOf(const Glyph& glyph, std::size_t index) const {
        SetCell set{.cell = glyph.cells[index], .mark = glyph.marks[index]};
        if (font_.kind == FontKind::Outline)
            set.cell.character = outlineCharacter(set.cell.character, options_.outlineStyle);
        if (font_.kind != FontKind::Colour) set.cell.attribute = options_.attribute;
        set.sub = glyph.subCharacters.empty() ? (set.mark == GlyphMark::Transparent ? U' ' : set.cell.character)
                                              : glyph.subCharacters[index];
        return set;
    }

    // The result is a full rectangle, at least as tall as the font and as wide as the glyph, so
    // callers can index it by the line's rows. A null glyph gives rows of no width.
    std::vector<SetRow> glyphRows(const Glyph* glyph) const {
        std::vector<SetRow> rows(static_cast<std::size_t>(std::max(font_.height, 1)));
        if (!glyph) return rows;
        if (static_cast<int>(rows.size()) < glyph->height) rows.resize(static_cast<std::size_t>(glyph->height));
        for (int row = 0; row < glyph->height; ++row)
            for (int column = 0; column < glyph->width; ++column)
                rows[static_cast<std::size_t>(row)].push_back(
                    cellOf(*glyph, static_cast<std::size_t>(row * glyph->width + column)));
        // Rows below a glyph shorter than the font are still empty here and are filled with
        // transparent cells.
        for (SetRow& row : rows) row.resize(static_cast<std::size_t>(glyph->width));
        return rows;
    }

    // Resizing adds default SetCells, which are transparent, so what lies under a gap isn't drawn
    // over.
    void appendBlank(int columns) {
        for (SetRow& row : rows_) row.resize(row.size() + static_cast<std::size_t>(columns));
    }

    // Room is checked before the rows change, so a refused character leaves the line as it was.
    bool addTheDraw(char32_t character) {
        int spacing = lastWasLetter_ ? font_.spacing : 0;
        if (character == ' ') {
            int gap = options_.spaceGap;
            const Glyph* i = font_.glyphs['i']   ? &*font_.glyphs['i']
                             : font_.glyphs['I'] ? &*font_.glyphs['I']
                                                 : nullptr;
            // Without a gap in the options, a space is as wide as the font's i, small or capital,
            // or one column if it has neither.
            if (gap <= 0) gap = i ? i->width : 1;
            if (width() + spacing + gap > limit_) return false;
            appendBlank(spacing + gap);
            characters_ += character;
            // The next letter gets no spacing of its own after a space. With spacing 1 and a gap
            // of 3, a letter 5 wide and a space fill 5 + 1 + 3 = 9 columns, and the next letter
            // starts right there.
            lastWasLetter_ = false;
            return true;
        }
        lastGlyph_ = lookUp(character);
        // Returns true because false means a full line, which would make TextSetter break it.
        if (!lastGlyph_) return true;  // the bell: nothing drawn, nothing moved
        if (width() + spacing + lastGlyph_->width > limit_) return false;
        appendBlank(spacing);
        std::vector<SetRow> glyph = glyphRows(lastGlyph_);
        // A glyph taller than the line adds rows below, padded to the present width so that the
        // rows stay equal in length.
        if (glyph.size() > rows_.size()) rows_.resize(glyph.size(), SetRow(rows_.front().size()));
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            if (row < glyph.size()) rows_[row].insert(rows_[row].end(), glyph[row].begin(), glyph[row].end());
            else rows_[row].resize(rows_[row].size() + static_cast<std::size_t>(lastGlyph_->width));
        }
        characters_ += character;
        lastWasLetter_ = true;
        return true;
    }

    // figlet's smushem: the sub-character two overlapping ones become, '\0' for none.
    char32_t smushed(char32_t left, char32_t right) const {
        // Blanks give way before the other tests, so plain overlap of blank columns works even
        // when the layout only fits.
        if (left == ' ') return right;
        if (right == ' ') return left;
        // Without this a letter one column wide could vanish entirely into its neighbour.
        if (previousWidth_ < 2 || currentWidth_ < 2) return 0;
        if ((layout_ & Smushing) == 0) return 0;
        // No rule bits means universal smushing: the letter added later wins, which is the left
        // one when setting right to left. Hardblanks yield to visible characters.
        if ((layout_ & 63) == 0) {
            if (left == hardblank_) return right;
            if (right == hardblank_) return left;
            return rightToLeft_ ? left : right;
        }
        if ((layout_ & HardblankRule) && left == hardblank_ && right == hardblank_) return left;
        // Past the hardblank rule, a hardblank blocks smushing; that is how a font keeps letters
        // apart.
        if (left == hardblank_ || right == hardblank_) return 0;
        if ((layout_ & EqualRule) && left == right) return left;
        if (layout_ & UnderscoreRule) {
            if (left == '_' && isIn(SmushBoundaries, right)) return right;
            if (right == '_' && isIn(SmushBoundaries, left)) return left;
        }
        if (layout_ & HierarchyRule) {
            constexpr std::array<std::string_view, 5> Classes = {"|", "/\\", "[]", "{}", "()"};
            // Each class gives way to the classes after it.
            for (std::string_view rank : Classes) {
                // For the class "/\" this leaves "[]{}()<>", so '/' meeting '[' gives '['. Two
                // characters of the same class match neither test and go on to the later rules.
                std::string_view above = SmushBoundaries.substr(SmushBoundaries.find(rank) + rank.size());
                if (isIn(rank, left) && isIn(above, right)) return right;
                if (isIn(rank, right) && isIn(above, left)) return left;
            }
        }
        if (layout_ & PairRule) {
            constexpr std::array<std::string_view, 3> Pairs = {"[]", "{}", "()"};
            for (std::string_view pair : Pairs)
                if ((left == static_cast<char32_t>(pair[0]) && right == static_cast<char32_t>(pair[1])) ||
                    (right == static_cast<char32_t>(pair[0]) && left == static_cast<char32_t>(pair[1])))
                    return '|';
        }
        if (layout_ & BigXRule) {
            // The order of the two counts here: "/\" gives '|', "\/" gives 'Y' and "><" gives 'X',
            // but "<>" gives nothing.
            if (left == '/' && right == '\\') return '|';
            if (right == '/' && left == '\\') return 'Y';
            if (left == '>' && right == '<') return 'X';
        }
        return 0;
    }

    // The 0 past the end differs from a blank, which is what stops the scans in smushAmount that
    // skip blanks.
    static char32_t subAt(const SetRow& row, std::size_t at) { return at < row.size() ? row[at].sub : 0; }

    // figlet's smushamt: how many columns the glyph may move into the line.
    int smushAmount(const std::vector<SetRow>& glyph) const {
        if ((layout_ & (Smushing | Fitting)) == 0) return 0;
        // The row with the least room decides for the whole glyph, and no glyph moves further than
        // its own width.
        int most = currentWidth_;
        for (std::size_t index = 0; index < rows_.size(); ++index) {
            const SetRow& line = rows_[index];
            const SetRow& current = glyph[index];
            char32_t left = 0, right = 0;
            int amount = 0;
            if (rightToLeft_) {
                // Setting right to left, the line stands to the right of the new glyph, and the
                // overlap can't be longer than the line.
                most = std::min(most, static_cast<int>(line.size()));
                std::size_t glyphEnd = current.size();
                left = subAt(current, glyphEnd);
                while (glyphEnd > 0 && (left == 0 || left == ' ')) left = subAt(current, --glyphEnd);
                std::size_t lineStart = 0;
                while ((right = subAt(line, lineStart)) == ' ') ++lineStart;
                amount = static_cast<int>(lineStart) + currentWidth_ - 1 - static_cast<int>(glyphEnd);
            } else {
                std::size_t lineEnd = line.size();
                left = subAt(line, lineEnd);
                while (lineEnd > 0 && (left == 0 || left == ' ')) left = subAt(line, --lineEnd);
                std::size_t glyphStart = 0;
                while ((right = subAt(current, glyphStart)) == ' ') ++glyphStart;
                amount = static_cast<int>(glyphStart) + static_cast<int>(line.size()) - 1 - static_cast<int>(lineEnd);
            }
            // One more where the line ends blank there, or where the two smush.
            bool blank = left == 0 || left == ' ';
            // In that example the big X rule lets '/' and '\' share a column, which raises 2 to 3.
            // On a blank row the extra one makes up for the scan stopping at index 0 without
            // finding a character.
            if (blank || (right != 0 && smushed(left, right) != 0)) ++amount;
            most = std::min(most, amount);
        }
        return most;
    }

    // Where one side wins, its whole cell is taken, colour and mark included. Only a character
    // that neither side had is built anew, on the right one's cell.
    SetCell merged(const SetCell& left, const SetCell& right) const {
        char32_t sub = smushed(left.sub, right.sub);
        if (sub == right.sub) return right;
        if (sub == left.sub) return left;
        SetCell made = right;  // '|', 'Y' or 'X' from a pair
        made.sub = sub;
        made.cell.character = static_cast<std::uint8_t>(sub);
        made.mark = GlyphMark::Drawn;
        return made;
    }

    bool addFiglet(char32_t character) {
        lastGlyph_ = lookUp(character);
        std::vector<SetRow> glyph = glyphRows(lastGlyph_);
        // Both widths must be set before smushAmount runs, as smushed reads them there and again
        // when the cells are merged.
        previousWidth_ = currentWidth_;
        currentWidth_ = static_cast<int>(glyph.front().size());
        // Besides the width, the test below bounds the number of characters: a limit of 79 allows
        // 79 * 4 + 104 = 420 in a line, which also stops glyphs of no width from piling up without
        // end.
        int amount = smushAmount(glyph);
        // figlet's bound on the characters of a line, besides its width.
        if (width() + currentWidth_ - amount > limit_ ||
            static_cast<long>(characters_.size()) + 1 > static_cast<long>(limit_) * 4 + 104)
            return false;
        for (std::size_t index = 0; index < rows_.size(); ++index) {
            SetRow& line = rows_[index];
            SetRow& current = glyph[index];
            auto shift = static_cast<std::size_t>(amount);
            if (rightToLeft_) {
                // The new glyph goes in front: its last `shift` columns merge with the first ones
                // of the line, and the rest of the line follows.
                SetRow joined = current;
                for (std::size_t k = 0; k < shift && k < line.size(); ++k) {
                    std::size_t at = current.size() - shift + k;
                    joined[at] = merged(joined[at], line[k]);
                }
                joined.insert(joined.end(), line.begin() + static_cast<std::ptrdiff_t>(std::min(shift, line.size())),
                              line.end());
                line = std::move(joined);
            } else {
                for (std::size_t k = 0; k < shift; ++k) {
                    long column = static_cast<long>(line.size()) - amount + static_cast<long>(k);
                    // The overlap may reach past the start of a short line, above all an empty
                    // one. Those glyph columns are dropped, which removes the blank margin common
                    // to the first letter's rows.
                    if (column < 0 || static_cast<std::size_t>(column) >= line.size()) continue;
                    line[static_cast<std::size_t>(column)] = merged(line[static_cast<std::size_t>(column)], current[k]);
                }
                line.insert(line.end(), current.begin() + static_cast<std::ptrdiff_t>(std::min(shift, current.size())),
                            current.end());
            }
        }
        characters_ += character;
        return true;
    }

    const LetterFont& font_;
    const LetteringOptions& options_;
    int limit_;
    std::vector<SetRow> rows_;
    std::u32string characters_;
    // Points into the font's own glyphs and is set even when the glyph is then refused, which
    // lastGlyphRows relies on.
    const Glyph* lastGlyph_ = nullptr;
    int missing_ = 0;
    bool lastWasLetter_ = false;
    char32_t hardblank_ = '$';
    bool rightToLeft_ = false;
    int layout_ = 0;
    int previousWidth_ = 0, currentWidth_ = 0;
};

// Rows as a line of cells, cut to `limit` columns (the last ones when set
// right to left) and moved right by `indent`.
LetteredLine lineOf(const std::vector<SetRow>& rows, int limit, bool keepRight, int indent) {
    LetteredLine line;
    line.height = static_cast<int>(rows.size());
    int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    // Takes the widest row, as a glyph printed alone comes straight from glyphRows and not from
    // the line.
    for (const SetRow& row : rows) width = std::max(width, static_cast<int>(row.size()));
    int shown = std::min(width, limit);
    int skipped = keepRight ? width - shown : 0;
    line.width = shown + indent;
    for (const SetRow& row : rows) {
        for (int column = 0; column < line.width; ++column) {
            int at = column - indent + skipped;
            // Columns in the indent or past the row's end become transparent cells, so `cells` and
            // `drawn` both hold width * height entries, row by row.
            bool inside = column >= indent && at < static_cast<int>(row.size());
            const SetCell set = inside ? row[static_cast<std::size_t>(at)] : SetCell{};
            line.cells.push_back(set.mark == GlyphMark::Transparent ? Cell{' ', set.cell.attribute} : set.cell);
            line.drawn.push_back(set.mark != GlyphMark::Transparent);
        }
    }
    return line;
}

// Blanks and tabs are blanks, other controls are skipped, as figlet reads text.
std::u32string readable(std::string_view text) {
    std::u32string characters;
    for (char byte : text) {
        auto c = static_cast<std::uint8_t>(byte);
        if (c == '\t' || c == '\v' || c == '\f') c = ' ';
        if (c == '\r') c = '\n';
        if ((c > 0 && c < ' ' && c != '\n') || c == 127) continue;
        characters += static_cast<char32_t>(c);
    }
    return characters;
}

// figlet's line breaking: at the last blank before the character that does
// not fit, a word wider than the line broken where it has to be.
class TextSetter {
public:
    TextSetter(const LetterFont& font, const LetteringOptions& options, int width)
        : setter_(font, options, width), width_(width) {}

    // Call it once per setter: the lines are moved out at the end.
    std::vector<LetteredLine> set(std::u32string_view text) {
        // The state of the line: 0 nothing but blanks so far, 1 in its first word, 2 in blanks
        // after a word, 3 in a later word, so that there is a blank to break at. -1 follows a line
        // that was just broken: blanks are swallowed, and one line end too, so that it doesn't add
        // an empty line.
        int breakMode = 0;
        for (char32_t c : text) {
            bool again = true;
            while (again) {
                again = false;
                if (breakMode == -1) {
                    if (c == ' ') break;
                    if (c == '\n') {
                        breakMode = 0;
                        break;
                    }
                    breakMode = 0;
                }
                if (c == '\n') {
                    printLine();
                    breakMode = 0;
                } else if (setter_.add(c)) {
                    breakMode = c != ' ' ? (breakMode >= 2 ? 3 : 1) : (breakMode > 0 ? 2 : 0);
                } else if (setter_.width() == 0) {
                    // Even an empty line can't take this glyph, so it is printed alone, cropped to
                    // the width, instead of being tried again for ever.
                    lines_.push_back(finish(setter_.lastGlyphRows()));
                    breakMode = -1;
                } else if (c == ' ') {
                    // In state 2 the line already ends in blanks, and splitLine prints it without
                    // them.
                    if (breakMode == 2) splitLine();
                    else printLine();
                    breakMode = -1;
                } else {
                    if (breakMode >= 2) splitLine();
                    else printLine();
                    // With "ab cd" and no room for d, the state is 3: "ab" is printed, c is
                    // carried over as the start of a first word, hence 1, and d is tried again
                    // after it.
                    breakMode = breakMode == 3 ? 1 : 0;
                    again = true;
                }
            }
        }
        // A line without width isn't printed, so a line end closing the text adds no empty line.
        if (setter_.width() != 0) printLine();
        // The count covers the whole text but is stored in the first line alone.
        if (!lines_.empty()) lines_.front().missing = setter_.missing();
        return std::move(lines_);
    }

private:
    LetteredLine finish(const std::vector<SetRow>& rows) const {
        int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
        // Right to left fonts are set against the right edge, as figlet justifies them.
        int indent = setter_.rightToLeft() ? std::max(0, width_ - std::min(width, width_)) : 0;
        return lineOf(rows, width_, setter_.rightToLeft(), indent);
    }

    void printLine() {
        lines_.push_back(finish(setter_.rows()));
        setter_.clear();
    }

    // Needs a line with a blank after a word, which states 2 and 3 ensure. The characters are set
    // again from scratch, because the columns of smushed letters can't be cut apart.
    void splitLine() {
        // A copy, since clear() empties the setter's own string before it is read again.
        std::u32string characters = setter_.characters();
        bool gotSpace = false;
        std::size_t lastSpace = characters.size() - 1;
        long index = static_cast<long>(characters.size()) - 1;
        // Scans back over the last word and then over the run of blanks before it. For "ab  cd"
        // lastSpace ends at 3 and index at 1: "ab" is printed, "cd" starts the next line, and the
        // blanks between are dropped.
        for (; index >= 0; --index) {
            char32_t c = characters[static_cast<std::size_t>(index)];
            if (!gotSpace && c == ' ') {
                gotSpace = true;
                lastSpace = static_cast<std::size_t>(index);
            }
            if (gotSpace && c != ' ') break;
        }
        setter_.clear();
        for (long at = 0; at <= index; ++at) setter_.add(characters[static_cast<std::size_t>(at)]);
        printLine();
        for (std::size_t at = lastSpace + 1; at < characters.size(); ++at) setter_.add(characters[at]);
    }

    LineSetter setter_;
    int width_;
    std::vector<LetteredLine> lines_;
};

}  // namespace

LetteredLine letterLine(const LetterFont& font, std::string_view text, const LetteringOptions& options) {
    // The limit stays well under INT_MAX so that sums of widths near it have room.
    LineSetter setter(font, options, INT_MAX / 8);
    std::u32string characters = readable(text);
    // Dropped controls and line ends count as missing too: for a, a bell, b and a line end, one
    // byte is lost in readable and one is skipped in the loop, which makes 2.
    int controls = static_cast<int>(text.size() - characters.size());
    for (char32_t c : characters)
        if (c != '\n') setter.add(c);
        else ++controls;
    LetteredLine line = lineOf(setter.rows(), INT_MAX / 8, false, 0);
    line.missing = setter.missing() + controls;
    return line;
}

// A width of 80 sets lines of at most 79 columns; widths of 1 and below still get a limit of 1.
std::vector<LetteredLine> letterText(const LetterFont& font, std::string_view text, const LetteringOptions& options,
                                     int width) {
    // figlet sets lines one column short of the width it is given.
    TextSetter setter(font, options, std::max(width - 1, 1));
    return setter.set(readable(text));
}

}  // namespace pcs

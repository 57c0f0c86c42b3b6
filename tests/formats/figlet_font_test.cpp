// FIGlet and TOIlet fonts made here: the header's layout, figlet's smushing
// rules one by one, the characters a font holds, and damaged fonts refused.
#include <gtest/gtest.h>
#include <zlib.h>

#include "formats/font_zip.h"
#include "formats/letter_font.h"
#include "formats/letter_font_builders.h"
#include "formats/lettering.h"

namespace pcs {
namespace {

using testing::figletFont;
using testing::rowsOf;
using Rows = std::vector<std::string>;

// Small FIGlet fonts are built as strings with figletFont, loaded through readFont, and the row
// they draw is compared with the expected text. fontOf reports a failed load with the reader's
// message, then hands back an empty font so the test can go on. lettered takes just the top row of
// the result, which is the whole drawing in a font of height 1. Damaged fonts go to readFont
// directly, because there the error text is what is compared. zipOf packs a member into an archive
// by hand, so its size fields can be made to disagree with its data.
LetterFont fontOf(const std::string& bytes, const char* name = "test.flf") {
    FontLoad loaded = readFont(bytes, name);
    EXPECT_TRUE(loaded.font) << loaded.error;
    return loaded.font.value_or(LetterFont{});
}

std::string lettered(const LetterFont& font, std::string_view text, bool fullWidth = false) {
    return rowsOf(letterLine(font, text, {.fullWidth = fullWidth}), ' ').front();
}

TEST(FigletFont, EachSmushingRuleJoinsWhatItJoinsAndNothingElse) {
    struct Case {
        const char* rule;
        int layout;
        const char* left;
        const char* right;
        const char* joined;
    };
    const Case cases[] = {
        {"equal", 1, "a|", "|b", "a|b"},
        {"equal: not others", 1, "a|", "/b", "a|/b"},
        {"underscore", 2, "a_", "/b", "a/b"},
        {"hierarchy", 4, "a|", "/b", "a/b"},
        {"hierarchy: the later class", 4, "a(", "]b", "a(b"},
        {"pair", 8, "a[", "]b", "a|b"},
        {"big X", 16, "a/", "\\b", "a|b"},
        {"big X: backslash slash", 16, "a\\", "/b", "aYb"},
        {"big X: > <", 16, "a>", "<b", "aXb"},
        {"hardblank", 32, "a$", "$b", "a b"},
        {"hardblank: none without it", 1, "a$", "$b", "a  b"},
        {"universal", 128, "ax", "yb", "ayb"},
        {"universal: hardblank gives way", 128, "a$", "yb", "ayb"},
        {"fitting", 64, "a| ", " |b", "a||b"},
        {"full width", 0, "a ", " b", "a  b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // 128 turns smushing on and the lower bits pick the rules, so rule 1 is passed as 129.
        // Universal smushing is 128 with no rule bit. 0 (full width) and 64 (fitting) must stay as
        // they are, or they would smush too.
        int layout = c.layout == 0 || c.layout == 64 ? c.layout : c.layout | 128;
        // The old layout, the fifth field after the signature, stays 0 (fitting) in every case.
        // The full layout at the end must therefore win: fitting would close the blanks of "a "
        // and " b", yet the full width case expects both kept.
        std::string header = "flf2a$ 1 1 10 0 0 0 " + std::to_string(layout);
        LetterFont font = fontOf(figletFont(header, {{'L', c.left}, {'R', c.right}}));
        EXPECT_EQ(lettered(font, "LR"), c.joined);
    }
}

TEST(FigletFont, TheOldLayoutAndThePrintDirectionAreTheHeadersWhenNoFullLayoutIsGiven) {
    struct Case {
        const char* header;
        const char* joined;
    };
    // Old layout -1 is full width and 0 is fitting; they look alike here because the glyphs have
    // no blanks at their edges. 1 smushes equal characters. With a print direction of 1 the R
    // glyph lands left of the L glyph, so b meets a, which are not equal, and nothing is joined.
    for (const Case& c : {Case{"flf2a$ 1 1 10 -1 0", "a||b"}, Case{"flf2a$ 1 1 10 0 0", "a||b"},
                          Case{"flf2a$ 1 1 10 1 0", "a|b"}, Case{"flf2a$ 1 1 10 1 0 1", "|ba|"}}) {
        SCOPED_TRACE(c.header);
        LetterFont font = fontOf(figletFont(c.header, {{'L', "a|"}, {'R', "|b"}}));
        EXPECT_EQ(lettered(font, "LR"), c.joined);
    }
    LetterFont smushing = fontOf(figletFont("flf2a$ 1 1 10 1 0", {{'L', "a|"}, {'R', "|b"}}));
    EXPECT_EQ(lettered(smushing, "LR", true), "a||b");  // full width asked for
}

TEST(FigletFont, EndMarksHardblanksCodeTagsAndCharactersWithoutAGlyph) {
    std::string tail =
        "0x2588 FULL BLOCK\n\xE2\x96\x88\xE2\x96\x88@@\n"  // a byte of its own: DBh
        "9622 QUADRANT LOWER LEFT\n\xE2\x96\x96@@\n"       // no byte: its near glyph
        "0x1F600 A FACE\n\xF0\x9F\x98\x80@@\n"             // neither: '?'
        "0 MISSING\n~@@\n";
    LetterFont font = fontOf(figletFont("tlf2a$ 1 1 10 0 0", {{'A', "A$"}, {'B', "\xE2\x96\x96@"}}, tail), "t.tlf");
    // '@' ends each row (every copy of it goes), '$' is the hardblank.
    EXPECT_EQ(lettered(font, "A"), "A ");
    // DBh is U+2588 in code page 437, so the byte finds the glyph tagged 0x2588, which is two
    // cells wide.
    EXPECT_EQ(lettered(font, "\xDB"), "██");
    EXPECT_TRUE(font.losesGlyphs);
    EXPECT_EQ(rowsOf(letterLine(font, "B", {})).front(), "▄");
    LetteredLine missing = letterLine(font, "\x01Z", {});
    EXPECT_EQ(missing.missing, 1);  // the control is dropped; Z has an empty glyph
    std::string noZ = figletFont("flf2a$ 1 1 10 0 0", {}) + "0\n~@@\n";
    // E9h is Θ in code page 437, not é. The glyph of character 0 stands in for it, and the
    // character still counts as missing.
    LetteredLine lacking = letterLine(fontOf(noZ), "\xE9", {});
    EXPECT_EQ(rowsOf(lacking).front(), "~");  // a character the font lacks: its character 0
    EXPECT_EQ(lacking.missing, 1);
}

TEST(FigletFont, DamagedFontsAreRefusedWithAMessageThatNamesThem) {
    std::string good = figletFont("flf2a$ 1 1 10 0 0", {});
    // One row of 1000 in each glyph of 256 rows: 256,000 cells a glyph once padded.
    std::vector<std::pair<char, std::string>> longRows;
    // The loop can end because a char holds 127, the value after '~'. The 95 glyphs come to 95 ×
    // 256,000 = 24,320,000 cells, far past the bound, though each has just one long row.
    for (char c = ' '; c <= '~'; ++c) longRows.emplace_back(c, std::string(1000, 'x'));
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {"a height of 0", figletFont("flf2a$ 0 1 10 0 0", {}), "bad.flf: a height of 0 (1 to 256 are drawn)"},
        {"a huge height", figletFont("flf2a$ 99999999 1 10 0 0", {}),
         "bad.flf: a height of 99999999 (1 to 256 are drawn)"},
        {"characters missing", good.substr(0, 40),
         "bad.flf: ends before its character 40; 8 of the 95 characters ' ' to '~' are there"},
        {"more comment lines than lines", "flf2a$ 1 1 10 0 500\n@@\n",
         "bad.flf: 500 comment lines, more than the file holds"},
        {"a header without numbers", "flf2a$\n",
         "bad.flf: its header lacks the height, baseline, length, layout or comment count"},
        {"a code tag that is not one", good + "hello\n@@\n", "bad.flf: line 104 should name a character's code"},
        {"long rows in a tall font", figletFont("flf2a$ 256 1 10 0 0", longRows, "", 256),
         "bad.flf: its glyphs, padded to their widest rows, hold more than 4 M cells"},
        {"a tagged glyph cut short", figletFont("flf2a$ 2 1 10 0 0", {}, "300\n@\n", 2),
         "bad.flf: ends inside the glyph of character 300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FontLoad loaded = readFont(c.bytes, "bad.flf");
        EXPECT_FALSE(loaded.font);
        EXPECT_EQ(loaded.error, c.message);
    }
}

// A one-member archive as zip writes it: local header, data, central directory.
std::string zipOf(const std::string& member, bool deflated, std::uint32_t claimedSize = 0) {
    std::string packed = member;
    if (deflated) {
        // Negative window bits give a raw deflate stream, without zlib's header and checksum,
        // which is the form a zip member has.
        z_stream stream{};
        deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        // deflateBound leaves room for the worst case, so the single call with Z_FINISH can
        // complete the stream; the string is then cut to total_out.
        packed.assign(deflateBound(&stream, member.size()), '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(member.data()));
        stream.avail_in = static_cast<uInt>(member.size());
        stream.next_out = reinterpret_cast<Bytef*>(packed.data());
        stream.avail_out = static_cast<uInt>(packed.size());
        deflate(&stream, Z_FINISH);
        packed.resize(stream.total_out);
        deflateEnd(&stream);
    }
    // Zip fields are little-endian: number(20, 2) gives the bytes 14h 00h.
    auto number = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int byte = 0; byte < bytes; ++byte) out += static_cast<char>(value >> (8 * byte) & 0xFF);
        return out;
    };
    // A claimedSize of 0 means the true size; any other value is written into both headers in its
    // place.
    std::uint32_t size = claimedSize ? claimedSize : static_cast<std::uint32_t>(member.size());
    // These fields stand in the same order in the local and the central header: version, flags,
    // method (8 deflated, 0 stored), time and date, CRC, packed size, size and name length. The
    // CRC is left at 0, so the tests that expect a font need a reader that accepts that.
    std::string common = number(20, 2) + number(0, 2) + number(deflated ? 8 : 0, 2) + number(0, 4) + number(0, 4) +
                         number(static_cast<std::uint32_t>(packed.size()), 4) + number(size, 4) + number(1, 2);
    std::string local = "PK\x03\x04" + common + number(0, 2) + "f" + packed;
    std::string central = "PK\x01\x02" + number(20, 2) + common + number(0, 2) + number(0, 2) + number(0, 2) +
                          number(0, 2) + number(0, 4) + number(0, 4) + "f";
    // The central directory starts right after the local header and its data, so local.size() is
    // its offset.
    return local + central + "PK\x05\x06" + number(0, 4) + number(1, 2) + number(1, 2) +
           number(static_cast<std::uint32_t>(central.size()), 4) + number(static_cast<std::uint32_t>(local.size()), 4) +
           number(0, 2);
}

TEST(FigletFont, AOneMemberZipArchiveIsReadStoredOrDeflatedAndBounded) {
    std::string font = figletFont("flf2a$ 1 1 10 0 0", {{'A', "zip"}});
    for (bool deflated : {false, true}) {
        SCOPED_TRACE(deflated);
        LetterFont read = fontOf(zipOf(font, deflated), "packed.flf");
        EXPECT_EQ(lettered(read, "A"), "zip");
    }
    std::string large(100000, 'x');
    // The headers claim 10 bytes, which passes a bound of 1000, so the limit has to be met while
    // inflating. The message gives the bound in whole megabytes, hence 0.
    ZipMember bounded = readFirstZipMember(zipOf(large, true, 10), 1000);
    EXPECT_EQ(bounded.error, "its member inflates past 0 MB");
    // With the true size in the headers, the claim alone is enough to refuse the member.
    EXPECT_EQ(readFirstZipMember(zipOf(large, true), 1000).error, "its member is 100000 bytes, past the bound");
    // The local header and its one-letter name take 31 bytes, so a cut at 40 leaves 9 bytes of
    // packed data.
    EXPECT_EQ(readFont(zipOf(font, true).substr(0, 40), "cut.flf").error,
              "cut.flf: its member runs past the end of the archive");
}

}  // namespace
}  // namespace pcs

#include "convert/viewer_art.h"

#include <array>
#include <random>

#include "formats/sauce.h"

namespace pcs::testing {
namespace {

// Pieces of art picked by a seeded generator, so that every run makes the same files.
class ArtMaker {
public:
    ArtMaker(unsigned seed, int width, bool iceColours) : random_(seed), width_(width), iceColours_(iceColours) {}

    std::string make(int pieces) {
        for (int i = 0; i < pieces; ++i) piece();
        return bytes_ + "\x1B[0m";
    }

private:
    int pick(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }
    std::string number(int largest) { return std::to_string(1 + pick(largest)); }
    void sequence(const std::string& body) { bytes_ += "\x1B[" + body; }

    void piece() {
        int kind = pick(100);
        if (kind < 35) return text();
        if (kind < 55) return colour();
        if (kind < 70) return void(bytes_ += pick(4) == 0 ? "\n" : "\r\n");
        if (kind < 90) return move();
        if (kind < 94) return sequence("s");
        if (kind < 97) return sequence("u");
        constexpr std::array<const char*, 3> Modes = {"?7h", "?25l", "=7h"};
        sequence(Modes[static_cast<std::size_t>(pick(3))]);
    }

    void text() {
        constexpr std::string_view Characters = "ABCXYZabcxyz0123456789#@%& \xB0\xB1\xB2\xDB\xDC\xDF\xC4\xCD";
        for (int length = 1 + pick(25); length > 0; --length)
            bytes_ += Characters[static_cast<std::size_t>(pick(static_cast<int>(Characters.size())))];
    }

    // Bright foreground, bright background and inverse at once is beyond the viewer's colours.
    bool tooBright(bool bold, bool blink, bool inverse) const { return iceColours_ && bold && blink && inverse; }

    void colour() {
        std::string codes;
        auto add = [&codes](const std::string& code) { codes += (codes.empty() ? "" : ";") + code; };
        bool bold = bold_, blink = blink_, inverse = inverse_;
        if (pick(4) == 0) {
            add("0");
            bold = blink = inverse = false;
        }
        if (!bold && pick(3) == 0 && !tooBright(true, blink, inverse)) add("1"), bold = true;
        if (!blink && pick(4) == 0 && !tooBright(bold, true, inverse)) add("5"), blink = true;
        if (!inverse && pick(6) == 0 && !tooBright(bold, blink, true)) add("7"), inverse = true;
        else if (inverse && pick(3) == 0) add("27"), inverse = false;
        if (pick(2) == 0) add(std::to_string(30 + pick(8)));
        if (pick(2) == 0) add(std::to_string(40 + pick(8)));
        if (codes.empty()) add("0"), bold = blink = inverse = false;
        bold_ = bold, blink_ = blink, inverse_ = inverse;
        sequence(codes + "m");
    }

    void move() {
        switch (pick(6)) {
        case 0: return sequence((pick(3) ? number(3) : "") + "A");
        case 1: return sequence(number(3) + "B");
        case 2: return sequence(number(width_) + "C");
        case 3: return sequence(number(20) + "D");
        case 4: return sequence(number(30) + ";" + number(width_) + "H");
        default: return sequence(number(30) + "f");
        }
    }

    std::mt19937 random_;
    int width_;
    bool iceColours_;
    bool bold_ = false, blink_ = false, inverse_ = false;
    std::string bytes_;
};

std::string withSauce(const std::string& text, int width, bool iceColours) {
    Sauce sauce{.fileType = SauceAnsiFile,
                .flags = static_cast<std::uint8_t>(iceColours ? SauceIceColours : 0),
                .tinfo1 = static_cast<std::uint16_t>(width)};
    return text + sauceBlock(sauce, static_cast<std::uint32_t>(text.size()));
}

// 500 rows of 80 columns: blocks and text in a colour a row, bright every other row.
std::string tallArt() {
    std::string art;
    for (int row = 0; row < 500; ++row) {
        art += "\x1B[0;" + std::to_string(30 + row % 8) + ";" + std::to_string(40 + row / 8 % 8) + "m";
        if (row % 2) art += "\x1B[1m";
        std::string text = "\xDB\xDB\xB2\xB2\xB1\xB1\xB0\xB0  Row " + std::to_string(row + 1) + " of the art  ";
        std::string line;
        while (line.size() < 80) line += text;
        art += line.substr(0, 80);
    }
    return art + "\x1B[0m";
}

}  // namespace

std::vector<ViewerCase> viewerCases() {
    std::string made =
        "\x1B[2J\x1B[1;33;44m title \x1B[0m\x1B[K\r\n"  // a clear first, EL at the row's end
        "\tABCDEFGH\tB\x1B[31m" +
        std::string("\x00\x07\x08\x7F", 4) +
        "\r\n"  // tabs from tab stops, glyphs of controls
        "\x1B[42m" +
        std::string(80, '\xDB') +
        "\r\n\x1B[0mbelow a blank row"  // a full row and CR LF: a blank row
        "\x1B[5;5H\x1B[7;36mX\x1B[27mY\x1B[s\x1B[10;70HZ\x1B[uW\x1B[?7h\x1B[99C\x1B[35mwrapped";
    return {
        {"made.ans", made},
        {"plain.ans", ArtMaker(1, 80, false).make(400)},
        {"blink.ans", withSauce(ArtMaker(2, 80, false).make(600), 80, false)},
        {"ice.ans", withSauce(ArtMaker(3, 80, true).make(600), 80, true)},
        {"narrow.ans", withSauce(ArtMaker(4, 40, true).make(300), 40, true)},
        {"wide.ans", withSauce(ArtMaker(5, 132, false).make(500), 132, false)},
        {"tall.ans", tallArt()},
        // Code page 437 whose every byte beyond ASCII pairs into valid UTF-8 (█▓ is
        // U+06F2), of characters no art has: code page 437 all the same.
        {"by_chance_utf8.ans",
         "\x1B[0;36m\xDB\xB2 logo \xDC\xB0\r\n\x1B[1;33m\xC4\xBF text \xCD\xBB\r\n"
         "\x1B[44m\xDF\xB1 end\x1B[0m\r\n"},
        // Viewers show a FILE_ID.DIZ no wider than its widest row.
        {"file_id.diz",
         "\x1B[1;36m  My Release\r\n\x1B[0;37m\xC4\xC4\xC4\xC4\xC4 a text of at most forty-four columns\r\n"
         "\x1B[44mand a line in blue\x1B[0m\r\n"},
    };
}

}  // namespace pcs::testing

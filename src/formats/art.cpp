#include "formats/art.h"

#include <algorithm>
#include <cctype>

namespace pcs {

Art blankArt(int width, int height) {
    Art art;
    art.width = width;
    art.height = height;
    art.cells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Cell{});
    return art;
}

namespace {

struct Ending {
    std::string_view suffix;
    FileFormat format;
};

// Longest first, so that ".utf8.ans" is found before ".ans".
constexpr std::array Endings{
    Ending{".utf8.ans", FileFormat::AnsiUtf8},
    Ending{".html", FileFormat::Html},
    Ending{".ans", FileFormat::Ansi},
    Ending{".bin", FileFormat::Bin},
    Ending{".htm", FileFormat::Html},
    Ending{".png", FileFormat::Png},
    Ending{".scr", FileFormat::Screen},
    Ending{".txt", FileFormat::Text},
    Ending{".asc", FileFormat::Text},
    Ending{".nfo", FileFormat::Text},
    Ending{".diz", FileFormat::Text},
    Ending{".xb", FileFormat::XBin},
    Ending{".h", FileFormat::C},
};

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

std::optional<FileFormat> formatFromFileName(std::string_view path) {
    const auto slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    for (const Ending& ending : Endings) {
        // A name that is only the ending (".ans") has no extension.
        if (name.size() > ending.suffix.size() && endsWithIgnoringCase(name, ending.suffix)) return ending.format;
    }
    return std::nullopt;
}

}  // namespace pcs

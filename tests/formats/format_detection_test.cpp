// The format a file is read in, from its name and its bytes: a table of files
// and what each is taken for.
#include "formats/format_detection.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/art_files.h"
#include "formats/sauce.h"

namespace pcs {
namespace {

std::string withSauce(const std::string& content, std::uint8_t dataType, std::uint8_t fileType) {
    const auto size = static_cast<std::uint32_t>(content.size());
    return content + sauceBlock(Sauce{.dataType = dataType, .fileType = fileType}, size);
}

std::optional<FileFormat> detected(std::string_view path, std::string_view bytes) {
    std::string_view head = bytes.substr(0, DetectionHeadSize);
    std::string_view tail = bytes.substr(bytes.size() - std::min(bytes.size(), SauceRecordSize));
    return detectFileFormat(path, head, tail);
}

TEST(FormatDetection, TheLayoutThenXBinsMagicThenTheNameThenSauce) {
    const std::string screen = writeScreenFile(ScreenFileRows{});
    std::string utf8Layout = screen;
    utf8Layout.replace(0, 2, "\xC3\xA9");  // é in UTF-8: still 80 bytes a row
    Art art = blankArt(80, 200);
    art.at(1, 1) = {'c', 0x1E};
    const std::string xbin = writeArtBytes(FileFormat::XBin, art).bytes;
    const std::string bin = writeArtBytes(FileFormat::Bin, art).bytes;
    const std::string ansi = withSauce("\x1B[1;33mhello", SauceCharacterData, SauceAnsiFile);
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<FileFormat> format;
    };
    const Case cases[] = {
        {"menu.xb", screen, FileFormat::Screen},  // the editor's own layout, whatever the name
        {"menu.bin", screen, FileFormat::Screen},
        {"menu.txt", screen, FileFormat::Screen},
        {"menu.txt", utf8Layout, FileFormat::Text},  // UTF-8 named so
        {"menu.scr", utf8Layout, FileFormat::Screen},
        {"menu.scr.save", xbin, FileFormat::XBin},  // the emergency copy of a design in colour
        {"menu.scr", xbin, FileFormat::XBin},
        {"menu.ans", xbin, FileFormat::XBin},
        {"menu.ans", ansi, FileFormat::Ansi},
        {"menu.bin", ansi, FileFormat::Bin},  // a known ending outweighs SAUCE
        {"menu.txt", bin, FileFormat::Text},
        {"menu.save", bin, FileFormat::Bin},  // no known ending: SAUCE's data type
        {"menu.save", ansi, FileFormat::Ansi},
        {"menu.save", withSauce("abc", SauceXBinData, 0), FileFormat::XBin},
        {"menu.save", withSauce("abc", 2, 0), std::nullopt},  // a bitmap: no design
        {"menu.save", "plain text", std::nullopt},
        {"README", "", std::nullopt},
        {"XBIN", std::string("XBIN\x1A", 5), FileFormat::XBin},
        {"short.save", "XBIN", std::nullopt},           // the magic is five bytes
        {"menu.scr.save", screen + "x", std::nullopt},  // one byte more is no longer the layout
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(c.bytes.size()) + " bytes");
        EXPECT_EQ(detected(c.name, c.bytes), c.format);
    }
}

}  // namespace
}  // namespace pcs

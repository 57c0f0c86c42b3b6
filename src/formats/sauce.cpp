#include "formats/sauce.h"

#include <algorithm>
#include <array>

#include "formats/little_endian.h"

namespace pcs {
namespace {

constexpr std::string_view SauceId = "SAUCE00";
constexpr std::string_view CommentId = "COMNT";
constexpr std::string_view PcFontName = "IBM VGA";
constexpr std::size_t FontNameSize = 22;
constexpr std::size_t DateSize = 8;

// Where each field of the record starts.
enum Offset : std::size_t {
    TitleAt = 7,
    AuthorAt = 42,
    GroupAt = 62,
    DateAt = 82,
    FileSizeAt = 90,
    DataTypeAt = 94,
    FileTypeAt = 95,
    TInfo1At = 96,
    TInfo2At = 98,
    TInfo3At = 100,
    TInfo4At = 102,
    CommentsAt = 104,
    FlagsAt = 105,
    FontNameAt = 106,
};

// SAUCE pads text with blanks (some writers with zeros): neither is part of it.
std::string text(std::string_view record, std::size_t at, std::size_t size) {
    std::string_view field = record.substr(at, size);
    std::size_t end = field.find_last_not_of(std::string_view(" \0", 2));
    return std::string(field.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

void appendText(std::string& out, std::string_view value, std::size_t size, char pad) {
    std::string field(value.substr(0, size));
    field.resize(size, pad);
    out += field;
}

void appendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

SauceSplit splitSauce(std::string_view bytes) {
    if (bytes.size() < SauceRecordSize || !bytes.substr(bytes.size() - SauceRecordSize).starts_with(SauceId))
        return {.content = bytes};
    std::string_view record = bytes.substr(bytes.size() - SauceRecordSize);
    std::string_view before = bytes.substr(0, bytes.size() - SauceRecordSize);
    Sauce sauce{.title = text(record, TitleAt, SauceTitleSize),
                .author = text(record, AuthorAt, SauceAuthorSize),
                .group = text(record, GroupAt, SauceGroupSize),
                .date = text(record, DateAt, DateSize),
                .comments = {},
                .fontName = text(record, FontNameAt, FontNameSize),
                .dataType = static_cast<std::uint8_t>(record[DataTypeAt]),
                .fileType = static_cast<std::uint8_t>(record[FileTypeAt]),
                .flags = static_cast<std::uint8_t>(record[FlagsAt]),
                .tinfo1 = littleEndianWord(record, TInfo1At),
                .tinfo2 = littleEndianWord(record, TInfo2At),
                .tinfo3 = littleEndianWord(record, TInfo3At),
                .tinfo4 = littleEndianWord(record, TInfo4At)};
    auto commentLines = static_cast<std::uint8_t>(record[CommentsAt]);
    std::size_t commentSize = CommentId.size() + commentLines * SauceCommentSize;
    if (commentLines > 0 && before.size() >= commentSize &&
        before.substr(before.size() - commentSize).starts_with(CommentId)) {
        std::string_view block = before.substr(before.size() - commentSize + CommentId.size());
        for (std::size_t line = 0; line < commentLines; ++line)
            sauce.comments.push_back(text(block, line * SauceCommentSize, SauceCommentSize));
        before.remove_suffix(commentSize);
    }
    if (before.ends_with('\x1A')) before.remove_suffix(1);
    sauce.stored = bytes.substr(before.size());
    return {.content = before, .sauce = std::move(sauce)};
}

namespace {

void putLittleEndian(std::string& out, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The stored bytes with the new date and size, if they then say what `sauce` says.
// The end-of-file byte goes first even where the file read had none, so that
// content ending in 1Ah is not taken for one. A record counting comments that
// were not there is written afresh: that byte moved would find a "COMNT" in
// the content.
std::optional<std::string> storedBlock(const Sauce& sauce, std::uint32_t contentSize) {
    if (sauce.stored.size() < SauceRecordSize) return std::nullopt;
    std::string block = sauce.stored.starts_with('\x1A') ? sauce.stored : '\x1A' + sauce.stored;
    const std::size_t record = block.size() - SauceRecordSize;
    if (static_cast<std::uint8_t>(block[record + CommentsAt]) != sauce.comments.size()) return std::nullopt;
    std::string date(sauce.date.substr(0, DateSize));
    date.resize(DateSize, ' ');
    block.replace(record + DateAt, DateSize, date);
    putLittleEndian(block, record + FileSizeAt, contentSize);
    std::optional<Sauce> again = splitSauce(block).sauce;
    if (!again || again->stored != block) return std::nullopt;
    again->stored = sauce.stored;
    again->widthRead = sauce.widthRead;
    again->heightRead = sauce.heightRead;
    again->onlyWhereNeeded = sauce.onlyWhereNeeded;
    if (*again != sauce) return std::nullopt;
    return block;
}

}  // namespace

std::string sauceBlock(const Sauce& sauce, std::uint32_t contentSize) {
    if (std::optional<std::string> block = storedBlock(sauce, contentSize)) return *block;
    std::string out = "\x1A";
    std::size_t comments = std::min(sauce.comments.size(), SauceLargestCommentCount);
    if (comments > 0) {
        out += CommentId;
        for (std::size_t line = 0; line < comments; ++line)
            appendText(out, sauce.comments[line], SauceCommentSize, ' ');
    }
    out += SauceId;
    appendText(out, sauce.title, SauceTitleSize, ' ');
    appendText(out, sauce.author, SauceAuthorSize, ' ');
    appendText(out, sauce.group, SauceGroupSize, ' ');
    appendText(out, sauce.date, DateSize, ' ');
    appendLittleEndian(out, contentSize, 4);
    out += static_cast<char>(sauce.dataType);
    out += static_cast<char>(sauce.fileType);
    for (std::uint16_t info : {sauce.tinfo1, sauce.tinfo2, sauce.tinfo3, sauce.tinfo4})
        appendLittleEndian(out, info, 2);
    out += static_cast<char>(comments);
    out += static_cast<char>(sauce.flags);
    appendText(out, sauce.fontName, FontNameSize, '\0');
    return out;
}

bool describesFileOf(const std::optional<Sauce>& sauce, std::uint8_t dataType, std::uint8_t fileType) {
    return sauce && sauce->dataType == dataType && sauce->fileType == fileType;
}

void noteSizeRead(Art& art) {
    if (!art.sauce) return;
    art.sauce->widthRead = art.width;
    art.sauce->heightRead = art.height;
}

bool hasSizeRead(const ArtView& view) {
    return view.sauce && view.sauce->widthRead == view.art.width && view.sauce->heightRead == view.art.height;
}

Sauce sauceFor(const ArtView& view, std::uint8_t dataType, std::uint8_t fileType) {
    Sauce sauce = view.sauce.value_or(Sauce{});
    const auto ice = static_cast<std::uint8_t>(view.art.iceColours ? SauceIceColours : 0);
    if (describesFileOf(view.sauce, dataType, fileType)) {
        if (dataType == SauceXBinData) return sauce;
        sauce.flags = static_cast<std::uint8_t>((sauce.flags & ~SauceIceColours) | ice);
        return sauce;
    }
    sauce.dataType = dataType;
    sauce.fileType = fileType;
    sauce.tinfo1 = sauce.tinfo2 = sauce.tinfo3 = sauce.tinfo4 = 0;
    auto kept = static_cast<std::uint8_t>(sauce.flags &
                                          ~(SauceIceColours | SauceLetterSpacingMask));  // the aspect ratio
    sauce.flags = static_cast<std::uint8_t>(kept | SauceEightPixelLetters | ice);
    if (sauce.fontName.empty()) sauce.fontName = PcFontName;
    return sauce;
}

std::string sauceDateOf(const std::tm& day) {
    std::array<char, 16> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d", &day);
    return text.data();
}

std::string todaysSauceDate() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return sauceDateOf(local);
}

}  // namespace pcs

#include "convert/sauce.h"

namespace pcs {
namespace {

constexpr std::string_view SauceId = "SAUCE00";
constexpr std::string_view CommentId = "COMNT";
constexpr std::size_t CommentLineSize = 64;
constexpr std::size_t CommentCountOffset = 104;

constexpr std::uint8_t CharacterDataType = 1;
constexpr std::uint8_t AsciiFileType = 0;
constexpr std::uint8_t EightPixelLetterSpacing = 1 << 1;  // the flags' bits 1-2: 01 is 8 pixels
constexpr std::string_view FontName = "IBM VGA";
constexpr std::uint16_t Columns = 80;
constexpr std::uint16_t Lines = 24;

void appendField(std::string& record, std::string_view text, std::size_t size) {
    std::string field(text.substr(0, size));
    field.resize(size, ' ');  // SAUCE pads its text fields with blanks
    record += field;
}

void appendLittleEndian(std::string& record, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) record += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string sauceRecord(const SauceFields& fields, std::uint32_t fileSize) {
    std::string record(SauceId);
    appendField(record, fields.title, SauceTitleSize);
    appendField(record, fields.author, SauceAuthorSize);
    appendField(record, fields.group, SauceGroupSize);
    appendField(record, fields.date, 8);
    appendLittleEndian(record, fileSize, 4);
    record += static_cast<char>(CharacterDataType);
    record += static_cast<char>(AsciiFileType);
    appendLittleEndian(record, Columns, 2);
    appendLittleEndian(record, Lines, 2);
    appendLittleEndian(record, 0, 4);  // TInfo3, TInfo4: unused for ASCII
    record += '\0';                    // no comment lines
    record += static_cast<char>(EightPixelLetterSpacing);
    std::string fontName(FontName);
    fontName.resize(SauceRecordSize - record.size(), '\0');
    record += fontName;
    return record;
}

std::string_view withoutSauce(std::string_view bytes) {
    if (bytes.size() < SauceRecordSize || !bytes.substr(bytes.size() - SauceRecordSize).starts_with(SauceId))
        return bytes;
    std::string_view before = bytes.substr(0, bytes.size() - SauceRecordSize);
    auto commentLines = static_cast<std::uint8_t>(bytes[bytes.size() - SauceRecordSize + CommentCountOffset]);
    std::size_t commentSize = CommentId.size() + commentLines * CommentLineSize;
    if (commentLines > 0 && before.size() >= commentSize &&
        before.substr(before.size() - commentSize).starts_with(CommentId))
        before.remove_suffix(commentSize);
    if (before.ends_with('\x1A')) before.remove_suffix(1);
    return before;
}

}  // namespace pcs

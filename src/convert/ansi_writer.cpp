/*
 * Joins the trimmed rows into one string and, when SAUCE fields are given, appends an end-of-file
 * byte and their record.
 */
#include "convert/ansi_writer.h"

#include "convert/text_writer.h"

namespace pcs {

std::string designToAnsi(const ScreenFileRows& rows, const std::optional<SauceFields>& sauce) {
    std::string text;
    bool afterFullRow = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string_view row = trimmedRow(rows[i]);
        if (i > 0 && !afterFullRow) text += "\r\n";
        bool lastRow = i + 1 == rows.size();
        if ((afterFullRow || lastRow) && row.empty()) row = " ";
        text += row;
        afterFullRow = row.size() == ScreenFileColumns;
    }
    if (!sauce) return text;
    // The size is taken before the 1Ah byte is added, so it counts the text alone.
    std::string record = sauceRecord(*sauce, static_cast<std::uint32_t>(text.size()));
    return text + '\x1A' + record;
}

}  // namespace pcs

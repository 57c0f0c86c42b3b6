/*
 * Cuts an answer wider than its field to the mark and its last width - 1 bytes: "abcdef" in 4
 * cells shows the mark and "def".
 */
#include "prompts/answer_field.h"

namespace pcs {

FieldView viewOfAnswer(std::string_view answer, int width) {
    if (width <= 0) return {};
    const auto fits = static_cast<std::size_t>(width);
    if (answer.size() <= fits) return {std::string(answer), static_cast<int>(answer.size())};
    std::string shown(1, static_cast<char>(HiddenTextMark));
    shown += answer.substr(answer.size() - (fits - 1));
    return {shown, width};
}

}  // namespace pcs

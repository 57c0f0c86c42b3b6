#include "platform/beside_labels.h"

namespace pcs {

std::string_view besideLabelsFitting(std::string_view text, std::size_t room) {
    if (text.size() <= room) return text;
    for (std::size_t end = room; end > 0; --end)
        if (text[end] == ' ' && text[end - 1] >= '0' && text[end - 1] <= '9') return text.substr(0, end);
    return {};
}

}  // namespace pcs

/*
 * Looks up the bytes that stand for named keys, one name or a list parted by blanks, and throws on
 * an unknown name, so a misspelt key is not silently dropped.
 */
#include "support/terminal_keys.h"

#include <stdexcept>

namespace pcs::testing {

std::string_view terminalKey(std::string_view name) {
    for (const TerminalKey& key : TerminalKeys)
        if (key.name == name) return key.bytes;
    throw std::invalid_argument("no terminal key named " + std::string(name));
}

std::string terminalKeys(std::string_view names) {
    std::string bytes;
    while (!names.empty()) {
        std::size_t end = names.find(' ');
        std::string_view name = names.substr(0, end);
        // Leading, trailing and doubled blanks give empty names, which are skipped.
        if (!name.empty()) bytes += terminalKey(name);
        names = end == std::string_view::npos ? std::string_view() : names.substr(end + 1);
    }
    return bytes;
}

}  // namespace pcs::testing

/*
 * Joins argv from index 1, past the program's name; no arguments give an empty string.
 */
#include "platform/terminal/command_tail.h"

namespace pcs {

std::string commandTailFromArguments(int argc, const char* const* argv) {
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) tail += ' ';
        tail += argv[i];
    }
    return tail;
}

}  // namespace pcs

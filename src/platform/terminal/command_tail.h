// The command tail as the program reads it: its arguments joined by single
// blanks, case kept.
#pragma once

#include <string>

namespace pcs {

std::string commandTailFromArguments(int argc, const char* const* argv);

}  // namespace pcs

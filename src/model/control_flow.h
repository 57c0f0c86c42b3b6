// The two ways out of a running command that do not return to it.
#pragma once

namespace pcs {

// F9: leave the running handler and start over at the reset block.
struct RestartEditor {};
// The exit question was answered yes: restore the terminal, exit status 0.
struct ExitProgram {};

}  // namespace pcs

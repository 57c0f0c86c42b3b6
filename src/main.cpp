// The program: its arguments become the command tail, the terminal becomes the PC.
#include <unistd.h>

#include <cstdio>
#include <exception>

#include "editor/command_line.h"
#include "editor/control_flow.h"
#include "editor/editor.h"
#include "editor/startup.h"
#include "platform/terminal/terminal_platform.h"

int main(int argc, char** argv) {
    if (auto text = pcs::informationalOutput(argc, argv)) {  // before the terminal check: works in a pipe
        std::fputs(text->c_str(), stdout);
        return 0;
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs("panelcraftsmith: not a terminal\n", stderr);
        return 1;
    }
    try {
        pcs::TerminalPlatform platform;
        pcs::Editor editor(platform);
        try {
            pcs::runEditor(editor, pcs::commandTailFromArguments(argc, argv));
        } catch (const pcs::ExitProgram&) {
            return 0;  // the platform's destructor restores the terminal
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "panelcraftsmith: %s\n", error.what());
        return 1;
    }
}

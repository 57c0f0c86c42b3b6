// The program: its arguments become the command words, the terminal becomes the PC.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string_view>
#include <vector>

#include "convert/convert_command.h"
#include "editor/command_line.h"
#include "editor/startup.h"
#include "files/emergency_save.h"
#include "model/control_flow.h"
#include "model/editor.h"
#include "platform/idle_hook_platform.h"
#include "platform/terminal/terminal_platform.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/visible_text.h"

namespace {

// What a fatal signal saves: a signal handler can reach nothing but statics.
pcs::EmergencySave emergencySave;

const char* saveDesignInAnEmergency() { return emergencySave.writeAndReport(); }

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && argv[1] == pcs::ConvertCommandWord) {  // a converter in scripts: never the terminal
        std::vector<std::string_view> arguments(argv + 2, argv + argc);
        return pcs::runConvertCommand(arguments);
    }
    if (auto text = pcs::informationalOutput(argc, argv)) {  // before the terminal check: works in a pipe
        // A full disk or a closed pipe is only seen once the buffer is flushed.
        if (std::fputs(text->c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
        std::fprintf(stderr, "panelcraftsmith: cannot write the output: %s\n", std::strerror(errno));
        return 1;
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs("panelcraftsmith: not a terminal\n", stderr);
        return 1;
    }
    const char* exitReport = nullptr;  // said once the terminal is itself again
    try {
        pcs::TerminalPlatform terminal;
        pcs::Editor* running = nullptr;
        // Whenever the display is shown or a key awaited, the emergency copy is
        // taken: the design is consistent then, and holds what the user saw.
        pcs::IdleHookPlatform platform(terminal, [&] { emergencySave.refresh(*running); });
        pcs::Editor editor(platform);
        running = &editor;
        pcs::setEmergencyHook(saveDesignInAnEmergency);
        try {
            pcs::runEditor(editor, pcs::commandWordsFromArguments(argc, argv));
        } catch (const pcs::ExitProgram&) {
            pcs::setEmergencyHook(nullptr);
            exitReport = emergencySave.keepAtExit(editor);
        }  // the platform's destructor restores the terminal
    } catch (const std::exception& error) {
        std::fprintf(stderr, "panelcraftsmith: %s\n", pcs::visibleText(error.what()).c_str());
        return 1;
    }
    if (exitReport) std::fputs(exitReport, stderr);
    return 0;
}

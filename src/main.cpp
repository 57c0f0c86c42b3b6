// The program: its arguments become the command words, the terminal becomes the PC.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/convert_command.h"
#include "convert/letter_command.h"
#include "editor/command_line.h"
#include "editor/startup.h"
#include "files/emergency_save.h"
#include "model/control_flow.h"
#include "model/editor.h"
#include "platform/idle_hook_platform.h"
#include "platform/program_folder.h"
#include "platform/terminal/terminal_platform.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/visible_text.h"

namespace {

// What a fatal signal saves: a signal handler can reach nothing but statics.
pcs::EmergencySave emergencySave;

const char* saveDesignInAnEmergency() { return emergencySave.writeAndReport(); }

// The converter and the letterer, in scripts, never the terminal. They are a
// module of their own, so the editor does not load zlib; it lies beside the
// program in a build folder and in PCS_MODULE_FROM_BINARY, relative to it,
// once installed.
int runConverter(std::string_view command, const char* entryName, int argc, char** argv) {
    std::optional<std::string> folder = pcs::programFolder();
    if (!folder) {  // never a bare name, which the loader would look for in the library folders
        std::fprintf(stderr, "panelcraftsmith: %s: cannot find the program's folder: %s\n", command.data(),
                     std::strerror(errno));
        return 1;
    }
    void* module = nullptr;
    for (const std::string& place : {*folder, *folder + "/" + PCS_MODULE_FROM_BINARY}) {
        // Lazily bound: a conversion looks up only the library calls it makes.
        module = ::dlopen((place + "/" + PCS_CONVERTER_MODULE).c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (module) break;
    }
    using Entry = int (*)(int, char**);
    auto entry = module ? reinterpret_cast<Entry>(::dlsym(module, entryName)) : nullptr;
    if (!entry) {
        const char* why = ::dlerror();  // names the module's path, which may hold any byte
        std::fprintf(stderr, "panelcraftsmith: %s: cannot load the converter: %s\n", command.data(),
                     pcs::visibleText(why ? why : "no entry point").c_str());
        return 1;
    }
    return entry(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && argv[1] == pcs::ConvertCommandWord)
        return runConverter(pcs::ConvertCommandWord, "panelcraftsmithConvert", argc - 2, argv + 2);
    if (argc >= 2 && argv[1] == pcs::LetterCommandWord)
        return runConverter(pcs::LetterCommandWord, "panelcraftsmithLetter", argc - 2, argv + 2);
    if (auto text = pcs::informationalOutput(argc, argv)) {  // before the terminal check: works in a pipe
        // A full disk or a closed pipe is only seen once the buffer is flushed.
        if (std::fputs(text->c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
        std::fprintf(stderr, "panelcraftsmith: cannot write the output: %s\n", std::strerror(errno));
        return 1;
    }
    std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    pcs::LeadingOptions options = pcs::leadingOptions(arguments);
    const pcs::CommandWordList words = pcs::commandWordsFromArguments(std::span(arguments).subspan(options.used));
    if (options.error.empty() && options.size && !words[1].empty() && std::filesystem::exists(words[1]))
        options.error = "--size makes a new design, and " + words[1] + " exists: it opens at its own size";
    if (!options.error.empty()) {
        std::fprintf(stderr, "panelcraftsmith: %s\n", pcs::visibleText(options.error).c_str());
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
        editor.files.CommandLineColumns = options.columns;
        editor.files.CommandLineSize = options.size;
        try {
            pcs::runEditor(editor, words);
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

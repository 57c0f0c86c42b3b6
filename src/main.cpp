// The program: its arguments become the command tail, the terminal becomes the PC.
#include <cstdio>

#include "editor/control_flow.h"
#include "editor/editor.h"
#include "editor/startup.h"
#include "platform/scripted_platform.h"

int main() {
    pcs::ScriptedPlatform platform;  // replaced by the terminal back end
    pcs::Editor editor(platform);
    try {
        pcs::runEditor(editor, "");
    } catch (const pcs::ExitProgram&) {
        return 0;
    } catch (const pcs::ScriptEnded&) {
        return 0;
    }
}

// The peak resident memory of one save of a large canvas, or of one rebuild of
// the emergency copy, through the editor's own keys: a canvas of lettered cells
// in colour (a colour change every 8 cells) is taken in as a loaded design,
// the emergency copy is made as the idle point makes it, the peak is reset, and
// then the one thing measured runs. Run by hand, one thing a process (README.md):
//   panelcraftsmith_save_memory WHAT [COLUMNSxROWS]
// WHAT: ans, utf8.ans, bin, xb (F2 F2 and a name of that ending), scr (a
// screen file; refused past 80x24), export (F4, every answer empty: the
// program export of every row), copy (the emergency copy rebuilt for a load),
// grow (an 80x24 design grown to the size, as Alt+S does, and its copy remade).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "files/emergency_save.h"
#include "model/design_art.h"
#include "peak_memory.h"
#include "support/editor_rig.h"

namespace {

// Linux starts VmHWM again from the resident memory now.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

pcs::Art letteredArt(int width, int height) {
    pcs::Art art = pcs::blankArt(width, height);
    for (std::size_t i = 0; i < art.cells.size(); ++i)
        art.cells[i] = {static_cast<std::uint8_t>('A' + i % 26), static_cast<std::uint8_t>(1 + (i / 8) % 15)};
    return art;
}

double megabytes(long kilobytes) { return static_cast<double>(kilobytes) / 1024; }

}  // namespace

int main(int argc, char** argv) {
    std::string what = argc > 1 ? argv[1] : "";
    int width = 1000, height = 10000;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) what.clear();
    const bool save = what == "ans" || what == "utf8.ans" || what == "bin" || what == "xb" || what == "scr";
    if (!save && what != "export" && what != "copy" && what != "grow") {
        std::fprintf(stderr, "usage: %s ans|utf8.ans|bin|xb|scr|export|copy|grow [COLUMNSxROWS]\n", argv[0]);
        return 2;
    }
    pcs::testing::EditorRig rig;
    pcs::EmergencySave copy;
    if (what != "grow") pcs::takeArt(rig.editor.design, letteredArt(width, height), "", "");
    rig.keys("Right");
    rig.type("x");  // changed since the load: the copy holds it
    if (what != "copy") copy.refresh(rig.editor);
    resetPeak();
    const long before = pcs::bench::residentKilobytes();
    std::string name;
    if (what == "copy") {
        copy.refresh(rig.editor);
    } else if (what == "grow") {
        rig.editor.design.resize({width, height});
        copy.refresh(rig.editor);
    } else if (what == "export") {
        name = "big.txt";
        rig.keys("F4 Enter Enter Enter Enter Enter Enter Enter");
        rig.type(name);
        rig.keys("Enter");
    } else {
        name = "big." + what;
        rig.keys("F2 F2");
        rig.type(name);
        rig.keys("Enter");
    }
    const long peak = pcs::bench::peakResidentKilobytes();
    std::error_code error;
    const auto size = name.empty() ? 0 : std::filesystem::file_size(name, error);
    std::printf("%-8s %dx%d: resident %.1f MB before, peak %.1f MB (+%.1f MB); file %ju bytes\n", what.c_str(), width,
                height, megabytes(before), megabytes(peak), megabytes(peak - before),
                static_cast<std::uintmax_t>(error ? 0 : size));
    return 0;
}

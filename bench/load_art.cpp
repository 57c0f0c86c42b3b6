// Opens one art file as the editor does (read through the file menu's load
// path, taken in as the design, its first view painted) and says how long it
// took and the process's peak resident memory, to set beside
// `/usr/bin/time -v panelcraftsmith convert FILE out.xb`. Run by hand; see README.md.
#include <chrono>
#include <cstdio>
#include <string>

#include "disk/safe_file_read.h"
#include "files/design_files.h"
#include "model/design_art.h"
#include "model/editor.h"
#include "peak_memory.h"
#include "platform/scripted_platform.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    pcs::ScriptedPlatform platform;
    pcs::Editor editor(platform);
    const long peakBefore = pcs::bench::peakResidentKilobytes();
    const auto start = std::chrono::steady_clock::now();
    pcs::LoadedBytes loaded = pcs::loadFileBytes(argv[1], std::size_t{32} << 20);
    if (loaded.error) {
        std::fprintf(stderr, "%s: read failed (error %d)\n", argv[1], loaded.error);
        return 1;
    }
    pcs::DesignFileRead read = pcs::readDesignFile(pcs::designFileFormat(argv[1]), loaded.bytes);
    if (read.refusal) {
        std::fprintf(stderr, "%s: %s\n", argv[1], read.refusal->c_str());
        return 1;
    }
    loaded.bytes = std::string();
    pcs::takeArt(editor.design, std::move(read.art), "", argv[1]);
    pcs::redraw(editor);
    editor.screen.present();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const pcs::ArtSize size = editor.design.canvas().size();
    std::printf("%s: %d x %d cells, first view shown after %.1f ms\n", argv[1], size.width, size.height,
                seconds * 1000.0);
    std::printf("peak resident memory (VmHWM): %ld kB before, %ld kB after\n", peakBefore,
                pcs::bench::peakResidentKilobytes());
    return 0;
}

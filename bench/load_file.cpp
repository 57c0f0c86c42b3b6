// Loads one file through the editor's load path (the same open, checks and
// streaming reader as F2 F3) and says how long it took and what the process's
// peak resident memory was before and after: a file of any size must leave it
// where it was. Run by hand on huge files; see README.md.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "disk/safe_file_read.h"
#include "peak_memory.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    struct stat status {};
    if (stat(argv[1], &status) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    long peakBefore = pcs::bench::peakResidentKilobytes();
    auto start = std::chrono::steady_clock::now();
    pcs::LoadedScreen loaded = pcs::loadScreenFile(argv[1]);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    long peakAfter = pcs::bench::peakResidentKilobytes();
    if (loaded.error) {
        std::fprintf(stderr, "%s: load failed (error %d)\n", argv[1], loaded.error);
        return 1;
    }
    double mebibytes = static_cast<double>(status.st_size) / (1024.0 * 1024.0);
    std::printf("file %s: %.0f MiB (%lld bytes on disk)\n", argv[1], mebibytes,
                static_cast<long long>(status.st_blocks) * 512);
    std::printf("load: %.3f ms, %.0f MiB/s\n", seconds * 1000.0, seconds > 0 ? mebibytes / seconds : 0.0);
    std::printf("peak resident memory (VmHWM): %ld kB before the load, %ld kB after\n", peakBefore, peakAfter);
    std::printf("row 1 begins: \"%.20s\"\n", loaded.rows[0].c_str());
    return 0;
}

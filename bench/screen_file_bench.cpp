// Loading and saving a screen file as F2 F3 and F2 F2 do, on a real file in a
// fresh temporary directory: the reader on its 1968 bytes, and the safe writer,
// whose cost is mostly the flush to disk that keeps a save from being lost.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "disk/safe_file_read.h"
#include "disk/safe_file_write.h"
#include "disk/screen_file.h"

namespace pcs {
namespace {

class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pcs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
        path_ = pattern;
    }
    ~ScratchDirectory() { std::filesystem::remove_all(path_); }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    std::string file(const char* name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Every row full of text and line characters, so no row is the reader's easy case.
ScreenFileRows designRows() {
    const std::string text = "  Item .......  \xC4\xC4\xC4\xC4 price \xB3 qty \xBA total \xC9\xCD\xCD\xBB  ";
    ScreenFileRows rows;
    for (std::string& row : rows) {
        while (row.size() < ScreenFileColumns) row += text;
        row.resize(ScreenFileColumns);
    }
    return rows;
}

void loadScreenFileFromDisk(benchmark::State& state) {
    ScratchDirectory directory;
    std::string path = directory.file("design.scr");
    if (writeFileSafely(path, writeScreenFile(designRows())) != 0) return state.SkipWithError("cannot write");
    for (auto _ : state) {
        LoadedScreen loaded = loadScreenFile(path);
        if (loaded.error) return state.SkipWithError("cannot read");
        benchmark::DoNotOptimize(loaded.rows.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ScreenFileSize));
}
BENCHMARK(loadScreenFileFromDisk);

void saveScreenFileToDisk(benchmark::State& state) {
    ScratchDirectory directory;
    std::string path = directory.file("design.scr");
    ScreenFileRows rows = designRows();
    for (auto _ : state) {
        if (writeFileSafely(path, writeScreenFile(rows)) != 0) return state.SkipWithError("cannot write");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ScreenFileSize));
}
BENCHMARK(saveScreenFileToDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();  // the flush is waited for, not computed

void formatScreenFile(benchmark::State& state) {
    ScreenFileRows rows = designRows();
    for (auto _ : state) benchmark::DoNotOptimize(writeScreenFile(rows));
}
BENCHMARK(formatScreenFile);

}  // namespace
}  // namespace pcs

// A 100 KB bracketed paste as the terminal back end takes it: decoded into pasted
// keys, then typed by the main loop on a scripted platform until it waits for the
// next key. `presents` counts the frames the paste made: one, after its last key.
#include <benchmark/benchmark.h>

#include <string>

#include "editor/main_loop.h"
#include "editor/startup.h"
#include "model/editor.h"
#include "platform/scripted_platform.h"
#include "platform/terminal/key_decoder.h"

namespace pcs {
namespace {

constexpr std::size_t PasteBytes = std::size_t{100} * 1024;

// Text with rows, box drawing and accented letters, as a paste from a browser looks.
std::string pasteOf100Kilobytes() {
    const std::string line =
        "Caf\xc3\xa9 \xe2\x94\x8c\xe2\x94\x80\xe2\x94\x90 price 12.50 | na\xc3\xafve r\xc3\xa9sum\xc3\xa9\r\n";
    std::string text = "\x1b[200~";
    while (text.size() < PasteBytes) text += line;
    return text + "\x1b[201~";
}

void bracketedPasteTypedThroughTheMainLoop(benchmark::State& state) {
    const std::string paste = pasteOf100Kilobytes();
    int presents = 0;
    for (auto _ : state) {
        ScriptedPlatform platform;
        Editor editor(platform);
        resetEditor(editor);
        bindMainKeys(editor);
        KeyDecoder decoder;
        decoder.feed(paste);
        std::vector<KeyPress> keys;
        while (auto key = decoder.take()) keys.push_back(*key);
        platform.queueKeys(keys);
        int framesBefore = platform.frameCount();
        try {
            for (;;) mainLoopPass(editor);
        } catch (const ScriptEnded&) {}
        presents = platform.frameCount() - framesBefore;
    }
    state.counters["presents"] = presents;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(paste.size()));
}
BENCHMARK(bracketedPasteTypedThroughTheMainLoop)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pcs

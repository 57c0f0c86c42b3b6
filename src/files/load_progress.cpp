#include "files/load_progress.h"

#include <string>

#include "console/key_names.h"
#include "model/editor.h"
#include "prompts/prompt_box.h"

namespace pcs {
namespace {

constexpr double QuietSeconds = 0.5;    // a load this short shows nothing
constexpr double RefreshSeconds = 0.1;  // at most ten updates a second
constexpr double KeySeconds = 0.01;     // keys looked at a hundred times a second, not at every chunk

bool slow(double started, double now) { return now - started >= QuietSeconds; }

}  // namespace

PromptBoxLoadProgress::PromptBoxLoadProgress(Editor& editor) : editor_(editor), started_(editor.platform.now()) {}

bool PromptBoxLoadProgress::anEscWasTyped() {
    Platform& platform = editor_.platform;
    bool esc = false;
    for (;;) {
        platform.keyWaiting();  // takes in what the terminal sent; a lone Esc comes once its grace time is over
        std::optional<KeyPress> key = platform.nextKey(platform.now());
        if (!key) return esc;
        esc = esc || key->ascii == characterCode("Esc");
    }
}

bool PromptBoxLoadProgress::goOn(std::uint64_t done, std::uint64_t total) {
    double now = editor_.platform.now();
    if (!slow(started_, now)) return true;
    if (now - keysSeenAt_ >= KeySeconds) {
        keysSeenAt_ = now;
        if (anEscWasTyped()) return false;
    }
    int percent = total == 0 ? 100 : static_cast<int>(done * 100 / total);
    if (percent == shownPercent_ && now - shownAt_ < RefreshSeconds) return true;
    std::string text = "Reading " + std::to_string(percent) + "%  Esc stops";
    text.resize(PromptInteriorWidth, ' ');
    writeInPromptBox(editor_, text);
    editor_.screen.present();
    shownAt_ = now;
    shownPercent_ = percent;
    return true;
}

void PromptBoxLoadProgress::finish() {
    if (slow(started_, editor_.platform.now())) anEscWasTyped();
}

}  // namespace pcs

// A long load as the user sees it: after half a second the prompt box tells how
// far it has come, and Esc stops it. Keys typed meanwhile are taken and dropped,
// so none of them runs once the load is over (an F10 typed while waiting must not
// open the exit question afterwards).
#pragma once

#include <cstdint>

#include "disk/safe_file_read.h"

namespace pcs {

struct Editor;

class PromptBoxLoadProgress final : public LoadProgress {
public:
    explicit PromptBoxLoadProgress(Editor& editor);
    bool goOn(std::uint64_t done, std::uint64_t total) override;
    // After the load: the keys typed during a long one are dropped too.
    void finish();

private:
    bool anEscWasTyped();  // takes every waiting key

    Editor& editor_;
    double started_;
    double keysSeenAt_ = -1;
    double shownAt_ = -1;
    int shownPercent_ = -1;
};

}  // namespace pcs

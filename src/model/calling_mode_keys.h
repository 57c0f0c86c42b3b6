// A mode that takes the keyboard over, a wait loop inside the command that
// started it, holds one of these while it runs: every trap goes off, and when
// it ends the calling mode's keyboard is as it was, on every way out.
#pragma once

#include <array>
#include <string>

#include "console/keyboard.h"
#include "console/screen.h"
#include "model/trap_dispatch.h"

namespace pcs {

struct Editor;

// The calling mode's keyboard: which traps were on, their handlers, the labels.
class CallingModeKeys {
public:
    // Notes the calling mode's keyboard, then switches every trap off.
    explicit CallingModeKeys(Editor& editor);
    ~CallingModeKeys();
    CallingModeKeys(const CallingModeKeys&) = delete;
    CallingModeKeys& operator=(const CallingModeKeys&) = delete;

private:
    Editor& editor_;
    TrapHandlers handlers_;
    std::array<bool, TrapCount> trapsOn_{};
    std::array<std::string, LabelCount> labels_;
    bool labelsShown_;
};

}  // namespace pcs

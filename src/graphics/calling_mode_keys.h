// The calling mode's keyboard, kept while a mode that runs its own wait loop
// (block mode, lettering) has taken it over: which traps were on, their
// handlers, the labels. It comes back, whole, when the guard goes.
#pragma once

#include <array>
#include <string>

#include "console/keyboard.h"
#include "console/screen.h"
#include "model/trap_dispatch.h"

namespace pcs {

struct Editor;

class CallingModeKeys {
public:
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

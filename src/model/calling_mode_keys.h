// The calling mode's keyboard, kept while a mode that takes it over runs (a
// wait loop inside a command: block mode, paint mode) and given back when the
// guard goes: which traps were on, their handlers, the labels.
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

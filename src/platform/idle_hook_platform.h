// A platform that runs a hook each time the program shows the display or is
// about to wait for a key: moments when the program's state is consistent and
// what the user sees is what the hook sees. Everything else passes through.
#pragma once

#include <functional>
#include <utility>

#include "platform/platform.h"

namespace pcs {

class IdleHookPlatform final : public Platform {
public:
    IdleHookPlatform(Platform& inner, std::function<void()> onIdle) : inner_(inner), onIdle_(std::move(onIdle)) {}

    void present(const Display& display, FrameKind kind) override {
        onIdle_();
        inner_.present(display, kind);
    }
    bool keyWaiting() override { return inner_.keyWaiting(); }
    std::optional<KeyPress> nextKey(std::optional<double> deadline) override {
        onIdle_();
        return inner_.nextKey(deadline);
    }
    void bell() override { inner_.bell(); }
    double now() override { return inner_.now(); }
    void copyToClipboard(std::string_view utf8) override { inner_.copyToClipboard(utf8); }
    void setTitle(std::string_view utf8) override { inner_.setTitle(utf8); }
    WindowSize windowSize() override { return inner_.windowSize(); }
    void wantPointerHalves(bool wanted) override { inner_.wantPointerHalves(wanted); }

private:
    Platform& inner_;
    std::function<void()> onIdle_;
};

}  // namespace pcs

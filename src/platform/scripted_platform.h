// A headless PC for tests and batch runs: key presses come from a queue, the clock
// is virtual (a timed wait jumps to its deadline instead of sleeping), and what
// would be shown is recorded. When the queue is empty and nothing is timed, a
// batch run ends (ScriptEnded is thrown); in stepping mode the editor thread
// waits for the next keys instead, so a test can look at the state in between.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace pcs {

struct ScriptEnded {};

class ScriptedPlatform final : public Platform {
public:
    explicit ScriptedPlatform(WindowSize window = {}) : windowSize_(window) {}
    void present(const Display& display, FrameKind kind) override;
    bool keyWaiting() override;
    std::optional<KeyPress> nextKey(std::optional<double> deadline) override;
    void bell() override;
    double now() override;
    void copyToClipboard(std::string_view utf8) override;
    void setTitle(std::string_view utf8) override;
    WindowSize windowSize() override;
    void wantPointerHalves(bool wanted) override { pointerHalvesWanted_ = wanted; }

    // The window resized to `size` after the keys queued so far.
    void queueResize(WindowSize size);
    void queueKeys(std::span<const KeyPress> keys);
    void advanceClock(double seconds);
    // Each reading of the clock moves it on by this much, as work takes time.
    void setClockStep(double seconds);

    // Stepping: the running thread blocks when the queue runs dry, and
    // waitUntilIdle returns once it does. stop() ends the run at that point.
    void setStepping(bool stepping);
    void waitUntilIdle();
    void stop();
    void markFinished();  // the editor thread ended, for any reason

    // Called with every frame presented, on the running thread (a message that
    // stands only for a timed pause is seen so).
    void watchFrames(std::function<void(const Display&)> watcher) { watcher_ = std::move(watcher); }
    const Display& lastFrame() const { return lastFrame_; }
    int frameCount() const { return frames_; }
    int fullFrameCount() const { return fullFrames_; }
    int bellCount() const { return bells_; }
    // What was offered to the clipboard, oldest first.
    const std::vector<std::string>& clipboardTexts() const { return clipboardTexts_; }
    const std::vector<std::string>& titles() const { return titles_; }  // each new title set, in turn
    bool pointerHalvesWanted() const { return pointerHalvesWanted_; }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<KeyPress> queue_;
    std::deque<WindowSize> queuedSizes_;  // one for each resize in the queue
    WindowSize windowSize_;
    double clock_ = 0.0;
    double clockStep_ = 0.0;
    bool stepping_ = false;
    bool idle_ = false;
    bool stopping_ = false;
    bool finished_ = false;
    Display lastFrame_;
    std::function<void(const Display&)> watcher_;
    int frames_ = 0;
    int fullFrames_ = 0;
    int bells_ = 0;
    std::vector<std::string> clipboardTexts_;
    std::vector<std::string> titles_;
    bool pointerHalvesWanted_ = false;
};

}  // namespace pcs

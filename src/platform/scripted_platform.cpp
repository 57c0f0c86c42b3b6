#include "platform/scripted_platform.h"

namespace pcs {

void ScriptedPlatform::present(const Display& display, FrameKind kind) {
    std::lock_guard lock(mutex_);
    lastFrame_ = display;
    ++frames_;
    if (kind == FrameKind::Full) ++fullFrames_;
    if (watcher_) watcher_(display);
}

bool ScriptedPlatform::keyWaiting() {
    std::lock_guard lock(mutex_);
    return !queue_.empty();
}

std::optional<KeyPress> ScriptedPlatform::nextKey(std::optional<double> deadline) {
    std::unique_lock lock(mutex_);
    if (queue_.empty() && deadline) {
        if (*deadline > clock_) clock_ = *deadline;
        return std::nullopt;
    }
    if (queue_.empty() && !stepping_) throw ScriptEnded{};
    while (queue_.empty()) {
        if (stopping_) throw ScriptEnded{};
        idle_ = true;
        changed_.notify_all();
        changed_.wait(lock);
    }
    idle_ = false;
    KeyPress key = queue_.front();
    queue_.pop_front();
    if (key.source == KeySource::Resize && !queuedSizes_.empty()) {
        windowSize_ = queuedSizes_.front();
        queuedSizes_.pop_front();
    }
    return key;
}

void ScriptedPlatform::bell() {
    std::lock_guard lock(mutex_);
    ++bells_;
}

void ScriptedPlatform::copyToClipboard(std::string_view utf8) {
    std::lock_guard lock(mutex_);
    clipboardTexts_.emplace_back(utf8);
}

void ScriptedPlatform::setTitle(std::string_view utf8) {
    std::lock_guard lock(mutex_);
    if (titles_.empty() || titles_.back() != utf8) titles_.emplace_back(utf8);
}

double ScriptedPlatform::now() {
    std::lock_guard lock(mutex_);
    clock_ += clockStep_;
    return clock_;
}

WindowSize ScriptedPlatform::windowSize() {
    std::lock_guard lock(mutex_);
    return windowSize_;
}

void ScriptedPlatform::queueResize(WindowSize size) {
    std::lock_guard lock(mutex_);
    queue_.push_back(windowResized());
    queuedSizes_.push_back(size);
    idle_ = false;
    changed_.notify_all();
}

void ScriptedPlatform::queueKeys(std::span<const KeyPress> keys) {
    std::lock_guard lock(mutex_);
    queue_.insert(queue_.end(), keys.begin(), keys.end());
    if (!keys.empty()) idle_ = false;
    changed_.notify_all();
}

void ScriptedPlatform::advanceClock(double seconds) {
    std::lock_guard lock(mutex_);
    clock_ += seconds;
}

void ScriptedPlatform::setClockStep(double seconds) {
    std::lock_guard lock(mutex_);
    clockStep_ = seconds;
}

void ScriptedPlatform::setStepping(bool stepping) {
    std::lock_guard lock(mutex_);
    stepping_ = stepping;
}

void ScriptedPlatform::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return (idle_ && queue_.empty()) || finished_; });
}

void ScriptedPlatform::stop() {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
}

void ScriptedPlatform::markFinished() {
    std::lock_guard lock(mutex_);
    finished_ = true;
    changed_.notify_all();
}

}  // namespace pcs

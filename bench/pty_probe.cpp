#include "pty_probe.h"

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>

namespace pcs::bench {

double secondsNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

KeyCost PtyProbe::send(std::string_view bytes, double quietSeconds, double timeoutSeconds) {
    pty_.drain();
    const std::size_t before = pty_.output().size();
    const double start = secondsNow();
    const double until = start + timeoutSeconds;
    pty_.send(bytes);
    KeyCost cost;
    std::size_t seen = before;
    // The first byte may take up to the timeout; after it, quiet ends the answer.
    double wait = timeoutSeconds;
    while (secondsNow() < until) {
        if (pty_.output().size() == seen && !pty_.waitFor([&] { return pty_.output().size() > seen; }, wait)) break;
        const double now = secondsNow();
        if (!cost.firstByteSeconds) cost.firstByteSeconds = now - start;
        cost.lastByteSeconds = now - start;
        seen = pty_.output().size();
        wait = quietSeconds;
    }
    cost.bytes = pty_.output().size() - before;
    return cost;
}

std::size_t PtyProbe::bytesOver(double seconds) {
    pty_.drain();
    const std::size_t before = pty_.output().size();
    pty_.waitFor([] { return false; }, seconds);  // reads everything meanwhile
    return pty_.output().size() - before;
}

long PtyProbe::peakMemoryKilobytes() const {
    std::ifstream status("/proc/" + std::to_string(pty_.pid()) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    return -1;
}

double PtyProbe::cpuSeconds() const {
    std::ifstream schedstat("/proc/" + std::to_string(pty_.pid()) + "/schedstat");
    double nanoseconds = -1;
    if (!(schedstat >> nanoseconds)) throw std::runtime_error("cannot read the child's schedstat");
    return nanoseconds / 1e9;
}

}  // namespace pcs::bench

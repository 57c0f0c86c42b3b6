// Timing and process figures of a program on a pseudo-terminal: the first byte
// after a key, the bytes until the output falls quiet, peak memory and CPU time
// from /proc. Built on the test rig's PtySession, which owns the pty and child.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "support/pty_session.h"

namespace pcs::bench {

double secondsNow();

struct KeyCost {
    std::optional<double> firstByteSeconds;  // from the write to the first byte back; none if nothing came
    double lastByteSeconds = 0;              // from the write to the last byte before the quiet
    std::size_t bytes = 0;
};

class PtyProbe {
public:
    explicit PtyProbe(testing::PtySession& pty) : pty_(pty) {}

    // Writes the bytes and reads the answer until the output has been quiet for
    // quietSeconds (or timeoutSeconds passed).
    KeyCost send(std::string_view bytes, double quietSeconds = 0.03, double timeoutSeconds = 3.0);
    // Reads for the whole time; returns the bytes that came.
    std::size_t bytesOver(double seconds);
    // Peak resident memory (VmHWM), in kB.
    long peakMemoryKilobytes() const;
    // Time the child has run on a CPU, in seconds (schedstat: nanoseconds).
    double cpuSeconds() const;

private:
    testing::PtySession& pty_;
};

}  // namespace pcs::bench

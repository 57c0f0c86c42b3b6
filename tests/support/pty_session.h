// The real program on a pseudo-terminal, its output read into an in-process
// terminal emulator: an end-to-end test sends bytes as a user's terminal would
// and reads the screen as the user would see it. The child is always killed
// and reaped at the end.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/vterm_screen.h"

namespace pcs::testing {

struct PtyOptions {
    std::string program;                 // empty: PCS_BINARY, the editor
    std::vector<std::string> arguments;  // after the program name
    std::string directory;               // the child's current directory; empty: a fresh one, removed after
    bool asNobody = false;               // run unprivileged, so file modes hold (tests run as root)
    std::vector<std::pair<std::string, std::string>> environment;  // variables set in the child
    long fileSizeLimit = -1;                                       // bytes, as `ulimit -f` sets it; -1: unlimited
    int rows = 25;                                                 // the pty's size at the start
    int columns = 80;
    std::string term = "xterm-256color";
};

class PtySession {
public:
    // How long a wait lasts before the test gives up: it only bounds a test that
    // has gone wrong, and a loaded machine running the sanitizers is slow.
    static constexpr double Patience = 30.0;

    // Starts the program (PCS_BINARY unless told) on a pty of the options' size and TERM
    // (80x25, xterm-256color).
    explicit PtySession(const PtyOptions& options = {});
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    // Passes the two title pages (a key each) and waits for the main loop: the
    // label line up and the cursor at the top left. Says whether all that came.
    bool passTitlePages();
    // Writes all the bytes, reading the output meanwhile, so a large paste cannot
    // stall on a child blocked writing to a full pty.
    void send(std::string_view bytes);
    // Reads output until the predicate holds or the timeout passes; says which.
    bool waitFor(const std::function<bool()>& predicate, double timeoutSeconds = Patience);
    // Reads whatever output is there now, without waiting.
    void drain();
    // Resizes the pty (the child gets SIGWINCH) and the emulator.
    void resize(int rows, int columns);
    void signal(int signalNumber) const;
    // Blanks the emulator's screen, as a terminal that lost its contents.
    void clearEmulator() { screen_.feed("\x1b[H\x1b[2J"); }
    // The child's wait status once it ended (or stopped, with WUNTRACED semantics).
    std::optional<int> waitForExit(double timeoutSeconds = Patience);
    std::optional<int> waitForStop(double timeoutSeconds = Patience);
    // The same, reading none of the child's output meanwhile (a terminal that is not read).
    std::optional<int> waitForExitUnread(double timeoutSeconds = Patience);
    // Writes the bytes to the child's input without reading its output.
    void sendUnread(std::string_view bytes) const;
    pid_t pid() const { return child_; }

    const VtermScreen& screen() const { return screen_; }
    VtermCell cell(int row, int col) const { return screen_.cell(row, col); }
    std::string rowText(int row) const { return screen_.rowText(row); }
    bool rowContains(int row, std::string_view text) const { return rowText(row).find(text) != std::string::npos; }
    std::string screenText() const { return screen_.text(); }
    const std::string& output() const { return output_; }
    int master() const { return master_; }

private:
    bool readOnce(int timeoutMilliseconds);
    std::optional<int> waitForChild(double timeoutSeconds, int options, bool reading = true);

    std::string scratch_;  // the fresh directory when the options name none, so nothing is left behind
    int master_ = -1;
    pid_t child_ = -1;
    bool reaped_ = false;
    VtermScreen screen_;
    std::string output_;
};

}  // namespace pcs::testing

/*
 * Starts a program on a pseudo-terminal and plays the terminal's side of it. There is no reader
 * thread: output moves only when a waiting, sending or draining call reaches readOnce(), which
 * appends the bytes to the raw log and feeds them to the emulator, so the screen is as fresh as
 * the last such call. The master is non-blocking, and poll() supplies the waiting. reaped_ records
 * whether the child's status has been collected, which decides what the destructor still has to
 * do.
 */
#include "support/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "support/nobody.h"

namespace pcs::testing {
namespace {

// The steady clock keeps deadlines unaffected by changes to the system time.
double secondsNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Rounds up so that 0 means the deadline has passed: 0.0004 s left gives 1, where plain truncation
// would give 0 and end a wait early.
int millisecondsLeft(double until) {
    double left = until - secondsNow();
    return left <= 0 ? 0 : static_cast<int>(left * 1000.0) + 1;
}

// PCS_PTY_TRICKLE=n reads the output n bytes at a time, so each frame reaches the
// emulator in pieces, as from a slow or loaded machine: a test that looks before
// the state it checks is complete fails at once instead of now and then.
std::size_t readLimit() {
    static const std::size_t limit = [] {
        const char* trickle = std::getenv("PCS_PTY_TRICKLE");
        // Unset, non-numeric, zero and negative values all fall back to 8192; a larger value is
        // capped by the buffer in readOnce().
        long bytes = trickle ? std::strtol(trickle, nullptr, 10) : 0;
        return bytes > 0 ? static_cast<std::size_t>(bytes) : std::size_t{8192};
    }();
    return limit;
}

// Copies of programs in a folder every user may enter, for a child that runs as
// nobody: the checkout, and so the build tree, may sit where only its owner can
// enter (a home folder, a folder made by mktemp -d). The program needs nothing
// from the build tree. Made once a test process, removed when it ends.
class ReachableCopies {
    static constexpr auto EveryoneMayUse = std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                           std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                           std::filesystem::perms::others_exec;

public:
    ReachableCopies() = default;
    ReachableCopies(const ReachableCopies&) = delete;
    ReachableCopies& operator=(const ReachableCopies&) = delete;
    ~ReachableCopies() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

    // Copies on the first request for a path and answers later ones from the map. The returned
    // reference stays valid as more programs are added, because map nodes do not move.
    const std::string& of(const std::string& program) {
        namespace fs = std::filesystem;
        auto known = copies_.find(program);
        if (known != copies_.end()) return known->second;
        if (folder_.empty()) {
            std::string pattern = (fs::temp_directory_path() / "pcs-program-XXXXXX").string();
            if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the program's copy");
            folder_ = pattern;
            // mkdtemp() gives access to the owner alone, so the folder must be opened before
            // another user can run anything in it.
            fs::permissions(folder_, EveryoneMayUse);
        }
        fs::path copy = folder_ / fs::path(program).filename();
        fs::copy_file(program, copy, fs::copy_options::overwrite_existing);
        fs::permissions(copy, EveryoneMayUse);
        return copies_.emplace(program, copy.string()).first->second;
    }

private:
    std::filesystem::path folder_;
    std::map<std::string, std::string> copies_;
};

// The static is built on first use and destroyed at normal process exit, which removes the folder.
std::string reachableByNobody(const std::string& program) {
    static ReachableCopies copies;
    return copies.of(program);
}

}  // namespace

PtySession::PtySession(const PtyOptions& options) : screen_(options.rows, options.columns) {
    // Only root can change to another user; without root the child simply keeps the user it has.
    const bool dropPrivileges = options.asNobody && getuid() == 0;
    std::string program = options.program.empty() ? std::string(PCS_BINARY) : options.program;
    // Copying happens before the fork, while the process still has the rights to read the
    // original.
    if (dropPrivileges) program = reachableByNobody(program);
    std::string directory = options.directory;
    if (directory.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "pcs-pty-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        // scratch_ is set only for a directory made here, so the destructor never deletes one the
        // caller named.
        directory = scratch_ = pattern;
    }
    // These pointers borrow from program and options, which both live until execv(); the null
    // pointer added last ends the list.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : options.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    winsize size{.ws_row = static_cast<unsigned short>(options.rows),
                 .ws_col = static_cast<unsigned short>(options.columns),
                 .ws_xpixel = 0,
                 .ws_ypixel = 0};
    child_ = forkpty(&master_, nullptr, nullptr, &size);
    if (child_ < 0) throw std::runtime_error("forkpty failed");
    if (child_ == 0) {
        setenv("TERM", options.term.c_str(), 1);
        for (const auto& [name, value] : options.environment) setenv(name.c_str(), value.c_str(), 1);
        // A limit of 0 is a real limit, and only negative values mean none. It is set in the child
        // so the test process keeps its own.
        if (options.fileSizeLimit >= 0) {
            rlimit limit{.rlim_cur = static_cast<rlim_t>(options.fileSizeLimit),
                         .rlim_max = static_cast<rlim_t>(options.fileSizeLimit)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(124);
        }
        // Entering the directory precedes the drop, while the child may still pass folders closed
        // to nobody. Each failing step has its own exit code, 124 to 127, so the wait status tells
        // which one it was.
        if (chdir(directory.c_str()) != 0) _exit(126);
        if (dropPrivileges && !dropToNobody()) _exit(125);
        execv(program.c_str(), argv.data());
        // _exit() skips static destructors and stdio flushing, which in this forked copy would
        // delete the shared program folder and could write buffered test output twice.
        _exit(127);
    }
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);  // send() waits with poll()
}

PtySession::~PtySession() {
    // Once reaped, the pid may belong to another process, so it must not be signalled again.
    if (!reaped_) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    close(master_);
    std::error_code ignored;
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ignored);
}

// Each key is sent only after its page has appeared, and a page that never comes ends the
// sequence. The last check needs both the label line and the cursor, since either may arrive
// first.
bool PtySession::passTitlePages() {
    if (!waitFor([&] { return rowContains(4, "Panelcraftsmith - Version"); })) return false;
    send(" ");
    if (!waitFor([&] { return rowContains(19, "Thank You,"); })) return false;
    send(" ");
    return waitFor([&] { return rowText(25).starts_with("1Help") && screen_.cursor() == std::make_pair(1, 1); });
}

void PtySession::send(std::string_view bytes) {
    // The limit applies to each poll(), not to the whole transfer, so a slow but moving child can
    // take longer.
    constexpr int StallMilliseconds = 10000;  // neither side moved: the child is stuck
    while (!bytes.empty()) {
        pollfd wait{.fd = master_, .events = POLLIN | POLLOUT, .revents = 0};
        int ready = poll(&wait, 1, StallMilliseconds);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) throw std::runtime_error("the pty takes no more input");
        // Reading comes first: a child blocked on writing output would not get round to taking
        // input.
        if (wait.revents & POLLIN) readOnce(0);
        if (!(wait.revents & POLLOUT)) continue;
        ssize_t written = write(master_, bytes.data(), bytes.size());
        if (written < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (written <= 0) throw std::runtime_error("cannot write to the pty");
        // A write may be partial: if 4 of 10 bytes are accepted, the loop goes on with the
        // remaining 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// False covers a timeout, end of output and an error alike, so it does not prove that the child
// has ended.
bool PtySession::readOnce(int timeoutMilliseconds) {
    pollfd wait{.fd = master_, .events = POLLIN, .revents = 0};
    if (poll(&wait, 1, timeoutMilliseconds) <= 0) return false;
    std::array<char, 8192> chunk;
    ssize_t count = read(master_, chunk.data(), std::min(chunk.size(), readLimit()));
    if (count <= 0) return false;  // EIO once the child has gone
    std::string_view bytes(chunk.data(), static_cast<std::size_t>(count));
    output_ += bytes;
    screen_.feed(bytes);
    return true;
}

bool PtySession::waitFor(const std::function<bool()>& predicate, double timeoutSeconds) {
    double until = secondsNow() + timeoutSeconds;
    for (;;) {
        // Testing before looking at the clock gives the predicate one try even with a timeout of
        // 0.
        if (predicate()) return true;
        int left = millisecondsLeft(until);
        if (left == 0) return false;
        readOnce(std::min(left, 20));  // a predicate may watch files, not only the output
    }
}

void PtySession::drain() {
    // With reads limited to 30 bytes, 100 waiting bytes take four rounds, and a fifth finds
    // nothing and stops.
    while (readOnce(0)) {}
}

void PtySession::resize(int rows, int columns) {
    winsize size{.ws_row = static_cast<unsigned short>(rows),
                 .ws_col = static_cast<unsigned short>(columns),
                 .ws_xpixel = 0,
                 .ws_ypixel = 0};
    ioctl(master_, TIOCSWINSZ, &size);
    // Output not yet read at this point is laid out by the emulator at the new size.
    screen_.resize(rows, columns);
}

void PtySession::signal(int signalNumber) const { kill(child_, signalNumber); }

// On the non-blocking master a full input queue fails with EAGAIN, and this throws at once where
// send() would wait and read.
void PtySession::sendUnread(std::string_view bytes) const {
    while (!bytes.empty()) {
        ssize_t written = write(master_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw std::runtime_error("the pty takes no more input");
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Polls with WNOHANG and returns the raw wait status, to be decoded with the W macros. After the
// child has been reaped, waitpid() fails, so a further call runs to its timeout and returns
// nothing.
std::optional<int> PtySession::waitForChild(double timeoutSeconds, int options, bool reading) {
    double until = secondsNow() + timeoutSeconds;
    for (;;) {
        int status = 0;
        pid_t done = waitpid(child_, &status, WNOHANG | options);
        if (done == child_) {
            // A stopped child is not reaped, so the destructor still kills and collects it.
            if (WIFEXITED(status) || WIFSIGNALED(status)) reaped_ = true;
            drain();  // what it wrote last, the terminal's restoration, is read before anyone looks
            return status;
        }
        int left = millisecondsLeft(until);
        if (left == 0) return std::nullopt;
        // The poll() without descriptors is just a sleep of at most 10 ms, which leaves the output
        // untouched.
        if (reading) readOnce(std::min(left, 10));  // the child's last output is read while it goes
        else poll(nullptr, 0, std::min(left, 10));
    }
}

std::optional<int> PtySession::waitForExit(double timeoutSeconds) { return waitForChild(timeoutSeconds, 0); }
// Output is left alone only until the child ends; the final drain() still collects what remains.
std::optional<int> PtySession::waitForExitUnread(double timeoutSeconds) {
    return waitForChild(timeoutSeconds, 0, false);
}
// WUNTRACED adds stops to what is reported, but an exit also satisfies this wait, so the caller
// has to check WIFSTOPPED.
std::optional<int> PtySession::waitForStop(double timeoutSeconds) { return waitForChild(timeoutSeconds, WUNTRACED); }

}  // namespace pcs::testing

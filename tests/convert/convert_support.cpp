#include "convert/convert_support.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "formats/ansi_writer.h"
#include "formats/screen_rows.h"
#include "platform/cp437.h"

namespace pcs::testing {
namespace {

void putText(ScreenFileRows& rows, int row, int column, std::string_view bytes) {
    rows[row - 1].replace(static_cast<std::size_t>(column - 1), bytes.size(), bytes);
}

}  // namespace

std::string textOf(const ScreenFileRows& rows, LineEnd lineEnd) {
    return writeText(artFromScreenRows(rows), lineEnd, Strictness::Refuse).bytes;
}

std::string ansiOf(const ScreenFileRows& rows, const std::optional<Sauce>& sauce) {
    Art art = artFromScreenRows(rows);
    art.sauce = sauce;
    return writeAnsi(art).bytes;
}

ArtFitted fitRows(ScreenFileRows& rows, FileFormat format, Strictness strictness) {
    Art art = artFromScreenRows(rows);
    ArtFitted fitted = fitArtToFormat(art, format, strictness);
    rows = screenRowsFromArt(art);
    return fitted;
}

std::string_view trimmedRow(std::string_view row) {
    std::size_t end = row.find_last_not_of(std::string_view(" \0", 2));
    return end == std::string_view::npos ? std::string_view{} : row.substr(0, end + 1);
}

std::string rowGlyphs(std::string_view row) {
    std::string text;
    for (char byte : trimmedRow(row)) text += cp437TextCharacter(static_cast<std::uint8_t>(byte));
    return text;
}

Art colourArt(int width, int height, bool iceColours) {
    Art art = blankArt(width, height);
    art.iceColours = iceColours;
    for (std::size_t i = 0; i < art.cells.size(); ++i)
        art.cells[i] = {.character = static_cast<std::uint8_t>('A' + i % 26),
                        .attribute = static_cast<std::uint8_t>(i % 256)};
    return art;
}

ScreenFileRows boxDesign() {
    ScreenFileRows rows;
    rows.fill(std::string(80, ' '));
    putText(rows, 1, 1, "\xC9" + std::string(78, '\xCD') + "\xBB");  // double box, all 80 columns
    for (int row = 2; row < 24; ++row) {
        putText(rows, row, 1, "\xBA");
        putText(rows, row, 80, "\xBA");
    }
    putText(rows, 24, 1, "\xC8" + std::string(78, '\xCD') + "\xBC");
    putText(rows, 3, 5, "\xDA\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xBF");  // single box with a junction
    putText(rows, 4, 5, "\xB3   \xB3   \xB3");
    putText(rows, 5, 5, "\xC3\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xB4");
    putText(rows, 6, 5, "\xC0\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xD9");
    putText(rows, 8, 5, "\xDA\xC4\xC4\xBF  \xD5\xCD\xCD\xB8  \xD6\xC4\xC4\xB7");  // pen corners of three kinds
    putText(rows, 9, 5, "\xC0\xC4\xC4\xD9  \xD4\xCD\xCD\xBE  \xD3\xC4\xC4\xBD");
    putText(rows, 11, 5, "Quotes \"q\", a back\\slash, ?\?= and ?\?/ trigraphs, <tags> & entities");
    putText(rows, 13, 5, "\xDB\xDB\xDC\xDC\xDF\xDF\xDD\xDE\xB0\xB1\xB2 caf\x82 \xE0\xE1\xE2 \x01\x02\x03");
    return rows;
}

ScreenFileRows everyGlyphDesign(std::string_view skip) {
    ScreenFileRows rows;
    rows.fill(std::string(80, ' '));
    for (int byte = 0; byte < 256; ++byte) {
        char shown = skip.find(static_cast<char>(byte)) == std::string_view::npos ? static_cast<char>(byte) : ' ';
        rows[byte / 16][static_cast<std::size_t>(byte % 16)] = shown;
        rows[byte / 16][static_cast<std::size_t>(20 + 2 * (byte % 16))] = shown;
    }
    return rows;
}

ScratchDirectory::ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pcs-convert-XXXXXX").string();
    path = ::mkdtemp(pattern.data());
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

ProcessResult runProcess(const std::vector<std::string>& arguments, std::string_view input,
                         const std::optional<std::filesystem::path>& directory) {
    int in[2], out[2], err[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return {};
    pid_t child = ::fork();
    if (child == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        if (directory && ::chdir(directory->c_str()) != 0) ::_exit(126);
        std::vector<char*> argv;
        argv.reserve(arguments.size());
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    ProcessResult result;
    std::size_t fed = 0;
    if (input.empty()) ::close(in[1]);
    bool inputOpen = !input.empty();
    bool outOpen = true, errOpen = true;
    while (outOpen || errOpen) {
        pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {inputOpen ? in[1] : -1, POLLOUT, 0}};
        if (::poll(fds, 3, -1) < 0 && errno != EINTR) break;
        char buffer[65536];
        for (int i = 0; i < 2; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
            ssize_t count = ::read(fds[i].fd, buffer, sizeof buffer);
            if (count > 0) (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(count));
            else (i == 0 ? outOpen : errOpen) = false;
        }
        if (inputOpen && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            ssize_t count = ::write(in[1], input.data() + fed, input.size() - fed);
            if (count > 0) fed += static_cast<std::size_t>(count);
            if (count <= 0 || fed == input.size()) {
                ::close(in[1]);
                inputOpen = false;
            }
        }
    }
    if (inputOpen) ::close(in[1]);
    ::close(out[0]);
    ::close(err[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

ProcessResult runConvert(const std::vector<std::string>& arguments, std::string_view input) {
    std::vector<std::string> full = {PCS_BINARY, "convert"};
    full.insert(full.end(), arguments.begin(), arguments.end());
    return runProcess(full, input);
}

std::optional<std::string> findProgram(std::string_view name) {
    const char* path = std::getenv("PATH");
    std::stringstream directories(path ? path : "/usr/bin:/bin");
    for (std::string directory; std::getline(directories, directory, ':');) {
        std::string candidate = directory + "/" + std::string(name);
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

ProcessResult dumpDom(const std::string& browser, const std::string& page, const std::filesystem::path& profile) {
    std::vector<std::string> command = {browser,
                                        "--headless",
                                        "--disable-gpu",
                                        "--no-first-run",
                                        "--disable-background-networking",
                                        "--disable-component-update",
                                        "--disable-sync",
                                        "--user-data-dir=" + profile.string()};
    if (::geteuid() == 0) command.emplace_back("--no-sandbox");  // the sandbox refuses to run as root
    command.insert(command.end(), {"--dump-dom", "file://" + page});
    return runProcess(command);
}

}  // namespace pcs::testing

// The program as a terminal sees it, beside the floor (a raw-mode echo): bytes
// and first-byte latency of typed keys one at a time and in a burst, pen moves,
// the F7 frame and the help pages, peak memory, CPU time and output while idle, start and quit.
// Every run starts both programs afresh on an 80x25 pty; the table gives the
// median of the runs and their range.
//
//   panelcraftsmith_ptybench [--runs N] [--idle SECONDS] [--open FILE] [--rows 24]
//                            [--large FILE]
//
// With --open the editor loads FILE at start-up (the floor ignores it), so its
// peak memory after a huge file shows; --rows 24 measures the 24-row view.
// --large FILE (a canvas larger than 80x24) adds the editor's runs in a 200x60
// pty: typing on a new design there (its place beside the labels), and on FILE
// the view moved a row (Down at the view's foot), a column (Right at its right
// edge, where the canvas is wider than the window), the F7 frame and a floating
// block as large as the view moved a column and a row.
#include <sys/wait.h>
#include <termios.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pty_probe.h"

namespace pcs::bench {
namespace {

using testing::PtyOptions;
using testing::PtySession;

constexpr int KeysOneAtATime = 30;
constexpr int BurstKeys = 30;
constexpr std::string_view F1 = "\x1bOP", Right = "\x1b[C", Down = "\x1b[B", F3 = "\x1b[13~", F6 = "\x1b[17~",
                           F7 = "\x1b[18~", F10 = "\x1b[21~", Left = "\x1b[D",
                           AltA =
                               "\x1b"
                               "a",
                           AltU =
                               "\x1b"
                               "u",
                           Up = "\x1b[A", F2 = "\x1bOQ", CtrlPgUp = "\x1b[5;5~", CtrlLeft = "\x1b[1;5D",
                           AltB =
                               "\x1b"
                               "b",
                           AltP =
                               "\x1b"
                               "p",
                           Escape = "\x1b";
constexpr char CtrlQ = 0x11;

struct Program {
    std::string label;
    std::string path;
    bool isEditor;
    std::vector<std::string> arguments;
    int rows = 25;  // 24: the editor shows its screen through the 24-row view
};

PtyOptions optionsFor(const Program& program) {
    return {.program = program.path, .arguments = program.arguments, .rows = program.rows};
}

// Figure name -> program label -> one value per run.
using Results = std::map<std::string, std::map<std::string, std::vector<double>>>;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double percentile90(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[(values.size() * 9 + 9) / 10 - 1];  // the smallest value at or above 90 % of them
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "ptybench: %s\n", what.c_str());
    std::exit(1);
}

bool shows(const PtySession& pty, const char* text) { return pty.screenText().find(text) != std::string::npos; }

// The title pages found anywhere on the screen (on 24 rows where the view puts
// them, in a large window in its middle), until the main screen is up.
void passTitlePagesAnywhere(PtySession& pty, const std::function<bool()>& mainScreenUp) {
    if (!pty.waitFor([&] { return shows(pty, "Panelcraftsmith - Version"); }, 5)) fail("no first title page");
    pty.send(" ");
    if (!pty.waitFor([&] { return shows(pty, "Thank You,"); }, 5)) fail("no second title page");
    pty.send(" ");
    if (!pty.waitFor(mainScreenUp, 5)) fail("the editor did not reach its main screen:\n" + pty.screenText());
}

void passTitlePagesInTheView(PtySession& pty) {
    passTitlePagesAnywhere(pty,
                           [&] { return !shows(pty, "Thank You,") && pty.screen().cursor() == std::make_pair(1, 1); });
}

// In a window larger than 80x25 the main screen says where the cursor is.
void passTitlePagesInALargeWindow(PtySession& pty) {
    passTitlePagesAnywhere(pty, [&] { return shows(pty, "Row 1 Col 1"); });
}

// The floor is ready once the pty is in raw mode; the editor once its main
// screen is up (and, for the pen, the line draw mode with the pen down).
void waitUntilReady(PtySession& pty, const Program& program, bool penDown) {
    if (!program.isEditor) {
        auto raw = [&] {
            termios mode{};
            return tcgetattr(pty.master(), &mode) == 0 && !(mode.c_lflag & ICANON);
        };
        if (!pty.waitFor(raw, 5)) fail(program.label + " did not start");
        return;
    }
    if (program.rows == 25 && !pty.passTitlePages()) fail("the editor did not reach its main screen");
    if (program.rows < 25) passTitlePagesInTheView(pty);
    if (!penDown) return;
    const int labelRow = program.rows;
    if (program.rows < 25) {  // the view leaves the label line out while the cursor is on row 1
        pty.send(Down);
        if (!pty.waitFor([&] { return pty.rowText(labelRow).starts_with("1Help"); }, 5)) fail("no label line");
    }
    pty.send(F6);
    if (!pty.waitFor([&] { return pty.rowContains(labelRow, "P-Dn"); }, 5)) fail("no line draw mode");
    pty.send(F3);
    if (!pty.waitFor([&] { return pty.rowContains(labelRow, "P-Up"); }, 5)) fail("the pen did not go down");
}

enum class From { MainMode, LineDraw };

// Quits the way a user would; the time is from the last key to the child's end.
double quit(PtySession& pty, const Program& program, From mode = From::MainMode) {
    double start = secondsNow();
    if (program.isEditor) {
        if (mode == From::LineDraw) {
            pty.send(F10);  // out of the line draw mode first
            if (!pty.waitFor([&] { return pty.rowContains(program.rows, "Exit"); }, 5))
                fail("line draw mode did not end");
        }
        pty.send(F10);
        if (!pty.waitFor([&] { return pty.screenText().find("Have You Saved") != std::string::npos; }, 5))
            fail("no exit question");
        start = secondsNow();
        pty.send("y\r");
    } else {
        pty.send(std::string(1, CtrlQ));
    }
    std::optional<int> status = pty.waitForExit(5);
    if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0) fail(program.label + " did not exit cleanly");
    return secondsNow() - start;
}

struct KeySeries {
    std::vector<double> latencies;
    std::vector<double> bytes;
};

KeySeries typeOneAtATime(PtyProbe& probe, const std::function<std::string(int)>& keyFor) {
    KeySeries series;
    for (int i = 0; i < KeysOneAtATime; ++i) {
        KeyCost cost = probe.send(keyFor(i));
        if (!cost.firstByteSeconds) fail("a key got no answer");
        series.latencies.push_back(*cost.firstByteSeconds * 1000);
        series.bytes.push_back(static_cast<double>(cost.bytes));
    }
    return series;
}

std::string letter(int i) { return std::string(1, static_cast<char>('a' + i % 26)); }

void typingRun(const Program& program, double idleSeconds, Results& results) {
    auto note = [&](const std::string& figure, double value) { results[figure][program.label].push_back(value); };
    const double start = secondsNow();
    PtySession pty(optionsFor(program));
    PtyProbe probe(pty);
    if (program.isEditor) {
        if (!pty.waitFor([&] { return !pty.output().empty(); }, 5)) fail("no output at start");
        note("start-up: first byte (ms)", (secondsNow() - start) * 1000);
    }
    waitUntilReady(pty, program, false);

    KeySeries typed = typeOneAtATime(probe, letter);
    double totalBytes = 0;
    for (double bytes : typed.bytes) totalBytes += bytes;
    note("bytes per typed key, one at a time", totalBytes / KeysOneAtATime);
    note("most bytes for one typed key", *std::max_element(typed.bytes.begin(), typed.bytes.end()));
    note("typed key: first-byte latency, median (ms)", median(typed.latencies));
    note("typed key: first-byte latency, 90th percentile (ms)", percentile90(typed.latencies));

    std::string burst;
    for (int i = 0; i < BurstKeys; ++i) burst += letter(i);
    KeyCost burstCost = probe.send(burst);
    note("bytes per typed key, burst of 30", static_cast<double>(burstCost.bytes) / BurstKeys);
    note("burst of 30 keys: to the last byte (ms)", burstCost.lastByteSeconds * 1000);

    if (program.isEditor) note("F7 full frame (bytes)", static_cast<double>(probe.send(F7, 0.1).bytes));
    if (program.isEditor) {  // both main help pages, read and left: their text counts in the peak below
        probe.send(F1, 0.1);
        probe.send(" ", 0.1);
        probe.send(" ", 0.1);
    }

    const double cpuBefore = probe.cpuSeconds();
    note("output while idle (bytes)", static_cast<double>(probe.bytesOver(idleSeconds)));
    note("CPU while idle (%)", (probe.cpuSeconds() - cpuBefore) / idleSeconds * 100);
    note("peak memory, VmHWM (MB)", static_cast<double>(probe.peakMemoryKilobytes()) / 1024);
    note("quit (ms)", quit(pty, program) * 1000);
}

void penRun(const Program& program, Results& results) {
    PtySession pty(optionsFor(program));
    PtyProbe probe(pty);
    waitUntilReady(pty, program, true);
    KeySeries moves = typeOneAtATime(probe, [](int) { return std::string(Right); });
    double totalBytes = 0;
    for (double bytes : moves.bytes) totalBytes += bytes;
    results["bytes per pen move (Right, pen down)"][program.label].push_back(totalBytes / KeysOneAtATime);
    results["pen move: first-byte latency, median (ms)"][program.label].push_back(median(moves.latencies));
    quit(pty, program, From::LineDraw);
}

// Typing in a colour picked with Alt+A (light cyan on blue, over the 07h blanks),
// and Alt+U changing the current colour back and forth between two cells.
void colourRun(const Program& program, Results& results) {
    auto note = [&](const std::string& figure, double value) { results[figure][program.label].push_back(value); };
    PtySession pty(optionsFor(program));
    PtyProbe probe(pty);
    waitUntilReady(pty, program, false);
    pty.send(std::string(AltA) + std::string(Right) + std::string(Right) + std::string(Right) + std::string(Right) +
             std::string(Down) + "\r");
    if (!pty.waitFor([&] { return pty.screenText().find("Colour") == std::string::npos; }, 5)) fail("no picker");
    probe.send("a");  // the first key of the colour may set the pen
    KeySeries typed = typeOneAtATime(probe, letter);
    double totalBytes = 0;
    for (double bytes : typed.bytes) totalBytes += bytes;
    note("bytes per typed key in colour, one at a time", totalBytes / KeysOneAtATime);
    note("typed key in colour: first-byte latency, median (ms)", median(typed.latencies));
    probe.send(std::string(Down) + std::string(Left));  // onto the 07h blank under the last letter typed
    double changeBytes = 0;
    for (int i = 0; i < 10; ++i) {
        changeBytes += static_cast<double>(probe.send(std::string(AltU)).bytes);  // 07h here, then the colour above
        probe.send(std::string(i % 2 == 0 ? Up : Down));
    }
    note("colour change by Alt+U (bytes)", changeBytes / 10);
    quit(pty, program);
}

double meanBytes(PtyProbe& probe, std::string_view key, int times) {
    double total = 0;
    for (int i = 0; i < times; ++i) total += static_cast<double>(probe.send(key).bytes);
    return total / times;
}

// The editor in a 200x60 window: a new design (80x24, framed, its place beside the
// labels), then the large canvas.
void largeWindowRun(const std::string& file, Results& results) {
    auto note = [&](const std::string& figure, double value) { results[figure]["panelcraftsmith"].push_back(value); };
    constexpr int Rows = 60, Columns = 200, Moves = 10;
    {
        PtySession pty({.program = PCS_BINARY, .rows = Rows, .columns = Columns});
        PtyProbe probe(pty);
        passTitlePagesInALargeWindow(pty);
        KeySeries typed = typeOneAtATime(probe, letter);
        double total = 0;
        for (double bytes : typed.bytes) total += bytes;
        note("200x60: bytes per typed key, new design, its place beside the labels", total / KeysOneAtATime);
        quit(pty, {.label = "panelcraftsmith", .path = PCS_BINARY, .isEditor = true, .arguments = {}, .rows = Rows});
    }
    PtySession pty({.program = PCS_BINARY, .arguments = {file}, .rows = Rows, .columns = Columns});
    PtyProbe probe(pty);
    passTitlePagesInALargeWindow(pty);
    probe.send(F7, 0.1);
    note("200x60 on the large canvas: F7 full frame (bytes)", static_cast<double>(probe.send(F7, 0.1).bytes));
    std::string toTheFoot;
    for (int i = 1; i < Rows - 1; ++i) toTheFoot += Down;
    probe.send(toTheFoot, 0.1);
    note("200x60 on the large canvas: view moved a row (bytes)", meanBytes(probe, Down, Moves));
    std::string toTheEdge;
    for (int i = 1; i < Columns; ++i) toTheEdge += Right;
    probe.send(toTheEdge, 0.1);
    note("200x60 on the large canvas: view moved a column (bytes)", meanBytes(probe, Right, Moves));
    note("200x60 on the large canvas: cursor moved, view still (bytes)", meanBytes(probe, Up, Moves));
    // A block as large as the view (from the top left to the view's last row and
    // column) copied, floated at the top left and moved a column, then a row.
    const std::string toTheCorner = std::string(CtrlPgUp) + std::string(CtrlLeft) + std::string(CtrlLeft);
    probe.send(toTheCorner + std::string(AltB) + toTheFoot + toTheEdge, 0.1);
    probe.send(F2, 0.1);
    probe.send(toTheCorner + std::string(AltP), 0.1);
    note("200x60 on the large canvas: floating block moved a column (bytes)", meanBytes(probe, Right, Moves));
    note("200x60 on the large canvas: floating block moved a row (bytes)", meanBytes(probe, Down, Moves));
    probe.send(Escape, 0.1);
    quit(pty, {.label = "panelcraftsmith", .path = PCS_BINARY, .isEditor = true, .arguments = {}, .rows = Rows});
}

void printTable(const Results& results, const std::vector<Program>& programs, int runs, double idleSeconds) {
    const std::vector<std::string> order = {"bytes per typed key, one at a time",
                                            "most bytes for one typed key",
                                            "bytes per typed key, burst of 30",
                                            "bytes per pen move (Right, pen down)",
                                            "bytes per typed key in colour, one at a time",
                                            "colour change by Alt+U (bytes)",
                                            "typed key: first-byte latency, median (ms)",
                                            "typed key: first-byte latency, 90th percentile (ms)",
                                            "pen move: first-byte latency, median (ms)",
                                            "typed key in colour: first-byte latency, median (ms)",
                                            "burst of 30 keys: to the last byte (ms)",
                                            "F7 full frame (bytes)",
                                            "start-up: first byte (ms)",
                                            "peak memory, VmHWM (MB)",
                                            "CPU while idle (%)",
                                            "output while idle (bytes)",
                                            "quit (ms)",
                                            "200x60: bytes per typed key, new design, its place beside the labels",
                                            "200x60 on the large canvas: cursor moved, view still (bytes)",
                                            "200x60 on the large canvas: view moved a row (bytes)",
                                            "200x60 on the large canvas: view moved a column (bytes)",
                                            "200x60 on the large canvas: F7 full frame (bytes)",
                                            "200x60 on the large canvas: floating block moved a column (bytes)",
                                            "200x60 on the large canvas: floating block moved a row (bytes)"};
    std::printf("medians of %d runs (range), 80x%d pty, %d keys one at a time, a burst of %d, %.0f s idle\n\n", runs,
                programs.front().rows, KeysOneAtATime, BurstKeys, idleSeconds);
    std::printf("| figure |");
    for (const Program& program : programs) std::printf(" %s |", program.label.c_str());
    std::printf("\n|---|");
    for (std::size_t i = 0; i < programs.size(); ++i) std::printf("---:|");
    std::printf("\n");
    for (const std::string& figure : order) {
        auto row = results.find(figure);
        if (row == results.end()) continue;
        std::printf("| %s |", figure.c_str());
        for (const Program& program : programs) {
            auto values = row->second.find(program.label);
            if (values == row->second.end()) {
                std::printf(" |");
                continue;
            }
            const auto [low, high] = std::minmax_element(values->second.begin(), values->second.end());
            std::printf(" %.3g (%.3g to %.3g) |", median(values->second), *low, *high);
        }
        std::printf("\n");
    }
}

}  // namespace
}  // namespace pcs::bench

int main(int argc, char** argv) {
    using namespace pcs::bench;
    int runs = 5;
    double idleSeconds = 5;
    std::vector<std::string> editorArguments;
    int rows = 25;
    std::string largeFile;
    for (int i = 1; i < argc; i += 2) {
        const std::string option = argv[i];
        if (i + 1 == argc) fail(option + " needs a value");
        if (option == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--idle") idleSeconds = std::max(0.1, std::atof(argv[i + 1]));
        else if (option == "--open") editorArguments = {argv[i + 1]};
        else if (option == "--rows") rows = std::clamp(std::atoi(argv[i + 1]), 24, 25);
        else if (option == "--large") largeFile = argv[i + 1];
        else fail("unknown option " + option + " (--runs N, --idle SECONDS, --open FILE, --rows 24, --large FILE)");
    }
    const std::vector<Program> programs = {{"panelcraftsmith", PCS_BINARY, true, editorArguments, rows},
                                           {"floor", PCS_FLOOR_BINARY, false, {}, rows}};
    Results results;
    for (int run = 0; run < runs; ++run) {  // interleaved, so a busy moment hits both alike
        for (const Program& program : programs) typingRun(program, idleSeconds, results);
        for (const Program& program : programs) penRun(program, results);
        colourRun(programs.front(), results);
        if (!largeFile.empty()) largeWindowRun(largeFile, results);
    }
    printTable(results, programs, runs, idleSeconds);
}

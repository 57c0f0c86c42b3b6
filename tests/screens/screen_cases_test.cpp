// The screen cases under tests/screens/<mode>/<case>/, each a folder:
//   keys          key names as the rig reads them, `Name*N` for N presses, `#` to
//                 the end of a line a comment; the keys of a line are typed ahead
//                 together, the next line waits until the editor is idle again
//   start.scr     optional: a design loaded first, as the command line would
//   command-line  optional: the arguments after the program's name, one a line (maybe none), to
//                 start as the program does, title pages first
//   out           the 25 display rows as they look, UTF-8, trailing blanks left off
//   cursor        where it matters: "row col" of the visible cursor (the design's
//                 cursor must be there too), or "hidden"
//   covers-design optional: what the case shows stands over the design (a help
//                 page, a menu, a title page); otherwise rows 1-24 of the display
//                 must also be the design's
//
// PCS_SCREENS_WRITE=1 writes what the program shows into `out` (and `cursor`, if
// the case has one) and fails the case: read the new file by eye before you commit
// it; a written file is no proof of anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/startup.h"
#include "model/editor.h"
#include "support/editor_rig.h"
#include "support/file_fixtures.h"

namespace pcs {
namespace {

namespace fs = std::filesystem;

// A case's folder, printed as its place under tests/screens.
struct CaseFolder {
    fs::path path;
    std::string relative() const { return path.lexically_relative(PCS_SCREENS_DIR).string(); }
};

void PrintTo(const CaseFolder& folder, std::ostream* out) { *out << folder.relative(); }

std::vector<CaseFolder> screenCases() {
    std::vector<CaseFolder> cases;
    for (const auto& entry : fs::recursive_directory_iterator(PCS_SCREENS_DIR))
        if (entry.is_regular_file() && entry.path().filename() == "keys") cases.push_back({entry.path().parent_path()});
    std::sort(cases.begin(), cases.end(), [](const CaseFolder& a, const CaseFolder& b) { return a.path < b.path; });
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<CaseFolder>& info) {
    std::string name = info.param.relative();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// The key names of the file, a step a line: the keys of a line are pressed at
// once, as typed ahead, and the next line's only once the editor waits for more.
// Comments are dropped and repeats spelled out.
std::vector<std::string> keySteps(const fs::path& file) {
    std::istringstream lines(testing::contents(file));
    std::vector<std::string> steps;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string names;
        for (std::string word; words >> word;) {
            std::size_t star = word.find('*', 1);  // "*" alone would be the key
            int times = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1));
            for (int i = 0; i < times; ++i) names += word.substr(0, star) + ' ';
        }
        if (!names.empty()) steps.push_back(names);
    }
    return steps;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) rows.push_back(line);
    return rows;
}

std::string withoutTrailingBlanks(std::string row) {
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

std::string cursorText(const Display& display) {
    if (!display.cursorVisible) return "hidden";
    return std::to_string(display.cursorRow) + " " + std::to_string(display.cursorCol);
}

// The rows that differ, each as expected and as shown, with a caret under the
// first cell that differs.
std::string rowDiff(const std::vector<std::string>& expected, const std::vector<std::string>& shown,
                    std::string_view expectedName = "out", std::string_view shownName = "shown") {
    std::ostringstream out;
    for (std::size_t r = 0; r < std::max(expected.size(), shown.size()); ++r) {
        std::string want = r < expected.size() ? expected[r] : "<no row>";
        std::string got = r < shown.size() ? shown[r] : "<no row>";
        if (want == got) continue;
        std::size_t at = 0;
        while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;
        auto continuation = [&](std::size_t i) { return (static_cast<unsigned char>(want[i]) & 0xC0) == 0x80; };
        while (at > 0 && at < want.size() && continuation(at)) --at;  // back to the glyph's first byte
        std::size_t column = 1;
        for (std::size_t i = 0; i < at; ++i) column += continuation(i) ? 0 : 1;
        out << "row " << r + 1 << ", from column " << column << ":\n"
            << "  " << expectedName << ": |" << want << "|\n"
            << "  " << shownName << ": |" << got << "|\n";
    }
    return out.str();
}

class ScreenCase : public ::testing::TestWithParam<CaseFolder> {};

TEST_P(ScreenCase, ShowsItsScreen) {
    const fs::path& folder = GetParam().path;
    bool start = fs::exists(folder / "start.scr");
    std::optional<CommandWordList> commandWords;
    if (fs::exists(folder / "command-line")) {
        std::vector<std::string> arguments = lines(testing::contents(folder / "command-line"));
        commandWords = commandWordsFromArguments(std::vector<std::string_view>(arguments.begin(), arguments.end()));
    }
    testing::EditorRig rig({.run = [folder, start, commandWords](Editor& editor) {
        if (start) fs::copy_file(folder / "start.scr", "start.scr");
        if (commandWords) runEditor(editor, *commandWords);
        if (start) editor.files.CommandWords[1] = "start.scr";
        runFromResetBlock(editor);
    }});
    for (const std::string& step : keySteps(folder / "keys")) rig.keys(step);

    std::vector<std::string> shown;
    for (int r = 1; r <= ScreenRows; ++r) shown.push_back(withoutTrailingBlanks(rig.row(r)));
    std::string cursor = cursorText(rig.editor.screen.display());
    bool hasCursor = fs::exists(folder / "cursor");
    if (std::getenv("PCS_SCREENS_WRITE")) {
        std::ofstream out(folder / "out", std::ios::binary);
        for (const std::string& row : shown) out << row << '\n';
        if (hasCursor) std::ofstream(folder / "cursor") << cursor << '\n';
        FAIL() << "wrote " << (folder / "out") << ": read it by eye before committing it";
    }
    ASSERT_TRUE(fs::exists(folder / "out")) << "no out file; PCS_SCREENS_WRITE=1 writes one";
    std::vector<std::string> expected = lines(testing::contents(folder / "out"));
    for (std::string& row : expected) row = withoutTrailingBlanks(row);
    EXPECT_TRUE(expected == shown) << rowDiff(expected, shown, "out  ", "shown");
    if (!fs::exists(folder / "covers-design")) {
        std::vector<std::string> design;
        for (int r = 1; r <= NewDesignSize.height; ++r) design.push_back(withoutTrailingBlanks(rig.designRow(r)));
        shown.resize(NewDesignSize.height);
        EXPECT_TRUE(design == shown) << "the design differs from the display:\n"
                                     << rowDiff(shown, design, "display", "design ");
    }
    if (hasCursor) {
        std::vector<std::string> cursorLines = lines(testing::contents(folder / "cursor"));
        EXPECT_EQ(cursorLines.empty() ? "" : cursorLines.front(), cursor) << "the cursor";
        const Display& display = rig.editor.screen.display();
        if (display.cursorVisible && !fs::exists(folder / "covers-design")) {
            EXPECT_EQ(rig.cursor(), std::make_pair(display.cursorRow, display.cursorCol)) << "the design's cursor";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenCase, ::testing::ValuesIn(screenCases()), caseName);

}  // namespace
}  // namespace pcs

/*
 * Turns expectations about the emulated terminal into small functions that look at a session and
 * answer with success or with what was there instead. Making a check looks at nothing yet; shows
 * runs the whole list again and again while the session takes in output, until one pass finds them
 * all holding. A check outlives the call that made it and may run many times, so it keeps its own
 * copies of its arguments.
 */
#include "support/screen_checks.h"

#include <vector>

namespace pcs::testing {
namespace {

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

// Number, label and gap together, so F10 starts at column 73.
constexpr int CellsPerKey = 8;

AssertionResult rowFailure(const PtySession& session, int row, std::string_view how, std::string_view text) {
    return AssertionFailure() << "row " << row << " " << how << " \"" << text << "\"; it is \"" << session.rowText(row)
                              << "\"";
}

}  // namespace

ScreenCheck rowIs(int row, std::string text) {
    return [row, text](const PtySession& session) {
        return session.rowText(row) == text ? AssertionSuccess() : rowFailure(session, row, "is not", text);
    };
}

ScreenCheck rowStartsWith(int row, std::string text) {
    return [row, text](const PtySession& session) {
        return session.rowText(row).starts_with(text) ? AssertionSuccess()
                                                      : rowFailure(session, row, "does not start with", text);
    };
}

ScreenCheck rowHas(int row, std::string text) {
    return [row, text](const PtySession& session) {
        return session.rowContains(row, text) ? AssertionSuccess() : rowFailure(session, row, "does not hold", text);
    };
}

ScreenCheck blankRow(int row) {
    return [row](const PtySession& session) {
        std::string text = session.rowText(row);
        // A row whose text is empty counts as blank too, since there is nothing in it to find.
        return text.find_first_not_of(' ') == std::string::npos ? AssertionSuccess()
                                                                : rowFailure(session, row, "is not blank:", text);
    };
}

ScreenCheck cursorAt(int row, int col) {
    return [row, col](const PtySession& session) {
        auto [r, c] = session.screen().cursor();
        if (r == row && c == col) return AssertionSuccess();
        return AssertionFailure() << "the cursor is at (" << r << ", " << c << "), not (" << row << ", " << col << ")";
    };
}

ScreenCheck coloursAre(int top, int left, int bottom, int right, int foreground, int background) {
    // The scan goes row by row and stops at the first wrong cell, so a failure names one cell, not
    // all of them. A rectangle whose bottom is above its top has no cells and passes.
    return [=](const PtySession& session) {
        for (int row = top; row <= bottom; ++row) {
            for (int col = left; col <= right; ++col) {
                VtermCell cell = session.cell(row, col);
                // Only a single blank counts as showing nothing; a cell with an empty glyph still
                // has its foreground compared.
                bool foregroundShows = cell.glyph != " ";
                if (cell.background == background && (!foregroundShows || cell.foreground == foreground)) continue;
                return AssertionFailure()
                       << "cell (" << row << ", " << col << ") '" << cell.glyph << "' is " << cell.foreground << " on "
                       << cell.background << ", not " << foreground << " on " << background;
            }
        }
        return AssertionSuccess();
    };
}

ScreenCheck labelLine(const LabelTexts& labels) {
    std::vector<ScreenCheck> parts{rowIs(25, labelLineText(labels))};
    for (int key = 1; key <= 10; ++key) {
        // Key 2 has its number in column 9 and its label in 10 to 15; F10 has its number in 73 and
        // 74 and its label in 75 to 79. The gap after each label is checked by the row's text
        // alone, not for its colours.
        int first = (key - 1) * CellsPerKey + 1;
        int digits = key == 10 ? 2 : 1;
        parts.push_back(coloursAre(25, first, 25, first + digits - 1, LightGrey, Black));
        int labelColumn = first + digits, last = labelColumn + labelWidth(key) - 1;
        if (labels[key - 1].empty()) parts.push_back(coloursAre(25, labelColumn, 25, last, LightGrey, Black));
        else parts.push_back(coloursAre(25, labelColumn, 25, last, Black, LightGrey));
    }
    return [parts](const PtySession& session) {
        // The text check was put in first, so a wrong label is reported as such before any colour
        // is.
        for (const ScreenCheck& part : parts)
            if (AssertionResult result = part(session); !result) return result;
        return AssertionSuccess();
    };
}

ScreenCheck holds(std::string what, std::function<bool()> condition) {
    return [what, condition](const PtySession&) {
        // The condition runs on every pass and again for the failure report, so it must bear being
        // called many times.
        return condition() ? AssertionSuccess() : AssertionFailure() << "not yet: " << what;
    };
}

AssertionResult shows(PtySession& session, const std::vector<ScreenCheck>& checks, double timeoutSeconds) {
    const std::vector<ScreenCheck>& all = checks;
    // Nothing is read from the pty during a pass, so all the checks judge the same screen.
    auto allHold = [&] {
        for (const ScreenCheck& check : all)
            if (!check(session)) return false;
        return true;
    };
    if (session.waitFor(allHold, timeoutSeconds)) return AssertionSuccess();
    AssertionResult failure = AssertionFailure();
    failure << "after " << timeoutSeconds << " s:";
    // The checks run once more to gather every failure, where the passes stopped at the first. The
    // screen has not changed since the last pass, but a condition given to holds may have come
    // true meanwhile and is then not listed.
    for (const ScreenCheck& check : all)
        if (AssertionResult result = check(session); !result) failure << "\n  " << result.message();
    return failure << "\n" << session.screenText();
}

}  // namespace pcs::testing

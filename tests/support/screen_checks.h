// What the end-to-end tests look for on the emulated terminal, as checks that a
// test waits for: the output arrives in pieces, and on a loaded machine long after
// the key, so every expectation waits until the whole state it names is there.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/labels.h"
#include "support/pty_session.h"
#include "support/terminal_keys.h"

namespace pcs::testing {

// ANSI palette indexes as the emulator reports them.
inline constexpr int Black = 0, Blue = 4, LightGrey = 7, Yellow = 11;

// One fact about the screen; a failure says what it saw instead.
using ScreenCheck = std::function<::testing::AssertionResult(const PtySession&)>;

ScreenCheck rowIs(int row, std::string text);
ScreenCheck rowStartsWith(int row, std::string text);
ScreenCheck rowHas(int row, std::string text);
ScreenCheck blankRow(int row);
ScreenCheck cursorAt(int row, int col);
// Every cell of the rectangle, rows and columns inclusive, in these colours; the
// foreground is checked only where a glyph shows it.
ScreenCheck coloursAre(int top, int left, int bottom, int right, int foreground, int background);
// Row 25: each key's number light grey on black, then its label black on light
// grey, padded with blanks; a key without a label shows blanks on black.
ScreenCheck labelLine(const LabelTexts& labels);
// Any condition, for what the screen alone does not show (a file written).
ScreenCheck holds(std::string what, std::function<bool()> condition);

// Waits until all the checks hold at once; at the timeout, the ones that fail and
// the screen. The timeout is generous: it only bounds a test that has gone wrong.
::testing::AssertionResult shows(PtySession& session, const std::vector<ScreenCheck>& checks,
                                 double timeoutSeconds = PtySession::Patience);

}  // namespace pcs::testing

// A design that never sees a colour reaches the terminal exactly as it did
// before cells had colours: a session of keys, each group's frame rendered as a
// diff, compared byte for byte with the bytes recorded before that change.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/terminal/renderer.h"
#include "support/editor_rig.h"

namespace pcs {
namespace {

// Keys by the group, one frame each: typing, control bytes, graphics mode,
// boxes, shifting, row moves, centring, the ruler, help, the file menu, redraw, undo.
constexpr const char* SessionKeys[] = {
    "Down Right",
    "H e l l o",
    "Enter",
    "Ctrl+L",
    "F8 F1 F2 F3",
    "Esc",
    "Home Down Down Right Right Right PgDn",
    "Up Ins",
    "Del",
    "Alt+Ins",
    "Alt+Del",
    "Ctrl+C",
    "Alt+V",
    "Alt+R",
    "Right",
    "F1",
    "Esc",
    "F2",
    "Esc",
    "F7",
    "Alt+z",
    "Alt+z",
    "Alt+y",
    "F6 F3 Right Right Down",
    "Esc",
};

std::string sessionBytes() {
    testing::EditorRig rig;
    TerminalRenderer renderer;
    std::string bytes;
    renderer.render(rig.editor.screen.display(), FrameKind::Full, bytes);
    for (const char* keys : SessionKeys) {
        rig.keys(keys);
        renderer.render(rig.editor.screen.display(), FrameKind::Diff, bytes);
    }
    return bytes;
}

TEST(MonochromeBytes, ASessionWithoutColourSendsTheBytesItAlwaysSent) {
    std::ifstream recorded(PCS_SCREENS_DIR "/../platform/monochrome_session.bytes", std::ios::binary);
    ASSERT_TRUE(recorded) << "the recording is missing";
    const std::string expected{std::istreambuf_iterator<char>(recorded), std::istreambuf_iterator<char>()};
    const std::string bytes = sessionBytes();
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(bytes.size(), expected.size());
    EXPECT_TRUE(bytes == expected)
        << "first difference at byte "
        << std::distance(bytes.begin(),
                         std::mismatch(bytes.begin(), bytes.end(), expected.begin(), expected.end()).first);
}

}  // namespace
}  // namespace pcs

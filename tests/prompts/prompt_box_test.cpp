// The prompt box asks a view smaller than the screen to keep all of it in sight.
#include "prompts/prompt_box.h"

#include <gtest/gtest.h>

#include "support/editor_rig.h"

namespace pcs::testing {

TEST(PromptBox, AsksForItsWholeFrameToBeInSight) {
    EditorRig rig;
    rig.keys("F2 F2");
    const Display& shown = rig.platform.lastFrame();
    EXPECT_EQ(std::pair(shown.focusTop, shown.focusBottom), std::pair(21, 23));
    EXPECT_EQ(std::pair(shown.focusLeft, shown.focusRight), std::pair(30, 58));
}

}  // namespace pcs::testing

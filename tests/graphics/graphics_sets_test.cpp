#include "graphics/graphics_sets.h"

#include <gtest/gtest.h>

namespace pcs {
namespace {

TEST(GraphicsSetLines, ReadTenCodesOrNothing) {
    EXPECT_EQ(graphicsSetCodes("197,206,216,215,232,014,155,156,015,239"),
              (GraphicsSetCodes{197, 206, 216, 215, 232, 14, 155, 156, 15, 239}));
    const char* broken[] = {
        "",
        "218,191,192,217,196,179,195,180,193",        // nine codes
        "218,191,192,217,196,179,195,180,193,194,1",  // more than ten
        "218;191,192,217,196,179,195,180,193,194",    // not a comma
        "218,191,192,217,196,179,195,180,193,2x4",    // not a digit
        "218,191,192,217,196,179,195,180,193,256",    // not a byte
    };
    for (const char* line : broken) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(graphicsSetCodes(line));
    }
}

TEST(GraphicsSetLines, NoSetCharacterIsOneTheMainLoopTreatsSpecially) {
    // Backspace, Tab, Enter, Esc and the double quote would not be written.
    for (std::string_view line : GraphicsSetLines) {
        SCOPED_TRACE(line);
        GraphicsSetCodes codes = *graphicsSetCodes(line);
        for (std::uint8_t code : codes) {
            EXPECT_NE(code, 8);
            EXPECT_NE(code, 9);
            EXPECT_NE(code, 13);
            EXPECT_NE(code, 27);
            EXPECT_NE(code, 34);
        }
    }
}

}  // namespace
}  // namespace pcs

// A terminal emulator in the test process (libvterm): bytes in, cells out, so a
// test checks what a user would see (glyph, colours, blink, cursor) rather than
// the escape codes that produced it.
#pragma once

#include <string>
#include <string_view>
#include <utility>

struct VTerm;
struct VTermScreen;

namespace pcs::testing {

struct VtermCell {
    std::string glyph;    // UTF-8; an empty cell reads as " "
    int foreground = -1;  // palette index 0-15 in ANSI order, -1 for the default colour
    int background = -1;
    bool blink = false;
};

class VtermScreen {
public:
    VtermScreen(int rows, int columns);
    ~VtermScreen();
    VtermScreen(const VtermScreen&) = delete;
    VtermScreen& operator=(const VtermScreen&) = delete;

    // Output as it was read; a glyph cut in two waits for its other half.
    void feed(std::string_view bytes);
    void resize(int rows, int columns);

    VtermCell cell(int row, int col) const;  // 1-based
    std::string rowText(int row) const;      // the row's glyphs, trailing blanks kept
    std::string text() const;                // every row, numbered, for failure messages
    std::pair<int, int> cursor() const;      // 1-based row, column
    bool cursorVisible() const { return cursorVisible_; }
    bool cursorUnderline() const { return cursorUnderline_; }  // else a block (or a bar)
    bool altScreen() const { return altScreen_; }
    int bells() const { return bells_; }

private:
    static int onTermProp(int prop, const void* value, void* user);
    static int onBell(void* user);
    int paletteIndex(const void* color) const;

    VTerm* vterm_;
    VTermScreen* screen_;
    std::string pending_;  // the start of a glyph whose other bytes are still to come
    bool cursorVisible_ = true;
    bool cursorUnderline_ = false;
    bool altScreen_ = false;
    int bells_ = 0;
};

}  // namespace pcs::testing

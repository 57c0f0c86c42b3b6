/*
 * Bytes go through libvterm and come back as cells, cursor and flags. feed() passes on whole
 * glyphs and keeps a cut-off tail for the next call. While it parses, libvterm calls back into the
 * object to update the cursor, alternate-screen and bell fields, whereas cells, sizes and the
 * cursor position are asked of libvterm on demand. rowText() and text() are built from cell().
 */
#include "support/vterm_screen.h"

#include <algorithm>

#include <vterm.h>

namespace pcs::testing {
namespace {

std::string utf8(uint32_t codePoint) {
    std::string text;
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // U+2500 takes this branch: 0xE0 | 2, 0x80 | 0x14 and 0x80 | 0 give E2 94 80.
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return text;
}

}  // namespace

VtermScreen::VtermScreen(int rows, int columns) : vterm_(vterm_new(rows, columns)) {
    vterm_set_utf8(vterm_, 1);
    screen_ = vterm_obtain_screen(vterm_);
    // Static because libvterm keeps the pointer to this table rather than a copy.
    static const VTermScreenCallbacks callbacks = {
        .damage = nullptr,
        .moverect = nullptr,
        .movecursor = nullptr,
        .settermprop = [](VTermProp prop, VTermValue* value, void* user) { return onTermProp(prop, value, user); },
        .bell = [](void* user) { return onBell(user); },
        .resize = nullptr,
        .sb_pushline = nullptr,
        .sb_popline = nullptr,
    };
    // Set before the reset, so that the properties the reset announces already reach this object.
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    // Without this libvterm ignores a program's switch to the alternate screen, and altScreen_
    // would stay false.
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
}

VtermScreen::~VtermScreen() { vterm_free(vterm_); }

namespace {

// How many bytes at the end start a UTF-8 sequence that the rest of is still to
// come: output is read in chunks that need not end between glyphs, and the
// emulator would show the halves as two broken ones.
std::size_t cutOffGlyph(std::string_view bytes) {
    // Three bytes back is enough: a sequence has at most four, so an unfinished one has at most
    // three.
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, bytes.size()); ++back) {
        auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;
        std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        // A tail of E2 94 stops at E2 with back 2 and length 3, so 2 bytes wait; once 80 follows,
        // back is 3 and nothing does.
        return length > back ? back : 0;
    }
    // Empty input, or nothing but continuation bytes within reach: hold nothing back.
    return 0;
}

}  // namespace

void VtermScreen::feed(std::string_view bytes) {
    pending_ += bytes;
    std::size_t complete = pending_.size() - cutOffGlyph(pending_);
    vterm_input_write(vterm_, pending_.data(), complete);
    // Erased only after the write, which reads straight from pending_.
    pending_.erase(0, complete);
    vterm_screen_flush_damage(screen_);
}

void VtermScreen::resize(int rows, int columns) { vterm_set_size(vterm_, rows, columns); }

int VtermScreen::onTermProp(int prop, const void* value, void* user) {
    auto* self = static_cast<VtermScreen*>(user);
    const auto* v = static_cast<const VTermValue*>(value);
    switch (prop) {
    case VTERM_PROP_CURSORVISIBLE: self->cursorVisible_ = v->boolean; break;
    case VTERM_PROP_CURSORSHAPE: self->cursorUnderline_ = v->number == VTERM_PROP_CURSORSHAPE_UNDERLINE; break;
    case VTERM_PROP_ALTSCREEN: self->altScreen_ = v->boolean; break;
    default: break;
    }
    return 1;
}

int VtermScreen::onBell(void* user) {
    ++static_cast<VtermScreen*>(user)->bells_;
    return 1;
}

// Gives -1 for a default colour, an indexed colour's own number, or the first of the 16 base
// entries with the same RGB; -2 means no entry matches.
int VtermScreen::paletteIndex(const void* color) const {
    VTermColor c = *static_cast<const VTermColor*>(color);
    // Tested first, since a default colour also carries an ordinary colour value.
    if (VTERM_COLOR_IS_DEFAULT_FG(&c) || VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
    if (VTERM_COLOR_IS_INDEXED(&c)) return c.indexed.idx;
    VTermState* state = vterm_obtain_state(vterm_);
    for (int index = 0; index < 16; ++index) {
        VTermColor entry;
        vterm_state_get_palette_color(state, index, &entry);
        // Palette entries may be indexed themselves, so they become RGB before the comparison.
        vterm_state_convert_color_to_rgb(state, &entry);
        if (entry.rgb.red == c.rgb.red && entry.rgb.green == c.rgb.green && entry.rgb.blue == c.rgb.blue) return index;
    }
    return -2;
}

VtermCell VtermScreen::cell(int row, int col) const {
    VTermScreenCell raw{};
    // libvterm counts from 0. A position off the screen leaves raw zeroed, and its glyph reads as
    // a blank.
    vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &raw);
    VtermCell cell;
    // Only the first code point counts; combining marks after it are left out.
    cell.glyph = raw.chars[0] == 0 ? " " : utf8(raw.chars[0]);
    cell.foreground = paletteIndex(&raw.fg);
    cell.background = paletteIndex(&raw.bg);
    cell.blink = raw.attrs.blink != 0;
    return cell;
}

std::string VtermScreen::rowText(int row) const {
    int rows = 0, columns = 0;
    vterm_get_size(vterm_, &rows, &columns);
    std::string text;
    for (int col = 1; col <= columns; ++col) text += cell(row, col).glyph;
    return text;
}

std::string VtermScreen::text() const {
    int rows = 0, columns = 0;
    vterm_get_size(vterm_, &rows, &columns);
    std::string all;
    // The closing bar makes trailing blanks visible.
    for (int row = 1; row <= rows; ++row) all += std::to_string(row) + "|" + rowText(row) + "|\n";
    return all;
}

std::pair<int, int> VtermScreen::cursor() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
    return {position.row + 1, position.col + 1};
}

}  // namespace pcs::testing

// The control characters the program acts on, each named once: what the keys
// type (Enter, Esc, ...), what the screen does with them, what ends a file line.
#pragma once

namespace pcs {

namespace ControlChar {
inline constexpr char Bell = 0x07;
inline constexpr char Backspace = 0x08;
inline constexpr char Tab = 0x09;
inline constexpr char LineFeed = 0x0A;
inline constexpr char HomeCursor = 0x0B;  // the screen's cursor controls: 0Bh, 0Ch and 1Ch-1Fh
inline constexpr char ClearScreen = 0x0C;
inline constexpr char CarriageReturn = 0x0D;
inline constexpr char Escape = 0x1B;
inline constexpr char CursorRight = 0x1C;
inline constexpr char CursorLeft = 0x1D;
inline constexpr char CursorUp = 0x1E;
inline constexpr char CursorDown = 0x1F;

inline constexpr char Enter = CarriageReturn;  // what the keys of those names type
inline constexpr char Esc = Escape;
}  // namespace ControlChar

}  // namespace pcs

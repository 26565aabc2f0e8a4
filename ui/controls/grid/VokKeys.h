#pragma once
// The grid decides on keys by their classic virtual-key codes (13 Enter, 65..90 letters,
// 96..105 keypad digits, 112.. function keys, 189 the main keyboard's minus); this maps a
// Qt key event onto them.
#include <Qt>

class QKeyEvent;

namespace kpv {

namespace vk {
inline constexpr int Back = 8, Tab = 9, Return = 13, Escape = 27, Space = 32;
inline constexpr int Prior = 33, Next = 34, End = 35, Home = 36;
inline constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
inline constexpr int Insert = 45, Delete = 46;
inline constexpr int Numpad0 = 96, Multiply = 106, Add = 107, Separator = 108, Subtract = 109, Decimal = 110,
                     Divide = 111, F1 = 112, F12 = 123;
inline constexpr int OemMinus = 189;
} // namespace vk

// Virtual-key code of a Qt key (with the keypad modifier telling keypad keys apart); 0 when
// the key has none.
int VirtualKeyOf(int QtKey, Qt::KeyboardModifiers Modifiers);
int VirtualKeyOf(const QKeyEvent& Event);

} // namespace kpv

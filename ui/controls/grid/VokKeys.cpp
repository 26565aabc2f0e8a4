/*
 * Translates Qt key codes into virtual-key codes, trying the keypad table first and the general
 * one after it. The event overload only unpacks key and modifiers for the other.
 */
#include "ui/controls/grid/VokKeys.h"

#include <QKeyEvent>

namespace kpv {

int VirtualKeyOf(int K, Qt::KeyboardModifiers Modifiers) {
    const bool Keypad = Modifiers.testFlag(Qt::KeypadModifier);
    // Qt gives a digit the same key code on both blocks, so this test must come before the general
    // digit range: Key_5 with the keypad modifier gives 96 + 5 = 101, without it 53.
    if (Keypad) {
        if (K >= Qt::Key_0 && K <= Qt::Key_9)
            return vk::Numpad0 + (K - Qt::Key_0);
        switch (K) {
        case Qt::Key_Asterisk:
            return vk::Multiply;
        case Qt::Key_Plus:
            return vk::Add;
        case Qt::Key_Minus:
            return vk::Subtract;
        case Qt::Key_Period:
            return vk::Decimal;
        case Qt::Key_Comma:
            return vk::Separator;
        case Qt::Key_Slash:
            return vk::Divide;
        default:
            // Keypad keys that share their code with the main block, such as Enter and the arrows,
            // go on to the general mapping.
            break;
        }
    }
    if (K >= Qt::Key_A && K <= Qt::Key_Z)
        return K; // same codes, 65..90
    if (K >= Qt::Key_0 && K <= Qt::Key_9)
        return K; // 48..57
    // Both ranges are contiguous, so the offset carries over: F5 gives 112 + 4 = 116.
    if (K >= Qt::Key_F1 && K <= Qt::Key_F24)
        return vk::F1 + (K - Qt::Key_F1);
    switch (K) {
    case Qt::Key_Backspace:
        return vk::Back;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; callers tell the two apart by the modifier.
    case Qt::Key_Backtab:
        return vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vk::Return;
    case Qt::Key_Escape:
        return vk::Escape;
    case Qt::Key_Space:
        return vk::Space;
    case Qt::Key_PageUp:
        return vk::Prior;
    case Qt::Key_PageDown:
        return vk::Next;
    case Qt::Key_End:
        return vk::End;
    case Qt::Key_Home:
        return vk::Home;
    case Qt::Key_Left:
        return vk::Left;
    case Qt::Key_Up:
        return vk::Up;
    case Qt::Key_Right:
        return vk::Right;
    case Qt::Key_Down:
        return vk::Down;
    case Qt::Key_Insert:
        return vk::Insert;
    case Qt::Key_Delete:
        return vk::Delete;
    case Qt::Key_Minus:
        return vk::OemMinus;
    default:
        return 0;
    }
}

int VirtualKeyOf(const QKeyEvent& Event) { return VirtualKeyOf(Event.key(), Event.modifiers()); }

} // namespace kpv

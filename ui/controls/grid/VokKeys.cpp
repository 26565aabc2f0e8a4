#include "ui/controls/grid/VokKeys.h"

#include <QKeyEvent>

namespace kpv {

int VirtualKeyOf(int k, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (keypad) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9) return vk::Numpad0 + (k - Qt::Key_0);
        switch (k) {
        case Qt::Key_Asterisk: return vk::Multiply;
        case Qt::Key_Plus: return vk::Add;
        case Qt::Key_Minus: return vk::Subtract;
        case Qt::Key_Period: return vk::Decimal;
        case Qt::Key_Comma: return vk::Separator;
        case Qt::Key_Slash: return vk::Divide;
        default: break;
        }
    }
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k; // same codes, 65..90
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k; // 48..57
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return vk::F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return vk::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_PageUp: return vk::Prior;
    case Qt::Key_PageDown: return vk::Next;
    case Qt::Key_End: return vk::End;
    case Qt::Key_Home: return vk::Home;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_Insert: return vk::Insert;
    case Qt::Key_Delete: return vk::Delete;
    case Qt::Key_Minus: return vk::OemMinus;
    default: return 0;
    }
}

int VirtualKeyOf(const QKeyEvent& event) { return VirtualKeyOf(event.key(), event.modifiers()); }

} // namespace kpv

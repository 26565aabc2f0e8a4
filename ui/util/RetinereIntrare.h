#pragma once
// Holds what the user types and clicks while long work runs on the main thread (a save, the
// rounding, an import), so that nothing of it is lost and nothing of it acts in the middle
// of the work. While a hold is in force the events that are not user input (paint, timers,
// the wait window's own) go on as usual; keys, mouse buttons, moves, the wheel and the
// window manager's close requests aimed at the program are kept, in the order they came.
// When the last hold ends they are delivered in that order, one per turn of the event loop,
// as if they came then:
// - keys go where the keyboard is at that moment (so that the key that opens the cell
//   editor hands the next ones to it, and Enter after them finds the grid again);
// - mouse events go to the window they hit, at the same place;
// - a close request goes to its window.
// Input that comes while held input is still being delivered queues behind it, and a hold
// that begins during the delivery keeps what is left for after it. Held input never goes to
// a modal window that came up after it was typed (a question the program asks next, or
// one a delivered key opens): the delivery waits until that window has gone, and the
// window takes the user's new input meanwhile.
//
// Passes through at once: input to the widgets a hold names (a button that must work while
// the work runs) and their children, input to a modal window that opened during the hold
// (a question or an error of the work itself, which the user must answer), and a close
// request of a modal window (such a window decides on it itself; the platform gives the
// program's own closing of a window the same event as the window manager's).
// Dropped: a click or turn of the wheel whose widget was deleted or hidden meanwhile, mouse
// input to a window that is gone or hidden, keys when no window of the program can take
// them. Main thread only; holds nest.
#include <QList>
#include <QPointer>
#include <QWidget>

namespace kpv {

class TRetinereIntrare {
public:
    explicit TRetinereIntrare(const QList<QWidget*>& Permise = {});
    ~TRetinereIntrare();
    TRetinereIntrare(const TRetinereIntrare&) = delete;
    TRetinereIntrare& operator=(const TRetinereIntrare&) = delete;
};

// Input events held and not delivered yet.
int IntrareRetinuta();

} // namespace kpv

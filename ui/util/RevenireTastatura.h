#pragma once
// The keyboard back to the program after one of its dialogs closes. Under some window
// managers a dialog that closes right after another one (a message over a dialog, then the
// dialog) leaves no window with the keyboard, and the user must click before typing again.
// Once installed, when a window of the program hides and leaves none of them active, the
// topmost modal dialog still open, or else the main window, is activated.
class QWidget;

namespace kpv {

// Watches the program's windows for as long as mainWindow lives.
void InstallRevenireTastatura(QWidget* mainWindow);

} // namespace kpv

#pragma once
// Exceptions must not cross Qt's event dispatch. The grid's event handlers catch
// everything and hand it here; the application installs its one default handler
// (which shows the message box). The handler runs later, from the event queue, so
// that a paint in progress never opens a window.
#include <exception>
#include <functional>

namespace kpv {

class IDialogService;

using VokExceptionHandler = std::function<void(std::exception_ptr)>;

// Replaces the process-wide handler; an empty one restores the default (a warning on stderr).
void SetVokExceptionHandler(VokExceptionHandler Handler);

// The program's handler: shows the error's text through Mesaje as an error message (one
// outside the std::exception family as "Eroare necunoscuta"). Mesaje outlives the handler.
VokExceptionHandler ArataEroareaPrin(IDialogService& Mesaje);

// Queues the exception for the handler. Main thread only.
void VokReportException(std::exception_ptr Error);

// Runs fn, reporting whatever it throws; returns false when it threw.
template <class Fn>
bool VokRunGuarded(Fn&& F) {
    try {
        F();
        return true;
    } catch (...) {
        VokReportException(std::current_exception());
        return false;
    }
}

} // namespace kpv

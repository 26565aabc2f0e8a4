#pragma once
// Places windows on the work area of the monitor under the mouse pointer (the primary
// monitor when the pointer is on none).
class QWidget;

namespace kpv {

// Centres form on that work area; a left or top edge beyond the work area's is moved
// onto it.
void CenterFormOnWorkArea(QWidget* Form);
// On a monitor less than 1200 pixels high the main window takes the work area less a
// 15-pixel margin and is maximised; in every case it is then centred.
void FitMainFormToWorkArea(QWidget* MainWindow);

} // namespace kpv

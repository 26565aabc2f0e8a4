/*
 * Computes form positions and sizes from a screen's work area, touching no window itself.
 */
#include "ui/util/WorkArea.h"

namespace kpv {

QPoint CenteredFormPosition(const QRect& WorkArea, const QSize& FormSize) {
    int Left = WorkArea.left() + (WorkArea.width() - FormSize.width()) / 2;
    int Top = WorkArea.top() + (WorkArea.height() - FormSize.height()) / 2;
    // A form 1000 wide in an area 800 wide from 0 gives -100; back at 0, it overflows only on the
    // right.
    if (Left < WorkArea.left())
        Left = WorkArea.left();
    if (Top < WorkArea.top())
        Top = WorkArea.top();
    return {Left, Top};
}

std::optional<QRect> FittedMainFormGeometry(const QRect& WorkArea, int MonitorHeight) {
    if (MonitorHeight >= 1200)
        return std::nullopt;
    // A margin of 15 on each side: 1024 wide becomes 994.
    return QRect(WorkArea.left() + 15, WorkArea.top() + 15, WorkArea.width() - 30, WorkArea.height() - 30);
}

} // namespace kpv

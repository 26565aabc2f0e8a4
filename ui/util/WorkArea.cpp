#include "ui/util/WorkArea.h"

namespace kpv {

QPoint CenteredFormPosition(const QRect& workArea, const QSize& formSize) {
    int left = workArea.left() + (workArea.width() - formSize.width()) / 2;
    int top = workArea.top() + (workArea.height() - formSize.height()) / 2;
    if (left < workArea.left())
        left = workArea.left();
    if (top < workArea.top())
        top = workArea.top();
    return {left, top};
}

std::optional<QRect> FittedMainFormGeometry(const QRect& workArea, int monitorHeight) {
    if (monitorHeight >= 1200)
        return std::nullopt;
    return QRect(workArea.left() + 15, workArea.top() + 15, workArea.width() - 30, workArea.height() - 30);
}

} // namespace kpv

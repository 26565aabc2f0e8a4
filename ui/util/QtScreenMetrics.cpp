#include "ui/util/QtScreenMetrics.h"

#include <QApplication>
#include <QFontInfo>
#include <QScreen>

#include <cmath>

#include "ui/util/LargeFontScaler.h"

namespace kpv {

void InstallQtScreenMetrics() {
    SetScreenMetricsProvider([] {
        TScreenMetrics metrics;
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            metrics.PixelsPerInch = static_cast<int>(std::lround(screen->logicalDotsPerInch()));
        const int pixels = QFontInfo(QApplication::font("QMessageBox")).pixelSize();
        if (pixels > 0)
            metrics.MessageFontHeight = -pixels;
        return metrics;
    });
}

} // namespace kpv

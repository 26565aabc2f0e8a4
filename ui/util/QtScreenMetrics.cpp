/*
 * Registers a callback that reads the primary screen's logical DPI and the message box font at
 * each call, keeping the initial values where there is no screen or pixel size.
 */
#include "ui/util/QtScreenMetrics.h"

#include <QApplication>
#include <QFontInfo>
#include <QScreen>

#include <cmath>

#include "ui/util/LargeFontScaler.h"

namespace kpv {

void InstaleazaQtScreenMetrics() {
    SetScreenMetricsProvider([] {
        TScreenMetrics Metrics;
        if (const QScreen* Screen = QGuiApplication::primaryScreen())
            Metrics.PixelsPerInch = static_cast<int>(std::lround(Screen->logicalDotsPerInch()));
        const int Pixels = QFontInfo(QApplication::font("QMessageBox")).pixelSize();
        // Negative as in Windows font heights, meaning character height: 16 pixels gives -16.
        if (Pixels > 0)
            Metrics.MessageFontHeight = -Pixels;
        return Metrics;
    });
}

} // namespace kpv

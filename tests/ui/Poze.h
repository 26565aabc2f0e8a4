#pragma once
// Pictures of windows for a person to look at, saved under the build folder's test output.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QWidget>

namespace kpv {

namespace poze {

inline QString Dosar() { return QStringLiteral(KPV_TEST_OUTPUT_DIR "/main"); }

inline void Salveaza(const QImage& Imagine, const QString& Nume) {
    QDir().mkpath(Dosar());
    Imagine.save(Dosar() + QLatin1Char('/') + Nume + QStringLiteral(".png"));
}

inline QImage Poza(QWidget* W, const QString& Nume) {
    for (int I = 0; I < 3; ++I)
        QCoreApplication::processEvents();
    const QImage Imagine = W->grab().toImage();
    Salveaza(Imagine, Nume);
    return Imagine;
}

// A blank picture has one or two colours; a window with texts has many.
inline int Culori(const QImage& Imagine) {
    QSet<QRgb> Vazute;
    for (int Y = 0; Y < Imagine.height(); Y += 2)
        for (int X = 0; X < Imagine.width(); X += 2)
            Vazute.insert(Imagine.pixel(X, Y));
    return static_cast<int>(Vazute.size());
}

} // namespace poze

} // namespace kpv

#pragma once
// Pictures of windows for a person to look at, written under the build's test-output
// folder, and readable QString values in failure messages.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSet>
#include <QString>
#include <QWidget>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& Text, std::ostream* Out) { *Out << '"' << Text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace kpv {

// Saves W as Dosar/Nume and checks that the picture is not blank (more than a handful of
// colours).
inline void SalveazaPoza(QWidget& W, const QString& Dosar, const QString& Nume) {
    const QString Cale = QStringLiteral(KPV_TEST_OUTPUT_DIR "/") + Dosar;
    QDir().mkpath(Cale);
    const QImage Imagine = W.grab().toImage();
    EXPECT_TRUE(Imagine.save(Cale + QLatin1Char('/') + Nume));
    QSet<QRgb> Culori;
    for (int Y = 0; Y < Imagine.height(); Y += 3)
        for (int X = 0; X < Imagine.width(); X += 3)
            Culori.insert(Imagine.pixel(X, Y));
    EXPECT_GT(Culori.size(), 4) << Nume.toStdString() << " is blank";
}

} // namespace kpv

/*
 * Draws the splash picture in code, shows it in a borderless window and holds the start-up for a
 * given time while events still run. The window is reached through one QPointer kept in the
 * program's services, which ShowSplash sets and the other two functions read. The window outlives
 * ShowSplash: it stays on screen until FreeSplash deletes it or the next ShowSplash replaces it.
 */
#include "ui/about/TLumoKPVSplashForm.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include "core/filesystem/CEVersionInfo.h"
#include "core/servicii/TServicii.h"
#include "ui/util/FormPlacement.h"

namespace kpv {

namespace {

// QPointer turns null by itself when the window is destroyed, whoever destroys it, so SplashForm
// does not return a dangling pointer.
struct TSplashProgram final : TServicii::TParte {
    QPointer<TLumoKPVSplashForm> Fereastra;
};

// Returns a reference, because ShowSplash assigns through it and later calls must see the new
// window.
QPointer<TLumoKPVSplashForm>& Splash() { return Servicii().Parte<TSplashProgram>().Fereastra; }

} // namespace

TLumoKPVSplashForm::TLumoKPVSplashForm(QWidget* Parinte)
    : QWidget(Parinte, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), P_(new QLabel(this)) {
    P_->setObjectName(QStringLiteral("P"));
    // The order matters: the label takes its size from the pixmap, the window from the label, and
    // the centring uses the window's size.
    P_->setPixmap(Imagine());
    P_->move(0, 0);
    P_->adjustSize();
    resize(P_->size());
    CenterFormOnWorkArea(this);
}

// Needs a running QGuiApplication, as any QPixmap does.
QPixmap TLumoKPVSplashForm::Imagine() {
    QPixmap Imagine(480, 260);
    QPainter Pictor(&Imagine);
    Pictor.setRenderHint(QPainter::Antialiasing);
    Pictor.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient Fond(0, 0, 0, Imagine.height());
    Fond.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
    Fond.setColorAt(1, QColor(0x0c, 0x24, 0x48));
    // A new QPixmap holds undefined pixels; this fill covers the whole rectangle, so it must come
    // before the other drawing.
    Pictor.fillRect(Imagine.rect(), Fond);
    Pictor.fillRect(QRect(0, 188, Imagine.width(), 4), QColor(0xf2, 0xb1, 0x34));

    Pictor.setPen(Qt::white);
    QFont Font(QStringLiteral("Arial"));
    Font.setPixelSize(40);
    Font.setBold(true);
    Pictor.setFont(Font);
    Pictor.drawText(QRect(30, 40, 420, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("LumoKPV"));
    Font.setPixelSize(20);
    Font.setBold(false);
    Pictor.setFont(Font);
    Pictor.drawText(QRect(30, 100, 420, 30), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Dare de seama contabila"));
    Pictor.drawText(QRect(30, 130, 420, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Trimestrul I - 2006"));
    Font.setPixelSize(13);
    Pictor.setFont(Font);
    Pictor.setPen(QColor(0xd8, 0xe2, 0xf0));
    Pictor.drawText(QRect(30, 204, 420, 36), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Versiune program: %1").arg(QString::fromStdString(GetProgramVersion())));
    return Imagine;
}

void ShowSplash(std::chrono::milliseconds Durata) {
    // Deletes a window left from an earlier call, which would otherwise lose its only pointer when
    // the new one is stored.
    FreeSplash();
    Splash() = new TLumoKPVSplashForm();
    Splash()->show();
    Splash()->raise();
    QElapsedTimer Ceas;
    Ceas.start();
    // A timer wakes the waiting below when the time is up, so that no round waits for an
    // event that never comes and the window goes on time.
    QTimer Trezire;
    Trezire.setSingleShot(true);
    Trezire.setTimerType(Qt::PreciseTimer);
    // Each round waits only for the time left. With 1500 ms, an event at 400 ms ends the wait and
    // the timer starts again with 1100. A duration of zero or less skips the loop, and the window
    // is shown without waiting.
    for (qint64 Ramas = Durata.count(); Ramas > 0; Ramas = Durata.count() - Ceas.elapsed()) {
        Trezire.start(static_cast<int>(Ramas));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

TLumoKPVSplashForm* SplashForm() { return Splash(); }

// Deleting null does nothing, and the QPointer is null again after the delete, so repeated calls
// do no harm.
void FreeSplash() { delete Splash().data(); }

} // namespace kpv

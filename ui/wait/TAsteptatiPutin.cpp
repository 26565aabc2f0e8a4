/*
 * Runs a wait dialog on the main thread while long work blocks it, and routes the engine's wait
 * interface to one lazily created dialog. Porneste captures input, disables the other windows and
 * pumps events briefly; Progres then updates the text between steps of the work, and Opreste
 * undoes what Porneste did. The dialog pointer and the forwarding object live together in a part
 * held by Servicii(), so both access paths reach the same window.
 */
#include "ui/wait/TAsteptatiPutin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QVBoxLayout>

#include "core/servicii/TServicii.h"
#include "ui/util/FormPlacement.h"

namespace kpv {

TAsteptatiPutin::TAsteptatiPutin(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Label1_(new QLabel(QStringLiteral("Va rugam asteptati putin,"), this)),
      Label2_(new QLabel(QStringLiteral("raportul solicitat este generat acum ..."), this)),
      Label3_(new QLabel(QStringLiteral("[ progres ]"), this)) {
    setWindowTitle(QStringLiteral("AsteptatiPutin"));
    // The keyboard stays with the window the user was typing into: what is typed meanwhile
    // is held for it, and no window manager has to give the focus back afterwards.
    setAttribute(Qt::WA_ShowWithoutActivating);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label3_->setObjectName(QStringLiteral("Label3"));
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Label1_);
    Layout->addWidget(Label2_);
    Layout->addWidget(Label3_);
    setMinimumWidth(320);
    adjustSize();

    Pornit_.start();
    // Shares its time base with Pornit_, which must already be started; SetCeas replaces only this
    // clock, not the nanosecond measurements.
    Ceas_ = [this] { return Pornit_.elapsed(); };
    Timer1_.setInterval(100);
    connect(&Timer1_, &QTimer::timeout, this, [this] { ++Ticks_; });
    CenterFormOnWorkArea(this);
}

void TAsteptatiPutin::Porneste(const std::string& Mesaj) {
    // A second Porneste before Opreste keeps the existing hold, and windows already disabled fail
    // the isEnabled test below, so none is listed twice.
    if (!Retinere_)
        Retinere_.emplace();
    Ticks_ = 0;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ++CursorsSet_;
    Timer1_.start();
    // Stops the timer on every exit from the method, including an exception.
    struct StopTimer {
        QTimer& Timer;
        ~StopTimer() { Timer.stop(); }
    } stopTimer{Timer1_};

    Label2_->setText(QString::fromStdString(Mesaj));
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible() && w->isEnabled()) {
            // Disabling a window takes the focus from its widgets; Opreste gives it back.
            Disabled_.append(TDezactivata{w, w->focusWidget()});
            w->setEnabled(false);
        }
    }
    show();
    raise();
    const qint64 Inceput = Pornit_.nsecsElapsed();
    // Each wait blocks until some event arrives, so the running timer is what guarantees an end: 5
    // ticks of 100 ms, about 500 ms.
    while (Ticks_ < 5)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    InAsteptare_ += Pornit_.nsecsElapsed() - Inceput;
    Label3_->setText(QStringLiteral("[ progres ]"));
    UltimulText_ = Ceas_();
}

void TAsteptatiPutin::SetCeas(std::function<qint64()> Ceas) { Ceas_ = std::move(Ceas); }

void TAsteptatiPutin::Progres(const std::string& Text) {
    const qint64 Inceput = Pornit_.nsecsElapsed();
    // The destructor adds the elapsed time on both the early return and the full path.
    struct TMasura {
        qint64& Total;
        const QElapsedTimer& Ceas;
        qint64 Inceput;
        ~TMasura() { Total += Ceas.nsecsElapsed() - Inceput; }
    } Masura{InAsteptare_, Pornit_, Inceput};
    Label3_->setText(QString::fromStdString(Text));
    // A save reports one text per table: holding each would make the user wait seconds
    // for nothing. Texts that come quickly are only painted.
    Label3_->repaint();
    const qint64 Acum = Ceas_();
    // With the last served text at 1000, one at 1200 is only painted and leaves the mark at 1000,
    // so one at 1250 is served.
    if (Acum - UltimulText_ < 250)
        return;
    UltimulText_ = Acum;
    for (int Rounds = 0; Rounds < 5; ++Rounds)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TAsteptatiPutin::Opreste() {
    for (const TDezactivata& D : Disabled_) {
        // The guarded pointer is null if the window was destroyed during the wait.
        if (!D.Fereastra)
            continue;
        D.Fereastra->setEnabled(true);
        // Focus that the window has meanwhile given to another widget is left alone.
        if (D.Focus && D.Fereastra->focusWidget() == nullptr && D.Focus->isVisible() && D.Focus->isEnabled())
            D.Focus->setFocus(Qt::OtherFocusReason);
    }
    Disabled_.clear();
    hide();
    // Override cursors stack, so each Porneste needs its own restore.
    for (; CursorsSet_ > 0; --CursorsSet_)
        QGuiApplication::restoreOverrideCursor();
    // Released last, once the windows are enabled again and can accept input.
    Retinere_.reset();
}

namespace {

QPointer<TAsteptatiPutin>& Window();

// Forwards to the program's window, creating it when first used.
class TAsteptatiPutinLazy final : public IAsteptatiPutin {
public:
    void Porneste(const std::string& Mesaj) override { AsteptatiPutinWindow().Porneste(Mesaj); }
    void Progres(const std::string& Text) override { AsteptatiPutinWindow().Progres(Text); }
    void Opreste() override {
        // Stopping never creates a window just to hide it.
        if (Window())
            Window()->Opreste();
    }
};

struct TAsteptareProgram final : TServicii::TParte {
    QPointer<TAsteptatiPutin> Fereastra;
    TAsteptatiPutinLazy Lazy;
};

QPointer<TAsteptatiPutin>& Window() { return Servicii().Parte<TAsteptareProgram>().Fereastra; }

} // namespace

TAsteptatiPutin& AsteptatiPutinWindow() {
    if (!Window()) {
        Window() = new TAsteptatiPutin();
        // The dialog has no parent to delete it; once it is deleted, the QPointer becomes null.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, Window(), &QObject::deleteLater);
    }
    return *Window();
}

// Registers only the forwarder, so no widget is built here.
void InstaleazaAsteptatiPutin() { SetAsteptatiPutin(&Servicii().Parte<TAsteptareProgram>().Lazy); }

} // namespace kpv

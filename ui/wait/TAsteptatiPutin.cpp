#include "ui/wait/TAsteptatiPutin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/util/FormPlacement.h"

namespace kpv {

TAsteptatiPutin::TAsteptatiPutin(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Label1_(new QLabel(QStringLiteral("Va rugam asteptati putin,"), this)),
      Label2_(new QLabel(QStringLiteral("raportul solicitat este generat acum ..."), this)),
      Label3_(new QLabel(QStringLiteral("[ progres ]"), this)) {
    setWindowTitle(QStringLiteral("AsteptatiPutin"));
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label3_->setObjectName(QStringLiteral("Label3"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1_);
    layout->addWidget(Label2_);
    layout->addWidget(Label3_);
    setMinimumWidth(320);
    adjustSize();

    Pornit_.start();
    Ceas_ = [this] { return Pornit_.elapsed(); };
    Timer1_.setInterval(100);
    connect(&Timer1_, &QTimer::timeout, this, [this] { ++Ticks_; });
    CenterFormOnWorkArea(this);
}

void TAsteptatiPutin::Porneste(const std::string& mesaj) {
    Ticks_ = 0;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ++CursorsSet_;
    Timer1_.start();
    struct StopTimer {
        QTimer& timer;
        ~StopTimer() { timer.stop(); }
    } stopTimer{Timer1_};

    Label2_->setText(QString::fromStdString(mesaj));
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible() && w->isEnabled()) {
            w->setEnabled(false);
            Disabled_.append(w);
        }
    }
    show();
    raise();
    while (Ticks_ < 5)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Label3_->setText(QStringLiteral("[ progres ]"));
    UltimulText_ = Ceas_();
}

void TAsteptatiPutin::SetCeas(std::function<qint64()> ceas) { Ceas_ = std::move(ceas); }

void TAsteptatiPutin::Progres(const std::string& text) {
    Label3_->setText(QString::fromStdString(text));
    // A save reports one text per table: holding each would make the user wait seconds
    // for nothing. Texts that come quickly are only painted.
    Label3_->repaint();
    const qint64 acum = Ceas_();
    if (acum - UltimulText_ < 250)
        return;
    UltimulText_ = acum;
    for (int rounds = 0; rounds < 5; ++rounds)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TAsteptatiPutin::Opreste() {
    for (const QPointer<QWidget>& w : Disabled_)
        if (w)
            w->setEnabled(true);
    Disabled_.clear();
    hide();
    for (; CursorsSet_ > 0; --CursorsSet_)
        QGuiApplication::restoreOverrideCursor();
}

namespace {

QPointer<TAsteptatiPutin>& Window() {
    static QPointer<TAsteptatiPutin> window;
    return window;
}

// Forwards to the program's window, creating it when first used.
class TAsteptatiPutinLazy final : public IAsteptatiPutin {
public:
    void Porneste(const std::string& mesaj) override { AsteptatiPutinWindow().Porneste(mesaj); }
    void Progres(const std::string& text) override { AsteptatiPutinWindow().Progres(text); }
    void Opreste() override {
        if (Window())
            Window()->Opreste();
    }
};

} // namespace

TAsteptatiPutin& AsteptatiPutinWindow() {
    if (!Window()) {
        Window() = new TAsteptatiPutin();
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, Window(), &QObject::deleteLater);
    }
    return *Window();
}

void InstallAsteptatiPutin() {
    static TAsteptatiPutinLazy lazy;
    SetAsteptatiPutin(&lazy);
}

} // namespace kpv

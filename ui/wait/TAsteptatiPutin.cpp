#include "ui/wait/TAsteptatiPutin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QVBoxLayout>

#include "core/servicii/TServicii.h"
#include "ui/util/FormPlacement.h"

namespace kpv {

TAsteptatiPutin::TAsteptatiPutin(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      label1_(new QLabel(QStringLiteral("Va rugam asteptati putin,"), this)),
      label2_(new QLabel(QStringLiteral("raportul solicitat este generat acum ..."), this)),
      label3_(new QLabel(QStringLiteral("[ progres ]"), this)) {
    setWindowTitle(QStringLiteral("AsteptatiPutin"));
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_->setObjectName(QStringLiteral("Label2"));
    label3_->setObjectName(QStringLiteral("Label3"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1_);
    layout->addWidget(label2_);
    layout->addWidget(label3_);
    setMinimumWidth(320);
    adjustSize();

    pornit_.start();
    ceas_ = [this] { return pornit_.elapsed(); };
    timer1_.setInterval(100);
    connect(&timer1_, &QTimer::timeout, this, [this] { ++ticks_; });
    CenterFormOnWorkArea(this);
}

void TAsteptatiPutin::Porneste(const std::string& mesaj) {
    ticks_ = 0;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ++cursorsSet_;
    timer1_.start();
    struct StopTimer {
        QTimer& timer;
        ~StopTimer() { timer.stop(); }
    } stopTimer{timer1_};

    label2_->setText(QString::fromStdString(mesaj));
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible() && w->isEnabled()) {
            w->setEnabled(false);
            disabled_.append(w);
        }
    }
    show();
    raise();
    while (ticks_ < 5)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    label3_->setText(QStringLiteral("[ progres ]"));
    ultimulText_ = ceas_();
}

void TAsteptatiPutin::SetCeas(std::function<qint64()> ceas) { ceas_ = std::move(ceas); }

void TAsteptatiPutin::Progres(const std::string& text) {
    label3_->setText(QString::fromStdString(text));
    // A save reports one text per table: holding each would make the user wait seconds
    // for nothing. Texts that come quickly are only painted.
    label3_->repaint();
    const qint64 acum = ceas_();
    if (acum - ultimulText_ < 250)
        return;
    ultimulText_ = acum;
    for (int rounds = 0; rounds < 5; ++rounds)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TAsteptatiPutin::Opreste() {
    for (const QPointer<QWidget>& w : disabled_)
        if (w)
            w->setEnabled(true);
    disabled_.clear();
    hide();
    for (; cursorsSet_ > 0; --cursorsSet_)
        QGuiApplication::restoreOverrideCursor();
}

namespace {

QPointer<TAsteptatiPutin>& Window();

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

struct TAsteptareProgram final : TServicii::TParte {
    QPointer<TAsteptatiPutin> Fereastra;
    TAsteptatiPutinLazy Lazy;
};

QPointer<TAsteptatiPutin>& Window() { return Servicii().Parte<TAsteptareProgram>().Fereastra; }

} // namespace

TAsteptatiPutin& AsteptatiPutinWindow() {
    if (!Window()) {
        Window() = new TAsteptatiPutin();
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, Window(), &QObject::deleteLater);
    }
    return *Window();
}

void InstallAsteptatiPutin() { SetAsteptatiPutin(&Servicii().Parte<TAsteptareProgram>().Lazy); }

} // namespace kpv

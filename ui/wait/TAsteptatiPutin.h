#pragma once
// The wait window shown while a long operation runs on the main thread: it disables the
// program's other windows, shows the hourglass and a progress text, and pumps events so
// that its texts are painted. What the user types or clicks meanwhile is held and delivered
// after it closes (RetinereIntrare.h); the window itself does not take the keyboard.
#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

#include "core/interaction/IAsteptatiPutin.h"
#include "ui/util/RetinereIntrare.h"

class QLabel;

namespace kpv {

class TAsteptatiPutin : public QDialog, public IAsteptatiPutin {
    Q_OBJECT
public:
    explicit TAsteptatiPutin(QWidget* Parent = nullptr);

    // Holds the user's input, shows the window with the message in Label2, disables every
    // other visible window and pumps events for five ticks of Timer1 (about half a second);
    // Label3 then reads "[ progres ]".
    void Porneste(const std::string& Mesaj) override;
    // Label3 := text, painted at once; never waits. A text that comes 250 ms or more after
    // the last one that was served also lets pending events through (a few rounds, without
    // waiting for more); one that comes sooner only replaces the text and repaints it.
    void Progres(const std::string& Text) override;
    // Re-enables exactly the windows Porneste disabled, each with the keyboard focus where
    // it was, hides, restores the cursor and lets the held input go.
    void Opreste() override;

    // Milliseconds of a steady clock; tests give their own.
    void SetCeas(std::function<qint64()> Ceas);
    // Nanoseconds spent so far in what the window is made to do besides showing and hiding:
    // Porneste's five ticks before the work starts, and Progres painting each text and
    // letting events through.
    qint64 NanosecundeInAsteptare() const { return InAsteptare_; }

private:
    QLabel* Label1_;
    QLabel* Label2_;
    QLabel* Label3_;
    QTimer Timer1_;
    int Ticks_ = 0;
    int CursorsSet_ = 0;
    QElapsedTimer Pornit_;
    std::function<qint64()> Ceas_;
    // When the last served progress text came (Porneste counts as one).
    qint64 UltimulText_ = 0;
    qint64 InAsteptare_ = 0;
    // Each window Porneste disabled, with the widget that had its focus.
    struct TDezactivata {
        QPointer<QWidget> Fereastra;
        QPointer<QWidget> Focus;
    };
    QList<TDezactivata> Disabled_;
    std::optional<TRetinereIntrare> Retinere_;
};

// The program's wait window, created at the first call and kept until the program ends.
TAsteptatiPutin& AsteptatiPutinWindow();
// Makes the engine's AsteptatiPutin() reach that window (created at its first use).
void InstaleazaAsteptatiPutin();

} // namespace kpv

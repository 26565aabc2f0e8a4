#include "ui/util/RetinereIntrare.h"

#include "core/servicii/TServicii.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace kpv {

namespace {

enum class TFel { Alta, Tasta, Scurtatura, Pointer, Inchidere };

TFel FelIntrare(QEvent::Type Tip) {
    switch (Tip) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return TFel::Tasta;
    case QEvent::ShortcutOverride:
        return TFel::Scurtatura;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        // Touch and tablet input the widgets here do not take comes back as mouse events.
        return TFel::Pointer;
    case QEvent::Close:
        return TFel::Inchidere;
    default:
        return TFel::Alta;
    }
}

// The top-level widget a window of the platform shows.
QWidget* WidgetulFerestrei(const QWindow* Fereastra) {
    for (QWidget* W : QApplication::topLevelWidgets())
        if (W->windowHandle() == Fereastra)
            return W;
    return nullptr;
}

// The modal window W is in, also through a popup of one of its widgets; nullptr for none.
QWidget* FereastraModala(QWidget* W) {
    for (W = W != nullptr ? W->window() : nullptr; W != nullptr;
         W = W->parentWidget() != nullptr ? W->parentWidget()->window() : nullptr)
        if (W->isModal())
            return W;
    return nullptr;
}

bool Vizibil(const QObject* Obiect) {
    if (Obiect == nullptr)
        return false;
    if (Obiect->isWindowType())
        return static_cast<const QWindow*>(Obiect)->isVisible();
    return Obiect->isWidgetType() && static_cast<const QWidget*>(Obiect)->isVisible();
}

// The widget an event sent to Obiect is for: the widget itself, or, for a window of the
// platform, its focus widget for keys and the widget under the pointer for the mouse.
QWidget* WidgetTinta(QObject* Obiect, QEvent* Eveniment) {
    if (Obiect->isWidgetType())
        return static_cast<QWidget*>(Obiect);
    if (!Obiect->isWindowType())
        return nullptr;
    QWidget* Sus = WidgetulFerestrei(static_cast<QWindow*>(Obiect));
    if (Sus == nullptr)
        return nullptr;
    switch (FelIntrare(Eveniment->type())) {
    case TFel::Tasta:
    case TFel::Scurtatura:
        return Sus->focusWidget() != nullptr ? Sus->focusWidget() : Sus;
    case TFel::Pointer:
        if (const auto* Punct = dynamic_cast<const QSinglePointEvent*>(Eveniment)) {
            QWidget* Copil = Sus->childAt(Punct->position().toPoint());
            return Copil != nullptr ? Copil : Sus;
        }
        return Sus;
    default:
        return Sus;
    }
}

class TFiltruIntrare final : public QObject {
public:
    void Incepe(const TRetinereIntrare* Cheie, const QList<QWidget*>& Permise) {
        if (Niveluri_.empty())
            if (QWindow* Activa = QGuiApplication::focusWindow(); Activa != nullptr && Activa->isVisible())
                Rezerva_ = Activa;
        TNivel Nivel;
        Nivel.Cheie = Cheie;
        for (QWidget* W : Permise)
            Nivel.Permise.append(W);
        for (QWidget* W : QApplication::topLevelWidgets())
            if (W->isVisible())
                Nivel.Deschise.append(W);
        Niveluri_.push_back(std::move(Nivel));
        if (!Instalat_) {
            QCoreApplication::instance()->installEventFilter(this);
            Instalat_ = true;
        }
    }

    void Termina(const TRetinereIntrare* Cheie) {
        const auto Nivel =
            std::find_if(Niveluri_.begin(), Niveluri_.end(), [Cheie](const TNivel& N) { return N.Cheie == Cheie; });
        if (Nivel == Niveluri_.end())
            return;
        Niveluri_.erase(Nivel);
        if (Niveluri_.empty())
            ProgrameazaPas();
    }

    int Retinute() const { return static_cast<int>(Coada_.size()); }

protected:
    bool eventFilter(QObject* Obiect, QEvent* Eveniment) override {
        const TFel Fel = FelIntrare(Eveniment->type());
        const bool Retine = !Niveluri_.empty();
        if (Fel == TFel::Alta) {
            // A window that goes may be the one the delivery waits for.
            if (Eveniment->type() == QEvent::Hide && !Retine && !Coada_.empty() && Obiect->isWidgetType() &&
                static_cast<QWidget*>(Obiect)->isWindow())
                ProgrameazaPas();
            return false;
        }
        if (!Retine && Coada_.empty())
            return false;
        // What the user does comes from the platform, as spontaneous events; what the program
        // sends itself (a delivery of held input, a grid handing keys to its editor, a window
        // it closes) goes on. During a hold no shortcut acts, whoever asks.
        if (!Eveniment->spontaneous() && !(Retine && Fel == TFel::Scurtatura))
            return false;
        // A window hands a delivered click on to its widget as a spontaneous event of its own;
        // new input from the platform comes to a window first. (A hold in force during a
        // delivery began inside it: then every spontaneous event is new.)
        if (Livrari_ > 0 && !Retine && !Obiect->isWindowType())
            return false;
        QWidget* Tinta = WidgetTinta(Obiect, Eveniment);
        if (Retine && Permisa(Tinta, Fel))
            return false;
        // The question that came up while held input waits takes the user's answer.
        if (!Retine && Tinta != nullptr && Blocanta() != nullptr && FereastraModala(Tinta) == Blocanta())
            return false;
        if (Fel == TFel::Scurtatura) {
            // The key itself comes next and is held with the rest; its shortcut acts when it
            // is delivered.
            Eveniment->accept();
            return true;
        }
        Pastreaza(Obiect, Tinta, Eveniment);
        return true;
    }

private:
    struct TNivel {
        const TRetinereIntrare* Cheie = nullptr;
        QList<QPointer<QWidget>> Permise;
        // The windows that were up when the hold began.
        QList<QPointer<QWidget>> Deschise;
    };
    struct TRetinut {
        // The window or widget the event was sent to.
        QPointer<QObject> Tinta;
        // For a press, a double click or the wheel: the widget under the pointer then.
        QPointer<QWidget> SubPointer;
        bool AreSubPointer = false;
        QEvent::Type Tip = QEvent::None;
        // Makes the event to deliver. A mouse event shares its point with the pointing
        // device, which the next event moves: what is held is its values, and the event is
        // made again from them when it is delivered.
        std::function<std::unique_ptr<QEvent>()> Fa;
        // For a run of moves: the buttons held.
        Qt::MouseButtons Butoane;
        // The modal window that was up when it came.
        QPointer<QWidget> Modala;
    };

    static std::function<std::unique_ptr<QEvent>()> Reface(const QEvent* Eveniment) {
        if (Eveniment->type() == QEvent::Wheel) {
            const auto* R = static_cast<const QWheelEvent*>(Eveniment);
            return [Pozitie = R->position(), Global = R->globalPosition(), Pixeli = R->pixelDelta(),
                    Unghi = R->angleDelta(), Butoane = R->buttons(), Modificatori = R->modifiers(), Faza = R->phase(),
                    Inversat = R->inverted(), Sursa = R->source(), Dispozitiv = R->pointingDevice(),
                    Moment = R->timestamp()] {
                auto E = std::make_unique<QWheelEvent>(Pozitie, Global, Pixeli, Unghi, Butoane, Modificatori, Faza,
                                                       Inversat, Sursa, Dispozitiv);
                E->setTimestamp(Moment);
                return std::unique_ptr<QEvent>(std::move(E));
            };
        }
        if (const auto* M = dynamic_cast<const QMouseEvent*>(Eveniment))
            return [Tip = M->type(), Pozitie = M->position(), Scena = M->scenePosition(), Global = M->globalPosition(),
                    Buton = M->button(), Butoane = M->buttons(), Modificatori = M->modifiers(),
                    Dispozitiv = M->pointingDevice(), Moment = M->timestamp()] {
                auto E = std::make_unique<QMouseEvent>(Tip, Pozitie, Scena, Global, Buton, Butoane, Modificatori,
                                                       Dispozitiv);
                E->setTimestamp(Moment);
                return std::unique_ptr<QEvent>(std::move(E));
            };
        return
            [Copie = std::shared_ptr<QEvent>(Eveniment->clone())] { return std::unique_ptr<QEvent>(Copie->clone()); };
    }

    bool Permisa(QWidget* Tinta, TFel Fel) const {
        if (Tinta == nullptr)
            return false;
        // A modal window decides on its own closing (the rounding window refuses the user's
        // while it works, and closes itself when done); the platform's close requests cannot
        // be told from the program's own.
        if (Fel == TFel::Inchidere)
            return Tinta->window()->isModal();
        for (const TNivel& Nivel : Niveluri_)
            for (const QPointer<QWidget>& Permis : Nivel.Permise)
                if (Permis && (Permis == Tinta || Permis->isAncestorOf(Tinta)))
                    return true;
        // A question or an error the work itself shows must be answered.
        QWidget* Fereastra = FereastraModala(Tinta);
        return Fereastra != nullptr && !Niveluri_.back().Deschise.contains(Fereastra);
    }

    // A modal window that came up after the oldest held input was typed: what the user typed
    // before it was not meant for it (it may be a question of the program), so delivery
    // waits until it goes.
    QWidget* Blocanta() const {
        if (Coada_.empty())
            return nullptr;
        QWidget* Modala = QApplication::activeModalWidget();
        return Modala != nullptr && Modala != Coada_.front().Modala ? Modala : nullptr;
    }

    void Pastreaza(QObject* Obiect, QWidget* Tinta, QEvent* Eveniment) {
        const QEvent::Type Tip = Eveniment->type();
        if (Tip == QEvent::Close)
            Eveniment->ignore();
        else
            Eveniment->accept();
        const Qt::MouseButtons Butoane =
            Tip == QEvent::MouseMove ? static_cast<QMouseEvent*>(Eveniment)->buttons() : Qt::MouseButtons();
        // A run of moves with the same buttons held only needs its last one.
        if (Tip == QEvent::MouseMove && !Coada_.empty()) {
            TRetinut& Ultimul = Coada_.back();
            if (Ultimul.Tinta == Obiect && Ultimul.Tip == QEvent::MouseMove && Ultimul.Butoane == Butoane) {
                Ultimul.Fa = Reface(Eveniment);
                return;
            }
        }
        TRetinut Retinut;
        Retinut.Tinta = Obiect;
        Retinut.Tip = Tip;
        Retinut.Butoane = Butoane;
        Retinut.Fa = Reface(Eveniment);
        Retinut.Modala = QApplication::activeModalWidget();
        if (Tip == QEvent::MouseButtonPress || Tip == QEvent::MouseButtonDblClick || Tip == QEvent::Wheel) {
            Retinut.SubPointer = Tinta;
            Retinut.AreSubPointer = true;
        }
        Coada_.push_back(std::move(Retinut));
    }

    void ProgrameazaPas() {
        if (PasProgramat_)
            return;
        PasProgramat_ = true;
        QMetaObject::invokeMethod(
            this, [this] { Pas(); }, Qt::QueuedConnection);
    }

    void Pas() {
        PasProgramat_ = false;
        if (!Niveluri_.empty())
            return; // a hold began again; its end goes on from here
        if (Coada_.empty()) {
            QCoreApplication::instance()->removeEventFilter(this);
            Instalat_ = false;
            return;
        }
        if (Blocanta() != nullptr)
            return; // goes on when a window hides
        TRetinut Retinut = std::move(Coada_.front());
        Coada_.pop_front();
        // Before the delivery: an event that opens a window that is not modal (a menu) runs
        // its own loop, and the input after it goes on inside that loop.
        ProgrameazaPas();
        Livreaza(Retinut);
    }

    void Livreaza(TRetinut& Retinut) {
        QObject* Catre = nullptr;
        if (FelIntrare(Retinut.Tip) == TFel::Tasta) {
            Catre = TintaTaste(Retinut.Tinta);
        } else {
            if (Retinut.AreSubPointer && !Vizibil(Retinut.SubPointer))
                return;
            if (Vizibil(Retinut.Tinta))
                Catre = Retinut.Tinta;
        }
        if (Catre == nullptr)
            return;
        const std::unique_ptr<QEvent> Eveniment = Retinut.Fa();
        // Sent, not spontaneous: the filter lets it and what it leads to go through.
        ++Livrari_;
        QCoreApplication::sendEvent(Catre, Eveniment.get());
        --Livrari_;
    }

    // Where a key goes now: the widget it was sent to when it can still take it, else the
    // window that has the keyboard, the modal window that will get it, the window that had
    // it when the hold began (or the window it belongs to), the window the key came to.
    QObject* TintaTaste(const QPointer<QObject>& Primit) const {
        if (Primit && Primit->isWidgetType()) {
            auto* W = static_cast<QWidget*>(Primit.data());
            if (W->isVisible() && W->isEnabled())
                return W;
        }
        if (QWindow* Activa = QGuiApplication::focusWindow(); Activa != nullptr && Activa->isVisible())
            return Activa;
        if (QWidget* Modala = QApplication::activeModalWidget(); Modala != nullptr && Modala->isVisible())
            return Modala->windowHandle();
        for (QWindow* F = Rezerva_; F != nullptr; F = F->transientParent())
            if (F->isVisible())
                return F;
        return Vizibil(Primit) ? Primit.data() : nullptr;
    }

    std::vector<TNivel> Niveluri_;
    std::deque<TRetinut> Coada_;
    QPointer<QWindow> Rezerva_;
    // Deliveries under way (one inside another when a delivered key opens a dialog).
    int Livrari_ = 0;
    bool Instalat_ = false;
    bool PasProgramat_ = false;
};

struct TRetinereProgram final : TServicii::TParte {
    TFiltruIntrare Filtru;
};

TFiltruIntrare& Filtru() { return Servicii().Parte<TRetinereProgram>().Filtru; }

} // namespace

TRetinereIntrare::TRetinereIntrare(const QList<QWidget*>& Permise) { Filtru().Incepe(this, Permise); }

TRetinereIntrare::~TRetinereIntrare() { Filtru().Termina(this); }

int IntrareRetinuta() { return Filtru().Retinute(); }

} // namespace kpv

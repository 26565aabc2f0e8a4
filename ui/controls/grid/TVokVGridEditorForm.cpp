#include "ui/controls/grid/TVokVGridEditorForm.h"

#include "core/servicii/TServicii.h"
#include "ui/controls/TVokNumEdit.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <initializer_list>
#include <stdexcept>

namespace kpv {
namespace {

constexpr int DesignedWidth = 160;
constexpr int EditorWidth = 110;
constexpr int ButtonSize = 24;
constexpr int CreatedHeight = 58;

// The program's own numeric edit, as the form's editor of amounts.
class NumEditAdapter final : public IVokGridNumEditor {
public:
    explicit NumEditAdapter(QWidget* Parent) : Edit_(new TVokNumEdit(Parent)) {
        Edit_->SetKeepSelection(false);
        Edit_->SetRightAlignNonEdit(true);
        Edit_->SetNoDots(false);
    }
    QWidget* Widget() override { return Edit_; }
    int64_t AsCurrency() const override { return Edit_->AsCurrency(); }
    void SetAsCurrency(int64_t Value) override { Edit_->SetAsCurrency(Value); }
    int64_t FaraZecimale() const override { return Edit_->FaraZecimale(); }
    void SetFaraZecimale(int64_t Value) override { Edit_->SetFaraZecimale(Value); }
    void SetText(const QString& Value) override { Edit_->SetText(Value); }
    void SetAutoSelectOnEnter(bool Value) override { Edit_->SetAutoSelectOnEnter(Value); }

private:
    TVokNumEdit* Edit_; // owned by its parent widget
};

TVokGridNumEditorFactory DefaultFactory() {
    return [](QWidget* Parent) { return std::make_unique<NumEditAdapter>(Parent); };
}

struct TEditorProgram final : TServicii::TParte {
    TVokGridNumEditorFactory Factory = DefaultFactory();
};

TVokGridNumEditorFactory& Factory() { return Servicii().Parte<TEditorProgram>().Factory; }

} // namespace

void SetVokGridNumEditorFactory(TVokGridNumEditorFactory F) { Factory() = F ? std::move(F) : DefaultFactory(); }

TVokVGridEditorForm::TVokVGridEditorForm(QWidget* Parent) : QFrame(Parent) {
    hide();
    setAutoFillBackground(true);
    QPalette Pal = palette();
    Pal.setColor(QPalette::Window, QColor(0xF9, 0xFB, 0xD9)); // $D9FBF9
    setPalette(Pal);

    Num_ = Factory()(this);
    Ed_ = new TVokGridLineEdit(this);
    Date_ = new QDateEdit(this);
    Date_->setCalendarPopup(true);
    Ok_ = new QToolButton(this);
    Ok_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    Cancel_ = new QToolButton(this);
    Cancel_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    // All three editors share the top left corner; only one is ever shown.
    Num_->Widget()->setGeometry(0, 0, EditorWidth, 24);
    Ed_->setGeometry(0, 0, EditorWidth, 21);
    Date_->setGeometry(0, 0, EditorWidth, 24);
    Ok_->setGeometry(111, 0, ButtonSize, ButtonSize);
    Cancel_->setGeometry(136, 0, ButtonSize, ButtonSize);
    for (QWidget* w : {Num_->Widget(), static_cast<QWidget*>(Ed_), static_cast<QWidget*>(Date_)})
        w->hide();
    resize(DesignedWidth, CreatedHeight);

    connect(Ok_, &QToolButton::clicked, this, [this] { Inchide(ModalOk); });
    connect(Cancel_, &QToolButton::clicked, this, [this] { Inchide(ModalCancel); });
    connect(qApp, &QApplication::focusChanged, this, &TVokVGridEditorForm::FocusSchimbat);
}

TVokVGridEditorForm::~TVokVGridEditorForm() {
    if (Deschis_)
        QCoreApplication::instance()->removeEventFilter(this);
}

void TVokVGridEditorForm::ShowEditor(QWidget* Control) {
    Num_->Widget()->hide();
    Ed_->hide();
    Date_->hide();
    Control->show();
    Shown_ = Control;
}

void TVokVGridEditorForm::FitToWidth(int Width) {
    if (Width <= this->width())
        return;
    resize(Width, height());
    Cancel_->move(Width - Cancel_->width(), 0);
    Ok_->move(Width - Cancel_->width() - Ok_->width(), 0);
    const int Editors = Ok_->x();
    Num_->Widget()->resize(Editors, Num_->Widget()->height());
    Ed_->resize(Editors, Ed_->height());
    Date_->resize(Editors, Date_->height());
}

void TVokGridLineEdit::focusInEvent(QFocusEvent* Event) {
    QLineEdit::focusInEvent(Event);
    if (AutoSelect) {
        selectAll();
    } else {
        deselect();
        setCursorPosition(static_cast<int>(text().size()));
    }
}

void TVokVGridEditorForm::Deschide() {
    Deschis_ = true;
    // Watches the whole program for clicks and close requests that end the editing.
    QCoreApplication::instance()->installEventFilter(this);
    show();
    raise();
    if (Shown_)
        Shown_->setFocus(Qt::OtherFocusReason);
}

void TVokVGridEditorForm::Inchide(int Rezultat) {
    if (!Deschis_)
        return;
    Deschis_ = false;
    QCoreApplication::instance()->removeEventFilter(this);
    emit Inchis(Rezultat);
    hide();
}

void TVokVGridEditorForm::Primeste(QKeyEvent* Event) {
    QWidget* Tinta = focusWidget() != nullptr && EsteAlMeu(focusWidget()) ? focusWidget() : Shown_;
    if (Tinta == nullptr)
        return;
    if (!Tinta->hasFocus())
        Tinta->setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendEvent(Tinta, Event);
}

bool TVokVGridEditorForm::EsteAlMeu(const QObject* W) const {
    for (; W != nullptr; W = W->parent())
        if (W == this)
            return true;
    return false;
}

void TVokVGridEditorForm::FocusSchimbat(QWidget* Vechi, QWidget* Nou) {
    // The keyboard going to another window (a message, another program) leaves it open.
    if (Deschis_ && Nou != nullptr && !EsteAlMeu(Nou) && (EsteAlMeu(Vechi) || Nou->window() == window()))
        Inchide(ModalOk);
}

// Tab and Shift+Tab go round the shown editor and the two buttons, as in a dialog.
bool TVokVGridEditorForm::focusNextPrevChild(bool Next) {
    QList<QWidget*> Ordine;
    for (QWidget* W : {Shown_, static_cast<QWidget*>(Ok_), static_cast<QWidget*>(Cancel_)})
        if (W != nullptr && W->isVisible())
            Ordine.append(W);
    if (Ordine.isEmpty())
        return false;
    const qsizetype Acum = Ordine.indexOf(focusWidget());
    const qsizetype N = Ordine.size();
    const qsizetype Urmator = Acum < 0 ? 0 : (Acum + (Next ? 1 : N - 1)) % N;
    Ordine.at(Urmator)->setFocus(Next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// Keys its controls leave go no further: the grid under it must not act on them.
void TVokVGridEditorForm::keyPressEvent(QKeyEvent* Event) { Event->accept(); }
void TVokVGridEditorForm::keyReleaseEvent(QKeyEvent* Event) { Event->accept(); }

// The form sees every key of its controls first: Enter is OK, Esc is Cancel, the rest goes
// to the editor, and no shortcut of the window takes a key from it. From the rest of the
// program it sees the clicks and close requests that end the editing.
bool TVokVGridEditorForm::eventFilter(QObject* Watched, QEvent* Event) {
    const QEvent::Type Tip = Event->type();
    if (Watched->isWidgetType() && EsteAlMeu(Watched)) {
        if (Tip == QEvent::ShortcutOverride) {
            Event->accept();
            return false;
        }
        if (Tip == QEvent::KeyPress) {
            const int Key = static_cast<QKeyEvent*>(Event)->key();
            if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
                Inchide(ModalOk);
                return true;
            }
            if (Key == Qt::Key_Escape) {
                Inchide(ModalCancel);
                return true;
            }
        }
        return false;
    }
    // Only what reaches a widget: input that is still held for later does not end the editing.
    if (!Deschis_ || !Watched->isWidgetType())
        return false;
    if (Tip == QEvent::MouseButtonPress || Tip == QEvent::MouseButtonDblClick || Tip == QEvent::Wheel ||
        (Tip == QEvent::Close && Watched == window()))
        Inchide(ModalOk);
    return false;
}

} // namespace kpv

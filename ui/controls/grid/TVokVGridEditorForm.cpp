#include "ui/controls/grid/TVokVGridEditorForm.h"

#include "core/servicii/TServicii.h"
#include "ui/controls/TVokNumEdit.h"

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

constexpr int kDesignedWidth = 160;
constexpr int kEditorWidth = 110;
constexpr int kButtonSize = 24;
constexpr int kCreatedHeight = 58;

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

TVokVGridEditorForm::TVokVGridEditorForm(QWidget* Owner) : QDialog(Owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setModal(true);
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
    Num_->Widget()->setGeometry(0, 0, kEditorWidth, 24);
    Ed_->setGeometry(0, 0, kEditorWidth, 21);
    Date_->setGeometry(0, 0, kEditorWidth, 24);
    Ok_->setGeometry(111, 0, kButtonSize, kButtonSize);
    Cancel_->setGeometry(136, 0, kButtonSize, kButtonSize);
    for (QWidget* w : {Num_->Widget(), static_cast<QWidget*>(Ed_), static_cast<QWidget*>(Date_)})
        w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{this, Num_->Widget(), Ed_, Date_, Ok_, Cancel_})
        w->installEventFilter(this);
    resize(kDesignedWidth, kCreatedHeight);

    connect(Ok_, &QToolButton::clicked, this, [this] { done(ModalOk); });
    connect(Cancel_, &QToolButton::clicked, this, [this] { done(ModalCancel); });
}

TVokVGridEditorForm::~TVokVGridEditorForm() = default;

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

void TVokVGridEditorForm::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    if (Shown_)
        Shown_->setFocus(Qt::OtherFocusReason);
}

// The form sees every key first: Enter is OK, Esc is Cancel, the rest goes to the editor.
bool TVokVGridEditorForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::KeyPress) {
        const int Key = static_cast<QKeyEvent*>(Event)->key();
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            done(ModalOk);
            return true;
        }
        if (Key == Qt::Key_Escape) {
            done(ModalCancel);
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

} // namespace kpv

#include "ui/controls/grid/TVokVGridEditorForm.h"

#include "ui/controls/TVokNumEdit.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <initializer_list>
#include <stdexcept>

namespace kpv::controls {
namespace {

constexpr int kDesignedWidth = 160;
constexpr int kEditorWidth = 110;
constexpr int kButtonSize = 24;
constexpr int kCreatedHeight = 58;

// The program's own numeric edit, as the form's editor of amounts.
class NumEditAdapter final : public IVokGridNumEditor {
public:
    explicit NumEditAdapter(QWidget* parent) : Edit_(new TVokNumEdit(parent)) {
        Edit_->SetKeepSelection(false);
        Edit_->SetRightAlignNonEdit(true);
        Edit_->SetNoDots(false);
    }
    QWidget* Widget() override { return Edit_; }
    int64_t AsCurrency() const override { return Edit_->AsCurrency(); }
    void SetAsCurrency(int64_t value) override { Edit_->SetAsCurrency(value); }
    int64_t FaraZecimale() const override { return Edit_->FaraZecimale(); }
    void SetFaraZecimale(int64_t value) override { Edit_->SetFaraZecimale(value); }
    void SetText(const QString& value) override { Edit_->SetText(value); }
    void SetAutoSelectOnEnter(bool value) override { Edit_->SetAutoSelectOnEnter(value); }

private:
    TVokNumEdit* Edit_; // owned by its parent widget
};

TVokGridNumEditorFactory DefaultFactory() {
    return [](QWidget* parent) { return std::make_unique<NumEditAdapter>(parent); };
}

TVokGridNumEditorFactory& Factory() {
    static TVokGridNumEditorFactory factory = DefaultFactory();
    return factory;
}

} // namespace

void SetVokGridNumEditorFactory(TVokGridNumEditorFactory factory) {
    Factory() = factory ? std::move(factory) : DefaultFactory();
}

TVokVGridEditorForm::TVokVGridEditorForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF9, 0xFB, 0xD9)); // $D9FBF9
    setPalette(pal);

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
    for (QWidget* w : {Num_->Widget(), static_cast<QWidget*>(Ed_), static_cast<QWidget*>(Date_)}) w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{this, Num_->Widget(), Ed_, Date_, Ok_, Cancel_})
        w->installEventFilter(this);
    resize(kDesignedWidth, kCreatedHeight);

    connect(Ok_, &QToolButton::clicked, this, [this] { done(ModalOk); });
    connect(Cancel_, &QToolButton::clicked, this, [this] { done(ModalCancel); });
}

TVokVGridEditorForm::~TVokVGridEditorForm() = default;

void TVokVGridEditorForm::ShowEditor(QWidget* control) {
    Num_->Widget()->hide();
    Ed_->hide();
    Date_->hide();
    control->show();
    Shown_ = control;
}

void TVokVGridEditorForm::FitToWidth(int width) {
    if (width <= this->width()) return;
    resize(width, height());
    Cancel_->move(width - Cancel_->width(), 0);
    Ok_->move(width - Cancel_->width() - Ok_->width(), 0);
    const int editors = Ok_->x();
    Num_->Widget()->resize(editors, Num_->Widget()->height());
    Ed_->resize(editors, Ed_->height());
    Date_->resize(editors, Date_->height());
}

void TVokGridLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (AutoSelect) {
        selectAll();
    } else {
        deselect();
        setCursorPosition(static_cast<int>(text().size()));
    }
}

void TVokVGridEditorForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (Shown_) Shown_->setFocus(Qt::OtherFocusReason);
}

// The form sees every key first: Enter is OK, Esc is Cancel, the rest goes to the editor.
bool TVokVGridEditorForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            done(ModalOk);
            return true;
        }
        if (key == Qt::Key_Escape) {
            done(ModalCancel);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kpv::controls

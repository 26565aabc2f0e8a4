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
    explicit NumEditAdapter(QWidget* parent) : m_edit(new TVokNumEdit(parent)) {
        m_edit->SetKeepSelection(false);
        m_edit->SetRightAlignNonEdit(true);
        m_edit->SetNoDots(false);
    }
    QWidget* Widget() override { return m_edit; }
    int64_t AsCurrency() const override { return m_edit->AsCurrency(); }
    void SetAsCurrency(int64_t value) override { m_edit->SetAsCurrency(value); }
    int64_t FaraZecimale() const override { return m_edit->FaraZecimale(); }
    void SetFaraZecimale(int64_t value) override { m_edit->SetFaraZecimale(value); }
    void SetText(const QString& value) override { m_edit->SetText(value); }
    void SetAutoSelectOnEnter(bool value) override { m_edit->SetAutoSelectOnEnter(value); }

private:
    TVokNumEdit* m_edit; // owned by its parent widget
};

TVokGridNumEditorFactory DefaultFactory() {
    return [](QWidget* parent) { return std::make_unique<NumEditAdapter>(parent); };
}

struct TEditorProgram final : TServicii::TParte {
    TVokGridNumEditorFactory Factory = DefaultFactory();
};

TVokGridNumEditorFactory& Factory() { return Servicii().Parte<TEditorProgram>().Factory; }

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

    m_num = Factory()(this);
    m_ed = new TVokGridLineEdit(this);
    m_date = new QDateEdit(this);
    m_date->setCalendarPopup(true);
    m_ok = new QToolButton(this);
    m_ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    m_cancel = new QToolButton(this);
    m_cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    // All three editors share the top left corner; only one is ever shown.
    m_num->Widget()->setGeometry(0, 0, kEditorWidth, 24);
    m_ed->setGeometry(0, 0, kEditorWidth, 21);
    m_date->setGeometry(0, 0, kEditorWidth, 24);
    m_ok->setGeometry(111, 0, kButtonSize, kButtonSize);
    m_cancel->setGeometry(136, 0, kButtonSize, kButtonSize);
    for (QWidget* w : {m_num->Widget(), static_cast<QWidget*>(m_ed), static_cast<QWidget*>(m_date)}) w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{this, m_num->Widget(), m_ed, m_date, m_ok, m_cancel})
        w->installEventFilter(this);
    resize(kDesignedWidth, kCreatedHeight);

    connect(m_ok, &QToolButton::clicked, this, [this] { done(kModalOk); });
    connect(m_cancel, &QToolButton::clicked, this, [this] { done(kModalCancel); });
}

TVokVGridEditorForm::~TVokVGridEditorForm() = default;

void TVokVGridEditorForm::ShowEditor(QWidget* control) {
    m_num->Widget()->hide();
    m_ed->hide();
    m_date->hide();
    control->show();
    m_shown = control;
}

void TVokVGridEditorForm::FitToWidth(int width) {
    if (width <= this->width()) return;
    resize(width, height());
    m_cancel->move(width - m_cancel->width(), 0);
    m_ok->move(width - m_cancel->width() - m_ok->width(), 0);
    const int editors = m_ok->x();
    m_num->Widget()->resize(editors, m_num->Widget()->height());
    m_ed->resize(editors, m_ed->height());
    m_date->resize(editors, m_date->height());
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
    if (m_shown) m_shown->setFocus(Qt::OtherFocusReason);
}

// The form sees every key first: Enter is OK, Esc is Cancel, the rest goes to the editor.
bool TVokVGridEditorForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            done(kModalOk);
            return true;
        }
        if (key == Qt::Key_Escape) {
            done(kModalCancel);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kpv

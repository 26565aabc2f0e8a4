#pragma once
// The popup cell editor: a small borderless modal form laid exactly over a grid cell, with
// one editor chosen by the kind of the cell's value (numeric for money and integers, a line
// edit for texts, a date editor for dates) and two small buttons, OK and Cancel. Enter
// closes it with OK (modal result 1), Esc with Cancel (2). TVokVirtualGrid::EditCell
// creates, shows and frees it.
#include <QDialog>
#include <QLineEdit>

#include <cstdint>
#include <functional>
#include <memory>

class QDateEdit;
class QToolButton;

namespace kpv {

// What the form needs of the program's numeric edit control.
class IVokGridNumEditor {
public:
    virtual ~IVokGridNumEditor() = default;
    virtual QWidget* Widget() = 0;
    virtual int64_t AsCurrency() const = 0; // ten-thousandths
    virtual void SetAsCurrency(int64_t Value) = 0;
    virtual int64_t FaraZecimale() const = 0;
    virtual void SetFaraZecimale(int64_t Value) = 0;
    virtual void SetText(const QString& Value) = 0;
    // Select the whole content when the editor gets the focus.
    virtual void SetAutoSelectOnEnter(bool Value) = 0;
};

// Makes the numeric editor of the form (not keeping its selection, right-aligned while not
// focused, thousands marks shown). By default the program's numeric edit; tests may install
// another, and an empty factory puts the default back.
using TVokGridNumEditorFactory = std::function<std::unique_ptr<IVokGridNumEditor>(QWidget* parent)>;
void SetVokGridNumEditorFactory(TVokGridNumEditorFactory Factory);

// The text editor of the form: selects its whole text on entry while AutoSelect is set,
// else puts the caret after the text with nothing selected.
class TVokGridLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    bool AutoSelect = true;

protected:
    void focusInEvent(QFocusEvent* Event) override;
};

class TVokVGridEditorForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int ModalOk = 1;
    static constexpr int ModalCancel = 2;

    // Throws std::logic_error when no numeric editor factory is installed.
    explicit TVokVGridEditorForm(QWidget* Owner);
    ~TVokVGridEditorForm() override;

    IVokGridNumEditor& Num() { return *Num_; }
    TVokGridLineEdit* Ed() const { return Ed_; }
    QDateEdit* Date() const { return Date_; }
    QToolButton* SpeedButton1() const { return Ok_; }
    QToolButton* SpeedButton2() const { return Cancel_; }

    // Hides the three editors, then shows control.
    void ShowEditor(QWidget* Control);
    // Form width; a width above the designed 160 moves the buttons to the right edge and
    // widens the editors up to them.
    void FitToWidth(int Width);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    std::unique_ptr<IVokGridNumEditor> Num_;
    TVokGridLineEdit* Ed_;
    QDateEdit* Date_;
    QToolButton* Ok_;
    QToolButton* Cancel_;
    QWidget* Shown_ = nullptr;
};

} // namespace kpv

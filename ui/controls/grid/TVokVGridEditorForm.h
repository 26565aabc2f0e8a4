#pragma once
// The popup cell editor: a small borderless panel laid over a grid cell, a child of the
// grid's viewport (so the keys typed after the one that opened it reach it at once, with no
// window manager in between), with one editor chosen by the kind of the cell's value
// (numeric for money and integers, a line edit for texts, a date editor for dates) and two
// small buttons, OK and Cancel. Enter closes it with OK (result 1), Esc with Cancel (2).
// While it is open it keeps the keyboard as a modal form would: Tab goes round its own
// controls, and no shortcut of the window acts. A click elsewhere in the program, a turn of
// the wheel outside it, the focus going to another widget, or a close request of its window
// closes it with OK first, so that what was typed is kept.
// TVokVirtualGrid::EditCell creates, shows and frees it.
#include <QFrame>
#include <QLineEdit>

#include <cstdint>
#include <functional>
#include <memory>

class QDateEdit;
class QKeyEvent;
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

class TVokVGridEditorForm : public QFrame {
    Q_OBJECT
public:
    static constexpr int ModalOk = 1;
    static constexpr int ModalCancel = 2;

    // Parent: the grid's viewport. Throws std::logic_error when no numeric editor factory
    // is installed.
    explicit TVokVGridEditorForm(QWidget* Parent);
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

    // Shows the form and gives the shown editor the keyboard.
    void Deschide();
    // Shown and not closed yet.
    bool Deschis() const { return Deschis_; }
    // Closes the form with Rezultat (ModalOk or ModalCancel): Inchis is emitted once, then
    // the form is hidden. Nothing when it is not open.
    void Inchide(int Rezultat);
    // A key that reached the grid while the form is open: it goes to the shown editor.
    void Primeste(QKeyEvent* Event);

signals:
    void Inchis(int Rezultat);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    bool focusNextPrevChild(bool Next) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;

private:
    // W is the form, one of its controls, or a popup of one of them.
    bool EsteAlMeu(const QObject* W) const;
    void FocusSchimbat(QWidget* Vechi, QWidget* Nou);

    std::unique_ptr<IVokGridNumEditor> Num_;
    TVokGridLineEdit* Ed_;
    QDateEdit* Date_;
    QToolButton* Ok_;
    QToolButton* Cancel_;
    QWidget* Shown_ = nullptr;
    bool Deschis_ = false;
};

} // namespace kpv

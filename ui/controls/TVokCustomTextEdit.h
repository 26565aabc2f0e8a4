#pragma once

#include "ui/controls/TVokFieldBasedControl.h"
#include "ui/controls/VokEvents.h"

#include <QString>

namespace kpv {

// A single-line text editor that keeps its own text, caret and selection and draws
// everything itself. Positions are 1-based: the caret runs from 1 (before the first
// character) to length + 1. The selection runs from the caret over SelLength
// characters, to the right when positive, to the left when negative; its moving end
// (caret + SelLength) is where the caret is drawn.
//
// A change is taken only when the new text passes TestText, which here asks that the
// text fit the field (no horizontal scrolling); a subclass narrows the test. Every
// accepted change raises OnChange.
//
// Keys: Home/End, Left/Right (OnLeft/OnRight at the ends), Up/Down (OnUp/OnDown, then
// as Left/Right), Backspace/Delete, Shift+Home/End/Left/Right, Ctrl(+Shift)+Left/Right
// by words (separators: blank, tab, line breaks, "," and "."), Shift+Insert paste,
// Shift+Delete cut, Ctrl+C and Ctrl+Delete copy, Ctrl+V paste, Ctrl+X cut. Every other
// key without Shift or Ctrl goes to OnKeyDown first. Characters above 31 (not 127) are
// inserted; Enter moves the focus to the next control in tab order, without wrapping.
// The control takes every key, Tab included.
class TVokCustomTextEdit : public TVokFieldBasedControl {
    Q_OBJECT
public:
    explicit TVokCustomTextEdit(QWidget* parent = nullptr);

    const QString& Text() const { return Text_; }
    // Takes an acceptable text that differs from the current one: the caret goes after
    // its last character, nothing is selected, OnChange is raised. Otherwise nothing.
    void SetText(const QString& text);

    int CaretPos() const { return Caret_; }
    void SetCaretPos(int pos);  // kept within 1 .. length + 1
    int SelLength() const { return SelLength_; }
    void SetSelLength(int length);  // the moving end is kept within the text
    QString SelText() const;

    bool KeepSelection() const { return KeepSelection_; }
    void SetKeepSelection(bool keep);
    bool RightAlignNonEdit() const { return RightAlignNonEdit_; }
    void SetRightAlignNonEdit(bool right);
    bool AutoSelectOnEnter() const { return AutoSelectOnEnter_; }
    void SetAutoSelectOnEnter(bool autoSelect) { AutoSelectOnEnter_ = autoSelect; }

    // The control's own colour (default clWindow); a disabled control whose colour is
    // clBtnFace is filled with clBtnFace.
    TColor Color() const { return Color_; }
    void SetColor(TColor color);

    // Replaces the selection by `text` when the result is acceptable and differs; the
    // caret goes after the inserted text.
    void InsertText(const QString& text);
    void CopyToClipboard() const;
    void CutToClipboard();
    void PasteFromClipboard();

    void SetOnChange(TNotifyEvent e) { OnChange_ = std::move(e); }
    void SetOnLeft(TNotifyEvent e) { OnLeft_ = std::move(e); }
    void SetOnRight(TNotifyEvent e) { OnRight_ = std::move(e); }
    void SetOnUp(TNotifyEvent e) { OnUp_ = std::move(e); }
    void SetOnDown(TNotifyEvent e) { OnDown_ = std::move(e); }
    void SetOnKeyDown(TKeyEvent e) { OnKeyDown_ = std::move(e); }

    // The caret position nearest to a pointer at x (widget coordinates).
    int CaretFromX(int x) const;

protected:
    // True when the candidate is acceptable; may put it into its normal form.
    virtual bool TestText(QString& candidate);
    virtual void PaintText(QPainter& painter, int state);
    // Lets a subclass recolour a part of the text; outsideSelection is false only for a
    // selection drawn as such.
    virtual void ChooseTextColor(int state, bool outsideSelection, TColor& color);

    void PaintField(QPainter& painter, int state) override;

    // Layout of the text as painted in `state`.
    QFont TextFont(int state) const;
    int TextWidth(const QString& text, int state) const;
    int TextLeft(int state) const;      // x of the first character
    int TextBaseline(int state) const;  // y of the baseline, text centred vertically
    bool HasText(QChar c) const { return Text_.contains(c); }

    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    bool HandleEditKey(int key, bool shift, bool ctrl);
    void InsertTypedCharacters(const QString& typed);
    void RemoveOne(int index);  // 0-based index of the character to remove
    void MoveCaretTo(int pos);
    int MovingEnd() const { return Caret_ + SelLength_; }
    int SelStart() const;  // 0-based
    int SelEnd() const;
    int WordLeft(int pos) const;
    int WordRight(int pos) const;
    void Changed();

    QString Text_;
    int Caret_ = 1;
    int SelLength_ = 0;
    bool KeepSelection_ = false;
    bool RightAlignNonEdit_ = false;
    bool AutoSelectOnEnter_ = true;
    TColor Color_ = clWindow;
    TNotifyEvent OnChange_, OnLeft_, OnRight_, OnUp_, OnDown_;
    TKeyEvent OnKeyDown_;
};

}  // namespace kpv

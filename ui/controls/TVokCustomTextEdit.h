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
    explicit TVokCustomTextEdit(QWidget* Parent = nullptr);

    const QString& Text() const { return Text_; }
    // Takes an acceptable text that differs from the current one: the caret goes after
    // its last character, nothing is selected, OnChange is raised. Otherwise nothing.
    void SetText(const QString& Text);

    int CaretPos() const { return Caret_; }
    void SetCaretPos(int Pos); // kept within 1 .. length + 1
    int SelLength() const { return SelLength_; }
    void SetSelLength(int Length); // the moving end is kept within the text
    QString SelText() const;

    bool KeepSelection() const { return KeepSelection_; }
    void SetKeepSelection(bool Keep);
    bool RightAlignNonEdit() const { return RightAlignNonEdit_; }
    void SetRightAlignNonEdit(bool Right);
    bool AutoSelectOnEnter() const { return AutoSelectOnEnter_; }
    void SetAutoSelectOnEnter(bool AutoSelect) { AutoSelectOnEnter_ = AutoSelect; }

    // The control's own colour (default clWindow); a disabled control whose colour is
    // clBtnFace is filled with clBtnFace.
    TColor Color() const { return Color_; }
    void SetColor(TColor Color);

    // Replaces the selection by `text` when the result is acceptable and differs; the
    // caret goes after the inserted text.
    void InsertText(const QString& Text);
    void CopyToClipboard() const;
    void CutToClipboard();
    void PasteFromClipboard();

    void SetOnChange(TNotifyEvent E) { OnChange_ = std::move(E); }
    void SetOnLeft(TNotifyEvent E) { OnLeft_ = std::move(E); }
    void SetOnRight(TNotifyEvent E) { OnRight_ = std::move(E); }
    void SetOnUp(TNotifyEvent E) { OnUp_ = std::move(E); }
    void SetOnDown(TNotifyEvent E) { OnDown_ = std::move(E); }
    void SetOnKeyDown(TKeyEvent E) { OnKeyDown_ = std::move(E); }

    // The caret position nearest to a pointer at x (widget coordinates).
    int CaretFromX(int X) const;

protected:
    // True when the candidate is acceptable; may put it into its normal form.
    virtual bool TestText(QString& Candidate);
    virtual void PaintText(QPainter& Painter, int State);
    // Lets a subclass recolour a part of the text; outsideSelection is false only for a
    // selection drawn as such.
    virtual void ChooseTextColor(int State, bool OutsideSelection, TColor& Color);

    void PaintField(QPainter& Painter, int State) override;

    // Layout of the text as painted in `state`.
    QFont TextFont(int State) const;
    int TextWidth(const QString& Text, int State) const;
    int TextLeft(int State) const;     // x of the first character
    int TextBaseline(int State) const; // y of the baseline, text centred vertically
    bool HasText(QChar C) const { return Text_.contains(C); }

    bool event(QEvent* E) override;
    void paintEvent(QPaintEvent* E) override;
    void focusInEvent(QFocusEvent* E) override;
    void focusOutEvent(QFocusEvent* E) override;
    void keyPressEvent(QKeyEvent* E) override;
    void mousePressEvent(QMouseEvent* E) override;
    void mouseMoveEvent(QMouseEvent* E) override;

private:
    bool HandleEditKey(int Key, bool Shift, bool Ctrl);
    void InsertTypedCharacters(const QString& Typed);
    void RemoveOne(int Index); // 0-based index of the character to remove
    void MoveCaretTo(int Pos);
    int MovingEnd() const { return Caret_ + SelLength_; }
    int SelStart() const; // 0-based
    int SelEnd() const;
    int WordLeft(int Pos) const;
    int WordRight(int Pos) const;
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

} // namespace kpv

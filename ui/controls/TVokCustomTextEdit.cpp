/*
 * A single-line text field that draws its own text, selection and caret and does not scroll: a
 * text that would not fit is refused. Caret_ is a 1-based position from 1 to length + 1 and the
 * fixed end of the selection; SelLength_ is signed and reaches from there to the moving end. Edits
 * build a candidate, put it through TestText, store it, then repaint and notify, so a refused edit
 * changes nothing. Keys go first to HandleEditKey, then to the owner's handler, and last to text
 * insertion.
 */
#include "ui/controls/TVokCustomTextEdit.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace kpv {

namespace {

// Drawing, hit testing and the fit check share this margin; they must agree or clicks would land
// beside the characters.
constexpr int TextMargin = 4;

bool IsWordSeparator(QChar C) { return C == u' ' || C == u'\t' || C == u'\r' || C == u'\n' || C == u',' || C == u'.'; }

} // namespace

TVokCustomTextEdit::TVokCustomTextEdit(QWidget* Parent) : TVokFieldBasedControl(Parent) {
    resize(100, 24);
    // Tab focus only: a click must reach mousePressEvent without focus, so that the
    // first click into the field only focuses it (and keeps the selection made then).
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::IBeamCursor);
    setMouseTracking(true);
}

// A refused or equal text returns silently: the caret stays and OnChange_ is not called, so a
// handler that sets the same text again does not loop.
void TVokCustomTextEdit::SetText(const QString& Text) {
    QString Candidate = Text;
    if (!TestText(Candidate) || Candidate == Text_)
        return;
    Text_ = Candidate;
    Caret_ = Text_.size() + 1;
    SelLength_ = 0;
    update();
    Changed();
}

void TVokCustomTextEdit::SetCaretPos(int Pos) {
    Caret_ = std::clamp(Pos, 1, static_cast<int>(Text_.size()) + 1);
    // Setting the same length again clamps it to the new caret: in "abcdef" with length 3, moving
    // the caret to 6 leaves 1.
    SetSelLength(SelLength_);
}

// A negative length selects to the left. With the caret at 4, -5 is cut to -3, since the moving
// end stops at position 1.
void TVokCustomTextEdit::SetSelLength(int Length) {
    const int End = std::clamp(Caret_ + Length, 1, static_cast<int>(Text_.size()) + 1);
    SelLength_ = End - Caret_;
    update();
}

QString TVokCustomTextEdit::SelText() const { return Text_.mid(SelStart(), SelEnd() - SelStart()); }

void TVokCustomTextEdit::SetKeepSelection(bool Keep) {
    KeepSelection_ = Keep;
    update();
}

void TVokCustomTextEdit::SetRightAlignNonEdit(bool Right) {
    RightAlignNonEdit_ = Right;
    update();
}

void TVokCustomTextEdit::SetColor(TColor Color) {
    Color_ = Color;
    update();
}

// Turns the 1-based ends into a 0-based index, whichever way the selection runs: caret 5 with
// length -3 covers indexes 1 up to, but not including, 4.
int TVokCustomTextEdit::SelStart() const {
    const int N = static_cast<int>(Text_.size());
    return std::clamp(std::min(Caret_, MovingEnd()) - 1, 0, N);
}

int TVokCustomTextEdit::SelEnd() const {
    const int N = static_cast<int>(Text_.size());
    return std::clamp(std::max(Caret_, MovingEnd()) - 1, 0, N);
}

// Replaces the selection, or inserts at the caret when there is none; an empty text deletes the
// selection. In "abcd" with caret 2 and length 2, inserting "X" gives "aXd" and caret 3.
void TVokCustomTextEdit::InsertText(const QString& Text) {
    const int Start = SelStart();
    QString Candidate = Text_.left(Start) + Text + Text_.mid(SelEnd());
    if (!TestText(Candidate) || Candidate == Text_)
        return;
    Text_ = Candidate;
    SelLength_ = 0;
    // TestText takes the candidate by reference, so the caret is limited by the stored text's
    // length, not by what was asked for.
    Caret_ = std::min(Start + static_cast<int>(Text.size()), static_cast<int>(Text_.size())) + 1;
    update();
    Changed();
}

void TVokCustomTextEdit::CopyToClipboard() const {
    const QString Selected = SelText();
    if (!Selected.isEmpty())
        QGuiApplication::clipboard()->setText(Selected);
}

void TVokCustomTextEdit::CutToClipboard() {
    // Copying comes first because InsertText removes the selection. Without a selection neither
    // call has an effect.
    CopyToClipboard();
    InsertText(QString());
}

void TVokCustomTextEdit::PasteFromClipboard() {
    const QString Pasted = QGuiApplication::clipboard()->text();
    if (!Pasted.isEmpty())
        InsertText(Pasted);
}

// Index is 0-based. With the caret at 3, Backspace passes 1 and the caret goes to 2; Delete passes
// 2 and it stays at 3. At the text's ends the index falls outside and nothing happens.
void TVokCustomTextEdit::RemoveOne(int Index) {
    if (Index < 0 || Index >= Text_.size())
        return;
    QString Candidate = Text_;
    Candidate.remove(Index, 1);
    if (!TestText(Candidate))
        return;
    Text_ = Candidate;
    Caret_ = Index + 1;
    SelLength_ = 0;
    update();
    Changed();
}

// Unlike SetCaretPos, this drops the selection.
void TVokCustomTextEdit::MoveCaretTo(int Pos) {
    SelLength_ = 0;
    Caret_ = std::clamp(Pos, 1, static_cast<int>(Text_.size()) + 1);
    update();
}

// Skips the separators before the position, then the word before them: in "ab, cd" position 5 goes
// to 1.
int TVokCustomTextEdit::WordLeft(int Pos) const {
    int I = Pos - 1; // characters before the position
    while (I > 0 && IsWordSeparator(Text_[I - 1]))
        --I;
    while (I > 0 && !IsWordSeparator(Text_[I - 1]))
        --I;
    return I + 1;
}

// Stops right after a word, not at the start of the next: in "ab, cd" position 1 goes to 3, and 3
// goes to 7.
int TVokCustomTextEdit::WordRight(int Pos) const {
    const int N = static_cast<int>(Text_.size());
    int I = Pos - 1;
    while (I < N && IsWordSeparator(Text_[I]))
        ++I;
    while (I < N && !IsWordSeparator(Text_[I]))
        ++I;
    return I + 1;
}

void TVokCustomTextEdit::Changed() {
    if (OnChange_)
        OnChange_(this);
}

// Measures with the current state's font. In a field 100 pixels wide the text may take at most 91,
// as 91 + 8 is below 100.
bool TVokCustomTextEdit::TestText(QString& Candidate) {
    return TextWidth(Candidate, State()) + 2 * TextMargin < width();
}

QFont TVokCustomTextEdit::TextFont(int State) const { return StyleOfState(State).Font(); }

int TVokCustomTextEdit::TextWidth(const QString& Text, int State) const {
    return QFontMetrics(TextFont(State)).horizontalAdvance(Text);
}

int TVokCustomTextEdit::TextLeft(int State) const {
    // Right alignment applies without focus alone, which lets CaretFromX and the caret drawing
    // count from the left margin.
    if (RightAlignNonEdit_ && !hasFocus())
        return width() - TextMargin - TextWidth(Text_, State);
    return TextMargin;
}

int TVokCustomTextEdit::TextBaseline(int State) const {
    const QFontMetrics Fm(TextFont(State));
    return (height() - Fm.height()) / 2 + Fm.ascent();
}

int TVokCustomTextEdit::CaretFromX(int X) const {
    const int P = X - TextMargin;
    const QFontMetrics Fm(TextFont(State()));
    const int N = static_cast<int>(Text_.size());
    int Left = 0;
    for (int I = 0; I < N; ++I) {
        const int Right = Fm.horizontalAdvance(Text_.left(I + 1));
        // The nearer edge of the character wins, and the middle counts as after it: for a
        // character from 10 to 20, 14 gives the position before and 15 the one after. A point left
        // of the text gives 1.
        if (P < Right)
            return (Right - P <= P - Left) ? I + 2 : I + 1;
        Left = Right;
    }
    return N + 1;
}

void TVokCustomTextEdit::PaintField(QPainter& Painter, int State) {
    if (!isEnabled() && Color_ == clBtnFace) {
        TVokFieldBasedControl::PaintField(Painter, State);
        // A negative border width would make the filled rectangle larger than the field.
        const int W = std::max(0, StyleOfState(State).BorderWidth());
        Painter.fillRect(rect().adjusted(W, W, -W, -W), ToQColor(clBtnFace));
        return;
    }
    TVokFieldBasedControl::PaintField(Painter, State);
}

// Leaves the colour as PaintText chose it; PaintText calls this for each part it draws, after
// setting the default colour.
void TVokCustomTextEdit::ChooseTextColor(int, bool, TColor&) {}

void TVokCustomTextEdit::PaintText(QPainter& Painter, int State) {
    const TVokTextEditStyle& Style = StyleOfState(State);
    const QFont Font = Style.Font();
    const QFontMetrics Fm(Font);
    Painter.setFont(Font);

    const int Left = TextLeft(State);
    const int Baseline = TextBaseline(State);
    const bool Focused = hasFocus();
    const bool ShowSelection = Focused || KeepSelection_;
    const int A = SelStart();
    const int B = SelEnd();

    auto DrawPart = [&](int From, int To, bool AsSelection) {
        if (To <= From)
            return;
        // Measured from the whole text before the part, so the three parts line up with where
        // CaretFromX expects the characters.
        const int X = Left + Fm.horizontalAdvance(Text_.left(From));
        const QString Part = Text_.mid(From, To - From);
        TColor Color = AsSelection ? clHighlightText : Style.FontColor().ColorVariationValue();
        if (AsSelection) {
            // A selection kept without focus gets a darker shade, to tell it from the active one.
            const TColor Bk = Focused ? clHighlight : DarkenRG20(clHighlight);
            Painter.fillRect(QRect(X, Baseline - Fm.ascent(), Fm.horizontalAdvance(Part), Fm.height()), ToQColor(Bk));
        }
        ChooseTextColor(State, !AsSelection, Color);
        Painter.setPen(ToQColor(Color));
        Painter.drawText(X, Baseline, Part);
    };
    DrawPart(0, A, false);
    // When the selection is not to be shown, its characters are still drawn, as plain text.
    DrawPart(A, B, ShowSelection);
    DrawPart(B, static_cast<int>(Text_.size()), false);

    if (Focused) {
        // The caret bar stands at the moving end, so it follows Shift+arrow and dragging while
        // Caret_ stays put.
        const int X = TextMargin +
                      Fm.horizontalAdvance(Text_.left(std::clamp(MovingEnd() - 1, 0, static_cast<int>(Text_.size()))));
        Painter.fillRect(QRect(X, 3, 2, height() - 6), ToQColor(Style.FontColor().ColorVariationValue()));
    }
}

void TVokCustomTextEdit::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    PaintField(Painter, State());
    PaintText(Painter, State());
}

bool TVokCustomTextEdit::event(QEvent* E) {
    if (E->type() == QEvent::KeyPress) {
        auto* K = static_cast<QKeyEvent*>(E);
        // QWidget::event would use Tab to change the focus before keyPressEvent saw it, so both
        // Tab keys are passed on here.
        if (K->key() == Qt::Key_Tab || K->key() == Qt::Key_Backtab) {
            keyPressEvent(K);
            return true;
        }
    }
    if (E->type() == QEvent::ShortcutOverride) {
        // The editing keys win over the window's shortcuts while the field has the focus.
        auto* K = static_cast<QKeyEvent*>(E);
        const bool Shift = K->modifiers() & Qt::ShiftModifier;
        const bool Ctrl = K->modifiers() & Qt::ControlModifier;
        const int Key = K->key();
        const bool Own = Key == Qt::Key_Home || Key == Qt::Key_End || Key == Qt::Key_Left || Key == Qt::Key_Right ||
                         Key == Qt::Key_Backspace || Key == Qt::Key_Delete || Key == Qt::Key_Insert ||
                         (Ctrl && !Shift && (Key == Qt::Key_C || Key == Qt::Key_V || Key == Qt::Key_X)) ||
                         (!Ctrl && !K->text().isEmpty() && K->text().at(0).unicode() > 31);
        if (Own) {
            // Accepting the override makes Qt deliver the key as an ordinary key press instead of
            // triggering a shortcut.
            E->accept();
            return true;
        }
    }
    return TVokFieldBasedControl::event(E);
}

void TVokCustomTextEdit::focusInEvent(QFocusEvent* E) {
    TVokFieldBasedControl::focusInEvent(E);
    SetState(FocusedState());
    // Either the whole text is selected from position 1, or the caret goes to the end with nothing
    // selected.
    if (!IsReadOnlyHalf() && AutoSelectOnEnter_) {
        Caret_ = 1;
        SelLength_ = static_cast<int>(Text_.size());
    } else {
        Caret_ = static_cast<int>(Text_.size()) + 1;
        SelLength_ = 0;
    }
    update();
}

void TVokCustomTextEdit::focusOutEvent(QFocusEvent* E) {
    TVokFieldBasedControl::focusOutEvent(E);
    // The selection is left as it is, so KeepSelection_ has something to show.
    SetState(ColdState());
}

// Returns true for a key it owns even when nothing could change, such as Home at the start, which
// ends the handling in keyPressEvent. False lets the key go on to the owner's handler and to
// insertion.
bool TVokCustomTextEdit::HandleEditKey(int Key, bool Shift, bool Ctrl) {
    const int N = static_cast<int>(Text_.size());
    if (!Shift && !Ctrl) {
        switch (Key) {
        case Qt::Key_Home:
            MoveCaretTo(1);
            return true;
        case Qt::Key_End:
            MoveCaretTo(N + 1);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Left:
            // Up tells the owner and then also acts as Left, but without calling OnLeft_ at the
            // text's start.
            if (Key == Qt::Key_Up && OnUp_)
                OnUp_(this);
            // With a selection, the arrow just drops it and the caret remains at the fixed end.
            if (SelLength_ != 0) {
                SelLength_ = 0;
                update();
            } else if (Caret_ > 1) {
                MoveCaretTo(Caret_ - 1);
            } else if (Key == Qt::Key_Left && OnLeft_) {
                OnLeft_(this);
            }
            return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
            // Mirrors Up and Left: Down tells the owner first, and OnRight_ waits until the caret
            // is past the last character.
            if (Key == Qt::Key_Down && OnDown_)
                OnDown_(this);
            if (SelLength_ != 0) {
                SelLength_ = 0;
                update();
            } else if (Caret_ <= N) {
                MoveCaretTo(Caret_ + 1);
            } else if (Key == Qt::Key_Right && OnRight_) {
                OnRight_(this);
            }
            return true;
        case Qt::Key_Backspace:
            if (SelLength_ != 0)
                InsertText(QString());
            else
                RemoveOne(Caret_ - 2);
            return true;
        case Qt::Key_Delete:
            if (SelLength_ != 0)
                InsertText(QString());
            else
                RemoveOne(Caret_ - 1);
            return true;
        }
        return false;
    }
    if (Shift && !Ctrl) {
        switch (Key) {
        case Qt::Key_Home:
            // Shift moves the far end and keeps Caret_: in "abcdef" with caret 4, Home gives
            // length -3 and End gives 3.
            SetSelLength(1 - Caret_);
            return true;
        case Qt::Key_End:
            SetSelLength(N + 1 - Caret_);
            return true;
        case Qt::Key_Left:
            // SetSelLength clamps, so repeating the key at the text's edge does no harm.
            SetSelLength(SelLength_ - 1);
            return true;
        case Qt::Key_Right:
            SetSelLength(SelLength_ + 1);
            return true;
        case Qt::Key_Insert:
            PasteFromClipboard();
            return true;
        case Qt::Key_Delete:
            CutToClipboard();
            return true;
        }
        return false;
    }
    if (Ctrl && !Shift) {
        switch (Key) {
        case Qt::Key_Left:
            // Starts from the moving end, where the user sees the caret, not from the selection's
            // fixed end.
            MoveCaretTo(WordLeft(MovingEnd()));
            return true;
        case Qt::Key_Right:
            MoveCaretTo(WordRight(MovingEnd()));
            return true;
        case Qt::Key_C:
        case Qt::Key_Delete:
            CopyToClipboard();
            return true;
        case Qt::Key_V:
            PasteFromClipboard();
            return true;
        case Qt::Key_X:
            CutToClipboard();
            return true;
        }
        return false;
    }
    switch (Key) { // Ctrl+Shift
    case Qt::Key_Left:
        // The word position less Caret_ is the signed length, so the selection can shrink, vanish
        // and grow again on the other side.
        SetSelLength(WordLeft(MovingEnd()) - Caret_);
        return true;
    case Qt::Key_Right:
        SetSelLength(WordRight(MovingEnd()) - Caret_);
        return true;
    }
    return false;
}

// Drops control characters, 127 (delete) among them, so keys such as Escape that carry a control
// code insert nothing.
void TVokCustomTextEdit::InsertTypedCharacters(const QString& Typed) {
    QString Printable;
    for (QChar C : Typed)
        if (C.unicode() > 31 && C.unicode() != 127)
            Printable += C;
    if (!Printable.isEmpty())
        InsertText(Printable);
}

void TVokCustomTextEdit::keyPressEvent(QKeyEvent* E) {
    const bool Shift = E->modifiers() & Qt::ShiftModifier;
    const bool Ctrl = E->modifiers() & Qt::ControlModifier;
    int Key = E->key();
    // Accepted before anything else, so keys that do nothing here are not passed on to the parent
    // widget.
    E->accept();
    if (HandleEditKey(Key, Shift, Ctrl))
        return;
    if (!Shift && !Ctrl && OnKeyDown_) {
        // The handler may set Key to 0 to swallow the key. Another value affects the Enter test
        // below, while the inserted text still comes from the event.
        OnKeyDown_(this, Key, E->modifiers());
        if (Key == 0)
            return;
    }
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        FocusNextControl();
        return;
    }
    InsertTypedCharacters(E->text());
}

void TVokCustomTextEdit::mousePressEvent(QMouseEvent* E) {
    if (E->button() != Qt::LeftButton)
        return;
    if (!hasFocus()) {
        // Taking the focus runs focusInEvent, which sets the selection; going on to place the
        // caret would undo it.
        setFocus(Qt::MouseFocusReason);
        return;
    }
    SelLength_ = 0;
    Caret_ = CaretFromX(qRound(E->position().x()));
    update();
}

void TVokCustomTextEdit::mouseMoveEvent(QMouseEvent* E) {
    const QPoint Pos = E->position().toPoint();
    if (!rect().contains(Pos)) {
        // During a drag, moves arrive from outside the field too, so the hover look ends here. The
        // focused state is left alone unless it counts as hover.
        if (IsHover(State()))
            SetState(ColdState());
    } else if (State() == ColdState()) {
        SetState(HoverState());
    }
    if (hasFocus() && (E->buttons() & Qt::LeftButton)) {
        // Caret_ stays where the press put it and the drag sets the signed distance. CaretFromX
        // stays within 1 to length + 1, so no clamping is needed.
        SelLength_ = CaretFromX(Pos.x()) - Caret_;
        update();
    }
}

} // namespace kpv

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

constexpr int kTextMargin = 4;

bool IsWordSeparator(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u',' || c == u'.';
}

}  // namespace

TVokCustomTextEdit::TVokCustomTextEdit(QWidget* parent) : TVokFieldBasedControl(parent) {
    resize(100, 24);
    // Tab focus only: a click must reach mousePressEvent without focus, so that the
    // first click into the field only focuses it (and keeps the selection made then).
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::IBeamCursor);
    setMouseTracking(true);
}

void TVokCustomTextEdit::SetText(const QString& text) {
    QString candidate = text;
    if (!TestText(candidate) || candidate == Text_) return;
    Text_ = candidate;
    Caret_ = Text_.size() + 1;
    SelLength_ = 0;
    update();
    Changed();
}

void TVokCustomTextEdit::SetCaretPos(int pos) {
    Caret_ = std::clamp(pos, 1, static_cast<int>(Text_.size()) + 1);
    SetSelLength(SelLength_);
}

void TVokCustomTextEdit::SetSelLength(int length) {
    const int end = std::clamp(Caret_ + length, 1, static_cast<int>(Text_.size()) + 1);
    SelLength_ = end - Caret_;
    update();
}

QString TVokCustomTextEdit::SelText() const {
    return Text_.mid(SelStart(), SelEnd() - SelStart());
}

void TVokCustomTextEdit::SetKeepSelection(bool keep) {
    KeepSelection_ = keep;
    update();
}

void TVokCustomTextEdit::SetRightAlignNonEdit(bool right) {
    RightAlignNonEdit_ = right;
    update();
}

void TVokCustomTextEdit::SetColor(TColor color) {
    Color_ = color;
    update();
}

int TVokCustomTextEdit::SelStart() const {
    const int n = static_cast<int>(Text_.size());
    return std::clamp(std::min(Caret_, MovingEnd()) - 1, 0, n);
}

int TVokCustomTextEdit::SelEnd() const {
    const int n = static_cast<int>(Text_.size());
    return std::clamp(std::max(Caret_, MovingEnd()) - 1, 0, n);
}

void TVokCustomTextEdit::InsertText(const QString& text) {
    const int start = SelStart();
    QString candidate = Text_.left(start) + text + Text_.mid(SelEnd());
    if (!TestText(candidate) || candidate == Text_) return;
    Text_ = candidate;
    SelLength_ = 0;
    Caret_ = std::min(start + static_cast<int>(text.size()), static_cast<int>(Text_.size())) + 1;
    update();
    Changed();
}

void TVokCustomTextEdit::CopyToClipboard() const {
    const QString selected = SelText();
    if (!selected.isEmpty()) QGuiApplication::clipboard()->setText(selected);
}

void TVokCustomTextEdit::CutToClipboard() {
    CopyToClipboard();
    InsertText(QString());
}

void TVokCustomTextEdit::PasteFromClipboard() {
    const QString pasted = QGuiApplication::clipboard()->text();
    if (!pasted.isEmpty()) InsertText(pasted);
}

void TVokCustomTextEdit::RemoveOne(int index) {
    if (index < 0 || index >= Text_.size()) return;
    QString candidate = Text_;
    candidate.remove(index, 1);
    if (!TestText(candidate)) return;
    Text_ = candidate;
    Caret_ = index + 1;
    SelLength_ = 0;
    update();
    Changed();
}

void TVokCustomTextEdit::MoveCaretTo(int pos) {
    SelLength_ = 0;
    Caret_ = std::clamp(pos, 1, static_cast<int>(Text_.size()) + 1);
    update();
}

int TVokCustomTextEdit::WordLeft(int pos) const {
    int i = pos - 1;  // characters before the position
    while (i > 0 && IsWordSeparator(Text_[i - 1])) --i;
    while (i > 0 && !IsWordSeparator(Text_[i - 1])) --i;
    return i + 1;
}

int TVokCustomTextEdit::WordRight(int pos) const {
    const int n = static_cast<int>(Text_.size());
    int i = pos - 1;
    while (i < n && IsWordSeparator(Text_[i])) ++i;
    while (i < n && !IsWordSeparator(Text_[i])) ++i;
    return i + 1;
}

void TVokCustomTextEdit::Changed() {
    if (OnChange_) OnChange_(this);
}

bool TVokCustomTextEdit::TestText(QString& candidate) {
    return TextWidth(candidate, State()) + 2 * kTextMargin < width();
}

QFont TVokCustomTextEdit::TextFont(int state) const {
    return StyleOfState(state).Font();
}

int TVokCustomTextEdit::TextWidth(const QString& text, int state) const {
    return QFontMetrics(TextFont(state)).horizontalAdvance(text);
}

int TVokCustomTextEdit::TextLeft(int state) const {
    if (RightAlignNonEdit_ && !hasFocus()) return width() - kTextMargin - TextWidth(Text_, state);
    return kTextMargin;
}

int TVokCustomTextEdit::TextBaseline(int state) const {
    const QFontMetrics fm(TextFont(state));
    return (height() - fm.height()) / 2 + fm.ascent();
}

int TVokCustomTextEdit::CaretFromX(int x) const {
    const int p = x - kTextMargin;
    const QFontMetrics fm(TextFont(State()));
    const int n = static_cast<int>(Text_.size());
    int left = 0;
    for (int i = 0; i < n; ++i) {
        const int right = fm.horizontalAdvance(Text_.left(i + 1));
        if (p < right) return (right - p <= p - left) ? i + 2 : i + 1;
        left = right;
    }
    return n + 1;
}

void TVokCustomTextEdit::PaintField(QPainter& painter, int state) {
    if (!isEnabled() && Color_ == clBtnFace) {
        TVokFieldBasedControl::PaintField(painter, state);
        const int w = std::max(0, StyleOfState(state).BorderWidth());
        painter.fillRect(rect().adjusted(w, w, -w, -w), ToQColor(clBtnFace));
        return;
    }
    TVokFieldBasedControl::PaintField(painter, state);
}

void TVokCustomTextEdit::ChooseTextColor(int, bool, TColor&) {}

void TVokCustomTextEdit::PaintText(QPainter& painter, int state) {
    const TVokTextEditStyle& style = StyleOfState(state);
    const QFont font = style.Font();
    const QFontMetrics fm(font);
    painter.setFont(font);

    const int left = TextLeft(state);
    const int baseline = TextBaseline(state);
    const bool focused = hasFocus();
    const bool showSelection = focused || KeepSelection_;
    const int a = SelStart();
    const int b = SelEnd();

    auto drawPart = [&](int from, int to, bool asSelection) {
        if (to <= from) return;
        const int x = left + fm.horizontalAdvance(Text_.left(from));
        const QString part = Text_.mid(from, to - from);
        TColor color = asSelection ? clHighlightText : style.FontColor().ColorVariationValue();
        if (asSelection) {
            const TColor bk = focused ? clHighlight : DarkenRG20(clHighlight);
            painter.fillRect(QRect(x, baseline - fm.ascent(), fm.horizontalAdvance(part), fm.height()),
                             ToQColor(bk));
        }
        ChooseTextColor(state, !asSelection, color);
        painter.setPen(ToQColor(color));
        painter.drawText(x, baseline, part);
    };
    drawPart(0, a, false);
    drawPart(a, b, showSelection);
    drawPart(b, static_cast<int>(Text_.size()), false);

    if (focused) {
        const int x = kTextMargin + fm.horizontalAdvance(Text_.left(std::clamp(MovingEnd() - 1, 0, static_cast<int>(Text_.size()))));
        painter.fillRect(QRect(x, 3, 2, height() - 6), ToQColor(style.FontColor().ColorVariationValue()));
    }
}

void TVokCustomTextEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintField(painter, State());
    PaintText(painter, State());
}

bool TVokCustomTextEdit::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    if (e->type() == QEvent::ShortcutOverride) {
        // The editing keys win over the window's shortcuts while the field has the focus.
        auto* k = static_cast<QKeyEvent*>(e);
        const bool shift = k->modifiers() & Qt::ShiftModifier;
        const bool ctrl = k->modifiers() & Qt::ControlModifier;
        const int key = k->key();
        const bool own = key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Left ||
                         key == Qt::Key_Right || key == Qt::Key_Backspace ||
                         key == Qt::Key_Delete || key == Qt::Key_Insert ||
                         (ctrl && !shift && (key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X)) ||
                         (!ctrl && !k->text().isEmpty() && k->text().at(0).unicode() > 31);
        if (own) {
            e->accept();
            return true;
        }
    }
    return TVokFieldBasedControl::event(e);
}

void TVokCustomTextEdit::focusInEvent(QFocusEvent* e) {
    TVokFieldBasedControl::focusInEvent(e);
    SetState(FocusedState());
    if (!IsReadOnlyHalf() && AutoSelectOnEnter_) {
        Caret_ = 1;
        SelLength_ = static_cast<int>(Text_.size());
    } else {
        Caret_ = static_cast<int>(Text_.size()) + 1;
        SelLength_ = 0;
    }
    update();
}

void TVokCustomTextEdit::focusOutEvent(QFocusEvent* e) {
    TVokFieldBasedControl::focusOutEvent(e);
    SetState(ColdState());
}

bool TVokCustomTextEdit::HandleEditKey(int key, bool shift, bool ctrl) {
    const int n = static_cast<int>(Text_.size());
    if (!shift && !ctrl) {
        switch (key) {
        case Qt::Key_Home: MoveCaretTo(1); return true;
        case Qt::Key_End: MoveCaretTo(n + 1); return true;
        case Qt::Key_Up:
        case Qt::Key_Left:
            if (key == Qt::Key_Up && OnUp_) OnUp_(this);
            if (SelLength_ != 0) {
                SelLength_ = 0;
                update();
            } else if (Caret_ > 1) {
                MoveCaretTo(Caret_ - 1);
            } else if (key == Qt::Key_Left && OnLeft_) {
                OnLeft_(this);
            }
            return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
            if (key == Qt::Key_Down && OnDown_) OnDown_(this);
            if (SelLength_ != 0) {
                SelLength_ = 0;
                update();
            } else if (Caret_ <= n) {
                MoveCaretTo(Caret_ + 1);
            } else if (key == Qt::Key_Right && OnRight_) {
                OnRight_(this);
            }
            return true;
        case Qt::Key_Backspace:
            if (SelLength_ != 0) InsertText(QString());
            else RemoveOne(Caret_ - 2);
            return true;
        case Qt::Key_Delete:
            if (SelLength_ != 0) InsertText(QString());
            else RemoveOne(Caret_ - 1);
            return true;
        }
        return false;
    }
    if (shift && !ctrl) {
        switch (key) {
        case Qt::Key_Home: SetSelLength(1 - Caret_); return true;
        case Qt::Key_End: SetSelLength(n + 1 - Caret_); return true;
        case Qt::Key_Left: SetSelLength(SelLength_ - 1); return true;
        case Qt::Key_Right: SetSelLength(SelLength_ + 1); return true;
        case Qt::Key_Insert: PasteFromClipboard(); return true;
        case Qt::Key_Delete: CutToClipboard(); return true;
        }
        return false;
    }
    if (ctrl && !shift) {
        switch (key) {
        case Qt::Key_Left: MoveCaretTo(WordLeft(MovingEnd())); return true;
        case Qt::Key_Right: MoveCaretTo(WordRight(MovingEnd())); return true;
        case Qt::Key_C:
        case Qt::Key_Delete: CopyToClipboard(); return true;
        case Qt::Key_V: PasteFromClipboard(); return true;
        case Qt::Key_X: CutToClipboard(); return true;
        }
        return false;
    }
    switch (key) {  // Ctrl+Shift
    case Qt::Key_Left: SetSelLength(WordLeft(MovingEnd()) - Caret_); return true;
    case Qt::Key_Right: SetSelLength(WordRight(MovingEnd()) - Caret_); return true;
    }
    return false;
}

void TVokCustomTextEdit::InsertTypedCharacters(const QString& typed) {
    QString printable;
    for (QChar c : typed)
        if (c.unicode() > 31 && c.unicode() != 127) printable += c;
    if (!printable.isEmpty()) InsertText(printable);
}

void TVokCustomTextEdit::keyPressEvent(QKeyEvent* e) {
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    int key = e->key();
    e->accept();
    if (HandleEditKey(key, shift, ctrl)) return;
    if (!shift && !ctrl && OnKeyDown_) {
        OnKeyDown_(this, key, e->modifiers());
        if (key == 0) return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        FocusNextControl();
        return;
    }
    InsertTypedCharacters(e->text());
}

void TVokCustomTextEdit::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    if (!hasFocus()) {
        setFocus(Qt::MouseFocusReason);
        return;
    }
    SelLength_ = 0;
    Caret_ = CaretFromX(qRound(e->position().x()));
    update();
}

void TVokCustomTextEdit::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (!rect().contains(pos)) {
        if (IsHover(State())) SetState(ColdState());
    } else if (State() == ColdState()) {
        SetState(HoverState());
    }
    if (hasFocus() && (e->buttons() & Qt::LeftButton)) {
        SelLength_ = CaretFromX(pos.x()) - Caret_;
        update();
    }
}

}  // namespace kpv

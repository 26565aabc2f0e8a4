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
    if (!TestText(candidate) || candidate == m_text) return;
    m_text = candidate;
    m_caret = m_text.size() + 1;
    m_selLength = 0;
    update();
    Changed();
}

void TVokCustomTextEdit::SetCaretPos(int pos) {
    m_caret = std::clamp(pos, 1, static_cast<int>(m_text.size()) + 1);
    SetSelLength(m_selLength);
}

void TVokCustomTextEdit::SetSelLength(int length) {
    const int end = std::clamp(m_caret + length, 1, static_cast<int>(m_text.size()) + 1);
    m_selLength = end - m_caret;
    update();
}

QString TVokCustomTextEdit::SelText() const {
    return m_text.mid(SelStart(), SelEnd() - SelStart());
}

void TVokCustomTextEdit::SetKeepSelection(bool keep) {
    m_keepSelection = keep;
    update();
}

void TVokCustomTextEdit::SetRightAlignNonEdit(bool right) {
    m_rightAlignNonEdit = right;
    update();
}

void TVokCustomTextEdit::SetColor(TColor color) {
    m_color = color;
    update();
}

int TVokCustomTextEdit::SelStart() const {
    const int n = static_cast<int>(m_text.size());
    return std::clamp(std::min(m_caret, MovingEnd()) - 1, 0, n);
}

int TVokCustomTextEdit::SelEnd() const {
    const int n = static_cast<int>(m_text.size());
    return std::clamp(std::max(m_caret, MovingEnd()) - 1, 0, n);
}

void TVokCustomTextEdit::InsertText(const QString& text) {
    const int start = SelStart();
    QString candidate = m_text.left(start) + text + m_text.mid(SelEnd());
    if (!TestText(candidate) || candidate == m_text) return;
    m_text = candidate;
    m_selLength = 0;
    m_caret = std::min(start + static_cast<int>(text.size()), static_cast<int>(m_text.size())) + 1;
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
    if (index < 0 || index >= m_text.size()) return;
    QString candidate = m_text;
    candidate.remove(index, 1);
    if (!TestText(candidate)) return;
    m_text = candidate;
    m_caret = index + 1;
    m_selLength = 0;
    update();
    Changed();
}

void TVokCustomTextEdit::MoveCaretTo(int pos) {
    m_selLength = 0;
    m_caret = std::clamp(pos, 1, static_cast<int>(m_text.size()) + 1);
    update();
}

int TVokCustomTextEdit::WordLeft(int pos) const {
    int i = pos - 1;  // characters before the position
    while (i > 0 && IsWordSeparator(m_text[i - 1])) --i;
    while (i > 0 && !IsWordSeparator(m_text[i - 1])) --i;
    return i + 1;
}

int TVokCustomTextEdit::WordRight(int pos) const {
    const int n = static_cast<int>(m_text.size());
    int i = pos - 1;
    while (i < n && IsWordSeparator(m_text[i])) ++i;
    while (i < n && !IsWordSeparator(m_text[i])) ++i;
    return i + 1;
}

void TVokCustomTextEdit::Changed() {
    if (m_onChange) m_onChange(this);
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
    if (m_rightAlignNonEdit && !hasFocus()) return width() - kTextMargin - TextWidth(m_text, state);
    return kTextMargin;
}

int TVokCustomTextEdit::TextBaseline(int state) const {
    const QFontMetrics fm(TextFont(state));
    return (height() - fm.height()) / 2 + fm.ascent();
}

int TVokCustomTextEdit::CaretFromX(int x) const {
    const int p = x - kTextMargin;
    const QFontMetrics fm(TextFont(State()));
    const int n = static_cast<int>(m_text.size());
    int left = 0;
    for (int i = 0; i < n; ++i) {
        const int right = fm.horizontalAdvance(m_text.left(i + 1));
        if (p < right) return (right - p <= p - left) ? i + 2 : i + 1;
        left = right;
    }
    return n + 1;
}

void TVokCustomTextEdit::PaintField(QPainter& painter, int state) {
    if (!isEnabled() && m_color == clBtnFace) {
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
    const bool showSelection = focused || m_keepSelection;
    const int a = SelStart();
    const int b = SelEnd();

    auto drawPart = [&](int from, int to, bool asSelection) {
        if (to <= from) return;
        const int x = left + fm.horizontalAdvance(m_text.left(from));
        const QString part = m_text.mid(from, to - from);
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
    drawPart(b, static_cast<int>(m_text.size()), false);

    if (focused) {
        const int x = kTextMargin + fm.horizontalAdvance(m_text.left(std::clamp(MovingEnd() - 1, 0, static_cast<int>(m_text.size()))));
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
    if (!IsReadOnlyHalf() && m_autoSelectOnEnter) {
        m_caret = 1;
        m_selLength = static_cast<int>(m_text.size());
    } else {
        m_caret = static_cast<int>(m_text.size()) + 1;
        m_selLength = 0;
    }
    update();
}

void TVokCustomTextEdit::focusOutEvent(QFocusEvent* e) {
    TVokFieldBasedControl::focusOutEvent(e);
    SetState(ColdState());
}

bool TVokCustomTextEdit::HandleEditKey(int key, bool shift, bool ctrl) {
    const int n = static_cast<int>(m_text.size());
    if (!shift && !ctrl) {
        switch (key) {
        case Qt::Key_Home: MoveCaretTo(1); return true;
        case Qt::Key_End: MoveCaretTo(n + 1); return true;
        case Qt::Key_Up:
        case Qt::Key_Left:
            if (key == Qt::Key_Up && m_onUp) m_onUp(this);
            if (m_selLength != 0) {
                m_selLength = 0;
                update();
            } else if (m_caret > 1) {
                MoveCaretTo(m_caret - 1);
            } else if (key == Qt::Key_Left && m_onLeft) {
                m_onLeft(this);
            }
            return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
            if (key == Qt::Key_Down && m_onDown) m_onDown(this);
            if (m_selLength != 0) {
                m_selLength = 0;
                update();
            } else if (m_caret <= n) {
                MoveCaretTo(m_caret + 1);
            } else if (key == Qt::Key_Right && m_onRight) {
                m_onRight(this);
            }
            return true;
        case Qt::Key_Backspace:
            if (m_selLength != 0) InsertText(QString());
            else RemoveOne(m_caret - 2);
            return true;
        case Qt::Key_Delete:
            if (m_selLength != 0) InsertText(QString());
            else RemoveOne(m_caret - 1);
            return true;
        }
        return false;
    }
    if (shift && !ctrl) {
        switch (key) {
        case Qt::Key_Home: SetSelLength(1 - m_caret); return true;
        case Qt::Key_End: SetSelLength(n + 1 - m_caret); return true;
        case Qt::Key_Left: SetSelLength(m_selLength - 1); return true;
        case Qt::Key_Right: SetSelLength(m_selLength + 1); return true;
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
    case Qt::Key_Left: SetSelLength(WordLeft(MovingEnd()) - m_caret); return true;
    case Qt::Key_Right: SetSelLength(WordRight(MovingEnd()) - m_caret); return true;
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
    if (!shift && !ctrl && m_onKeyDown) {
        m_onKeyDown(this, key, e->modifiers());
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
    m_selLength = 0;
    m_caret = CaretFromX(qRound(e->position().x()));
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
        m_selLength = CaretFromX(pos.x()) - m_caret;
        update();
    }
}

}  // namespace kpv

#include "ui/controls/TNiceButton.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kpv {

namespace {

bool IsClickKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

}  // namespace

TNiceButton::TNiceButton(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
}

void TNiceButton::SetCornerW(int width) {
    m_cornerW = width;
    m_regionRect = QRect();
    MakeRegion();
    update();
}

void TNiceButton::SetCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void TNiceButton::SetBkColor(TColor color) {
    m_bkColor = color;
    update();
}

void TNiceButton::SetTabStop(bool tabStop) {
    setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus);
}

void TNiceButton::SetPicture(const QPixmap& picture) {
    m_picture = picture;
    // A picture without transparency of its own is transparent where it has the colour
    // of its bottom-left pixel.
    if (!m_picture.isNull() && !m_picture.hasAlphaChannel()) {
        const QColor key = m_picture.toImage().pixelColor(0, m_picture.height() - 1);
        m_picture.setMask(m_picture.createMaskFromColor(key, Qt::MaskInColor));
    }
    update();
}

void TNiceButton::SetUndePunImaginea(TUndePunImaginea where) {
    m_undePunImaginea = where;
    update();
}

void TNiceButton::SetBgColorTransform(const TColorTransform& transform) {
    m_bgColorTransform.Assign(transform);
    update();
}

QPolygon TNiceButton::Octagon(const QRect& r, int c) {
    const int l = r.left(), t = r.top(), w = r.width(), h = r.height();
    return QPolygon({{l + c, t}, {l + w - c, t}, {l + w, t + c}, {l + w, t + h - c},
                     {l + w - c, t + h}, {l + c, t + h}, {l, t + h - c}, {l, t + c}});
}

bool TNiceButton::OverOctagon(const QPoint& p) const {
    return QRegion(Octagon(rect(), m_cornerW)).contains(p);
}

void TNiceButton::MakeRegion() {
    if (m_regionRect == rect()) return;
    m_regionRect = rect();
    setMask(QRegion(Octagon(rect(), m_cornerW)));
}

TColor TNiceButton::FaceColor() const {
    TColor face = m_bgColorTransform.Transform(m_bkColor);
    if (m_hot && isEnabled()) face = ColorAdjust(12, -12, -12, face);
    if (m_pressed) face = ColorAdjust(-12, -12, 12, face);
    return face;
}

void TNiceButton::paintEvent(QPaintEvent*) {
    MakeRegion();
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    const QRect r = rect();
    if (!isEnabled()) {
        painter.setBrush(ToQColor(clBtnFace));
        painter.drawPolygon(Octagon(r, m_cornerW));
        PaintContent(painter, r);
        return;
    }
    const TColor light = m_pressed ? cl3DDkShadow : clBtnHighlight;
    const TColor dark = m_pressed ? clBtnHighlight : cl3DDkShadow;
    painter.setBrush(ToQColor(dark));
    painter.drawPolygon(Octagon(r.adjusted(1, 1, 0, 0), m_cornerW));
    painter.setBrush(ToQColor(light));
    painter.drawPolygon(Octagon(r.adjusted(0, 0, -1, -1), m_cornerW));

    const int inset = m_hot ? 2 : 1;
    QRect face = r.adjusted(inset, inset, -inset, -inset);
    TColor color = FaceColor();
    const int rings = m_focused ? 20 : 1;
    for (int i = 0; i < rings && face.width() > 0 && face.height() > 0; ++i) {
        painter.setBrush(ToQColor(color));
        painter.drawPolygon(Octagon(face, m_cornerW));
        face.adjust(1, 1, -1, -1);
        color = ColorAdjust(-2, -2, 2, color);
    }
    PaintContent(painter, r.adjusted(inset, inset, -inset, -inset));
}

void TNiceButton::PaintContent(QPainter& painter, const QRect& face) {
    const QFontMetrics fm(font());
    const bool hasText = !m_caption.isEmpty();
    const bool hasPicture = !m_picture.isNull();
    const QSize text = hasText ? QSize(fm.horizontalAdvance(m_caption), fm.height()) : QSize();
    const QSize pic = hasPicture ? m_picture.size() : QSize();
    const int gap = hasText && hasPicture ? 2 : 0;

    QPoint picAt, textAt;
    if (m_undePunImaginea == vokStanga) {
        const int total = pic.width() + gap + text.width();
        const int x = face.left() + (face.width() - total) / 2;
        picAt = QPoint(x, face.top() + (face.height() - pic.height()) / 2);
        textAt = QPoint(x + pic.width() + gap, face.top() + (face.height() - text.height()) / 2);
    } else {
        const int total = pic.height() + gap + text.height();
        const int y = face.top() + (face.height() - total) / 2;
        picAt = QPoint(face.left() + (face.width() - pic.width()) / 2, y);
        textAt = QPoint(face.left() + (face.width() - text.width()) / 2, y + pic.height() + gap);
    }
    if (hasPicture) painter.drawPixmap(picAt, m_picture);
    if (hasText) {
        painter.setFont(font());
        painter.setPen(ToQColor(isEnabled() ? clWindowText : clBtnShadow));
        painter.drawText(QRect(textAt, text), Qt::AlignLeft | Qt::AlignVCenter, m_caption);
    }
}

void TNiceButton::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    MakeRegion();
}

void TNiceButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    m_pressed = true;
    update();
}

void TNiceButton::mouseMoveEvent(QMouseEvent* e) {
    if (OverOctagon(e->position().toPoint())) {
        m_captured = true;
        m_hot = true;
        if (e->buttons() & Qt::LeftButton) m_pressed = true;
    } else if (m_captured) {
        m_captured = false;
        m_hot = false;
        m_pressed = false;
    }
    update();
}

void TNiceButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const bool over = OverOctagon(e->position().toPoint());
    m_pressed = false;
    if (over) Click();
    m_hot = false;
    update();
}

void TNiceButton::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    m_captured = false;
    m_hot = false;
    m_pressed = false;
    update();
}

void TNiceButton::keyPressEvent(QKeyEvent* e) {
    if (!IsClickKey(e->key())) return QWidget::keyPressEvent(e);
    m_pressed = true;
    update();
}

void TNiceButton::keyReleaseEvent(QKeyEvent* e) {
    if (!IsClickKey(e->key()) || e->isAutoRepeat()) return QWidget::keyReleaseEvent(e);
    // Only the release of a key pressed here clicks: the Enter that closed a dialog over
    // the button lets go of its key here, and must not run the button's command again.
    const bool pressedHere = m_pressed;
    m_pressed = false;
    update();
    if (pressedHere) Click();
}

void TNiceButton::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    m_focused = true;
    m_pressed = false;
    update();
}

void TNiceButton::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    m_focused = false;
    m_pressed = false;
    update();
}

void TNiceButton::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) update();
}

void TNiceButton::Click() {
    if (m_onClick) m_onClick(this);
}

}  // namespace kpv

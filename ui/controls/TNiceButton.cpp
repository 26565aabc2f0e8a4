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
    CornerW_ = width;
    RegionRect_ = QRect();
    MakeRegion();
    update();
}

void TNiceButton::SetCaption(const QString& caption) {
    Caption_ = caption;
    update();
}

void TNiceButton::SetBkColor(TColor color) {
    BkColor_ = color;
    update();
}

void TNiceButton::SetTabStop(bool tabStop) {
    setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus);
}

void TNiceButton::SetPicture(const QPixmap& picture) {
    Picture_ = picture;
    // A picture without transparency of its own is transparent where it has the colour
    // of its bottom-left pixel.
    if (!Picture_.isNull() && !Picture_.hasAlphaChannel()) {
        const QColor key = Picture_.toImage().pixelColor(0, Picture_.height() - 1);
        Picture_.setMask(Picture_.createMaskFromColor(key, Qt::MaskInColor));
    }
    update();
}

void TNiceButton::SetUndePunImaginea(TUndePunImaginea where) {
    UndePunImaginea_ = where;
    update();
}

void TNiceButton::SetBgColorTransform(const TColorTransform& transform) {
    BgColorTransform_.Assign(transform);
    update();
}

QPolygon TNiceButton::Octagon(const QRect& r, int c) {
    const int l = r.left(), t = r.top(), w = r.width(), h = r.height();
    return QPolygon({{l + c, t}, {l + w - c, t}, {l + w, t + c}, {l + w, t + h - c},
                     {l + w - c, t + h}, {l + c, t + h}, {l, t + h - c}, {l, t + c}});
}

bool TNiceButton::OverOctagon(const QPoint& p) const {
    return QRegion(Octagon(rect(), CornerW_)).contains(p);
}

void TNiceButton::MakeRegion() {
    if (RegionRect_ == rect()) return;
    RegionRect_ = rect();
    setMask(QRegion(Octagon(rect(), CornerW_)));
}

TColor TNiceButton::FaceColor() const {
    TColor face = BgColorTransform_.Transform(BkColor_);
    if (Hot_ && isEnabled()) face = ColorAdjust(12, -12, -12, face);
    if (Pressed_) face = ColorAdjust(-12, -12, 12, face);
    return face;
}

void TNiceButton::paintEvent(QPaintEvent*) {
    MakeRegion();
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    const QRect r = rect();
    if (!isEnabled()) {
        painter.setBrush(ToQColor(clBtnFace));
        painter.drawPolygon(Octagon(r, CornerW_));
        PaintContent(painter, r);
        return;
    }
    const TColor light = Pressed_ ? cl3DDkShadow : clBtnHighlight;
    const TColor dark = Pressed_ ? clBtnHighlight : cl3DDkShadow;
    painter.setBrush(ToQColor(dark));
    painter.drawPolygon(Octagon(r.adjusted(1, 1, 0, 0), CornerW_));
    painter.setBrush(ToQColor(light));
    painter.drawPolygon(Octagon(r.adjusted(0, 0, -1, -1), CornerW_));

    const int inset = Hot_ ? 2 : 1;
    QRect face = r.adjusted(inset, inset, -inset, -inset);
    TColor color = FaceColor();
    const int rings = Focused_ ? 20 : 1;
    for (int i = 0; i < rings && face.width() > 0 && face.height() > 0; ++i) {
        painter.setBrush(ToQColor(color));
        painter.drawPolygon(Octagon(face, CornerW_));
        face.adjust(1, 1, -1, -1);
        color = ColorAdjust(-2, -2, 2, color);
    }
    PaintContent(painter, r.adjusted(inset, inset, -inset, -inset));
}

void TNiceButton::PaintContent(QPainter& painter, const QRect& face) {
    const QFontMetrics fm(font());
    const bool hasText = !Caption_.isEmpty();
    const bool hasPicture = !Picture_.isNull();
    const QSize text = hasText ? QSize(fm.horizontalAdvance(Caption_), fm.height()) : QSize();
    const QSize pic = hasPicture ? Picture_.size() : QSize();
    const int gap = hasText && hasPicture ? 2 : 0;

    QPoint picAt, textAt;
    if (UndePunImaginea_ == vokStanga) {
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
    if (hasPicture) painter.drawPixmap(picAt, Picture_);
    if (hasText) {
        painter.setFont(font());
        painter.setPen(ToQColor(isEnabled() ? clWindowText : clBtnShadow));
        painter.drawText(QRect(textAt, text), Qt::AlignLeft | Qt::AlignVCenter, Caption_);
    }
}

void TNiceButton::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    MakeRegion();
}

void TNiceButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    Pressed_ = true;
    update();
}

void TNiceButton::mouseMoveEvent(QMouseEvent* e) {
    if (OverOctagon(e->position().toPoint())) {
        Captured_ = true;
        Hot_ = true;
        if (e->buttons() & Qt::LeftButton) Pressed_ = true;
    } else if (Captured_) {
        Captured_ = false;
        Hot_ = false;
        Pressed_ = false;
    }
    update();
}

void TNiceButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const bool over = OverOctagon(e->position().toPoint());
    Pressed_ = false;
    if (over) Click();
    Hot_ = false;
    update();
}

void TNiceButton::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    Captured_ = false;
    Hot_ = false;
    Pressed_ = false;
    update();
}

void TNiceButton::keyPressEvent(QKeyEvent* e) {
    if (!IsClickKey(e->key())) return QWidget::keyPressEvent(e);
    Pressed_ = true;
    update();
}

void TNiceButton::keyReleaseEvent(QKeyEvent* e) {
    if (!IsClickKey(e->key()) || e->isAutoRepeat()) return QWidget::keyReleaseEvent(e);
    // Only the release of a key pressed here clicks: the Enter that closed a dialog over
    // the button lets go of its key here, and must not run the button's command again.
    const bool pressedHere = Pressed_;
    Pressed_ = false;
    update();
    if (pressedHere) Click();
}

void TNiceButton::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    Focused_ = true;
    Pressed_ = false;
    update();
}

void TNiceButton::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    Focused_ = false;
    Pressed_ = false;
    update();
}

void TNiceButton::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) update();
}

void TNiceButton::Click() {
    if (OnClick_) OnClick_(this);
}

}  // namespace kpv

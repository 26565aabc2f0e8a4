/*
 * Draws an eight-sided button and turns mouse and key releases into one callback. The event
 * handlers set the hot, pressed and focused flags and ask for a repaint; paintEvent then derives
 * the bevel, the face colour and the content from those flags. The mask, the hit test and the
 * painting share one octagon function, so what is visible and what reacts keep the same corner
 * cut. A press just arms the button; the release decides whether the handler runs.
 */
#include "ui/controls/TNiceButton.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kpv {

namespace {

bool IsClickKey(int Key) { return Key == Qt::Key_Return || Key == Qt::Key_Enter || Key == Qt::Key_Space; }

} // namespace

TNiceButton::TNiceButton(QWidget* Parent) : QWidget(Parent) {
    // Tab focus alone: pressing the button with the mouse leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // Without tracking, Qt sends moves only while a button is held, and the hover look would not
    // appear.
    setMouseTracking(true);
}

void TNiceButton::SetCornerW(int Width) {
    CornerW_ = Width;
    // The widget's size has not changed, so MakeRegion would return early and keep the old
    // corners; the emptied rectangle makes it rebuild the mask.
    RegionRect_ = QRect();
    MakeRegion();
    update();
}

void TNiceButton::SetCaption(const QString& Caption) {
    Caption_ = Caption;
    update();
}

void TNiceButton::SetBkColor(TColor Color) {
    BkColor_ = Color;
    update();
}

void TNiceButton::SetTabStop(bool TabStop) { setFocusPolicy(TabStop ? Qt::TabFocus : Qt::NoFocus); }

void TNiceButton::SetPicture(const QPixmap& Picture) {
    Picture_ = Picture;
    // A picture without transparency of its own is transparent where it has the colour
    // of its bottom-left pixel.
    if (!Picture_.isNull() && !Picture_.hasAlphaChannel()) {
        const QColor Key = Picture_.toImage().pixelColor(0, Picture_.height() - 1);
        Picture_.setMask(Picture_.createMaskFromColor(Key, Qt::MaskInColor));
    }
    update();
}

void TNiceButton::SetUndePunImaginea(TUndePunImaginea Where) {
    UndePunImaginea_ = Where;
    update();
}

void TNiceButton::SetBgColorTransform(const TColorTransform& Transform) {
    BgColorTransform_.Assign(Transform);
    update();
}

// Runs clockwise from the top edge: a 100 x 30 rectangle at the origin with C = 4 gives (4,0),
// (96,0), (100,4), (100,26), (96,30), (4,30), (0,26), (0,4). The far edges are left + width and
// top + height, one more than QRect::right() and bottom().
QPolygon TNiceButton::Octagon(const QRect& R, int C) {
    const int L = R.left(), T = R.top(), W = R.width(), H = R.height();
    return QPolygon({{L + C, T},
                     {L + W - C, T},
                     {L + W, T + C},
                     {L + W, T + H - C},
                     {L + W - C, T + H},
                     {L + C, T + H},
                     {L, T + H - C},
                     {L, T + C}});
}

bool TNiceButton::OverOctagon(const QPoint& P) const { return QRegion(Octagon(rect(), CornerW_)).contains(P); }

// Rebuilds the mask only when the client rectangle differs from the one last used, so paintEvent
// can call it on every paint.
void TNiceButton::MakeRegion() {
    if (RegionRect_ == rect())
        return;
    RegionRect_ = rect();
    setMask(QRegion(Octagon(rect(), CornerW_)));
}

// Hover and press are adjusted one after the other, so a button in both states gets both shifts.
// Disabling suppresses the hover shift alone.
TColor TNiceButton::FaceColor() const {
    TColor Face = BgColorTransform_.Transform(BkColor_);
    if (Hot_ && isEnabled())
        Face = ColorAdjust(12, -12, -12, Face);
    if (Pressed_)
        Face = ColorAdjust(-12, -12, 12, Face);
    return Face;
}

void TNiceButton::paintEvent(QPaintEvent*) {
    MakeRegion();
    QPainter Painter(this);
    Painter.setPen(Qt::NoPen);
    const QRect R = rect();
    // A disabled button is one flat octagon, without bevel, hover or focus rings.
    if (!isEnabled()) {
        Painter.setBrush(ToQColor(clBtnFace));
        Painter.drawPolygon(Octagon(R, CornerW_));
        PaintContent(Painter, R);
        return;
    }
    // Swapping the two edge colours while pressed makes the bevel look sunken.
    const TColor Light = Pressed_ ? cl3DDkShadow : clBtnHighlight;
    const TColor Dark = Pressed_ ? clBtnHighlight : cl3DDkShadow;
    Painter.setBrush(ToQColor(Dark));
    // The dark octagon lies one pixel right and down; the light one drawn over it leaves a dark
    // rim at the bottom right.
    Painter.drawPolygon(Octagon(R.adjusted(1, 1, 0, 0), CornerW_));
    Painter.setBrush(ToQColor(Light));
    Painter.drawPolygon(Octagon(R.adjusted(0, 0, -1, -1), CornerW_));

    const int Inset = Hot_ ? 2 : 1;
    QRect Face = R.adjusted(Inset, Inset, -Inset, -Inset);
    TColor Color = FaceColor();
    // Focus is shown as a gradient of up to 20 nested octagons, each a pixel further in and
    // slightly shifted in colour. Small buttons stop sooner: a face 28 pixels high is used up
    // after 14 rings.
    const int Rings = Focused_ ? 20 : 1;
    for (int I = 0; I < Rings && Face.width() > 0 && Face.height() > 0; ++I) {
        Painter.setBrush(ToQColor(Color));
        Painter.drawPolygon(Octagon(Face, CornerW_));
        Face.adjust(1, 1, -1, -1);
        Color = ColorAdjust(-2, -2, 2, Color);
    }
    PaintContent(Painter, R.adjusted(Inset, Inset, -Inset, -Inset));
}

void TNiceButton::PaintContent(QPainter& Painter, const QRect& Face) {
    const QFontMetrics Fm(font());
    const bool HasText = !Caption_.isEmpty();
    const bool HasPicture = !Picture_.isNull();
    const QSize Text = HasText ? QSize(Fm.horizontalAdvance(Caption_), Fm.height()) : QSize();
    const QSize Pic = HasPicture ? Picture_.size() : QSize();
    const int Gap = HasText && HasPicture ? 2 : 0;

    QPoint PicAt, TextAt;
    if (UndePunImaginea_ == vokStanga) {
        // Picture and caption are centred as one block: in a face 100 wide starting at 0, a
        // picture of 16 and a text of 40 make 58, so the picture starts at 21 and the text at 39.
        const int Total = Pic.width() + Gap + Text.width();
        const int X = Face.left() + (Face.width() - Total) / 2;
        PicAt = QPoint(X, Face.top() + (Face.height() - Pic.height()) / 2);
        TextAt = QPoint(X + Pic.width() + Gap, Face.top() + (Face.height() - Text.height()) / 2);
    } else {
        const int Total = Pic.height() + Gap + Text.height();
        const int Y = Face.top() + (Face.height() - Total) / 2;
        PicAt = QPoint(Face.left() + (Face.width() - Pic.width()) / 2, Y);
        TextAt = QPoint(Face.left() + (Face.width() - Text.width()) / 2, Y + Pic.height() + Gap);
    }
    if (HasPicture)
        Painter.drawPixmap(PicAt, Picture_);
    if (HasText) {
        Painter.setFont(font());
        Painter.setPen(ToQColor(isEnabled() ? clWindowText : clBtnShadow));
        Painter.drawText(QRect(TextAt, Text), Qt::AlignLeft | Qt::AlignVCenter, Caption_);
    }
}

void TNiceButton::resizeEvent(QResizeEvent* E) {
    QWidget::resizeEvent(E);
    MakeRegion();
}

void TNiceButton::mousePressEvent(QMouseEvent* E) {
    if (E->button() != Qt::LeftButton)
        return;
    Pressed_ = true;
    update();
}

// Captured_ remembers that the pointer was over the octagon, so moving off it resets the look.
// Dragging back in with the left button still held presses the button again.
void TNiceButton::mouseMoveEvent(QMouseEvent* E) {
    if (OverOctagon(E->position().toPoint())) {
        Captured_ = true;
        Hot_ = true;
        if (E->buttons() & Qt::LeftButton)
            Pressed_ = true;
    } else if (Captured_) {
        Captured_ = false;
        Hot_ = false;
        Pressed_ = false;
    }
    update();
}

void TNiceButton::mouseReleaseEvent(QMouseEvent* E) {
    if (E->button() != Qt::LeftButton)
        return;
    // Qt sends the release to the widget that got the press, even when the pointer has left it;
    // such a release does not click.
    const bool Over = OverOctagon(E->position().toPoint());
    // Cleared before Click, so the handler already finds the button released. Members are used
    // after the handler returns, so it must not delete the button directly.
    Pressed_ = false;
    if (Over)
        Click();
    Hot_ = false;
    update();
}

void TNiceButton::leaveEvent(QEvent* E) {
    QWidget::leaveEvent(E);
    Captured_ = false;
    Hot_ = false;
    Pressed_ = false;
    update();
}

void TNiceButton::keyPressEvent(QKeyEvent* E) {
    if (!IsClickKey(E->key()))
        return QWidget::keyPressEvent(E);
    Pressed_ = true;
    update();
}

void TNiceButton::keyReleaseEvent(QKeyEvent* E) {
    // A held key can produce repeated releases; ignoring them gives one click for each real
    // release.
    if (!IsClickKey(E->key()) || E->isAutoRepeat())
        return QWidget::keyReleaseEvent(E);
    // Only the release of a key pressed here clicks: the Enter that closed a dialog over
    // the button lets go of its key here, and must not run the button's command again.
    const bool PressedHere = Pressed_;
    Pressed_ = false;
    update();
    if (PressedHere)
        Click();
}

void TNiceButton::focusInEvent(QFocusEvent* E) {
    QWidget::focusInEvent(E);
    Focused_ = true;
    // A focus change cancels a pending press, so a later key release does not click.
    Pressed_ = false;
    update();
}

void TNiceButton::focusOutEvent(QFocusEvent* E) {
    QWidget::focusOutEvent(E);
    Focused_ = false;
    Pressed_ = false;
    update();
}

void TNiceButton::changeEvent(QEvent* E) {
    QWidget::changeEvent(E);
    if (E->type() == QEvent::EnabledChange)
        update();
}

void TNiceButton::Click() {
    if (OnClick_)
        OnClick_(this);
}

} // namespace kpv

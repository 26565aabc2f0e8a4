#pragma once

#include "ui/controls/TColorTransform.h"
#include "ui/controls/VokEvents.h"

#include <QPixmap>
#include <QPolygon>
#include <QWidget>

namespace kpv {

enum TUndePunImaginea { vokSus, vokStanga };

// A self-drawn octagonal button: the widget's mask is its client rectangle with each
// corner cut by CornerW pixels. Its face is BkColor through BgColorTransform, redder
// while the pointer is over it and bluer while pressed; the picture (transparent) and
// the caption are centred together, the picture above (vokSus) or left of (vokStanga)
// the caption. OnClick is raised when the left button is released over the button, or
// when Enter or Space is released.
class TNiceButton : public QWidget {
    Q_OBJECT
public:
    explicit TNiceButton(QWidget* Parent = nullptr);

    int CornerW() const { return CornerW_; }
    void SetCornerW(int Width);
    QString Caption() const { return Caption_; }
    void SetCaption(const QString& Caption);
    TColor BkColor() const { return BkColor_; }
    void SetBkColor(TColor Color);
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool TabStop);
    const QPixmap& Picture() const { return Picture_; }
    void SetPicture(const QPixmap& Picture);
    TUndePunImaginea UndePunImaginea() const { return UndePunImaginea_; }
    void SetUndePunImaginea(TUndePunImaginea Where);
    TColorTransform& BgColorTransform() { return BgColorTransform_; }
    void SetBgColorTransform(const TColorTransform& Transform);
    void SetOnClick(TNotifyEvent E) { OnClick_ = std::move(E); }

    bool IsHot() const { return Hot_; }
    bool IsPressed() const { return Pressed_; }
    bool IsFocused() const { return Focused_; }

    // The octagon of a rectangle with corners cut by `corner` pixels.
    static QPolygon Octagon(const QRect& R, int Corner);
    // The face colour in the current state.
    TColor FaceColor() const;

protected:
    void paintEvent(QPaintEvent* E) override;
    void resizeEvent(QResizeEvent* E) override;
    void mousePressEvent(QMouseEvent* E) override;
    void mouseMoveEvent(QMouseEvent* E) override;
    void mouseReleaseEvent(QMouseEvent* E) override;
    void leaveEvent(QEvent* E) override;
    void keyPressEvent(QKeyEvent* E) override;
    void keyReleaseEvent(QKeyEvent* E) override;
    void focusInEvent(QFocusEvent* E) override;
    void focusOutEvent(QFocusEvent* E) override;
    void changeEvent(QEvent* E) override;

private:
    bool OverOctagon(const QPoint& P) const;
    void MakeRegion();
    void Click();
    void PaintContent(QPainter& Painter, const QRect& Face);

    int CornerW_ = 4;
    QString Caption_;
    TColor BkColor_ = clInfoBk;
    QPixmap Picture_;
    TUndePunImaginea UndePunImaginea_ = vokStanga;
    TColorTransform BgColorTransform_;
    TNotifyEvent OnClick_;
    bool Hot_ = false;
    bool Pressed_ = false;
    bool Focused_ = false;
    bool Captured_ = false;
    QRect RegionRect_;
};

} // namespace kpv

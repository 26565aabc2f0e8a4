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
    explicit TNiceButton(QWidget* parent = nullptr);

    int CornerW() const { return CornerW_; }
    void SetCornerW(int width);
    QString Caption() const { return Caption_; }
    void SetCaption(const QString& caption);
    TColor BkColor() const { return BkColor_; }
    void SetBkColor(TColor color);
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool tabStop);
    const QPixmap& Picture() const { return Picture_; }
    void SetPicture(const QPixmap& picture);
    TUndePunImaginea UndePunImaginea() const { return UndePunImaginea_; }
    void SetUndePunImaginea(TUndePunImaginea where);
    TColorTransform& BgColorTransform() { return BgColorTransform_; }
    void SetBgColorTransform(const TColorTransform& transform);
    void SetOnClick(TNotifyEvent e) { OnClick_ = std::move(e); }

    bool IsHot() const { return Hot_; }
    bool IsPressed() const { return Pressed_; }
    bool IsFocused() const { return Focused_; }

    // The octagon of a rectangle with corners cut by `corner` pixels.
    static QPolygon Octagon(const QRect& r, int corner);
    // The face colour in the current state.
    TColor FaceColor() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    bool OverOctagon(const QPoint& p) const;
    void MakeRegion();
    void Click();
    void PaintContent(QPainter& painter, const QRect& face);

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

}  // namespace kpv

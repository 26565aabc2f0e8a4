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

    int CornerW() const { return m_cornerW; }
    void SetCornerW(int width);
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    TColor BkColor() const { return m_bkColor; }
    void SetBkColor(TColor color);
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool tabStop);
    const QPixmap& Picture() const { return m_picture; }
    void SetPicture(const QPixmap& picture);
    TUndePunImaginea UndePunImaginea() const { return m_undePunImaginea; }
    void SetUndePunImaginea(TUndePunImaginea where);
    TColorTransform& BgColorTransform() { return m_bgColorTransform; }
    void SetBgColorTransform(const TColorTransform& transform);
    void SetOnClick(TNotifyEvent e) { m_onClick = std::move(e); }

    bool IsHot() const { return m_hot; }
    bool IsPressed() const { return m_pressed; }
    bool IsFocused() const { return m_focused; }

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

    int m_cornerW = 4;
    QString m_caption;
    TColor m_bkColor = clInfoBk;
    QPixmap m_picture;
    TUndePunImaginea m_undePunImaginea = vokStanga;
    TColorTransform m_bgColorTransform;
    TNotifyEvent m_onClick;
    bool m_hot = false;
    bool m_pressed = false;
    bool m_focused = false;
    bool m_captured = false;
    QRect m_regionRect;
};

}  // namespace kpv

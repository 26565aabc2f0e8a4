#pragma once

#include "ui/controls/VokColors.h"

#include <QWidget>

namespace kpv {

enum TVokThemedPanelKind {
    tkNormal,
    tkHeader_HeaderItemPressed,
    tkHeader_HeaderItemHot,
    tkHeader_HeaderLeftNormal,
    tkHeader_HeaderLeftHot,
    tkTab_Body,
    tkStatus_StatusRoot
};

// A panel painted with an element of the current style (a header item, a tab page's
// body, a status bar); tkNormal paints a plain raised panel in Color. No caption.
class TVokThemedPanel : public QWidget {
    Q_OBJECT
public:
    explicit TVokThemedPanel(QWidget* parent = nullptr);

    TVokThemedPanelKind Kind() const { return m_kind; }
    // Errors: a kind outside the enumeration raises "Nu cunosc codul TK".
    void SetKind(TVokThemedPanelKind kind);

    TColor Color() const { return m_color; }
    void SetColor(TColor color);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void PaintPlain(QPainter& painter);
    void PaintThemeElement(QPainter& painter);

    TVokThemedPanelKind m_kind = tkNormal;
    TColor m_color = clBtnFace;
};

}  // namespace kpv

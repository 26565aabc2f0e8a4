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
    explicit TVokThemedPanel(QWidget* Parent = nullptr);

    TVokThemedPanelKind Kind() const { return Kind_; }
    // Errors: a kind outside the enumeration raises "Nu cunosc codul TK".
    void SetKind(TVokThemedPanelKind Kind);

protected:
    void paintEvent(QPaintEvent* E) override;

private:
    void PaintPlain(QPainter& Painter);
    void PaintThemeElement(QPainter& Painter);

    TVokThemedPanelKind Kind_ = tkNormal;
};

} // namespace kpv

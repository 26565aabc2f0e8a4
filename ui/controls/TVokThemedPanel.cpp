/*
 * Paints a panel either as a plain raised box or as an element drawn by the current Qt style.
 * SetKind stores the choice and schedules a repaint; paintEvent then picks the painter. The style
 * route builds the option object that the element expects, covering the panel's whole rectangle,
 * and passes it to QStyle.
 */
#include "ui/controls/TVokThemedPanel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionTabWidgetFrame>

#include <stdexcept>

namespace kpv {

TVokThemedPanel::TVokThemedPanel(QWidget* Parent) : QWidget(Parent) {}

void TVokThemedPanel::SetKind(TVokThemedPanelKind Kind) {
    // The range check relies on the order of the enumeration: tkNormal first, tkStatus_StatusRoot
    // last. A kind added after the last one is refused until this bound moves.
    if (Kind < tkNormal || Kind > tkStatus_StatusRoot)
        throw std::runtime_error("Nu cunosc codul TK");
    Kind_ = Kind;
    update();
}

void TVokThemedPanel::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    // Both painters normally cover this colour; it remains as the ground only for a themed panel
    // without a parent.
    Painter.fillRect(rect(), ToQColor(clInfoBk));
    if (Kind_ == tkNormal)
        PaintPlain(Painter);
    else
        PaintThemeElement(Painter);
}

void TVokThemedPanel::PaintPlain(QPainter& Painter) {
    const QRect R = rect();
    Painter.fillRect(R, ToQColor(clBtnFace));
    // Below 2 pixels there is no room for two opposite edges, so only the face is filled.
    if (R.width() < 2 || R.height() < 2)
        return;
    Painter.setPen(ToQColor(clBtnHighlight));
    Painter.drawLine(R.topLeft(), R.topRight());
    Painter.drawLine(R.topLeft(), R.bottomLeft());
    // Drawn after the highlight, so the shared bottom left and top right corners end up in the
    // shadow colour.
    Painter.setPen(ToQColor(clBtnShadow));
    Painter.drawLine(R.bottomLeft(), R.bottomRight());
    Painter.drawLine(R.topRight(), R.bottomRight());
}

void TVokThemedPanel::PaintThemeElement(QPainter& Painter) {
    // The parent's background shows through wherever the element leaves it.
    if (parentWidget())
        Painter.fillRect(rect(), parentWidget()->palette().color(parentWidget()->backgroundRole()));
    QStyle* S = style();
    switch (Kind_) {
    case tkHeader_HeaderItemPressed:
    case tkHeader_HeaderItemHot:
    case tkHeader_HeaderLeftNormal:
    case tkHeader_HeaderLeftHot: {
        QStyleOptionHeader Option;
        Option.initFrom(this);
        Option.rect = rect();
        Option.orientation = Qt::Horizontal;
        // Added on top of what initFrom took from the widget, so a header is passed as enabled
        // even when the panel is not.
        Option.state |= QStyle::State_Enabled | QStyle::State_Raised;
        if (Kind_ == tkHeader_HeaderItemPressed)
            Option.state |= QStyle::State_Sunken;
        if (Kind_ == tkHeader_HeaderItemHot || Kind_ == tkHeader_HeaderLeftHot)
            Option.state |= QStyle::State_MouseOver;
        Option.position = (Kind_ == tkHeader_HeaderLeftNormal || Kind_ == tkHeader_HeaderLeftHot)
                              ? QStyleOptionHeader::Beginning
                              : QStyleOptionHeader::Middle;
        S->drawControl(QStyle::CE_HeaderSection, &Option, &Painter, this);
        break;
    }
    case tkTab_Body: {
        QStyleOptionTabWidgetFrame Option;
        Option.initFrom(this);
        Option.rect = rect();
        // Covers the parent's colour laid down above before the frame is drawn on it.
        Painter.fillRect(rect(), palette().color(QPalette::Window));
        S->drawPrimitive(QStyle::PE_FrameTabWidget, &Option, &Painter, this);
        break;
    }
    case tkStatus_StatusRoot: {
        QStyleOption Option;
        Option.initFrom(this);
        Option.rect = rect();
        Painter.fillRect(rect(), palette().color(QPalette::Window));
        S->drawPrimitive(QStyle::PE_PanelStatusBar, &Option, &Painter, this);
        break;
    }
    // paintEvent sends tkNormal to PaintPlain; the case is here so that the switch names each
    // enumerator.
    case tkNormal:
        break;
    }
}

} // namespace kpv

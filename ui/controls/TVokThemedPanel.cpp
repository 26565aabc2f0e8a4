#include "ui/controls/TVokThemedPanel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionTabWidgetFrame>

#include <stdexcept>

namespace kpv {

TVokThemedPanel::TVokThemedPanel(QWidget* parent) : QWidget(parent) {}

void TVokThemedPanel::SetKind(TVokThemedPanelKind kind) {
    if (kind < tkNormal || kind > tkStatus_StatusRoot) throw std::runtime_error("Nu cunosc codul TK");
    Kind_ = kind;
    update();
}

void TVokThemedPanel::SetColor(TColor color) {
    Color_ = color;
    update();
}

void TVokThemedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(clInfoBk));
    if (Kind_ == tkNormal) PaintPlain(painter);
    else PaintThemeElement(painter);
}

void TVokThemedPanel::PaintPlain(QPainter& painter) {
    const QRect r = rect();
    painter.fillRect(r, ToQColor(Color_));
    if (r.width() < 2 || r.height() < 2) return;
    painter.setPen(ToQColor(clBtnHighlight));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(ToQColor(clBtnShadow));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

void TVokThemedPanel::PaintThemeElement(QPainter& painter) {
    // The parent's background shows through wherever the element leaves it.
    if (parentWidget()) painter.fillRect(rect(), parentWidget()->palette().color(parentWidget()->backgroundRole()));
    QStyle* s = style();
    switch (Kind_) {
    case tkHeader_HeaderItemPressed:
    case tkHeader_HeaderItemHot:
    case tkHeader_HeaderLeftNormal:
    case tkHeader_HeaderLeftHot: {
        QStyleOptionHeader option;
        option.initFrom(this);
        option.rect = rect();
        option.orientation = Qt::Horizontal;
        option.state |= QStyle::State_Enabled | QStyle::State_Raised;
        if (Kind_ == tkHeader_HeaderItemPressed) option.state |= QStyle::State_Sunken;
        if (Kind_ == tkHeader_HeaderItemHot || Kind_ == tkHeader_HeaderLeftHot)
            option.state |= QStyle::State_MouseOver;
        option.position = (Kind_ == tkHeader_HeaderLeftNormal || Kind_ == tkHeader_HeaderLeftHot)
                              ? QStyleOptionHeader::Beginning
                              : QStyleOptionHeader::Middle;
        s->drawControl(QStyle::CE_HeaderSection, &option, &painter, this);
        break;
    }
    case tkTab_Body: {
        QStyleOptionTabWidgetFrame option;
        option.initFrom(this);
        option.rect = rect();
        painter.fillRect(rect(), palette().color(QPalette::Window));
        s->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
        break;
    }
    case tkStatus_StatusRoot: {
        QStyleOption option;
        option.initFrom(this);
        option.rect = rect();
        painter.fillRect(rect(), palette().color(QPalette::Window));
        s->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
        break;
    }
    case tkNormal:
        break;
    }
}

}  // namespace kpv

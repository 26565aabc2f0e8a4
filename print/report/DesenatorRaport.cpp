/*
 * Draws one report page into a given rectangle of any painter, so preview, printer and image share
 * the same code. DeseneazaPagina scales layout pixels to the target and visits the elements in
 * their stored order, later ones covering earlier ones. TDesenator picks the drawing by element
 * type and sends straight lines and outlines through Bara.
 */
#include "print/report/DesenatorRaport.h"

#include <QPainter>

#include <cmath>

namespace kpv {
namespace {

// A filled bar of layout pixels, at least one device pixel thick so that thin rules stay
// visible on a small preview.
void Bara(QPainter& P, const QRectF& R, const QColor& Culoare) {
    // Measures in device pixels, then fills with the transform reset: a rule 1 thick at zoom 25
    // maps to 0.25 and is widened to 1.
    QRectF D = P.worldTransform().mapRect(R);
    if (D.width() < 1)
        D.setWidth(1);
    if (D.height() < 1)
        D.setHeight(1);
    P.save();
    P.resetTransform();
    P.fillRect(D, Culoare);
    P.restore();
}

// The visitor for std::visit; a new element type needs an overload here or the code does not
// compile.
struct TDesenator {
    QPainter& P;

    void operator()(const TTextRaport& E) const {
        if (E.Text.isEmpty() || E.Loc.isEmpty())
            return;
        P.save();
        // Text longer than its place is cut off; intersecting keeps a clip the caller has set.
        P.setClipRect(E.Loc, Qt::IntersectClip);
        P.setFont(E.Font.ToQFont());
        P.setPen(QColor::fromRgba(E.Culoare));
        // A text without a vertical alignment of its own stands at the top of its place.
        const Qt::Alignment Aliniere = E.Aliniere & Qt::AlignVertical_Mask ? E.Aliniere : E.Aliniere | Qt::AlignTop;
        P.drawText(QRectF(E.Loc), static_cast<int>(Aliniere | Qt::TextSingleLine), E.Text);
        P.restore();
    }
    void operator()(const TLinieRaport& E) const {
        const QColor Culoare = QColor::fromRgba(E.Culoare);
        // The ends may come in either order: from x 80 to 20 gives a bar at 20, 60 wide. Thickness
        // grows downwards here and to the right for vertical lines.
        if (E.De.y() == E.La.y()) {
            const int X = std::min(E.De.x(), E.La.x());
            Bara(P, QRectF(X, E.De.y(), std::abs(E.La.x() - E.De.x()), E.Grosime), Culoare);
        } else if (E.De.x() == E.La.x()) {
            const int Y = std::min(E.De.y(), E.La.y());
            Bara(P, QRectF(E.De.x(), Y, E.Grosime, std::abs(E.La.y() - E.De.y())), Culoare);
        } else {
            P.save();
            P.setPen(QPen(Culoare, E.Grosime, Qt::SolidLine, Qt::FlatCap));
            P.drawLine(QLineF(E.De, E.La));
            P.restore();
        }
    }
    void operator()(const TDreptunghiRaport& E) const {
        if (E.Umplut)
            P.fillRect(E.Loc, QColor::fromRgba(E.Umplere));
        // An outline is no thicker than the shorter side: 5 on a 20 x 3 rectangle becomes 3. With
        // 0, just the fill remains.
        const int G = std::min({E.Grosime, E.Loc.width(), E.Loc.height()});
        if (G <= 0)
            return;
        const QColor Contur = QColor::fromRgba(E.Contur);
        const QRectF R(E.Loc);
        Bara(P, QRectF(R.left(), R.top(), R.width(), G), Contur);
        Bara(P, QRectF(R.left(), R.bottom() + 1 - G, R.width(), G), Contur);
        Bara(P, QRectF(R.left(), R.top(), G, R.height()), Contur);
        Bara(P, QRectF(R.right() + 1 - G, R.top(), G, R.height()), Contur);
    }
    void operator()(const TImagineRaport& E) const {
        if (!E.Imagine.isNull())
            P.drawImage(QRectF(E.Loc), E.Imagine);
    }
};

} // namespace

void DeseneazaPagina(QPainter& Painter, const TRaport& Raport, int Index, const QRectF& Tinta) {
    // An index outside the report draws nothing; the preview relies on this for an empty report.
    if (Index < 0 || Index >= static_cast<int>(Raport.Pagini.size()))
        return;
    const QSize Marime = Raport.Marime();
    Painter.save();
    Painter.translate(Tinta.topLeft());
    // Each axis has its own factor, so the page fills the target even when the proportions differ.
    Painter.scale(Tinta.width() / Marime.width(), Tinta.height() / Marime.height());
    Painter.setRenderHint(QPainter::TextAntialiasing);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const TDesenator Desenator{Painter};
    for (const TElementRaport& Element : Raport.Pagini[static_cast<size_t>(Index)].Elemente)
        std::visit(Desenator, Element);
    Painter.restore();
}

// Scala is a factor, not a percentage: 0.5 turns a 1000 x 1400 layout into a 500 x 700 image.
QImage ImaginePagina(const TRaport& Raport, int Index, double Scala) {
    const QSize Marime = Raport.Marime();
    QImage Imagine(QSize(static_cast<int>(std::lround(Marime.width() * Scala)),
                         static_cast<int>(std::lround(Marime.height() * Scala))),
                   QImage::Format_RGB32);
    // A new QImage has undefined contents, and the page drawing paints no background.
    Imagine.fill(Qt::white);
    QPainter Painter(&Imagine);
    DeseneazaPagina(Painter, Raport, Index, QRectF(QPointF(0, 0), QSizeF(Imagine.size())));
    return Imagine;
}

} // namespace kpv

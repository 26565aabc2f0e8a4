#pragma once
// The one drawing of a report page, for the preview, a picture and the printer alike: the
// whole sheet (layout pixels) is stretched onto Tinta, in Painter's coordinates. Texts are
// drawn as texts and lines as lines, so a PDF printer keeps them as vectors. Nothing is
// drawn under the items (the caller paints the paper when it wants one).
#include "print/report/TRaport.h"

class QPainter;
class QRectF;

namespace kpv {

// Index counts from 0; an index outside the report draws nothing.
void DeseneazaPagina(QPainter& Painter, const TRaport& Raport, int Index, const QRectF& Tinta);

// The page drawn on white at Scala pixels per layout pixel (tests, pictures).
QImage ImaginePagina(const TRaport& Raport, int Index, double Scala = 1.0);

} // namespace kpv

/*
 * Prints a list of report pages as one job. The print target prepares the job and hands out the
 * printer; size, orientation and margins are set before the painter begins, and DeseneazaPagina
 * then draws page after page through that one painter. An empty list or a refused preparation
 * returns quietly, while later failures are thrown.
 */
#include "print/preview/TiparireRaport.h"

#include "print/preview/MediuTiparire.h"
#include "print/preview/ITintaTiparire.h"
#include "print/report/DesenatorRaport.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <stdexcept>

namespace kpv {

void TiparesteRaport(const TRaport& Raport, const std::vector<int>& Pagini, const QString& Imprimanta, bool A3) {
    if (Pagini.empty())
        return;
    ITintaTiparire& Destinatie = TintaTiparire();
    if (!Destinatie.PregatesteTiparirea(Imprimanta, QString::fromLatin1(TitluLucrareTiparire)))
        return;
    std::unique_ptr<QPrinter> Printer = Destinatie.Imprimanta(Imprimanta);
    Printer->setDocName(QString::fromLatin1(TitluLucrareTiparire));
    // Puts the origin at the paper's corner, not at the printable area's.
    Printer->setFullPage(true);
    Printer->setPageOrientation(Raport.Orientare == TOrientare::Peisaj ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait);
    Printer->setPageSize(QPageSize(A3 ? QPageSize::A3 : QPageSize::A4));
    Printer->setPageMargins(QMarginsF(0, 0, 0, 0));

    QPainter Painter;
    if (!Painter.begin(Printer.get()))
        throw std::runtime_error(Destinatie.LucrariIntrUnDocument(Imprimanta)
                                     ? "Nu pot scrie fisierul " + Printer->outputFileName().toStdString()
                                     : "Nu pot tipari pe imprimanta " + Imprimanta.toStdString());
    // The job ends also when a page fails.
    struct TSfarsit {
        // Declared after Printer and Painter, so it is destroyed first and ends the job while both
        // still exist.
        QPainter& P;
        ~TSfarsit() { P.end(); }
    } Sfarsit{Painter};
    const QRect Pagina = Painter.viewport();
    const QRectF Tinta(0, 0, Pagina.width() - 1, Pagina.height() - 1);
    for (size_t I = 0; I < Pagini.size(); ++I) {
        // begin already opened the first page; asking for one at I = 0 would leave a blank sheet.
        if (I > 0 && !Printer->newPage())
            throw std::runtime_error("Nu pot tipari pe imprimanta " + Imprimanta.toStdString());
        DeseneazaPagina(Painter, Raport, Pagini[I], Tinta);
    }
}

} // namespace kpv

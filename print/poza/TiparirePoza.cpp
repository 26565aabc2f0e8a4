/*
 * Builds a printable report from a scanned form and the screen's values, then shows it in the
 * preview. MacheteazaPoza does the layout alone, with the text measurer passed in, and returns the
 * report without saving it. TiparestePoza surrounds it with loading the picture file, saving to a
 * temporary file and opening the preview on that file. The screen reaches this code through a
 * hook, which must be set before the first picture print.
 */
#include "print/poza/TiparirePoza.h"

#include "core/documents/TLumoDocFile.h"
#include "core/formula/TextFormula.h"
#include "print/preview/MediuTiparire.h"
#include "print/preview/TVizualizareRaport.h"
#include "print/report/FisierRaport.h"
#include "print/report/IMasuratorText.h"
#include "print/report/TFisierRaportTemporar.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/controls/grid/VokSumaIncadrata.h"
#include "ui/documents/DecodorTIFF.h"
#include "ui/screens/TEcranKPVDoc.h"
#include "ui/util/TCursorAsteptare.h"

namespace kpv {

namespace {

// Scales a field coordinate from the picture's pixels to the page's, truncated.
int Scaleaza(std::int64_t Valoare, int Tinta, int Sursa) {
    // The product is taken in 64 bits before dividing: 100 on a picture 2000 wide lands at 300 on
    // a band 6000 wide. A picture without size gives 0.
    return Sursa > 0 ? static_cast<int>(Valoare * Tinta / Sursa) : 0;
}

} // namespace

TRaport MacheteazaPoza(const TEcranKPVDoc& Ecran, const TLumoDocFile& Document, IMasuratorText& Masurator) {
    TRaport Raport;
    Raport.Hartie = THartie::A4;
    Raport.Orientare = Ecran.G()->PrintPortrait ? TOrientare::Portret : TOrientare::Peisaj;
    const QSize Pagina = Raport.Marime();
    // The band keeps 1 % of the page free, as the form pictures were laid out for.
    const QRect Banda(0, 0, Pagina.width(), Pagina.height() * 99 / 100);

    TFontRaport Font;
    Font.Nume = QStringLiteral("Arial");
    Font.Bold = true;
    Font.Marime = 10 + Ecran.AjustareFont();
    const int InaltimeText = Masurator.Inaltime(Font);

    for (int P = 0; P < Document.Pagini.Count(); ++P) {
        const QImage Imagine = DecodeazaTIFF(Document.Pagini.Pagina(P).Imagine);
        TPaginaRaport& Foaie = Raport.Pagini.emplace_back();
        // The picture goes in before the texts of its page. It is copied, not moved, because its
        // width and height are still needed for scaling.
        Foaie.Elemente.emplace_back(TImagineRaport{Banda, Imagine});
        for (const TOverlayDocLumo& Camp : Document.Overlayuri) {
            if (Camp.Pagina != P)
                continue;
            TTextRaport Eticheta;
            Eticheta.Text = Ecran.TextOverlay(Camp.Text);
            Eticheta.Font = Font;
            // The field's own keyword decides the side, not the text it was resolved to.
            Eticheta.Aliniere = Taie(Camp.Text).substr(0, 2) == "!!" ? Qt::AlignLeft : Qt::AlignRight;
            const int Stanga = Scaleaza(Camp.Stanga, Banda.width(), Imagine.width());
            int Sus = Scaleaza(Camp.Sus, Banda.height(), Imagine.height());
            const int Latime = Scaleaza(Camp.Latime, Banda.width(), Imagine.width());
            int Inaltime = Scaleaza(Camp.Inaltime, Banda.height(), Imagine.height());
            // Moves the top edge and keeps the bottom one: a field 100 high with text 40 high
            // starts 30 lower and is 70 high. Text taller than the field gives a negative shift,
            // so the rectangle grows upwards.
            const int Jumatate = (Inaltime - InaltimeText) / 2;
            Sus += Jumatate;
            Inaltime -= Jumatate;
            Eticheta.Loc = QRect(Stanga, Sus, Latime, Inaltime);
            // Fitted to the field with the same font the label carries, so measured and printed
            // widths match; an empty result adds no element.
            Eticheta.Text =
                SumaIncadrata(Eticheta.Text, Latime, [&](const QString& T) { return Masurator.Latime(Font, T); });
            if (!Eticheta.Text.isEmpty())
                Foaie.Elemente.emplace_back(std::move(Eticheta));
        }
    }
    return Raport;
}

void TiparestePoza(TEcranKPVDoc& Ecran) {
    // Declared first so that it is destroyed last, after the preview that reads the file by name.
    const TFisierRaportTemporar Fisier;
    {
        const TCursorAsteptare Cursor;
        TLumoDocFile Document;
        Document.IncarcaDinFisier(Ecran.FisierPoza());
        SalveazaRaport(MacheteazaPoza(Ecran, Document, MasuratorTiparire()), Fisier.Nume());
    }
    TVizualizareRaport Vizualizare(&Ecran);
    Vizualizare.AfiseazaRaport(Fisier.Nume());
}

void InstaleazaPicturePrint() { PicturePrintHook() = &TiparestePoza; }

} // namespace kpv

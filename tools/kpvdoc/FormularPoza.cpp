/*
 * Draws a form page by page into a greyscale image, then stores each page as a TIFF and each
 * fillable box as an overlay field. The constructor works out the column edges, the amount column
 * numbers and which line codes are unique; the page loop then only reads them. A page is added to
 * the document before anything is drawn on it, because fields take their page number from the
 * current page count.
 */
#include "tools/kpvdoc/FormularPoza.h"

#include "core/formula/TextFormula.h"
#include "core/templates/TTabelGUI.h"
#include "core/text/TextFormat.h"
#include "tools/kpvdoc/ScrieTIFF.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <map>

namespace kpv {

namespace {

// A4 at 150 dpi and the form's proportions, in pixels.
constexpr int LatimeA4 = 1240, InaltimeA4 = 1754;
constexpr int Margine = 60;
constexpr int InaltimeRand = 30;
constexpr int InaltimeTitluColoana = 66;
constexpr int InaltimeUmbrela = 30;
constexpr int InaltimeSemnaturi = 130;
constexpr int Interior = 3; // a field sits this far inside its box

// The size is in pixels, so it does not follow the screen's resolution. Without antialiasing the
// glyphs have no grey edges for the TIFF threshold to cut unevenly.
QFont Font(int Pixeli, bool Bold) {
    QFont F(QStringLiteral("Arial"));
    F.setPixelSize(Pixeli);
    F.setBold(Bold);
    F.setStyleStrategy(QFont::NoAntialias);
    F.setHintingPreference(QFont::PreferFullHinting);
    return F;
}

QString Text(const std::string& S) { return QString::fromStdString(S); }

// Keeps references to the layout and the document, so both must outlive it. It is meant for one
// run over an empty document.
class TDesen {
public:
    TDesen(const TTabelGUI& Gui, TLumoDocFile& Document, std::vector<TCampDesenat>* Desenate)
        : Gui_(Gui), Document_(Document), Desenate_(Desenate) {
        Latime_ = Gui.PrintPortrait ? LatimeA4 : InaltimeA4;
        Inaltime_ = Gui.PrintPortrait ? InaltimeA4 : LatimeA4;
        // Column widths scaled from the screen's to the page's.
        int Total = 0;
        // A width below 1 counts as 1, here and in the scaling below, so such a column still gets
        // its share of the page.
        for (const TColoanaTabelGui& C : Gui.Coloane)
            Total += std::max(C.Latime, 1);
        int X = Margine;
        for (const TColoanaTabelGui& C : Gui.Coloane) {
            // The product is taken in 64 bits before dividing. In portrait 1240 - 120 = 1120
            // pixels are shared out, so widths 100 and 300 become 280 and 840.
            const int L = static_cast<int>(static_cast<long long>(std::max(C.Latime, 1)) * (Latime_ - 2 * Margine) /
                                           std::max(Total, 1));
            Stanga_.push_back(X);
            X += L;
        }
        // The closing edge is the right margin itself, so the last column takes the pixels lost to
        // rounding. Three equal columns in portrait have edges 60, 433, 806 and 1180, the last one
        // being a pixel wider.
        Stanga_.push_back(Latime_ - Margine);
        for (const TColoanaTabelGui& C : Gui.Coloane)
            AreUmbrele_ = AreUmbrele_ || !C.Umbrela1.empty();
        // Amount columns numbered from 1 as the picture print numbers them.
        int K = 0;
        // Zero marks a column that is not an amount. Text, amount, text, amount gives 0, 1, 0, 2.
        for (const TColoanaTabelGui& C : Gui.Coloane)
            NumarSuma_.push_back(C.Tip == TipColoanaSuma ? ++K : 0);
        std::map<std::string, int> Aparitii;
        // All codes are counted before any is judged, so every line of a repeated code is
        // excluded, the first one too.
        for (const TLinieTabelGui& L : Gui.Linii)
            ++Aparitii[Cod(L)];
        for (const TLinieTabelGui& L : Gui.Linii)
            CodUnic_.push_back(!Cod(L).empty() && Aparitii[Cod(L)] == 1);
    }

    void Deseneaza() {
        int Linie = 0;
        const int Numar = Gui_.Linii.Count();
        // The body runs at least once, so a layout without lines still gives a page with titles
        // and signatures.
        do {
            PaginaNoua();
            int Y = Document_.Pagini.Count() == 1 ? Antet() : Margine;
            Y = CapTabel(Y);
            // The signature band is kept free on each page, since only after the rows are placed
            // is it known whether the page is the last. In portrait the limit is 1564; without
            // group headings rows start at 356 on the first page, which leaves room for 40.
            const int Sfarsit = Inaltime_ - Margine - InaltimeSemnaturi;
            while (Linie < Numar && Y + InaltimeRand <= Sfarsit) {
                Rand(Linie, Y);
                Y += InaltimeRand;
                ++Linie;
            }
            if (Linie >= Numar)
                Semnaturi();
            GataPagina();
        } while (Linie < Numar);
    }

private:
    static std::string Cod(const TLinieTabelGui& L) { return std::string(Taie(kpv::KeepDigits(L.Cod))); }

    void PaginaNoua() {
        Imagine_ = QImage(Latime_, Inaltime_, QImage::Format_Grayscale8);
        Imagine_.fill(Qt::white);
        Document_.Pagini.Adauga(std::make_unique<TLumoDocPage>());
        // begin() resets the painter's settings, so the hints and the pen are set again for each
        // page.
        P_.begin(&Imagine_);
        P_.setRenderHint(QPainter::Antialiasing, false);
        P_.setRenderHint(QPainter::TextAntialiasing, false);
        P_.setPen(QPen(Qt::black, 2));
    }

    void GataPagina() {
        // Painting has to end before the image is read, and before PaginaNoua replaces it.
        P_.end();
        Document_.Pagini.Pagina(Document_.Pagini.Count() - 1).Imagine = ScrieTIFFG4(Imagine_, DpiFormular);
    }

    // The field is the box shrunk by Interior on each side, so a row 30 pixels high gives a field
    // of 24. Header and signature fields leave Linie at -1 and are not reported in Desenate_.
    void Camp(const QRect& Cutie, const std::string& Text, int Linie = -1, int Coloana = -1) {
        auto C = std::make_unique<TOverlayDocLumo>();
        C->Pagina = Document_.Pagini.Count() - 1;
        const QRect R = Cutie.adjusted(Interior, Interior, -Interior, -Interior);
        C->Stanga = R.left();
        C->Sus = R.top();
        C->Latime = R.width();
        C->Inaltime = R.height();
        C->Text = Text;
        // Runs before the field is added, so the count is the index the field is about to get.
        if (Desenate_ && Linie >= 0)
            Desenate_->push_back({Document_.Overlayuri.Count(), Linie, Coloana});
        Document_.Overlayuri.Adauga(std::move(C));
    }

    void Scrie(const QRect& R, const QString& T, const QFont& F, int Aliniere) {
        P_.setFont(F);
        const QFontMetrics M(F);
        P_.drawText(R, Aliniere, M.elidedText(T, Qt::ElideRight, R.width()));
    }

    // Header lines, the top-right title and the titles; returns where the table starts.
    int Antet() {
        for (int I = 0; I < 3; ++I) {
            const QRect Cutie(Margine, Margine + I * 36, 620, 32);
            P_.drawLine(Cutie.bottomLeft(), Cutie.bottomRight());
            Camp(Cutie, "!!antet" + std::to_string(I + 1));
        }
        Scrie(QRect(Latime_ / 2, Margine, Latime_ / 2 - Margine, 32), Text(Gui_.TitluDreaptaSus), Font(20, true),
              Qt::AlignRight | Qt::AlignVCenter);
        const int Y = Margine + 130;
        Scrie(QRect(Margine, Y, Latime_ - 2 * Margine, 40), Text(Gui_.TitluMare), Font(28, true), Qt::AlignCenter);
        Scrie(QRect(Margine, Y + 42, Latime_ - 2 * Margine, 30), Text(Gui_.TitluMic), Font(20, false), Qt::AlignCenter);
        return Y + 100;
    }

    int CapTabel(int Y) {
        const QFont F = Font(15, true);
        int YTitlu = Y;
        if (AreUmbrele_) {
            YTitlu += InaltimeUmbrela;
            // Neighbouring columns with the same non-empty group heading share one box: A, A,
            // empty, B gives spans of 2, 1 and 1 columns. An empty heading draws only the top
            // line. J jumps to the end of the span, and the extra last edge keeps Stanga_[Sfarsit]
            // valid there.
            for (int J = 0; J < Gui_.Coloane.Count();) {
                const std::string& U = Gui_.Coloane.Coloana(J).Umbrela1;
                int Sfarsit = J + 1;
                while (!U.empty() && Sfarsit < Gui_.Coloane.Count() && Gui_.Coloane.Coloana(Sfarsit).Umbrela1 == U)
                    ++Sfarsit;
                const QRect R(Stanga_[J], Y, Stanga_[Sfarsit] - Stanga_[J], InaltimeUmbrela);
                if (U.empty()) {
                    P_.drawLine(R.topLeft(), R.topRight());
                } else {
                    P_.drawRect(R);
                    Scrie(R.adjusted(4, 0, -4, 0), Text(U), F, Qt::AlignCenter);
                }
                J = Sfarsit;
            }
        }
        for (int J = 0; J < Gui_.Coloane.Count(); ++J) {
            const QRect R(Stanga_[J], YTitlu, Stanga_[J + 1] - Stanga_[J], InaltimeTitluColoana);
            P_.drawRect(R);
            P_.setFont(F);
            P_.drawText(R.adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap,
                        Text(Gui_.Coloane.Coloana(J).Titlu));
        }
        return YTitlu + InaltimeTitluColoana;
    }

    void Rand(int Linie, int Y) {
        const TLinieTabelGui& L = Gui_.Linii.Linie(Linie);
        const QFont F = Font(15, false);
        for (int J = 0; J < Gui_.Coloane.Count(); ++J) {
            const QRect R(Stanga_[J], Y, Stanga_[J + 1] - Stanga_[J], InaltimeRand);
            P_.drawRect(R);
            const TColoanaTabelGui& C = Gui_.Coloane.Coloana(J);
            if (C.Tip == TipColoanaText) {
                // A line may hold fewer texts than there are columns; the cell is then left blank
                // inside its box.
                if (static_cast<std::size_t>(J) < L.Texte.size())
                    Scrie(R.adjusted(5, 0, -5, 0), Text(L.Texte[static_cast<std::size_t>(J)]), F,
                          Qt::AlignLeft | Qt::AlignVCenter);
            } else if (NumarSuma_[static_cast<std::size_t>(J)] > 0 && CodUnic_[static_cast<std::size_t>(Linie)]) {
                // The name joins the line's digits and the amount column's number, such as 35/2. A
                // repeated or empty code gets the box but no field, because the name would not
                // identify one line.
                Camp(R, Cod(L) + "/" + std::to_string(NumarSuma_[static_cast<std::size_t>(J)]), Linie, J);
            }
        }
    }

    void Semnaturi() {
        const int Y = Inaltime_ - Margine - InaltimeSemnaturi + 30;
        // In portrait each block is 520 wide: the first starts at 60, the second at 660 and ends
        // on the right margin, 1180.
        const int L = (Latime_ - 2 * Margine) / 2 - 40;
        const struct {
            int X;
            const char* Functie;
            const char* Camp;
        } Semnaturi[] = {{Margine, "Conducatorul unitatii", "!!director"},
                         {Latime_ / 2 + 40, "Conducatorul comp. financiar-contabil", "!!contabil"}};
        for (const auto& S : Semnaturi) {
            Scrie(QRect(S.X, Y, L, 30), QString::fromLatin1(S.Functie), Font(18, true), Qt::AlignCenter);
            const QRect Cutie(S.X, Y + 40, L, 32);
            P_.drawLine(Cutie.bottomLeft(), Cutie.bottomRight());
            Camp(Cutie, S.Camp);
        }
    }

    const TTabelGUI& Gui_;
    TLumoDocFile& Document_;
    std::vector<TCampDesenat>* Desenate_;
    int Latime_ = 0, Inaltime_ = 0;
    // Holds one edge more than there are columns, so column J always spans Stanga_[J] to Stanga_[J
    // + 1].
    std::vector<int> Stanga_;
    std::vector<int> NumarSuma_;
    std::vector<bool> CodUnic_;
    bool AreUmbrele_ = false;
    QImage Imagine_;
    // Declared after the image so that it is destroyed first, even when an exception leaves a page
    // open.
    QPainter P_;
};

} // namespace

void DeseneazaFormular(const TTabelGUI& Gui, TLumoDocFile& Document, std::vector<TCampDesenat>* Desenate) {
    TDesen(Gui, Document, Desenate).Deseneaza();
}

} // namespace kpv

#include "print/grid/MachetaGrafica.h"

#include "ui/controls/VokColors.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/controls/grid/VokSumaIncadrata.h"

#include <algorithm>
#include <stdexcept>

namespace kpv {

namespace {

const char* const NuIncape = "Documentul nu se incadreaza in pagina, incercati un format mai mare";
const char* const PreaMultePagini = "Nu pot genera documentul deoarece are mai mult de 100 de pagini!";
const QString Puncte = QStringLiteral(". . . . . . . . . . .");
constexpr int DistantaSemnaturi = 100;
constexpr int LocMinimSemnaturi = 70;

QString TrimRight(QString Text) {
    qsizetype N = Text.size();
    while (N > 0 && Text.at(N - 1) <= QLatin1Char(' '))
        --N;
    Text.truncate(N);
    return Text;
}

// Cut from the end until the text followed by "..." fits.
QString TaieLaLimita(QString Text, IMasuratorText& M, const TFontRaport& Font, int Limita, bool EgalIncape) {
    auto Incape = [&](const QString& T) {
        const int L = M.Latime(Font, T + QStringLiteral("..."));
        return EgalIncape ? L <= Limita : L < Limita;
    };
    while (!Text.isEmpty() && !Incape(Text))
        Text.chop(1);
    return Text;
}

TFontRaport FontRaport(const TFontVokCuloriColoana& F) {
    TFontRaport R;
    R.Nume = F.Name;
    R.Marime = F.Size;
    R.Bold = F.Bold;
    R.Italic = F.Italic;
    R.Underline = F.Underline;
    R.StrikeOut = F.StrikeOut;
    return R;
}

TFontRaport Arial(int Marime, bool Bold = false) {
    TFontRaport F;
    F.Marime = Marime;
    F.Bold = Bold;
    return F;
}

struct TMutare {
    QPoint D;
    void operator()(TTextRaport& E) const { E.Loc.translate(D); }
    void operator()(TLinieRaport& E) const {
        E.De += D;
        E.La += D;
    }
    void operator()(TDreptunghiRaport& E) const { E.Loc.translate(D); }
    void operator()(TImagineRaport& E) const { E.Loc.translate(D); }
};

// The look of a body cell as the printout asks for it.
struct TAspect {
    TFontRaport Font;
    QRgb Culoare = 0xFF000000;
    QString Text; // with a blank on each side
    Qt::Alignment Aliniere = Qt::AlignLeft;
    bool Opac = false;
};

class TMachetator {
public:
    TMachetator(TVokVirtualGrid& Grid, THartie Hartie, IMasuratorText& M) : Grid_(Grid), M_(M) {
        Raport_.Hartie = Hartie;
        Raport_.Orientare = Grid.PrintPortrait ? TOrientare::Portret : TOrientare::Peisaj;
        const QRect Banda = BandaPagina(Raport_.Hartie, Raport_.Orientare);
        W_ = Banda.width();
        Hb_ = Banda.height();
        Origine_ = Banda.topLeft();
    }

    TRaport Construieste() {
        const int NC = Grid_.Coloane().Count();
        for (int C = 0; C < NC; ++C) {
            auto Info = std::make_unique<TInfoColoangaGrafic>();
            Info_.push_back(Info.get());
            Grid_.Coloane().Items(C)->InfoTiparire = std::move(Info);
        }
        Masoara();
        Latimi();
        PotrivesteFontul();
        Masura_.Marime = Scalat(8);
        H8_ = M_.Inaltime(Masura_);
        Masura_.Marime = Scalat(9);
        H9_ = M_.Inaltime(Masura_);
        Anteturi();
        Pagineaza();
        return Termina();
    }

private:
    // ---- measuring

    TAspect Aspect(int C, int L) {
        TFontVokCuloriColoana Font;
        TColor Pen = clWindowText, Fond = clWindow;
        QString Text;
        Qt::AlignmentFlag Aliniere = Qt::AlignLeft;
        Grid_.CellAppearance(Font, Pen, Fond, Grid_.Linii().Items(L), Grid_.Coloane().Items(C), Text, Aliniere,
                             TVokGridDrawState(), true);
        TAspect A;
        A.Font = FontRaport(Font);
        A.Culoare = ToQColor(Font.Color).rgba();
        A.Text = QLatin1Char(' ') + Text + QLatin1Char(' ');
        A.Aliniere = Aliniere;
        A.Opac = !(Fond == clNone) && !(Fond == clWindow) && !(Fond == clWhite);
        Masura_ = A.Font; // the measuring label takes every cell font it is given
        return A;
    }

    // A size scaled by the printout's factor; below 4 points nothing fits.
    int Scalat(int Marime) const {
        const int S = Marime * Factor_ / 100;
        if (S < 4)
            throw std::runtime_error(NuIncape);
        return S;
    }

    void Masoara() {
        const int NL = Grid_.Linii().Count();
        for (size_t C = 0; C < Info_.size(); ++C) {
            TInfoColoangaGrafic& I = *Info_[C];
            for (int L = 0; L < NL; ++L) {
                const TAspect A = Aspect(static_cast<int>(C), L);
                const int Latime = M_.Latime(A.Font, A.Text);
                const int Inaltime = M_.Inaltime(A.Font);
                if (Latime > I.LatimeMaxima) {
                    I.LatimeMaxima = Latime;
                    I.RandulCelMaiLat = L;
                }
                I.InaltimeMaxima = std::max(I.InaltimeMaxima, Inaltime);
            }
            H_ = std::max(H_, I.InaltimeMaxima);
        }
    }

    void Latimi() {
        std::vector<int> Latimi;
        for (int C = 0; C < Grid_.Coloane().Count(); ++C)
            Latimi.push_back(Grid_.Coloane().Items(C)->Width());
        const std::vector<TLatimeColoana> Tiparite = LatimiColoane(Latimi, W_);
        for (size_t C = 0; C < Info_.size(); ++C) {
            Info_[C]->Stanga = Tiparite[C].Stanga;
            Info_[C]->Latime = Tiparite[C].Latime;
            Info_[C]->Dreapta = Tiparite[C].Stanga + Tiparite[C].Latime;
        }
    }

    // One factor for the whole printout, lowered until each column's widest cell fits;
    // long texts are left to be clipped instead.
    void PotrivesteFontul() {
        for (size_t C = 0; C < Info_.size(); ++C) {
            const TVokVirtualGridColumn& Coloana = *Grid_.Coloane().Items(static_cast<int>(C));
            if (Coloana.TipDeDate() >= atString && Coloana.MaxTextLength() >= 20)
                continue;
            TAspect A = Aspect(static_cast<int>(C), Info_[C]->RandulCelMaiLat);
            const int Marime = A.Font.Marime;
            A.Font.Marime = Scalat(Marime);
            while (M_.Latime(A.Font, A.Text) > Info_[C]->Latime) {
                --Factor_;
                A.Font.Marime = Scalat(Marime);
            }
        }
    }

    void Anteturi() {
        for (size_t C = 0; C < Info_.size(); ++C) {
            const TVokVirtualGridColumn& Coloana = *Grid_.Coloane().Items(static_cast<int>(C));
            TInfoColoangaGrafic& I = *Info_[C];
            I.LiniiAntet = ImparteAntet(Coloana.NumeColoana(), I.Latime - 4, M_, Masura_);
            const int Inaltime = (Coloana.Umbrela1().isEmpty() ? 0 : H8_) + (Coloana.Umbrela2().isEmpty() ? 0 : H8_) +
                                 (static_cast<int>(I.LiniiAntet.size()) + 1) * H9_;
            HH_ = std::max(HH_, Inaltime);
        }
    }

    // ---- the band being filled

    std::vector<TElementRaport>& Banda() { return Benzi_.back().Elemente; }
    template <class T>
    void Adauga(T Element) {
        Banda().emplace_back(std::in_place_type<T>, std::move(Element));
    }

    // An auto-sized label: as wide and as tall as its text.
    QRect Eticheta(const QString& Text, const TFontRaport& Font, int Stanga, int Sus) {
        const QRect Loc(Stanga, Sus, M_.Latime(Font, Text), M_.Inaltime(Font));
        Text_(Loc, Text, Font, 0xFF000000, Qt::AlignLeft);
        return Loc;
    }
    void Text_(const QRect& Loc, const QString& Text, const TFontRaport& Font, QRgb Culoare, Qt::Alignment Aliniere) {
        // An empty label draws nothing, so it is left out; a band of empty labels thus
        // prints no blank sheet.
        if (Text.trimmed().isEmpty())
            return;
        Adauga(TTextRaport{Loc, Text, Font, Culoare, Aliniere});
    }
    void Linie(int X1, int Y1, int X2, int Y2, int Grosime = 1) {
        Adauga(TLinieRaport{QPoint(X1, Y1), QPoint(X2, Y2), Grosime, 0xFF000000});
    }

    // ---- pages

    void Titluri(int& Y) {
        const TFontRaport Normal = Arial(10);
        Eticheta(Grid_.AntetLinia1, Normal, 0, 0);
        const TFontRaport F12 = Arial(12, true);
        const int LatimeDreapta = M_.Latime(F12, Grid_.TitluDreaptaSus);
        const QRect Dreapta = Eticheta(Grid_.TitluDreaptaSus, F12, W_ - 4 - LatimeDreapta, 0);
        const QRect A2 = Eticheta(Grid_.AntetLinia2, Normal, 0, Dreapta.bottom() + 1);
        const QRect A3 = Eticheta(Grid_.AntetLinia3, Normal, 0, A2.bottom() + 1);
        const TFontRaport F16 = Arial(16, true), F14 = Arial(14, true);
        // A long title would be drawn over the header lines at the left: it moves right of
        // them while it still fits on the band.
        int MargineAnteturi = 0;
        for (const QString* Antet : {&Grid_.AntetLinia2, &Grid_.AntetLinia3})
            if (!Antet->trimmed().isEmpty())
                MargineAnteturi = std::max(MargineAnteturi, M_.Latime(Normal, *Antet) + 8);
        const auto Centrat = [&](const TFontRaport& Font, const QString& Text) {
            const int Latime = M_.Latime(Font, Text);
            const int X = (W_ - Latime) / 2;
            return X < MargineAnteturi && MargineAnteturi + Latime <= W_ ? MargineAnteturi : X;
        };
        const QRect Mare = Eticheta(Grid_.TitluMare, F16, Centrat(F16, Grid_.TitluMare), A2.top());
        const QRect Mic = Eticheta(Grid_.TitluMic, F14, Centrat(F14, Grid_.TitluMic), Mare.bottom() + 1);
        Y = Mic.bottom() + 1 + A3.height();
    }

    // The footer, its page total filled in at the end; returns the lowest row position.
    int Subsol(int P) {
        const TFontRaport Font = Arial(10);
        const QString Lat = QStringLiteral("Pagina %1 / 9999").arg(P);
        const int L = M_.Latime(Font, Lat), H = M_.Inaltime(Font);
        const QRect Loc(W_ - L, Hb_ - H, L, H);
        Adauga(TTextRaport{Loc, QStringLiteral("Pagina %1 / ").arg(P), Font, 0xFF000000, Qt::AlignLeft});
        Subsoluri_.emplace_back(Benzi_.size() - 1, Banda().size() - 1);
        return Loc.top() - H - H_;
    }

    void Umbrele(int Y) {
        const TFontRaport Font = Arial(Scalat(8));
        for (int Nivel = 1; Nivel <= 2; ++Nivel) {
            const int Sus = Nivel == 1 ? Y + 1 : Y + H8_ + 1;
            const int Linia = Nivel == 1 ? Y + H8_ - 1 : Y + 2 * H8_ - 1;
            const int NC = static_cast<int>(Info_.size());
            for (int C = 0; C < NC; ++C) {
                const QString& Text = Grid_.Coloane().Items(C)->Umbrela(Nivel);
                if (Text.isEmpty() || (C > 0 && Grid_.Coloane().Items(C - 1)->Umbrela(Nivel) == Text))
                    continue;
                int Ultima = C;
                while (Ultima + 1 < NC && Grid_.Coloane().Items(Ultima + 1)->Umbrela(Nivel) == Text)
                    ++Ultima;
                const int Stanga = Info_[C]->Stanga, Dreapta = Info_[Ultima]->Dreapta;
                Text_(QRect(Stanga, Sus, Dreapta - Stanga, H8_ + 1), Text, Font, 0xFF000000, Qt::AlignHCenter);
                Linie(Stanga, Linia, Dreapta, Linia);
            }
        }
    }

    void CapeteDeColoana(int Y) {
        const TFontRaport Font = Arial(Scalat(9));
        for (size_t C = 0; C < Info_.size(); ++C) {
            const TVokVirtualGridColumn& Coloana = *Grid_.Coloane().Items(static_cast<int>(C));
            int Sus = Y + (Coloana.Umbrela1().isEmpty() ? 0 : H8_) + (Coloana.Umbrela2().isEmpty() ? 0 : H8_) + H9_ / 2;
            for (const QString& Linia : Info_[C]->LiniiAntet) {
                Text_(QRect(Info_[C]->Stanga, Sus, Info_[C]->Latime, H9_), Linia, Font, 0xFF000000, Qt::AlignHCenter);
                Sus += H9_;
            }
        }
    }

    // The lines of column C's cell on line L, at its scaled font; Inaltime gets the label's height.
    QStringList LiniiCelula(const TAspect& A, size_t C, int& Inaltime) {
        const QStringList Linii = ImparteCelula(A.Text, Info_[C]->Latime, M_, A.Font);
        Inaltime = static_cast<int>(Linii.size()) * M_.Inaltime(A.Font);
        return Linii;
    }

    // A row fits when none of its multi-line cells reaches within 8 pixels of the lowest row position.
    bool Incape(int L, int Y, int YMax) {
        for (size_t C = 0; C < Info_.size(); ++C) {
            if (!Grid_.Coloane().Items(static_cast<int>(C))->AllowMultiLineGridPrint)
                continue;
            TAspect A = Aspect(static_cast<int>(C), L);
            A.Font.Marime = Scalat(A.Font.Marime);
            int Inaltime = 0;
            LiniiCelula(A, C, Inaltime);
            if (!(Y + Inaltime + 8 < YMax))
                return false;
        }
        return true;
    }

    int Rand(int L, int Y) {
        int R = H_;
        for (size_t C = 0; C < Info_.size(); ++C) {
            const TInfoColoangaGrafic& I = *Info_[C];
            TAspect A = Aspect(static_cast<int>(C), L);
            A.Font.Marime = Scalat(A.Font.Marime);
            const bool MaiMulteLinii = Grid_.Coloane().Items(static_cast<int>(C))->AllowMultiLineGridPrint;
            int Inaltime = H_;
            const QStringList Linii = MaiMulteLinii ? LiniiCelula(A, C, Inaltime) : QStringList{A.Text};
            if (MaiMulteLinii)
                R = std::max(R, Inaltime + 2);
            if (A.Opac)
                Adauga(TDreptunghiRaport{QRect(I.Stanga, Y, I.Latime, Inaltime), 0, 0, true, 0xFFFFFFFF});
            const int Pas = MaiMulteLinii ? M_.Inaltime(A.Font) : H_;
            const auto Latime = [&](const QString& T) { return M_.Latime(A.Font, T); };
            for (qsizetype N = 0; N < Linii.size(); ++N)
                Text_(QRect(I.Stanga, Y + static_cast<int>(N) * Pas, I.Latime, Pas),
                      SumaIncadrata(Linii[N], I.Latime, Latime), A.Font, A.Culoare, A.Aliniere);
        }
        Linie(0, Y + R - 1, W_, Y + R - 1);
        return R;
    }

    void Separatoare(int T, int Y) {
        const int NC = static_cast<int>(Info_.size());
        for (int C = 0; C + 1 < NC; ++C) {
            const TVokVirtualGridColumn& A = *Grid_.Coloane().Items(C);
            const TVokVirtualGridColumn& B = *Grid_.Coloane().Items(C + 1);
            int Sus = T;
            if (!A.Umbrela1().isEmpty() && A.Umbrela1() == B.Umbrela1()) {
                Sus += H8_;
                if (!A.Umbrela2().isEmpty() && A.Umbrela2() == B.Umbrela2())
                    Sus += H8_;
            }
            Linie(Info_[C]->Dreapta, Sus, Info_[C]->Dreapta, Y);
        }
        Adauga(TDreptunghiRaport{QRect(0, T, W_, Y - T), 2, 0xFF000000, false, 0xFFFFFFFF});
    }

    void Semnaturi(int Sus) {
        const TFontRaport Normal = Arial(10), Bold = Arial(10, true);
        const QString* Functii[3] = {&Grid_.InfoSemnaturi_func1, &Grid_.InfoSemnaturi_func2,
                                     &Grid_.InfoSemnaturi_func3};
        const QString* Nume[3] = {&Grid_.InfoSemnaturi_nume1, &Grid_.InfoSemnaturi_nume2, &Grid_.InfoSemnaturi_nume3};
        for (int G = 0; G < 3; ++G) {
            if (Functii[G]->isEmpty())
                continue;
            const QString Texte[3] = {*Functii[G], QStringLiteral("   ") + *Nume[G], Puncte};
            const int LatimeFunctie = M_.Latime(Bold, *Functii[G]);
            const int Stanga = G == 0   ? DistantaSemnaturi
                               : G == 1 ? (W_ - LatimeFunctie) / 2
                                        : W_ - DistantaSemnaturi - LatimeFunctie;
            int Y = Sus;
            for (int E = 0; E < 3; ++E) {
                const TFontRaport& Font = E == 0 ? Bold : Normal;
                Y += M_.Inaltime(Font);
                Eticheta(Texte[E], Font, Stanga, Y);
            }
        }
    }

    void Pagineaza() {
        const int NL = Grid_.Linii().Count();
        int P = 1, L = 0, Y = 0;
        bool SemnaturiPuse = false;
        Benzi_.emplace_back();
        while (L < NL && P <= PaginiMaximeRaport) {
            if (P == 1)
                Titluri(Y);
            const int YMax = Subsol(P);
            const int T = Y;
            Umbrele(Y);
            CapeteDeColoana(Y);
            Y += HH_;
            Linie(0, Y, W_, Y, 2);
            Y += 1;
            while (Y < YMax && L < NL && Incape(L, Y, YMax)) {
                Y += Rand(L, Y);
                ++L;
            }
            Separatoare(T, Y);
            if (L == NL && Y < YMax - LocMinimSemnaturi) {
                Semnaturi(Y);
                SemnaturiPuse = true;
            }
            ++P;
            Benzi_.emplace_back();
            Y = 0;
            if (L == NL && !SemnaturiPuse) {
                Semnaturi(0);
                SemnaturiPuse = true;
            }
        }
        if (L < NL)
            throw std::runtime_error(PreaMultePagini);
        NrPagini_ = P - 1;
    }

    TRaport Termina() {
        for (const auto& [B, E] : Subsoluri_) {
            auto& Text = std::get<TTextRaport>(Benzi_[B].Elemente[E]);
            Text.Text += QString::number(NrPagini_);
            Text.Loc.setWidth(M_.Latime(Text.Font, Text.Text));
        }
        for (TPaginaRaport& Banda : Benzi_) {
            if (Banda.Elemente.empty())
                continue;
            for (TElementRaport& Element : Banda.Elemente)
                std::visit(TMutare{Origine_}, Element);
            Raport_.Pagini.push_back(std::move(Banda));
        }
        return std::move(Raport_);
    }

    TVokVirtualGrid& Grid_;
    IMasuratorText& M_;
    TRaport Raport_;
    int W_ = 0, Hb_ = 0;
    QPoint Origine_;
    std::vector<TInfoColoangaGrafic*> Info_;
    TFontRaport Masura_ = Arial(10);
    int Factor_ = 100; // hundredths
    int H_ = 0, HH_ = 0, H8_ = 0, H9_ = 0;
    std::vector<TPaginaRaport> Benzi_;
    std::vector<std::pair<size_t, size_t>> Subsoluri_;
    int NrPagini_ = 0;
};

} // namespace

QRect BandaPagina(THartie Hartie, TOrientare Orientare) {
    const QSize Pagina = MarimePagina(Hartie, Orientare);
    const int Latime = Pagina.width() - 2 * MargineRaport;
    const int Inaltime = (Pagina.height() - 2 * MargineRaport) * 99 / 100;
    return QRect(MargineRaport, MargineRaport, Latime, Inaltime);
}

std::vector<TLatimeColoana> LatimiColoane(const std::vector<int>& Latimi, int LatimeBanda) {
    std::vector<TLatimeColoana> Coloane(Latimi.size());
    if (Latimi.empty())
        return Coloane;
    int64_t Suma = 0;
    for (int L : Latimi)
        Suma += L;
    int Stanga = 0;
    for (size_t C = 0; C + 1 < Latimi.size(); ++C) {
        const int64_t Latime =
            Suma > 0 ? int64_t(Latimi[C]) * LatimeBanda / Suma : LatimeBanda / int64_t(Latimi.size());
        Coloane[C] = {Stanga, static_cast<int>(Latime)};
        Stanga += static_cast<int>(Latime);
    }
    Coloane.back() = {Stanga, LatimeBanda - Stanga};
    return Coloane;
}

QStringList ImparteAntet(const QString& Nume, int Limita, IMasuratorText& M, const TFontRaport& Font) {
    QStringList Linii;
    QString Linia;
    for (const QString& Cuvant : Nume.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString Incercare = (Linia + QLatin1Char(' ') + Cuvant).trimmed();
        if (M.Latime(Font, Incercare) < Limita) {
            Linia = Incercare;
        } else if (!Linia.isEmpty()) {
            Linii << Linia;
            Linia = Cuvant;
        } else {
            Linii << TaieLaLimita(Cuvant, M, Font, Limita, false);
        }
    }
    if (!Linia.isEmpty())
        Linii << (M.Latime(Font, Linia) > Limita ? TaieLaLimita(Linia, M, Font, Limita, true) : Linia);
    return Linii;
}

QStringList ImparteCelula(const QString& Text, int Latime, IMasuratorText& M, const TFontRaport& Font) {
    QStringList Linii;
    QString Acumulator;
    for (const QChar Litera : Text) {
        if (Litera != QLatin1Char(' ')) {
            Acumulator += Litera;
            continue;
        }
        if (Acumulator.trimmed().isEmpty()) {
            Acumulator += Litera;
            continue;
        }
        const QString Taiat = TrimRight(Acumulator);
        if (M.Latime(Font, Taiat) < Latime) {
            Acumulator += QLatin1Char(' ');
            continue;
        }
        const qsizetype Spatiu = Taiat.lastIndexOf(QLatin1Char(' '));
        // Only the blank in front of a single word: the word is the line.
        if (Spatiu < 0 || Taiat.left(Spatiu).trimmed().isEmpty()) {
            Linii << Taiat;
            Acumulator.clear();
        } else {
            Linii << Taiat.left(Spatiu);
            Acumulator = Taiat.mid(Spatiu) + QLatin1Char(' ');
        }
    }
    const QString Rest = TrimRight(Acumulator);
    if (!Rest.isEmpty())
        Linii << Rest;
    return Linii;
}

TRaport MacheteazaGrila(TVokVirtualGrid& Grid, THartie Hartie, IMasuratorText& Masurator) {
    return TMachetator(Grid, Hartie, Masurator).Construieste();
}

} // namespace kpv

/*
 * Prints a table screen as a plain table, as a table without its zero lines, or as a form picture
 * with values written on it. Pregateste must run first for each table: it stores the picture's
 * path and fills the grid's headers and signatures, which both the table print and TextOverlay
 * read later. Each print then checks that the bound cells can be calculated. The picture itself is
 * drawn by the callback in L_, and TextOverlay turns each field of the form into the text to
 * print.
 */
#include "ui/screens/TComenziTiparire.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/cells/TextBani.h"
#include "core/formula/TextFormula.h"
#include "core/interaction/DialogService.h"
#include "core/templates/TTabelGUI.h"
#include "core/text/TextFormat.h"
#include "ui/controls/grid/ActualizareGrila.h"
#include "ui/controls/grid/AntetGrila.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/formula/TFormatPoza.h"
#include "ui/screens/TLegareCelule.h"
#include "ui/screens/TLinieEcranKPV.h"
#include "ui/util/TextQt.h"

#include <QAction>
#include <QFileInfo>

#include <stdexcept>

namespace kpv {

namespace {

// An amount as a table screen shows it, ",00" dropped while the table is whole.
QString TextSumaEcran(Currency Valoare, bool UnitatiIntregi) {
    QString T = Text(Bani::Text(Valoare));
    const qsizetype Virgula = T.indexOf(QLatin1Char(','));
    // In a whole table "12,00" becomes "12"; "12,50" stays, and so does "12,00" when the table is
    // not whole.
    if (UnitatiIntregi && Virgula >= 0 && T.mid(Virgula + 1) == QLatin1String("00"))
        T.truncate(Virgula);
    return T;
}

} // namespace

void TComenziTiparire::Pregateste(const TTabelGUI& Definitie) {
    FisierPoza_ = Definitie.FisierPoza;
    AjustareFont_ = Definitie.AjustareFont;
    // The enabled state is also what TiparesteTabelul consults later to decide whether to offer
    // the picture.
    L_.PozaDisponibila->setEnabled(!FisierPoza_.empty() && QFileInfo(Text(FisierPoza_)).isFile());

    CopiazaAntetulSiTitlurile(G_, Definitie, [](const std::string& T) { return Text(T); });
    // Done after the layout's titles are copied, so the unit's header lines and signatures have
    // the last word.
    if (const TUnitate* Unitate = BancaDeDate().UnitateCurenta()) {
        G_.AntetLinia1 = Text(Unitate->Antet1);
        G_.AntetLinia2 = Text(Unitate->Antet2);
        G_.AntetLinia3 = Text(Unitate->Antet3);
        G_.InfoSemnaturi_func1 = QStringLiteral("Conducatorul unitatii");
        G_.InfoSemnaturi_nume1 = Text(Unitate->Director);
        G_.InfoSemnaturi_func3 = QStringLiteral("Conducatorul comp. financiar-contabil");
        G_.InfoSemnaturi_nume3 = Text(Unitate->SefFinanciar);
        DenumireCf_ = Unitate->Denumire + " cf. " + Unitate->CodFiscal;
    } else {
        // Without a current unit the previous unit's name must not reach the "!!denumire+cf"
        // field.
        DenumireCf_.clear();
    }
    G_.PrintPortrait = Definitie.PrintPortrait;
}

// ---- the commands -------------------------------------------------------------------------

bool TComenziTiparire::VerificaCeluleleDeTiparit() {
    int Esuate = 0;
    std::string Primul;
    for (const TLinieEcranKPV* Linie : Legare_.Linii())
        for (const PCelulaDate& Celula : Linie->Celule) {
            if (!Celula)
                continue;
            try {
                // The amount is thrown away; the call matters only for the exception it may raise.
                Celula->Valoare();
            } catch (const std::exception& Eroare) {
                // The counter is compared before it grows, so just the first failure supplies the
                // message while the later ones are only counted.
                if (Esuate++ == 0)
                    Primul = Eroare.what();
            }
        }
    if (Esuate == 0)
        return true;
    // Three failures give "3 celule din tabel nu pot fi calculate; prima: " and the first message.
    // Any answer but Yes cancels the print.
    return L_.Mesaje().Ask(std::to_string(Esuate) +
                               (Esuate == 1 ? " celula din tabel nu poate fi calculata: "
                                            : " celule din tabel nu pot fi calculate; prima: ") +
                               Primul + "\r\nLa tiparire ele apar ca \"" + TLegareCelule::MarcajEroare().toStdString() +
                               "\". Tipariti oricum?",
                           TMessageKind::Warning, ButtonYes | ButtonNo) == ResultYes;
}

void TComenziTiparire::TiparesteTabelul(bool FaraZero) {
    if (L_.PozaDisponibila->isEnabled()) {
        // Both the pointer and the function behind it are looked at here, so the screen may set or
        // clear its answer after this object is built. The pointer itself must not be null.
        const int Raspuns = *L_.IntreabaFormatPoza ? (*L_.IntreabaFormatPoza)() : TFormatPoza(L_.Parinte).exec();
        if (Raspuns == ResultYes) {
            // FaraZero plays no part in the picture, which is printed from the screen's whole
            // table.
            TiparestePoza();
            return;
        }
        // Closing the dialog without a choice prints nothing; only ResultNo goes on to the plain
        // table.
        if (Raspuns != ResultNo)
            return;
    }
    // Checked only on the table path: TiparestePoza runs the same check itself, and the user would
    // otherwise be asked twice.
    if (!VerificaCeluleleDeTiparit())
        return;
    if (FaraZero)
        TiparesteFaraZero();
    else
        G_.Print();
}

void TComenziTiparire::TiparesteFaraZero() {
    // A local grid that its destructor takes out of the parent again, also when filling or
    // printing it throws.
    TVokVirtualGrid Temporara(L_.Parinte);
    Temporara.setVisible(false);
    {
        // The guard covers the filling only; the block ends before the titles are set and the grid
        // is printed.
        const TActualizareGrila Actualizare(Temporara);
        for (int J = 0; J < G_.Coloane().Count(); ++J) {
            const TVokVirtualGridColumn* Sursa = G_.Coloane().Items(J);
            TVokVirtualGridColumn* Coloana = Temporara.Coloane().Add();
            Coloana->SetNumeColoana(Sursa->NumeColoana());
            Coloana->SetUmbrela1(Sursa->Umbrela1());
            Coloana->SetUmbrela2(Sursa->Umbrela2());
            Coloana->SetTipDeDate(Sursa->TipDeDate());
            Coloana->SetWidth(Sursa->Width());
            Coloana->Stil(1).SetAliniere(Sursa->Stil(1).Aliniere());
            Coloana->SetAliniereTextInHeader(Sursa->AliniereTextInHeader());
            Coloana->SetCuloareHeader(Sursa->CuloareHeader());
        }
        for (const TLinieEcranKPV* Linie : Legare_.Linii()) {
            // A line with amounts 0 and 0 is dropped, one with 0 and 5 stays. A line without any
            // bound cell is dropped too, since nothing sets Nenula.
            bool Nenula = false;
            for (const PCelulaDate& Celula : Linie->Celule) {
                if (!Celula)
                    continue;
                try {
                    // Once an amount other than 0 is found, the remaining cells of the line are
                    // not calculated.
                    Nenula = Nenula || Celula->Valoare() != 0;
                } catch (const std::exception&) {
                    Nenula = true; // an amount nobody can tell is not known to be zero
                }
            }
            if (!Nenula)
                continue;
            // The same line type as the screen's, because the screen's own formatting and value
            // handlers are put on this grid below.
            auto* Copie = Temporara.Linii().AddNew<TLinieEcranKPV>(static_cast<int>(Linie->Texte.size()));
            Copie->Cod = Linie->Cod;
            Copie->Texte = Linie->Texte;
            Copie->Celule = Linie->Celule;
        }
    }
    Temporara.AntetLinia1 = G_.AntetLinia1;
    Temporara.AntetLinia2 = G_.AntetLinia2;
    Temporara.AntetLinia3 = G_.AntetLinia3;
    Temporara.TitluMare = G_.TitluMare;
    Temporara.TitluMic = G_.TitluMic;
    Temporara.TitluDreaptaSus = G_.TitluDreaptaSus;
    Temporara.InfoSemnaturi_func1 = G_.InfoSemnaturi_func1;
    Temporara.InfoSemnaturi_func2 = G_.InfoSemnaturi_func2;
    Temporara.InfoSemnaturi_func3 = G_.InfoSemnaturi_func3;
    Temporara.InfoSemnaturi_nume1 = G_.InfoSemnaturi_nume1;
    Temporara.InfoSemnaturi_nume2 = G_.InfoSemnaturi_nume2;
    Temporara.InfoSemnaturi_nume3 = G_.InfoSemnaturi_nume3;
    Temporara.PrintPortrait = G_.PrintPortrait;
    Temporara.OnFormatCell = G_.OnFormatCell;
    Temporara.OnGetCellValue = G_.OnGetCellValue;
    // Amounts keep their ",00" here; only a cell that cannot be read is marked.
    Temporara.OnCustomText = [this](TVokVirtualGridLine*, const TVokValoareDate& V, int, QString& T) {
        if (V.Tip() == atCurrency && Legare_.CitireEsuata())
            T = TLegareCelule::MarcajEroare();
    };
    Temporara.Print();
}

void TComenziTiparire::TiparestePoza() {
    // Comes before the callback because TextOverlay asks Legare_ whether the table is whole when
    // it formats amounts.
    Legare_.VerificaUnitatiIntregi();
    if (G_.Linii().Count() == 0)
        throw std::runtime_error("Nu am ce tipari");
    if (!VerificaCeluleleDeTiparit())
        return;
    if (L_.TiparestePoza)
        L_.TiparestePoza();
}

void TComenziTiparire::TiparestePozaDin(const std::string& Fisier) {
    // Puts the table's own picture path back on every way out, including the error for a table
    // without lines. Vechi is copied before the new path is assigned, and the callback has to read
    // FisierPoza before it returns.
    struct TRestabileste {
        std::string& Camp;
        std::string Vechi;
        ~TRestabileste() { Camp = Vechi; }
    } Restabileste{FisierPoza_, FisierPoza_};
    FisierPoza_ = Fisier;
    TiparestePoza();
}

// ---- overlay texts of the picture print ---------------------------------------------------

int TComenziTiparire::ColoanaSuma(int Numar) const {
    int K = 0;
    // K grows only at amount columns. With columns text, amount, text, amount, Numar 2 is reached
    // at J = 3, so 3 is returned.
    for (int J = 0; J < G_.Coloane().Count(); ++J)
        if (G_.Coloane().Items(J)->TipDeDate() == atCurrency && ++K == Numar)
            return J;
    return -1;
}

QString TComenziTiparire::TextOverlay(const std::string& Text) const {
    // The parameter hides the function Text in this method, which is why the calls below are
    // written kpv::Text.
    const std::string_view Taiat = Taie(Text);
    if (Taiat.substr(0, 2) == "!!") {
        // Keywords match in any letter case, so "!!Antet1" works as "!!antet1" does.
        const std::string Cuvant = LitereMici(Taiat.substr(2));
        if (Cuvant == "antet1")
            return G_.AntetLinia1;
        if (Cuvant == "antet2")
            return G_.AntetLinia2;
        if (Cuvant == "antet3")
            return G_.AntetLinia3;
        if (Cuvant == "director")
            return G_.InfoSemnaturi_nume1;
        if (Cuvant == "contabil")
            return G_.InfoSemnaturi_nume3;
        if (Cuvant == "kpv")
            return QStringLiteral("31 martie 2006");
        if (Cuvant == "denumire+cf")
            return kpv::Text(DenumireCf_);
        // An unknown word stays visible on the paper: "!!abc" prints "?abc".
        return QStringLiteral("?") + kpv::Text(Cuvant);
    }
    // White space is dropped everywhere, so "12 / 3" is read as "12/3".
    std::string Camp;
    for (char C : Text)
        if (C != '\t' && C != '\n' && C != '\r' && C != ' ')
            Camp += C;
    if (Camp.empty())
        return {};
    // The trailing digits are the amount column and the rest is the line code: "A10/2" gives code
    // "A10" and column 2. Without a separator "A10" would split into "A" and 10.
    std::size_t Inceput = Camp.size();
    while (Inceput > 0 && Camp[Inceput - 1] >= '0' && Camp[Inceput - 1] <= '9')
        --Inceput;
    const std::string Cifre = Camp.substr(Inceput);
    std::string Cod = Camp.substr(0, Inceput);
    // At most one separator is removed.
    if (!Cod.empty() && (Cod.back() == '/' || Cod.back() == ':' || Cod.back() == '@'))
        Cod.pop_back();
    // Nine digits at most keep std::stoi within int (999999999 fits). No digits, or more than
    // nine, give 0, which ends as "COL?".
    const int Numar = !Cifre.empty() && Cifre.size() <= 9 ? std::stoi(Cifre) : 0;
    // The column is settled before the line is searched, so a field wrong in both reports "COL?".
    const int Coloana = Numar >= 1 ? ColoanaSuma(Numar) : -1;
    if (Coloana < 0)
        return QStringLiteral("COL?") + kpv::Text(Cifre);

    const std::string CodCautat = LitereMici(Taie(Cod));
    const TLinieEcranKPV* Gasita = nullptr;
    // The search does not stop at the first match: when several lines share a code, the last one
    // is used.
    for (const TLinieEcranKPV* Linie : Legare_.Linii())
        if (LitereMici(Taie(Linie->Cod)) == CodCautat)
            Gasita = Linie;
    if (!Gasita)
        return QStringLiteral("LN?") + kpv::Text(Cod);
    // The column exists in the grid, but this line may hold fewer texts than the grid has columns.
    if (static_cast<std::size_t>(Coloana) >= Gasita->Texte.size())
        return QStringLiteral("COL>") + kpv::Text(Cifre);
    const ICelulaDate* Celula = Gasita->Celula(Coloana);
    // An unbound position prints its fixed text.
    if (!Celula)
        return Gasita->Texte[static_cast<std::size_t>(Coloana)];
    // An amount that cannot be calculated marks its own field, and the rest of the form still
    // prints.
    try {
        return TextSumaEcran(Celula->Valoare(), Legare_.UnitatiIntregi());
    } catch (const std::exception&) {
        return TLegareCelule::MarcajEroare();
    }
}

} // namespace kpv

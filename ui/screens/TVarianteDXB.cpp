/*
 * Offers the document variants that belong to a linked DXB in a menu, prints the chosen one, and
 * shows lists of functions and line codes. Incarca comes before printing or listing functions: it
 * stores the link, registers the document functions on it and then scans the folders, and each
 * menu entry keeps an index into FisiereDXB_. While a variant is loaded and printed, its function
 * names are looked up through CautaFunctieDXB, and ln_cod reads its amounts from the grid's
 * current cells.
 */
#include "ui/screens/TVarianteDXB.h"

#include "core/cells/TextBani.h"
#include "core/doclink/TDXBLink.h"
#include "core/documents/TDocumentFormatDXB.h"
#include "core/filesystem/AppPaths.h"
#include "core/filesystem/FileSystem.h"
#include "core/formula/TextFormula.h"
#include "core/text/TextFormat.h"
#include "ui/controls/grid/ActualizareGrila.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/controls/grid/VokEventGuard.h"
#include "ui/documents/TDXBHandlerFrame.h"
#include "ui/formula/TListaCoduriDoc.h"
#include "ui/formula/TListaFuncPtDoc.h"
#include "ui/screens/TLinieEcranKPV.h"
#include "ui/util/TextQt.h"

#include <QFileInfo>
#include <QMenu>
#include <QSet>

#include <stdexcept>

namespace kpv {

namespace {

constexpr const char* AjutorLnCod =
    "Exemplu de apel:\n\rcod(\"10.01.01\", 2)\n\rRaspunsul va fi citit din coloana 2, linia cu codul \"10.01.01\"; "
    "Pentru o lista cu codurile disponibile vezi \"Lista cu codurile disponibile pentru tabelul curent\"";
constexpr const char* AjutorLnXCod =
    "Exemplu de apel:\n\rxcod(1, \"10.01.01\", 2)\n\rCaut prima linie care are scris \"10.01.01\" in coloana \"1\". "
    "Rezultatul va fi citit din coloana \"2\"";
constexpr const char* AjutorZero = "Rezultatul este intotdeauna 0 (zero)";

void FunctiaZero(const std::vector<TValoareDXB>&, Currency& Rezultat) { Rezultat = 0; }

// A DXB name as variants are matched: trimmed, lower case, cut before its first "-".
std::string NumeVarianta(const std::string& Nume) {
    // " ABC - long " becomes "abc": the cut leaves "abc ", which is why the result is trimmed
    // again. A name that starts with "-" becomes empty.
    std::string Rezultat = LitereMici(Taie(Nume));
    const std::size_t Liniuta = Rezultat.find('-');
    if (Liniuta != std::string::npos)
        Rezultat.resize(Liniuta);
    return std::string(Taie(Rezultat));
}

// A whole number from a document function's argument; false when it is not one.
bool IntregDin(const TValoareDXB& Valoare, std::int64_t& Numar) {
    if (const Currency* Suma = std::get_if<Currency>(&Valoare)) {
        Numar = Bani::UnitatiIntregi(*Suma);
        return true;
    }
    // Text that is not a number gives false and leaves Numar as it was; other exceptions pass
    // through.
    try {
        Numar = Bani::UnitatiIntregi(Bani::DinText(Taie(std::get<std::string>(Valoare)), Bani::TCitire::Simplu));
    } catch (const ESumaInvalida&) {
        return false;
    }
    return true;
}

} // namespace

TVarianteDXB::TVarianteDXB(TVokVirtualGrid& Grila, TLegaturi Legaturi) : G_(Grila), L_(std::move(Legaturi)) {}

TVarianteDXB::~TVarianteDXB() = default;

void TVarianteDXB::Incarca(std::unique_ptr<TDXBLink> Link) {
    // A null link is replaced by an empty one, so the calls below and ArataListaFunctiilor can use
    // Link_ without a test.
    Link_ = Link ? std::move(Link) : std::make_unique<TDXBLink>();
    AdaugaFunctiiDocument();
    IncarcaVariantele();
}

void TVarianteDXB::AdaugaFunctiiDocument() {
    TListaFunctiiDisponibile& Functii = Link_->Functii();
    Functii.Adauga("ln_cod", AjutorLnCod,
                   [this](const std::vector<TValoareDXB>& A, Currency& R) { FunctiaLnCod(A, R); });
    Functii.Adauga("ln_xcod", AjutorLnXCod, FunctiaZero);
    Functii.Adauga("zero", AjutorZero, FunctiaZero);
}

void TVarianteDXB::IncarcaVariantele() {
    // File list and menu are emptied together, because each entry's index is a position in the
    // list.
    FisiereDXB_.clear();
    L_.Meniu->clear();
    const std::string Nume = NumeVarianta(Link_->Nume());
    QSet<QString> Vazute;
    // With an empty name nothing is scanned, otherwise every header whose own name reduces to
    // nothing would match.
    if (!Nume.empty())
        for (const std::string& Dosar : ShippedDirs())
            for (const std::string& Fisier : FindFilesByExt(Dosar, {"dxb"})) {
                const QString Canonic = QFileInfo(Text(Fisier)).canonicalFilePath();
                if (Vazute.contains(Canonic))
                    continue; // the installed folder may lie inside the program's
                Vazute.insert(Canonic);
                THeaderDXB Header;
                try {
                    Header.CitesteDinFisier(Fisier);
                } catch (const std::exception&) {
                    continue; // not a variant this program can read
                }
                // Both sides are reduced the same way, so "ABC-1" and "abc-2" belong together as
                // "abc".
                if (NumeVarianta(Header.Nume) != Nume)
                    continue;
                const int Index = static_cast<int>(FisiereDXB_.size());
                FisiereDXB_.push_back(Fisier);
                QAction* Element = L_.Meniu->addAction(Text(Header.Titlu));
                Element->setData(Index);
                // With Element as context, the connection ends when the menu deletes the entry.
                QObject::connect(Element, &QAction::triggered, Element,
                                 [this, Index] { VokRunGuarded([&] { TiparesteVarianta(Index); }); });
            }
    L_.Meniu->menuAction()->setVisible(!FisiereDXB_.empty());
    L_.Separator->setVisible(!FisiereDXB_.empty());
}

// ---- document functions -------------------------------------------------------------------

bool TVarianteDXB::CautaFunctieDXB(const std::string& Nume, TProcFunctieDXB& Functie) {
    const TFunctieDisponibila* Gasita = Link_ ? Link_->Functii().Cauta(Nume) : nullptr;
    // An unknown name, or a missing link, gets the function that yields 0, and the result is true
    // in either case.
    Functie = Gasita ? Gasita->Procedura : TProcFunctieDXB(FunctiaZero);
    return true;
}

void TVarianteDXB::FunctiaLnCod(const std::vector<TValoareDXB>& Argumente, Currency& Rezultat) {
    // Too few arguments leave Rezultat as the caller set it, and so does a code that no line has.
    if (Argumente.size() < 2)
        return;
    const std::string Cod(Taie(KeepDigits(ValoareDXBCaText(Argumente[0]))));
    std::int64_t Coloana = 0;
    if (!IntregDin(Argumente[1], Coloana))
        throw std::runtime_error("'" + ValoareDXBCaText(Argumente[1]) + "' is not a valid integer value");
    // No early exit: when several lines share the code, the last one decides the result.
    for (int I = 0; I < G_.Linii().Count(); ++I) {
        const TLinieEcranKPV* Linie = LinieEcran(G_.Linii().Items(I));
        if (Taie(Linie->Cod) != Cod)
            continue;
        // Columns count from 1 here, while in_doc counts from 0: column 3 reads Celule[2]. A
        // column outside the line, or a text column, gives 0.
        const ICelulaDate* Celula = Coloana >= 1 && Coloana <= static_cast<std::int64_t>(Linie->Celule.size())
                                        ? Linie->Celula(static_cast<int>(Coloana - 1))
                                        : nullptr;
        Rezultat = Celula ? Celula->Valoare() : 0;
    }
}

// ---- printing a variant -------------------------------------------------------------------

void TVarianteDXB::TiparesteVarianta(int Index) {
    const std::string& Fisier = FisiereDXB_.at(static_cast<std::size_t>(Index));
    TDXBHandlerFrame Frame(L_.Parinte);
    Frame.setVisible(false);
    // The pointer must be valid, but the function behind it may be empty; the frame then keeps its
    // own setting.
    if (*L_.ConfirmaProbleme)
        Frame.ConfirmaProbleme = *L_.ConfirmaProbleme;
    TDocParams Parametri;
    Parametri.ModAfisare.AfiseazaLiniiZero = true;
    Parametri.ModAfisare.AfiseazaZero = true;
    Parametri.SetParametru("antet3_L1", G_.AntetLinia1.toStdString());
    Parametri.SetParametru("antet3_L2", G_.AntetLinia2.toStdString());
    Parametri.SetParametru("antet3_L3", G_.AntetLinia3.toStdString());
    Parametri.SetParametru("primar", G_.InfoSemnaturi_nume1.toStdString());
    Parametri.SetParametru("contabil", G_.InfoSemnaturi_nume3.toStdString());
    // Set before IncarcaDocument, which receives the parameters; the captured this must last until
    // Tipareste returns.
    Parametri.CautaFunctie = [this](const std::string& Nume, TProcFunctieDXB& Functie) {
        return CautaFunctieDXB(Nume, Functie);
    };
    Frame.IncarcaDocument(Parametri, Fisier);
    Frame.Tipareste();
}

// ---- the lists ----------------------------------------------------------------------------

void TVarianteDXB::Arata(QDialog& Dialog) {
    if (*L_.ArataDialog)
        (*L_.ArataDialog)(Dialog);
    else
        Dialog.exec();
}

void TVarianteDXB::ArataListaFunctiilor() {
    TListaFuncPtDoc Dialog(L_.Parinte);
    Dialog.Functii = &Link_->Functii();
    Dialog.Completeaza();
    Arata(Dialog);
}

void TVarianteDXB::ArataListaCodurilor() {
    TListaCoduriDoc Dialog(L_.Parinte);
    {
        const TActualizareGrila Actualizare(*Dialog.G());
        for (int I = 0; I < G_.Linii().Count(); ++I) {
            const TLinieEcranKPV* Linie = LinieEcran(G_.Linii().Items(I));
            if (Linie->Cod.empty())
                continue;
            QStringList Texte;
            // A null cell marks a text column, so check-mark literals are left out: "A", "!", "B"
            // gives "A  B" with two spaces.
            for (std::size_t J = 0; J < Linie->Texte.size(); ++J)
                if (!Linie->Celule[J])
                    Texte << Linie->Texte[J];
            Dialog.AdaugaLinie(kpv::Text(Linie->Cod), Texte.join(QStringLiteral("  ")).trimmed());
        }
    }
    Arata(Dialog);
}

} // namespace kpv

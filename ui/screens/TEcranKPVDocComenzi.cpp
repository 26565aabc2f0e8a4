// The table screen's print commands, its DXB print variants and document functions, the
// two "Operatiuni \"DXB\"" lists and the developer menu.
#include "ui/screens/TEcranKPVDoc.h"

#include "core/bank/TBancaDeDate.h"
#include "core/doclink/TDXBLink.h"
#include "core/documents/TDocumentFormatDXB.h"
#include "core/files/AppPaths.h"
#include "core/files/FileSystem.h"
#include "core/files/TDosarDeschis.h"
#include "core/formula/TextFormula.h"
#include "core/interaction/DialogService.h"
#include "core/servicii/TServicii.h"
#include "core/text/TextFormat.h"
#include "core/cells/TextBani.h"
#include "ui/controls/grid/ActualizareGrila.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/documents/TDXBHandlerFrame.h"
#include "ui/formula/TFormatPoza.h"
#include "ui/formula/TListaCoduriDoc.h"
#include "ui/formula/TListaFuncPtDoc.h"
#include "ui/screens/TLinieEcranKPV.h"
#include "ui/util/TextQt.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QMenu>

#include <set>
#include <stdexcept>

namespace kpv {

namespace {

// Holds the picture print's procedure as a part of the program-wide services. PicturePrintHook
// hands out a reference to this member, so an assignment through it decides what every later
// RzBitBtn3Click calls.
struct TTiparirePoza final : TServicii::TParte {
    std::function<void(TEcranKPVDoc& Ecran)> Tipareste;
};

} // namespace

std::function<void(TEcranKPVDoc& Ecran)>& PicturePrintHook() { return Servicii().Parte<TTiparirePoza>().Tipareste; }

namespace {

constexpr const char* AjutorLnCod =
    "Exemplu de apel:\n\rcod(\"10.01.01\", 2)\n\rRaspunsul va fi citit din coloana 2, linia cu codul \"10.01.01\"; "
    "Pentru o lista cu codurile disponibile vezi \"Lista cu codurile disponibile pentru tabelul curent\"";
constexpr const char* AjutorLnXCod =
    "Exemplu de apel:\n\rxcod(1, \"10.01.01\", 2)\n\rCaut prima linie care are scris \"10.01.01\" in coloana \"1\". "
    "Rezultatul va fi citit din coloana \"2\"";
constexpr const char* AjutorZero = "Rezultatul este intotdeauna 0 (zero)";

// Besides being a registered function, this is what CautaFunctieDXB gives for a name it does not
// find, so an unknown call in a document yields 0 instead of stopping it.
void FunctiaZero(const std::vector<TValoareDXB>&, Currency& Rezultat) { Rezultat = 0; }

// A DXB name as variants are matched: trimmed, lower case, cut before its first "-".
std::string NumeVarianta(const std::string& Nume) {
    // " Bilant - A " becomes "bilant - a", is cut to "bilant " and ends as "bilant", so files that
    // differ only after the dash count as variants of one table. The second trim is needed for the
    // blank left before the dash. A name that starts with "-" gives an empty text, for which
    // IncarcaVarianteDXB offers nothing.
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
    // Text is parsed as an amount and then reduced to whole units like a real amount, so both
    // kinds of argument follow one rule. Only ESumaInvalida turns into false, and Numar then keeps
    // its old value; other exceptions reach the caller.
    try {
        Numar = Bani::UnitatiIntregi(Bani::DinText(Taie(std::get<std::string>(Valoare)), Bani::TCitire::Simplu));
    } catch (const ESumaInvalida&) {
        return false;
    }
    return true;
}

// Writes a dump into the private temporary folder (never through a link planted at its
// name) and returns its path.
std::string SalveazaText(const std::string& Nume, const QString& Continut) {
    const TDosarDeschis Temporar(GetTempDir());
    const QByteArray Octeti = Continut.toUtf8();
    // The view only points into Octeti, so the UTF-8 bytes must sit in a named local that outlives
    // the write.
    Temporar.ScrieFisier(Nume, std::string_view(Octeti.constData(), static_cast<std::size_t>(Octeti.size())));
    return Temporar.CaleDe(Nume);
}

// An amount as a table screen shows it, ",00" dropped while the table is whole.
QString TextSuma(Currency Valoare, bool UnitatiIntregi) {
    // With the whole-units flag set, "1234,00" becomes "1234", while "12,50" stays as it is
    // because only an exact "00" after the comma is cut. With the flag off nothing is cut.
    QString T = Text(Bani::Text(Valoare));
    const qsizetype Virgula = T.indexOf(QLatin1Char(','));
    if (UnitatiIntregi && Virgula >= 0 && T.mid(Virgula + 1) == QLatin1String("00"))
        T.truncate(Virgula);
    return T;
}

} // namespace

// ---- load steps ---------------------------------------------------------------------------

void TEcranKPVDoc::AdaugaFunctiiDocument() {
    // Link_ must already be set, as it is used here without a test. The ln_cod entry captures
    // this, so it may be called only while the screen exists.
    TListaFunctiiDisponibile& Functii = Link_->Functii();
    Functii.Adauga("ln_cod", AjutorLnCod,
                   [this](const std::vector<TValoareDXB>& A, Currency& R) { FunctiaLnCod(A, R); });
    Functii.Adauga("ln_xcod", AjutorLnXCod, FunctiaZero);
    Functii.Adauga("zero", AjutorZero, FunctiaZero);
}

// Rebuilds the file list and the submenu together from the headers of the shipped DXB files. Both
// are cleared first because each menu item carries a position in FisiereDXB_, and leftovers in
// either would make the positions disagree. Without a link, or with an empty name, both stay
// empty.
void TEcranKPVDoc::IncarcaVarianteDXB() {
    FisiereDXB_.clear();
    AlteVariante_->clear();
    const std::string Nume = Link_ ? NumeVarianta(Link_->Nume()) : std::string();
    QSet<QString> Vazute;
    if (!Nume.empty())
        for (const std::string& Dosar : ShippedDirs())
            for (const std::string& Fisier : FindFilesByExt(Dosar, {"dxb"})) {
                // The canonical path resolves links and "..", so one file reached through two
                // folders compares equal and gets a single menu item.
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
                // The match uses the name stored in the file's header, not the file name, and both
                // sides go through NumeVarianta so that case and dash suffixes do not matter.
                if (NumeVarianta(Header.Nume) != Nume)
                    continue;
                // Taken before the push, so it is the position the file is about to get: the first
                // match gets 0. The click handler captures it by value and passes it to
                // TiparesteVariantaDXB.
                const int Index = static_cast<int>(FisiereDXB_.size());
                FisiereDXB_.push_back(Fisier);
                QAction* Element = AlteVariante_->addAction(Text(Header.Titlu));
                Element->setData(Index);
                connect(Element, &QAction::triggered, this,
                        [this, Index] { VokRunGuarded([&] { TiparesteVariantaDXB(Index); }); });
            }
    AlteVariante_->menuAction()->setVisible(!FisiereDXB_.empty());
    N4_->setVisible(!FisiereDXB_.empty());
}

// ---- document functions -------------------------------------------------------------------

bool TEcranKPVDoc::CautaFunctieDXB(const std::string& Nume, TProcFunctieDXB& Functie) {
    // Functie is assigned in every case and the result is always true, so the caller never sees a
    // name as missing.
    const TFunctieDisponibila* Gasita = Link_ ? Link_->Functii().Cauta(Nume) : nullptr;
    Functie = Gasita ? Gasita->Procedura : TProcFunctieDXB(FunctiaZero);
    return true;
}

// Looks up a row by code and reads one of its cells. Rezultat is left untouched when there are
// fewer than two arguments or no row matches, so the caller's initial value then stands.
void TEcranKPVDoc::FunctiaLnCod(const std::vector<TValoareDXB>& Argumente, Currency& Rezultat) {
    if (Argumente.size() < 2)
        return;
    // Only the argument goes through KeepDigits; the rows' codes are merely trimmed. A row
    // therefore matches only if its Cod already has the form that KeepDigits gives.
    const std::string Cod(Taie(KeepDigits(ValoareDXBCaText(Argumente[0]))));
    std::int64_t Coloana = 0;
    if (!IntregDin(Argumente[1], Coloana))
        throw std::runtime_error("'" + ValoareDXBCaText(Argumente[1]) + "' is not a valid integer value");
    for (int I = 0; I < G_->Linii().Count(); ++I) {
        const TLinieEcranKPV* Linie = LinieEcran(G_->Linii().Items(I));
        if (Taie(Linie->Cod) != Cod)
            continue;
        // The column number counts from 1 over all cells, text ones included: 2 reads index 1. The
        // range is tested in 64 bits before the cast, so a huge number cannot wrap into a valid
        // index. An unbound cell or a column out of range gives 0, whereas a failing Valoare
        // passes its exception on. The loop continues after a match, so the last row with the code
        // decides.
        const ICelulaDate* Celula = Coloana >= 1 && Coloana <= static_cast<std::int64_t>(Linie->Celule.size())
                                        ? Linie->Celula(static_cast<int>(Coloana - 1))
                                        : nullptr;
        Rezultat = Celula ? Celula->Valoare() : 0;
    }
}

// ---- print commands -----------------------------------------------------------------------

bool TEcranKPVDoc::VerificaCeluleleDeTiparit() {
    // Evaluates every bound cell before anything is printed, so that failures come up as one
    // question instead of as surprises on paper. Returns true when all can be read or when the
    // user chooses to print anyway.
    int Esuate = 0;
    std::string Primul;
    for (int I = 0; I < G_->Linii().Count(); ++I)
        for (const PCelulaDate& Celula : LinieEcran(G_->Linii().Items(I))->Celule) {
            if (!Celula)
                continue;
            try {
                Celula->Valoare();
            } catch (const std::exception& Eroare) {
                // The counter is compared before it grows, so only the first failure stores its
                // message while all of them are counted.
                if (Esuate++ == 0)
                    Primul = Eroare.what();
            }
        }
    if (Esuate == 0)
        return true;
    // Three failures give "3 celule din tabel nu pot fi calculate; prima: " and the first message;
    // a single one uses the singular wording. Any answer but Yes counts as a refusal.
    return Mesaje().Ask(std::to_string(Esuate) +
                            (Esuate == 1 ? " celula din tabel nu poate fi calculata: "
                                         : " celule din tabel nu pot fi calculate; prima: ") +
                            Primul + "\r\nLa tiparire ele apar ca \"" + MarcajEroare().toStdString() +
                            "\". Tipariti oricum?",
                        TMessageKind::Warning, ButtonYes | ButtonNo) == ResultYes;
}

// Common path of both table print commands. The picture question comes before the cell check
// because RzBitBtn3Click runs that check itself; the other order could ask the user twice.
// FaraZero has no effect once the picture is chosen.
void TEcranKPVDoc::TiparesteTabelul(bool FaraZero) {
    if (RzBitBtn3M_->isEnabled()) {
        const int Raspuns = IntreabaFormatPoza ? IntreabaFormatPoza() : TFormatPoza(this).exec();
        if (Raspuns == ResultYes) {
            RzBitBtn3Click();
            return;
        }
        // Closing the dialog, or any result other than the two choices, cancels the print.
        if (Raspuns != ResultNo)
            return;
    }
    if (!VerificaCeluleleDeTiparit())
        return;
    if (FaraZero)
        TiparesteFaraZero();
    else
        G_->Print();
}

void TEcranKPVDoc::RzBitBtn1Click() { TiparesteTabelul(false); }

void TEcranKPVDoc::RzBitBtn2Click() { TiparesteTabelul(true); }

// Prints through a hidden temporary grid that receives only the rows with an amount other than
// zero, so the grid on screen is never changed.
void TEcranKPVDoc::TiparesteFaraZero() {
    TVokVirtualGrid Temporara(this);
    Temporara.setVisible(false);
    {
        // The inner block ends this guard's life before Print is called, so the update is over
        // when the grid is printed.
        const TActualizareGrila Actualizare(Temporara);
        // Every column is copied, in the same order. The rows' Texte and Celule are indexed by
        // column, and the handlers borrowed from G_ expect the same column numbers.
        for (int J = 0; J < G_->Coloane().Count(); ++J) {
            const TVokVirtualGridColumn* Sursa = G_->Coloane().Items(J);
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
        for (int I = 0; I < G_->Linii().Count(); ++I) {
            const TLinieEcranKPV* Linie = LinieEcran(G_->Linii().Items(I));
            // Amounts 0 and 5 keep the row, 0 and 0 drop it. A row with no bound cell at all also
            // stays false and is left out.
            bool Nenula = false;
            for (const PCelulaDate& Celula : Linie->Celule) {
                if (!Celula)
                    continue;
                try {
                    // Once a non-zero amount is found, the short circuit skips reading the row's
                    // remaining cells.
                    Nenula = Nenula || Celula->Valoare() != 0;
                } catch (const std::exception&) {
                    Nenula = true; // an amount nobody can tell is not known to be zero
                }
            }
            if (!Nenula)
                continue;
            auto* Copie = Temporara.Linii().AddNew<TLinieEcranKPV>(static_cast<int>(Linie->Texte.size()));
            Copie->Cod = Linie->Cod;
            Copie->Texte = Linie->Texte;
            Copie->Celule = Linie->Celule;
        }
    }
    // Headings, titles, signatures and orientation belong to the grid rather than to its columns
    // or rows, so each has to be carried over before Print. A new print property of the grid must
    // be added here as well, or this variant will lack it.
    Temporara.AntetLinia1 = G_->AntetLinia1;
    Temporara.AntetLinia2 = G_->AntetLinia2;
    Temporara.AntetLinia3 = G_->AntetLinia3;
    Temporara.TitluMare = G_->TitluMare;
    Temporara.TitluMic = G_->TitluMic;
    Temporara.TitluDreaptaSus = G_->TitluDreaptaSus;
    Temporara.InfoSemnaturi_func1 = G_->InfoSemnaturi_func1;
    Temporara.InfoSemnaturi_func2 = G_->InfoSemnaturi_func2;
    Temporara.InfoSemnaturi_func3 = G_->InfoSemnaturi_func3;
    Temporara.InfoSemnaturi_nume1 = G_->InfoSemnaturi_nume1;
    Temporara.InfoSemnaturi_nume2 = G_->InfoSemnaturi_nume2;
    Temporara.InfoSemnaturi_nume3 = G_->InfoSemnaturi_nume3;
    Temporara.PrintPortrait = G_->PrintPortrait;
    // These are the screen grid's own handlers, so they must work from the line they are given and
    // not assume that it belongs to G_.
    Temporara.OnFormatCell = G_->OnFormatCell;
    Temporara.OnGetCellValue = G_->OnGetCellValue;
    // Amounts keep their ",00" here; only a cell that cannot be read is marked.
    Temporara.OnCustomText = [this](TVokVirtualGridLine*, const TVokValoareDate& V, int, QString& T) {
        // CitireEsuata_ is looked up at the moment of the call, so it must then describe the cell
        // being printed.
        if (V.Tip() == atCurrency && CitireEsuata_)
            T = MarcajEroare();
    };
    Temporara.Print();
}

void TEcranKPVDoc::RzBitBtn3Click() {
    // Refreshes the whole-units flag first, because TextOverlay uses it to decide whether ",00" is
    // dropped from the printed amounts.
    VerificaUnitatiIntregi();
    if (G_->Linii().Count() == 0)
        throw std::runtime_error("Nu am ce tipari");
    if (!VerificaCeluleleDeTiparit())
        return;
    if (PicturePrintHook())
        PicturePrintHook()(*this);
}

void TEcranKPVDoc::TiparesteVariantaDXB(int Index) {
    // at() throws for an index outside the current list instead of reading past its end.
    const std::string& Fisier = FisiereDXB_.at(static_cast<std::size_t>(Index));
    // The frame lives only for this call, so loading and printing both have to finish before it
    // returns. The confirmation callback and all parameters are set before IncarcaDocument.
    TDXBHandlerFrame Frame(this);
    Frame.setVisible(false);
    if (ConfirmaProblemeDXB)
        Frame.ConfirmaProbleme = ConfirmaProblemeDXB;
    TDocParams Parametri;
    Parametri.ModAfisare.AfiseazaLiniiZero = true;
    Parametri.ModAfisare.AfiseazaZero = true;
    Parametri.SetParametru("antet3_L1", G_->AntetLinia1.toStdString());
    Parametri.SetParametru("antet3_L2", G_->AntetLinia2.toStdString());
    Parametri.SetParametru("antet3_L3", G_->AntetLinia3.toStdString());
    // "primar" takes the first signature name and "contabil" the third; the second is not passed
    // to the document.
    Parametri.SetParametru("primar", G_->InfoSemnaturi_nume1.toStdString());
    Parametri.SetParametru("contabil", G_->InfoSemnaturi_nume3.toStdString());
    Parametri.CautaFunctie = [this](const std::string& Nume, TProcFunctieDXB& Functie) {
        return CautaFunctieDXB(Nume, Functie);
    };
    Frame.IncarcaDocument(Parametri, Fisier);
    Frame.Tipareste();
}

// ---- overlay texts of the picture print ---------------------------------------------------

int TEcranKPVDoc::ColoanaSuma(int Numar) const {
    // Turns the n-th amount column into a grid column index. With columns text, text, amount,
    // amount, Numar 2 gives index 3 and Numar 3 gives -1. K grows only on amount columns because
    // the type is tested first.
    int K = 0;
    for (int J = 0; J < G_->Coloane().Count(); ++J)
        if (G_->Coloane().Items(J)->TipDeDate() == atCurrency && ++K == Numar)
            return J;
    return -1;
}

// Resolves one overlay field in either of two forms: "!!" with a keyword, or a row code followed
// by an amount column number. A field that cannot be resolved returns a visible mark such as "?",
// "COL?" or "LN?" with the offending part, so that one bad field does not stop the whole picture.
QString TEcranKPVDoc::TextOverlay(const std::string& Text) const {
    const std::string_view Taiat = Taie(Text);
    if (Taiat.substr(0, 2) == "!!") {
        // Keywords ignore case: "!!Antet1" gives the first heading line, while an unknown "!!abc"
        // prints "?abc".
        const std::string Cuvant = LitereMici(Taiat.substr(2));
        if (Cuvant == "antet1")
            return G_->AntetLinia1;
        if (Cuvant == "antet2")
            return G_->AntetLinia2;
        if (Cuvant == "antet3")
            return G_->AntetLinia3;
        if (Cuvant == "director")
            return G_->InfoSemnaturi_nume1;
        if (Cuvant == "contabil")
            return G_->InfoSemnaturi_nume3;
        if (Cuvant == "kpv")
            return QStringLiteral("31 martie 2006");
        if (Cuvant == "denumire+cf")
            return kpv::Text(DenumireCf_);
        return QStringLiteral("?") + kpv::Text(Cuvant);
    }
    // Blanks, tabs and line breaks are dropped everywhere, also inside the text, so "10.01 / 2"
    // reads the same as "10.01/2".
    std::string Camp;
    for (char C : Text)
        if (C != '\t' && C != '\n' && C != '\r' && C != ' ')
            Camp += C;
    if (Camp.empty())
        return {};
    // Walks back over the trailing digits, which are the column number. "10.01/2" splits into
    // "10.01/" and "2", and the separator is then removed to leave "10.01". A code that ends in a
    // digit needs the separator: "1012" would be taken entirely as a column number.
    std::size_t Inceput = Camp.size();
    while (Inceput > 0 && Camp[Inceput - 1] >= '0' && Camp[Inceput - 1] <= '9')
        --Inceput;
    const std::string Cifre = Camp.substr(Inceput);
    std::string Cod = Camp.substr(0, Inceput);
    if (!Cod.empty() && (Cod.back() == '/' || Cod.back() == ':' || Cod.back() == '@'))
        Cod.pop_back();
    // At most nine digits reach stoi, since 999999999 still fits an int and longer runs could
    // overflow. Missing or longer digits give 0, which ends in the "COL?" mark.
    const int Numar = !Cifre.empty() && Cifre.size() <= 9 ? std::stoi(Cifre) : 0;
    const int Coloana = Numar >= 1 ? ColoanaSuma(Numar) : -1;
    if (Coloana < 0)
        return QStringLiteral("COL?") + kpv::Text(Cifre);

    // Codes are compared trimmed and without regard to case. The search runs to the end, so the
    // last matching row is used. A field with only a column number has an empty code and matches
    // rows without one.
    const std::string CodCautat = LitereMici(Taie(Cod));
    const TLinieEcranKPV* Gasita = nullptr;
    for (int I = 0; I < G_->Linii().Count(); ++I) {
        const TLinieEcranKPV* Linie = LinieEcran(G_->Linii().Items(I));
        if (LitereMici(Taie(Linie->Cod)) == CodCautat)
            Gasita = Linie;
    }
    if (!Gasita)
        return QStringLiteral("LN?") + kpv::Text(Cod);
    // A row may hold fewer texts than the grid has columns; this test guards the index used below.
    if (static_cast<std::size_t>(Coloana) >= Gasita->Texte.size())
        return QStringLiteral("COL>") + kpv::Text(Cifre);
    const ICelulaDate* Celula = Gasita->Celula(Coloana);
    if (!Celula)
        return Gasita->Texte[static_cast<std::size_t>(Coloana)];
    // A cell that cannot be calculated prints the error mark, as agreed to in the question that
    // RzBitBtn3Click asks beforehand.
    try {
        return TextSuma(Celula->Valoare(), UnitatiIntregi_);
    } catch (const std::exception&) {
        return MarcajEroare();
    }
}

// ---- lists and the developer menu ---------------------------------------------------------

void TEcranKPVDoc::Listacufunctiiledisponibile1Click() {
    TListaFuncPtDoc Dialog(this);
    // The dialog gets a pointer into the link's own table, which must stay alive while it is
    // shown. It is set before Completeaza, which takes no arguments.
    Dialog.Functii = &Link_->Functii();
    Dialog.Completeaza();
    if (ArataDialog)
        ArataDialog(Dialog);
    else
        Dialog.exec();
}

void TEcranKPVDoc::Listacucoduriledisponibilepttabelulcurent1Click() {
    TListaCoduriDoc Dialog(this);
    {
        // The guard's block closes before the dialog is shown, so all rows are in place and the
        // update has ended by then.
        const TActualizareGrila Actualizare(*Dialog.G());
        for (int I = 0; I < G_->Linii().Count(); ++I) {
            const TLinieEcranKPV* Linie = LinieEcran(G_->Linii().Items(I));
            // Rows without a code are skipped, as the list exists to offer codes.
            if (Linie->Cod.empty())
                continue;
            // The unbound cells are the row's fixed texts, and joined they describe the code.
            // Celule is indexed by the position in Texte, so it must be at least as long.
            QStringList Texte;
            for (std::size_t J = 0; J < Linie->Texte.size(); ++J)
                if (!Linie->Celule[J])
                    Texte << Linie->Texte[J];
            Dialog.AdaugaLinie(kpv::Text(Linie->Cod), Texte.join(QStringLiteral("  ")).trimmed());
        }
    }
    if (ArataDialog)
        ArataDialog(Dialog);
    else
        Dialog.exec();
}

// Writes the table's shape as text: first the number of bound cells, then for each row its code
// and quoted fixed texts. A row with code 10 and the text Total becomes 10:  "Total".
void TEcranKPVDoc::Exportadefinitiatabelului1Click() {
    if (G_->Linii().Count() == 0)
        throw std::runtime_error("Tabelul nu contine linii - nu am ce exporta");
    // The count comes from the first row alone and stands for the whole table, which is why an
    // empty table is refused above.
    const TLinieEcranKPV* Prima = LinieEcran(G_->Linii().Items(0));
    int Legate = 0;
    for (const PCelulaDate& Celula : Prima->Celule)
        Legate += Celula ? 1 : 0;
    QStringList Linii{QString::number(Legate)};
    bool AreCoduri = false;
    for (int I = 0; I < G_->Linii().Count(); ++I) {
        const TLinieEcranKPV* Linie = LinieEcran(G_->Linii().Items(I));
        AreCoduri = AreCoduri || !Linie->Cod.empty();
        QString Rand = kpv::Text(Linie->Cod) + QStringLiteral(": ");
        for (std::size_t J = 0; J < Linie->Texte.size(); ++J)
            if (!Linie->Celule[J])
                Rand += QStringLiteral(" \"") + Linie->Texte[J] + QLatin1Char('"');
        Linii << Rand;
    }
    // One row with a code is enough to pass. The test comes before the write, so a refused export
    // leaves no file behind.
    if (!AreCoduri)
        throw std::runtime_error("UPS! Documentul nu are coduri pe linii! Nu pot stabili asocierile");
    const std::string Cale = SalveazaText("def_doc.txt", Linii.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    Mesaje().Ask("Vezi fisierul \"" + Cale + "\"", TMessageKind::Information, ButtonOk);
}

void TEcranKPVDoc::iparestepozacupozadinCTempbin1Click() {
    // Puts the old picture path back on every exit, which matters because RzBitBtn3Click throws on
    // an empty table. Camp refers to the member while Vechi is a copy taken before the path
    // changes. The print procedure must read FisierPoza() during the call, as the temporary path
    // is gone afterwards.
    struct TRestabileste {
        std::string& Camp;
        std::string Vechi;
        ~TRestabileste() { Camp = Vechi; }
    } Restabileste{FisierPoza_, FisierPoza_};
    FisierPoza_ = JoinPath(GetTempDir(), "doc_lumo_test.bin");
    RzBitBtn3Click();
}

void TEcranKPVDoc::Numelecelulei1Click() {
    // Vazute and Linii both start empty for each dump; only Linii is written out, one entry per
    // text line.
    std::set<std::string> Vazute;
    std::vector<std::string> Linii;
    BancaDeDate().ListeazaTabelele(Vazute, Linii);
    QString Continut;
    for (const std::string& Linie : Linii)
        Continut += kpv::Text(Linie) + QLatin1Char('\n');
    // The file is written before the message, so the path shown already exists; a failed write
    // throws and no message appears.
    const std::string Cale = SalveazaText("dump.txt", Continut);
    Mesaje().Ask("Vezi " + Cale, TMessageKind::Information, ButtonOk);
}

} // namespace kpv

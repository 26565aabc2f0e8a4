/*
 * Loads an accounting export into one unit. The file is decoded, split into lines, and each line
 * is parsed into a checked record; one bad line refuses the whole text before anything changes. A
 * second pass zeroes the unit's values and applies the records in file order, so configuration
 * lines must stand before the processing line that uses them, and that line before the values that
 * need its tables. If this pass throws, a snapshot taken beforehand is put back. The command at
 * the end runs all this on the bank's current unit.
 */
#include "config/import/TImportExportContabil.h"

#include "config/budget/FormuleBuget.h"
#include "config/budget/TConfiguratorBuget.h"
#include "config/framework/ListaConfiguratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TCelulaDateBazaImpDyn.h"
#include "core/bank/TUnitate.h"
#include "core/cells/TextBani.h"
#include "core/filesystem/AppPaths.h"
#include "core/formula/EFormula.h"
#include "core/interaction/DialogService.h"
#include "core/text/CodePages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <memory>
#include <utility>

namespace kpv {

namespace {

constexpr std::string_view PrefixConfigurare = "CFG:";
constexpr std::string_view LinieProcesare = "**PROCESSCFG";
// Problems named in a refusal; the rest are only counted.
constexpr int ProblemeAratate = 5;

bool EsteCifra(char C) { return C >= '0' && C <= '9'; }
bool EsteCaracterCod(char C) {
    return EsteCifra(C) || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '.' || C == '_';
}
// CuBara also admits '/', needed for table codes such as "SVC/02"; rows and columns may not hold
// one, since the slash separates them. An empty text is not a code.
bool EsteCod(std::string_view Text, bool CuBara) {
    if (Text.empty())
        return false;
    for (char C : Text)
        if (!EsteCaracterCod(C) && !(CuBara && C == '/'))
            return false;
    return true;
}

// Lines end in "\r\n", "\n" or a lone "\r". Empty lines are kept so that positions match the
// file's line numbers: "a\n\nb\n" gives "a", "" and "b", with no extra line after the last break.
// The views point into Text, which must outlive them.
std::vector<std::string_view> ImparteInLinii(std::string_view Text) {
    std::vector<std::string_view> Linii;
    std::size_t Inceput = 0;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] != '\r' && Text[I] != '\n')
            continue;
        Linii.push_back(Text.substr(Inceput, I - Inceput));
        if (Text[I] == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n')
            ++I;
        Inceput = I + 1;
    }
    if (Inceput < Text.size())
        Linii.push_back(Text.substr(Inceput));
    return Linii;
}

bool EsteGoala(std::string_view Linie) { return Linie.find_first_not_of(" \t") == std::string_view::npos; }

// One line as checked by the first pass.
struct TLinieExport {
    // Fel tells which fields below are filled: Nume and Text for Configurare; Tabel, Rand, Coloana
    // and Suma for Valoare.
    enum class TFel { Goala, Configurare, Procesare, Valoare };
    TFel Fel = TFel::Goala;
    std::string Nume; // configuration record
    std::string Text; // configuration value
    std::string Tabel, Rand, Coloana;
    Currency Suma = 0;
};

// The problem of a line, or an empty text when it can be applied.
std::string Verifica(std::string_view Linie, TLinieExport& Iesire,
                     const TImportExportContabil::TSursaCunoscuta& SursaCunoscuta) {
    using TFel = TLinieExport::TFel;
    if (EsteGoala(Linie)) {
        Iesire.Fel = TFel::Goala;
        return {};
    }
    if (Linie.substr(0, PrefixConfigurare.size()) == PrefixConfigurare) {
        const std::string_view Rest = Linie.substr(PrefixConfigurare.size());
        // Only the first colon ends the name, so a value may hold more of them: "CFG:A:b:c" gives
        // the name "A" and the text "b:c".
        const std::size_t DouaPuncte = Rest.find(':');
        if (DouaPuncte == std::string_view::npos)
            return "intrare de configurare fara \":\" dupa nume";
        Iesire.Fel = TFel::Configurare;
        Iesire.Nume = std::string(Rest.substr(0, DouaPuncte));
        Iesire.Text = std::string(Rest.substr(DouaPuncte + 1));
        // Only records of this name have their content checked; others are accepted with any
        // value.
        if (Iesire.Nume == NumeConfigurareCF) {
            if (Iesire.Text.find('/') == std::string::npos)
                return "activitate bugetara fara \"/\"";
            const std::string Sursa = CitesteActivitate(Iesire.Text).Sursa;
            // With no checking function set, every source counts as unknown and the line is
            // refused.
            if (!SursaCunoscuta || !SursaCunoscuta(Sursa))
                return "sursa de finantare necunoscuta \"" + Sursa + "\"";
        }
        return {};
    }
    // The match is exact: with a trailing space the line would fall through to the value check and
    // be refused for having no colon.
    if (Linie == LinieProcesare) {
        Iesire.Fel = TFel::Procesare;
        return {};
    }
    const std::size_t DouaPuncte = Linie.find(':');
    if (DouaPuncte == std::string_view::npos)
        return "lipseste \":\" intre referinta si suma";
    // Exactly "<row>/<column>@<table>@": no wildcard, brace, unit or further "@".
    const std::string_view Referinta = Linie.substr(0, DouaPuncte);
    const std::size_t Bara = Referinta.find('/');
    const std::size_t Arond = Referinta.find('@');
    // For "1_601/3@SVC/02@" Bara is 5 and Arond is 7, giving row "1_601", column "3" and table
    // "SVC/02". Bara < Arond makes sure the slash found is not the table's own. The size test
    // requires a second "@" and must precede the last EsteCod, whose length would otherwise wrap
    // below zero: "1/2@" has size 4 but needs 5.
    const bool Valida = Bara != std::string_view::npos && Arond != std::string_view::npos && Bara < Arond &&
                        Referinta.size() >= Arond + 2 && Referinta.back() == '@' &&
                        EsteCod(Referinta.substr(0, Bara), false) &&
                        EsteCod(Referinta.substr(Bara + 1, Arond - Bara - 1), false) &&
                        EsteCod(Referinta.substr(Arond + 1, Referinta.size() - Arond - 2), true);
    if (!Valida)
        return "referinta invalida (se asteapta rand/coloana@tabel@)";
    try {
        // A bad amount becomes this line's problem text instead of an exception, so the remaining
        // lines are still checked.
        Iesire.Suma = Bani::DinText(Linie.substr(DouaPuncte + 1), Bani::TCitire::Export);
    } catch (const ESumaInvalida& Eroare) {
        return "suma invalida (" + Eroare.Motiv() + ")";
    }
    Iesire.Fel = TFel::Valoare;
    Iesire.Rand = std::string(Referinta.substr(0, Bara));
    Iesire.Coloana = std::string(Referinta.substr(Bara + 1, Arond - Bara - 1));
    Iesire.Tabel = std::string(Referinta.substr(Arond + 1, Referinta.size() - Arond - 2));
    return {};
}

std::string CitatLinie(std::string_view Linie) {
    constexpr std::size_t Maxim = 80;
    if (Linie.size() <= Maxim)
        return "\"" + std::string(Linie) + "\"";
    return "\"" + std::string(Linie.substr(0, Maxim)) + "...\"";
}

// Compared through QString so that case is also ignored for letters outside ASCII.
bool ContineFaraMajuscule(const std::vector<std::string>& Valori, const std::string& Valoare) {
    const QString Cautata = QString::fromStdString(Valoare);
    for (const std::string& V : Valori)
        if (QString::fromStdString(V).compare(Cautata, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// What the second pass puts back when it fails: the unit's stored values, its
// configuration records and the bank's modified flag.
class TInstantaneuUnitate {
public:
    explicit TInstantaneuUnitate(TUnitate& Unitate) : Unitate_(Unitate) {
        for (TTabelDate& Tabel : Unitate.Tabele()) {
            std::vector<Currency> Valori;
            for (const TLinieDate& Linie : Tabel.Linii())
                for (int C = 0; C < Linie.NumarSloturi(); ++C)
                    Valori.push_back(Linie.Valoare(C));
            // One flat list per table, row by row and slot by slot: two rows of three slots give
            // six values, the second row starting at index 3. Restaureaza relies on walking them
            // in the same order.
            Tabele_.emplace_back(&Tabel, std::move(Valori));
        }
        for (int I = 0; I < Unitate.Configuratii().Count(); ++I) {
            const TConfiguratieGUID& Config = Unitate.Configuratii().Configuratie(I);
            Configuratii_.emplace_back(Config.Nume, Config.Valori);
        }
        Modificat_ = Unitate.Banca() && Unitate.Banca()->Modificat();
    }

    void Restaureaza() const {
        // Tables created since hold no value of the unit's: they go back to zero.
        Unitate_.GolesteValorile();
        for (const auto& [Tabel, Valori] : Tabele_) {
            std::size_t I = 0;
            for (TLinieDate& Linie : Tabel->Linii())
                for (int C = 0; C < Linie.NumarSloturi() && I < Valori.size(); ++C)
                    Linie.SetValoareDirect(C, Valori[I++]);
        }
        // Emptied first, so that records the failed import created or extended do not survive
        // beside the saved ones.
        Unitate_.Configuratii().Goleste();
        for (const auto& [Nume, Valori] : Configuratii_) {
            auto Config = std::make_unique<TConfiguratieGUID>(Nume);
            Config->Valori = Valori;
            Unitate_.Configuratii().Adauga(std::move(Config));
        }
        // If tables were added meanwhile, restoring does not remove them, so the unit still
        // differs from its earlier state and the flag is left as it stands.
        if (Unitate_.Banca() && Unitate_.Tabele().Count() == static_cast<int>(Tabele_.size()))
            Unitate_.Banca()->SetModificat(Modificat_);
    }

private:
    TUnitate& Unitate_;
    // The pointers lead into the unit itself, so no table may be removed between the snapshot and
    // its restoring.
    std::vector<std::pair<TTabelDate*, std::vector<Currency>>> Tabele_;
    std::vector<std::pair<std::string, std::vector<std::string>>> Configuratii_;
    bool Modificat_ = false;
};

} // namespace

std::string TextProgresImport(const TProgresImport& P) {
    return std::to_string(P.Linie) + "/" + std::to_string(P.Total) + " (din care " + std::to_string(P.NonZero) +
           " repere non-zero, " + std::to_string(P.Preluate) + " efectiv preluate)";
}

TImportExportContabil::TImportExportContabil(TSursaCunoscuta SursaCunoscuta)
    : SursaCunoscuta_(std::move(SursaCunoscuta)) {}

TProgresImport TImportExportContabil::ImportaFisier(TUnitate& Unitate, const std::string& Cale,
                                                    const TProgres& Progres) {
    QFile Fisier(QString::fromStdString(Cale));
    if (QFileInfo(Fisier).isDir() || !Fisier.open(QIODevice::ReadOnly))
        throw EImportExport("Nu pot citi fisierul " + Cale + ": " +
                            (Fisier.exists() ? Fisier.errorString().toStdString() : std::string("nu exista")));
    const QByteArray Octeti = Fisier.readAll();
    // readAll returns whatever it got before a failure, so without this test a partly read file
    // could be imported as if complete.
    if (Fisier.error() != QFileDevice::NoError)
        throw EImportExport("Nu pot citi fisierul " + Cale + ": " + Fisier.errorString().toStdString());
    // The decoded text is a temporary that lives until ImportaText returns, long enough for the
    // line views into it.
    return ImportaText(
        Unitate, kpv::AnsiToWideCP(std::string_view(Octeti.constData(), Octeti.size()), kpv::CodePage1250), Progres);
}

TProgresImport TImportExportContabil::ImportaText(TUnitate& Unitate, std::string_view Text, const TProgres& Progres) {
    TBancaDeDate* Banca = Unitate.Banca();
    // The bank is needed later to run the configurators and to set the modified flag, so a unit
    // without one is refused at once.
    if (!Banca)
        throw std::logic_error("Unitatea nu apartine unei banci de date");
    const std::vector<std::string_view> Linii = ImparteInLinii(Text);

    // Everything is checked before anything changes.
    std::vector<TLinieExport> Verificate(Linii.size());
    std::string Probleme;
    int NumarProbleme = 0;
    for (std::size_t I = 0; I < Linii.size(); ++I) {
        // Verificate[I] always belongs to Linii[I]. The loop goes on after a problem so that one
        // refusal can report them all: with 7 bad lines, 5 are quoted and the message ends with 2
        // more.
        const std::string Problema = Verifica(Linii[I], Verificate[I], SursaCunoscuta_);
        if (Problema.empty())
            continue;
        if (++NumarProbleme <= ProblemeAratate)
            Probleme += "\nLinia " + std::to_string(I + 1) + " " + CitatLinie(Linii[I]) + ": " + Problema;
    }
    if (NumarProbleme > 0) {
        if (NumarProbleme > ProblemeAratate)
            Probleme += "\n... si inca " + std::to_string(NumarProbleme - ProblemeAratate) + " linii cu probleme";
        throw EImportExport("Fisierul nu a fost preluat, nu s-a modificat nimic:" + Probleme);
    }

    // Must be taken before GolesteValorile, or there would be only zeros to put back.
    const TInstantaneuUnitate Inainte(Unitate);
    TProgresImport Stare;
    Stare.Total = static_cast<int>(Linii.size());
    try {
        Unitate.GolesteValorile();
        for (std::size_t I = 0; I < Verificate.size(); ++I) {
            Stare.Linie = static_cast<int>(I + 1);
            // Called before the line is applied, so the counts cover only the lines before it; the
            // final counts are in the returned value. An exception from the callback also undoes
            // the import.
            if (Progres)
                Progres(Stare);
            const TLinieExport& L = Verificate[I];
            switch (L.Fel) {
            case TLinieExport::TFel::Goala:
                break;
            case TLinieExport::TFel::Configurare: {
                // Records already in the unit stay and gain values. A text differing only in case
                // from a stored one is not added again.
                std::vector<std::string>& Valori = Unitate.Configuratii().GasesteSauCreeaza(L.Nume).Valori;
                if (!ContineFaraMajuscule(Valori, L.Text))
                    Valori.push_back(L.Text);
                break;
            }
            case TLinieExport::TFel::Procesare:
                // The records above are already stored when the configurators run, and tables are
                // looked up afresh for each value, so tables created here can take the amounts
                // below.
                Banca->AplicaConfiguratoarele();
                break;
            case TLinieExport::TFel::Valoare: {
                // Counted before the lookup, so NonZero minus Preluate is the number of non-zero
                // amounts that found no row or no editable position.
                if (L.Suma != 0)
                    ++Stare.NonZero;
                TTabelDate* Tabel = Unitate.Tabele().Cauta(L.Tabel);
                TLinieDate* Linie = Tabel ? Tabel->Linii().Cauta(L.Rand) : nullptr;
                // An unknown table or row is skipped silently, while an unknown column in a known
                // row stops and undoes the whole import.
                if (!Linie)
                    break;
                const int Coloana = Tabel->IndexColoana(L.Coloana);
                // The table may know the column while this row has fewer slots, so both limits are
                // tested.
                if (Coloana < 0 || Coloana >= Linie->NumarSloturi())
                    throw EFormula("Coloana " + L.Coloana + " nu exista");
                // Written as the user would write it, through the position: one holding a
                // formula or a cross reference is not written (the write would land in
                // another table).
                const auto Pozitie = std::make_shared<TCelulaDateBazaImpDyn>(Linie, Coloana);
                if (!Pozitie->EsteEditabila())
                    break;
                Pozitie->SetValoare(L.Suma);
                // Zero amounts are written too but not counted, to keep this comparable with
                // NonZero.
                if (L.Suma != 0)
                    ++Stare.Preluate;
                break;
            }
            }
        }
    } catch (...) {
        // Runs for any exception, then passes the original on, so the caller learns the cause with
        // the old values back in place.
        Inainte.Restaureaza();
        throw;
    }
    // Zeroing the unit is a change even when nothing was stored.
    Banca->SetModificat(true);
    return Stare;
}

TImportExportContabil::TSursaCunoscuta SursaCunoscutaDinConfiguratoare() {
    // The list is asked for only when a source is checked, so making this function does not itself
    // trigger the costly creation of the configurators.
    return [](const std::string& Sursa) {
        const TListaConfiguratoare& Lista = ListaConfiguratoare();
        // The first budget configurator found decides alone; with none in the list, no source is
        // known.
        for (int I = 0; I < Lista.Count(); ++I)
            if (const auto* Buget = dynamic_cast<const TConfiguratorBuget*>(&Lista.Configurator(I)))
                return Buget->Clasificari.Surse().Cauta(Sursa) != nullptr;
        return false;
    };
}

std::string CaleExportContabil() {
    return kpv::PathSetting("import/file", QDir::home().filePath(QStringLiteral("lumo_out.txt")).toStdString());
}

// Errors from the import leave before the refresh and the closing message, so the user sees that
// message only after a completed import. Titlu and Reimprospateaza may be empty.
void ImportaExportulContabil(TBancaDeDate& Banca, kpv::IDialogService& Mesaje,
                             const std::function<void(const std::string&)>& Titlu,
                             const std::function<void()>& Reimprospateaza) {
    TUnitate* Unitate = Banca.UnitateCurenta();
    if (!Unitate)
        throw std::runtime_error("Selecteaza o unitate");
    TImportExportContabil Import(SursaCunoscutaDinConfiguratoare());
    Import.ImportaFisier(*Unitate, CaleExportContabil(), [&](const TProgresImport& Progres) {
        if (Titlu)
            Titlu(TextProgresImport(Progres));
    });
    if (Reimprospateaza)
        Reimprospateaza();
    Mesaje.Ask("Am finalizat importul datelor", kpv::TMessageKind::Information, kpv::ButtonOk);
}

} // namespace kpv

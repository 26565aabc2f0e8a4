/*
 * Fills the grid from a table layout and then serves its events from the compiled cells.
 * Construieste makes the columns first and the lines second, with in_doc registered only for that
 * time, and finishes by working out UnitatiIntregi_. A null entry in a line's Celule stands for
 * text, so the value and format handlers look there first. Two flags link the events:
 * GGetCellValue sets CitireEsuata_ for the GCustomText call that follows, and UnitatiIntregi_
 * decides whether GCustomText drops decimals. Every grid line must be a TLinieEcranKPV, as
 * LinieEcran casts without checking.
 */
#include "ui/screens/TLegareCelule.h"

#include "core/bank/TBancaDeDate.h"
#include "core/cells/TCellDataConst.h"
#include "core/formula/EFormula.h"
#include "core/formula/TListaFuncHookPair.h"
#include "core/formula/TManagerFuncHook.h"
#include "core/templates/TTabelGUI.h"
#include "core/text/TextFormat.h"
#include "ui/controls/grid/ActualizareGrila.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/screens/ILumoKPVMain.h"
#include "ui/screens/TLinieEcranKPV.h"
#include "ui/screens/TReferintaLinieTabel.h"
#include "ui/util/CelulaEditabila.h"
#include "ui/util/TextQt.h"

#include <stdexcept>

namespace kpv {

namespace {

// Takes a function list out of the registry however the load ends.
class TInregistrareFunctii {
public:
    explicit TInregistrareFunctii(TListaFuncHookPair& Lista) : Lista_(Lista) { ManagerFuncHook().AdaugaLista(Lista_); }
    ~TInregistrareFunctii() { ManagerFuncHook().ScoateLista(Lista_); }
    TInregistrareFunctii(const TInregistrareFunctii&) = delete;
    TInregistrareFunctii& operator=(const TInregistrareFunctii&) = delete;

private:
    TListaFuncHookPair& Lista_;
};

} // namespace

TLegareCelule::TLegareCelule(TVokVirtualGrid& Grila) : G_(Grila) {
    G_.OnGetCellValue = [this](TVokVirtualGridLine* Obj, int Coloana, TVokValoareDate& V) {
        GGetCellValue(Obj, Coloana, V);
    };
    G_.OnSetCellValue = [this](TVokVirtualGridLine* Obj, int Coloana, const TVokValoareDate& V) {
        GSetCellValue(Obj, Coloana, V);
    };
    G_.OnPotEdita = [this](TVokVirtualGridLine* Obj, int Coloana, bool& PotEdita) {
        PotEditaUserDriven(Obj, Coloana, PotEdita);
    };
    G_.OnFormatCell = [this](TVokVirtualGridLine* Obj, int Coloana, TColor& BkColor, TFontVokCuloriColoana& Font) {
        GFormatCell(Obj, Coloana, BkColor, Font);
    };
    G_.OnCustomText = [this](TVokVirtualGridLine* Obj, const TVokValoareDate& V, int Coloana, QString& Text) {
        GCustomText(Obj, V, Coloana, Text);
    };
}

// ---- building -----------------------------------------------------------------------------

void TLegareCelule::Construieste(const TTabelGUI& Definitie) {
    // Declared outside the inner block so that the list outlives its registration, which holds it
    // by reference.
    TListaFuncHookPair Functii;
    Functii.Inregistreaza("in_doc", [this](const std::vector<PCelulaDate>& Argumente, PCelulaDate& Rezultat) {
        FunctiaInDoc(Argumente, Rezultat);
    });
    {
        const TInregistrareFunctii Inregistrare(Functii);
        ConstruiesteGrila(Definitie);
    }
    // Needs the full grid: reading a cell may resolve an in_doc reference to a line further down.
    VerificaUnitatiIntregi();
}

void TLegareCelule::ConstruiesteGrila(const TTabelGUI& Definitie) {
    const TActualizareGrila Actualizare(G_);
    G_.Linii().Clear();
    G_.Coloane().Clear();
    TipuriColoane_.clear();

    const int NumarColoane = static_cast<int>(Definitie.Coloane.Count());
    for (int J = 0; J < NumarColoane; ++J) {
        const TColoanaTabelGui& Def = Definitie.Coloane.Coloana(J);
        TVokVirtualGridColumn* Coloana = G_.Coloane().Add();
        Coloana->SetNumeColoana(Text(Def.Titlu));
        Coloana->SetUmbrela1(Text(Def.Umbrela1));
        Coloana->SetUmbrela2(Text(Def.Umbrela2));
        Coloana->SetWidth(Def.Latime);
        Coloana->AllowMultiLineGridPrint = Def.MaiMulteRanduri;
        switch (Def.Tip) {
        case TipColoanaText:
            Coloana->SetTipDeDate(atString);
            break;
        case TipColoanaSuma:
            Coloana->SetTipDeDate(atCurrency);
            Coloana->Stil(1).SetAliniere(Qt::AlignRight);
            break;
        case TipColoanaBifa:
            Coloana->SetTipDeDate(atString);
            Coloana->Stil(1).SetAliniere(Qt::AlignHCenter);
            break;
        default:
            // An unknown kind ends the build here, with the lines cleared and only the columns up
            // to this one added.
            throw std::runtime_error("Tip de date necunoscut");
        }
        // FunctiaInDoc checks column numbers against this list while the lines compile, so it must
        // be complete before the first line is built.
        TipuriColoane_.push_back(Def.Tip);
    }

    TBancaDeDate& Banca = BancaDeDate();
    for (int I = 0; I < static_cast<int>(Definitie.Linii.Count()); ++I) {
        const TLinieTabelGui& Def = Definitie.Linii.Linie(I);
        auto* Linie = G_.Linii().AddNew<TLinieEcranKPV>(NumarColoane);
        Linie->Cod = KeepDigits(Def.Cod);
        for (int J = 0; J < NumarColoane; ++J) {
            const auto IndexColoana = static_cast<std::size_t>(J);
            const std::string& TextDef = Def.Texte.at(IndexColoana);
            if (TipuriColoane_[IndexColoana] == TipColoanaText) {
                Linie->Texte[IndexColoana] = Text(TextDef);
                continue;
            }
            if (TipuriColoane_[IndexColoana] == TipColoanaBifa)
                Linie->Texte[IndexColoana] = TLinieEcranKPV::LiteralBifa();
            // The second argument joins the code as written, not the digits kept in Linie->Cod, to
            // the column title: code "10.01" under the title "Total" gives "10.01::Total".
            Linie->Celule[IndexColoana] =
                Banca.CompileazaExpresie(TextDef, Def.Cod + "::" + Definitie.Coloane.Coloana(J).Titlu, false);
        }
    }
}

// in_doc(code, column): the amount that line <code> of this screen shows in the column,
// counted from 0 for the grid's first column.
void TLegareCelule::FunctiaInDoc(const std::vector<PCelulaDate>& Argumente, PCelulaDate& Rezultat) {
    if (Argumente.size() < 2 || !Argumente[0] || !Argumente[1])
        throw EFormula("Functia \"in_doc\" are nevoie de 2 argumente");
    const std::string Cod = Argumente[0]->CaText();
    const std::int64_t Coloana = Bani::UnitatiIntregi(Argumente[1]->Valoare());
    if (Coloana < 0 || Coloana >= static_cast<std::int64_t>(TipuriColoane_.size()))
        throw EFormula("Functia \"in_doc\": tabelul nu are coloana " + std::to_string(Coloana));
    if (TipuriColoane_[static_cast<std::size_t>(Coloana)] == TipColoanaText)
        throw EFormula("Functia \"in_doc\": coloana " + std::to_string(Coloana) + " este o coloana de text");
    // Only the column is checked here. The line is looked up when the reference is first used, so
    // a formula may name a line that is added after its own.
    Rezultat = std::make_shared<TReferintaLinieTabel>(Cod, static_cast<int>(Coloana), G_);
}

// Null entries stay null, because they mark text columns; the lines stay in the grid and go on
// answering its events.
void TLegareCelule::DezlegaCelulele() {
    for (int I = 0; I < G_.Linii().Count(); ++I)
        for (PCelulaDate& Celula : LinieEcran(G_.Linii().Items(I))->Celule)
            if (Celula)
                Celula = TCellDataConst::Create(0);
}

// ---- cells --------------------------------------------------------------------------------

ICelulaDate* TLegareCelule::CelulaEditabila(const TVokVirtualGridLine* Linie, int Coloana) const {
    ICelulaDate* Celula = LinieEcran(Linie)->Celula(Coloana);
    return Celula && Celula->EsteEditabila() ? Celula : nullptr;
}

bool TLegareCelule::PrimaCelulaEditabila(int& Coloana, int& Rand) const {
    for (int I = 0; I < G_.Linii().Count(); ++I)
        for (int J = G_.FixedCols(); J < G_.Coloane().Count(); ++J)
            if (CelulaEditabila(G_.Linii().Items(I), J)) {
                Coloana = J;
                Rand = I + 1;
                return true;
            }
    return false;
}

std::vector<const TLinieEcranKPV*> TLegareCelule::Linii() const {
    std::vector<const TLinieEcranKPV*> Linii;
    for (int I = 0; I < G_.Linii().Count(); ++I)
        Linii.push_back(LinieEcran(G_.Linii().Items(I)));
    return Linii;
}

// Values are scaled integers: 12 is held as 12 * Scala and leaves remainder 0, while 12,50 leaves
// half of Scala. A table with no bound cells counts as whole.
void TLegareCelule::VerificaUnitatiIntregi() {
    UnitatiIntregi_ = true;
    for (int I = 0; I < G_.Linii().Count(); ++I)
        for (const PCelulaDate& Celula : LinieEcran(G_.Linii().Items(I))->Celule) {
            if (!Celula)
                continue;
            // An unreadable cell shows "#EROARE" and has no decimals to show; it must not
            // keep the table from opening or every edit from completing.
            try {
                if (Celula->Valoare() % Bani::Scala != 0)
                    UnitatiIntregi_ = false;
            } catch (const std::exception&) {
            }
        }
}

// ---- grid events --------------------------------------------------------------------------

void TLegareCelule::GGetCellValue(TVokVirtualGridLine* Obj, int Coloana, TVokValoareDate& V) {
    const TLinieEcranKPV* Linie = LinieEcran(Obj);
    const ICelulaDate* Celula = Linie->Celula(Coloana);
    // Cleared on every call, so a failure in one cell can't mark the text of the next.
    CitireEsuata_ = false;
    if (!Celula) {
        V.SetString(Linie->Texte.at(static_cast<std::size_t>(Coloana)));
        return;
    }
    if (Linie->EsteBifa(Coloana)) {
        try {
            V.SetString(Celula->Valoare() != 0 ? QStringLiteral("X") : QStringLiteral(" "));
        } catch (...) {
            // CitireEsuata_ stays false here, as GCustomText replaces only currency values; the
            // question mark itself shows the failure.
            V.SetString(QStringLiteral("?"));
        }
        return;
    }
    try {
        V.SetCurrency(Celula->Valoare());
    } catch (...) {
        CitireEsuata_ = true;
        // A currency value must be set even on failure, or GCustomText would return at its type
        // test and not show the error mark.
        V.SetCurrency(0);
    }
}

bool TLegareCelule::GPotEdita(const TVokVirtualGridLine* Obj, int Coloana) const {
    return CelulaEditabila(Obj, Coloana) != nullptr;
}

// Asking has a side effect for check marks: each call on an editable one flips it. Use GPotEdita
// to ask without changing anything, as GFormatCell does.
void TLegareCelule::PotEditaUserDriven(TVokVirtualGridLine* Obj, int Coloana, bool& PotEdita) {
    ICelulaDate* Celula = CelulaEditabila(Obj, Coloana);
    PotEdita = Celula != nullptr;
    if (!PotEdita || !LinieEcran(Obj)->EsteBifa(Coloana))
        return;
    // A check mark flips in place; it is not an edit the autosave counts.
    PotEdita = false;
    // Any nonzero value goes to 0, and 0 goes to Scala, which is 1.
    Celula->SetValoare(Celula->Valoare() == 0 ? Bani::Scala : 0);
    G_.InvalidateGrid();
}

void TLegareCelule::GSetCellValue(TVokVirtualGridLine* Obj, int Coloana, const TVokValoareDate& V) {
    if (ICelulaDate* Celula = CelulaEditabila(Obj, Coloana)) {
        Celula->SetValoare(V.GetCurrency());
        if (ILumoKPVMain* Principala = LumoKPVMain())
            Principala->AutoSaveTick();
    }
    // The whole table is read again, since one stored value can change computed cells elsewhere;
    // replacing the only 10,50 with 10 turns the flag back to true.
    VerificaUnitatiIntregi();
}

void TLegareCelule::GFormatCell(TVokVirtualGridLine* Obj, int Coloana, TColor& BkColor, TFontVokCuloriColoana& Font) {
    if (!GPotEdita(Obj, Coloana))
        BkColor = CuloareNeeditabila;
    const ICelulaDate* Celula = LinieEcran(Obj)->Celula(Coloana);
    if (!Celula)
        return;
    bool Negativa = false;
    try {
        Negativa = Celula->Valoare() < 0;
    } catch (...) {
        // The text shows the error; the cell keeps its plain look.
    }
    if (Negativa) {
        Font.Color = clRed;
        Font.Bold = true;
        Font.Italic = Font.Underline = Font.StrikeOut = false;
        // Darkens whichever background is set by now, so the not-editable colour must be chosen
        // first.
        BkColor = DarkenGB20(BkColor);
    }
}

void TLegareCelule::GCustomText(TVokVirtualGridLine*, const TVokValoareDate& V, int, QString& Text) {
    if (V.Tip() != atCurrency)
        return;
    if (CitireEsuata_) {
        Text = MarcajEroare();
        return;
    }
    if (!UnitatiIntregi_)
        return;
    // A computed cell may have gained decimals since the last full check. This cell keeps its text
    // and the later ones keep theirs; cells already drawn without decimals change at their next
    // paint.
    if (V.GetCurrency() % Bani::Scala != 0) {
        UnitatiIntregi_ = false;
        return;
    }
    const qsizetype Virgula = Text.indexOf(QLatin1Char(','));
    // "1234,00" becomes "1234"; any other ending stays, including a single decimal.
    if (Virgula >= 0 && Text.mid(Virgula + 1) == QLatin1String("00"))
        Text.truncate(Virgula);
}

} // namespace kpv

#include "core/templates/TTabelDinSablon.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TCelulaDateBazaImpDyn.h"
#include "core/bank/TFormaSuma.h"
#include "core/bank/TUnitate.h"
#include "core/cells/TCellDataConst.h"
#include "core/cells/TListaCeluleDateBazaImp.h"
#include "core/formula/EFormula.h"
#include "core/formula/PotrivesteNume.h"
#include "core/formula/TCompilatorFormule.h"
#include "core/formula/TExpresieDataRef.h"
#include "core/formula/TManagerFuncHook.h"
#include "core/formula/TextFormula.h"
#include "core/templates/TFormuleSablon.h"
#include "core/templates/TSablonTabelDate.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kpv {

namespace {

// A code that a completed reference carries as it is: not empty, letters, digits, '_' and
// '.' only (and '/' in a table id, which the reference keeps whole between its '@').
bool CodSimplu(std::string_view Cod, bool CuBara) {
    return !Cod.empty() && std::all_of(Cod.begin(), Cod.end(), [CuBara](char C) {
        return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_' || C == '.' ||
               (CuBara && C == '/');
    });
}

void Plaseaza(TLinieDate& Linie, int Coloana, PCelulaDate Celula) {
    Linie.InlocuiesteCelula(Coloana, std::move(Celula));
}

// The cells of one template formula in one table, made from its parsed form: the
// references of a line formula name rows of the table and take the cell's column, those
// of a column formula name columns and take the cell's row, those of a cross reference
// are complete once the unit's code follows them. Each reference is looked up in the
// table once, at its first use; its errors are those of the completed text's compilation,
// raised where that compilation raises them.
class TLegareFormula : public TCompilatorFormule {
public:
    TLegareFormula(const TBancaDeDate& Banca, std::shared_ptr<const std::string> Nume, const TFormulaSablon& Formula,
                   const TTabelDate& Tabel)
        : TCompilatorFormule(Banca, std::move(Nume), false, ManagerFuncHook()), Formula_(Formula), Tabel_(Tabel),
          Rezolvari_(static_cast<std::size_t>(Formula.NumarReferinte())) {
        if (Formula.Tip() == TFormulaSablon::TTip::Incrucisata)
            CodUnitate_ = LitereMici(Tabel.Unitate()->Cod());
    }

    // The line formula's cell in column Coloana, the column formula's in row Linie, the
    // cross reference's.
    PCelulaDate Celula(TLinieDate* Linie, int Coloana) {
        Linie_ = Linie;
        Coloana_ = Coloana;
        return Compileaza(Formula_.Arbore());
    }

protected:
    PCelulaDate Referinta(const TExpresieDataRef& Nod) const override {
        if (Formula_.Tip() == TFormulaSablon::TTip::Incrucisata) {
            TLinieDate* Linie = nullptr;
            int Coloana = 0;
            if (PozitieIncrucisata(Nod, Linie, Coloana))
                return std::make_shared<TCelulaDateBazaImpDyn>(Linie, Coloana);
            return Rezolvitor().Rezolva(Nod.Referinta() + CodUnitate_);
        }
        const TRezolvare& Rezolvare = Rezolva(Nod);
        const std::size_t Numar = Membri(Rezolvare);
        if (Numar == 0)
            return TCellDataConst::Create(0);
        if (Numar == 1)
            return Membru(Rezolvare, 0);
        auto Lista = std::make_shared<TListaCeluleDateBazaImp>();
        for (std::size_t I = 0; I < Numar; ++I)
            Lista->Adauga(Membru(Rezolvare, I));
        return Lista;
    }

    bool Pozitie(const TExpresieDataRef& Nod, TLinieDate*& Linie, int& Coloana) const override {
        if (Formula_.Tip() == TFormulaSablon::TTip::Incrucisata)
            return PozitieIncrucisata(Nod, Linie, Coloana);
        const TRezolvare& Rezolvare = Rezolva(Nod);
        if (Membri(Rezolvare) != 1)
            return false;
        Linie = Rezolvare.Linii.empty() ? Linie_ : Rezolvare.Linii.front();
        Coloana = Rezolvare.Coloane.empty() ? Coloana_ : Rezolvare.Coloane.front();
        return true;
    }

private:
    // The position a cross reference without wildcards names in this unit, looked up by the
    // parts its template split once, with the errors the completed text's resolution raises
    // (not tolerant); false for a reference whose parts must go through the text.
    bool PozitieIncrucisata(const TExpresieDataRef& Nod, TLinieDate*& Linie, int& Coloana) const {
        const TReferintaDate* Parti = Formula_.PartiIncrucisate(Formula_.IndexReferinta(Nod));
        if (!Parti)
            return false;
        const TTabelDate* Tabel = Tabel_.Unitate()->Tabele().Cauta(Parti->Tabel);
        if (!Tabel)
            throw EFormula("Nu exista tabelul: " + Parti->Tabel);
        Linie = Tabel->Linii().Cauta(Parti->Linie);
        if (!Linie)
            throw EFormula("Nu exista linia " + Parti->Linie);
        Coloana = Tabel->IndexColoana(Parti->Coloana);
        if (Coloana < 0 || Coloana >= Linie->NumarSloturi())
            throw EFormula("Coloana " + Parti->Coloana + " nu exista");
        return true;
    }

    // The rows a line formula's reference names, or the columns a column formula's does.
    struct TRezolvare {
        bool Gata = false;
        std::vector<TLinieDate*> Linii;
        std::vector<int> Coloane;
    };

    std::size_t Membri(const TRezolvare& Rezolvare) const {
        return Formula_.Tip() == TFormulaSablon::TTip::Linie ? Rezolvare.Linii.size() : Rezolvare.Coloane.size();
    }
    PCelulaDate Membru(const TRezolvare& Rezolvare, std::size_t I) const {
        if (Formula_.Tip() == TFormulaSablon::TTip::Linie)
            return std::make_shared<TCelulaDateBazaImpDyn>(Rezolvare.Linii[I], Coloana_);
        return std::make_shared<TCelulaDateBazaImpDyn>(Linie_, Rezolvare.Coloane[I]);
    }

    const TRezolvare& Rezolva(const TExpresieDataRef& Nod) const {
        TRezolvare& Rezolvare = Rezolvari_[static_cast<std::size_t>(Formula_.IndexReferinta(Nod))];
        if (!Rezolvare.Gata) {
            Cauta(Nod.Referinta(), Rezolvare);
            Rezolvare.Gata = true;
        }
        // The rows found must have a slot at the cell's column.
        if (Formula_.Tip() == TFormulaSablon::TTip::Linie && !Rezolvare.Linii.empty() &&
            Coloana_ >= Rezolvare.Linii.front()->NumarSloturi())
            throw EFormula("Coloana " + LitereMici(Tabel_.Coloana(Coloana_)) + " nu exista");
        return Rezolvare;
    }

    void Cauta(const std::string& Scris, TRezolvare& Rezolvare) const {
        // Every row of a template's table has one slot per template column.
        const int Sloturi = Tabel_.Linii().Count() > 0 ? Tabel_.Linii().Linie(0).NumarSloturi() : 0;
        if (Formula_.Tip() == TFormulaSablon::TTip::Linie) {
            if (ContineWildcard(Scris)) {
                for (TLinieDate& Linie : Tabel_.Linii())
                    if (PotrivesteNume(Linie.Cod(), Scris))
                        Rezolvare.Linii.push_back(&Linie);
            } else if (TLinieDate* Linie = Tabel_.Linii().Cauta(Scris)) {
                Rezolvare.Linii.push_back(Linie);
            } else {
                throw EFormula("Nu exista linia " + Scris);
            }
        } else if (ContineWildcard(Scris)) {
            for (int I = 0; I < Tabel_.NumarColoane() && I < Sloturi; ++I)
                if (PotrivesteNume(Tabel_.Coloana(I), Scris))
                    Rezolvare.Coloane.push_back(I);
        } else {
            const int Index = Tabel_.IndexColoana(Scris);
            if (Index < 0 || Index >= Sloturi)
                throw EFormula("Coloana " + Scris + " nu exista");
            Rezolvare.Coloane.push_back(Index);
        }
    }

    const TFormulaSablon& Formula_;
    const TTabelDate& Tabel_;
    std::string CodUnitate_;
    TLinieDate* Linie_ = nullptr;
    int Coloana_ = 0;
    mutable std::vector<TRezolvare> Rezolvari_;
};

} // namespace

void TTabelDinSablon::Adauga(TUnitate& Unitate, const std::string& Id, const TSablonTabelDate& Sablon,
                             const std::string& Titlu) {
    TBancaDeDate* const Banca = Unitate.Banca();
    const std::string& CodUnitate = Unitate.Cod();
    TListaTabelDate& Tabele = Unitate.Tabele();
    // Stored ids are upper-case and compared without regard to case, so an id in
    // another case finds the table too rather than failing as a duplicate.
    if (Tabele.Cauta(Id))
        return;
    if (!Banca)
        throw std::logic_error("TUnitate::AdaugaTabelDinSablon: unitatea " + CodUnitate + " nu apartine unei banci");
    Banca->SetModificat(true);

    auto TabelNou = std::make_unique<TTabelDate>(&Unitate, Id, &Sablon, Titlu);
    for (const TColoanaSablonTabelDate& Coloana : Sablon.Coloane)
        TabelNou->AdaugaColoana(Coloana.Cod);
    TabelNou->RezervaLinii(Sablon.Linii.Count(), Sablon.Coloane.Count());
    for (const TLinieSablonTabelDate& Linie : Sablon.Linii)
        TabelNou->Linii().Adauga(TLinieDate::Creeaza(TabelNou.get(), Linie.Cod, Linie.Titlu, Sablon.Coloane.Count()));
    TTabelDate& Tabel = Tabele.Adauga(std::move(TabelNou));

    // From here on the formulas may refer to the table itself.
    const std::string Sufix = "@" + Tabel.Id() + "@" + CodUnitate;
    const int NumarColoane = Tabel.NumarColoane();
    TFormuleSablon& Formule = Sablon.Formule();
    using TTip = TFormulaSablon::TTip;
    // The parsed formulas stand in for their completed texts where those would name this
    // unit and this table through codes a reference carries as they are.
    const bool Legabil = CodUnitate != "." && CodSimplu(CodUnitate, false) && CodSimplu(Tabel.Id(), true) &&
                         Banca->Unitati().Cauta(CodUnitate) == &Unitate && Tabele.Cauta(Tabel.Id()) == &Tabel;
    const auto CoduriSimple = [](const auto& Coduri) {
        return std::all_of(Coduri.begin(), Coduri.end(), [](const auto& Cod) { return CodSimplu(Cod, false); });
    };
    const bool ColoaneLegabile = Legabil && CoduriSimple(Tabel.Coloane());
    bool LiniiLegabile = false;
    if (Legabil && std::any_of(Sablon.Coloane.begin(), Sablon.Coloane.end(),
                               [](const TColoanaSablonTabelDate& Coloana) { return !Coloana.Formula.empty(); })) {
        LiniiLegabile = std::all_of(Tabel.Linii().begin(), Tabel.Linii().end(),
                                    [](const TLinieDate& Linie) { return CodSimplu(Linie.Cod(), false); });
    }
    // The formulas that are sums of single positions are not compiled at all: their
    // positions take the template's sums, shared by all its tables.
    std::shared_ptr<const TFormeTabel> Forme;
    if (ColoaneLegabile || LiniiLegabile) {
        Forme = Formule.Forme(Sablon, Tabel);
        Tabel.SetForme(Forme);
    }

    for (int L = 0; L < Sablon.Linii.Count(); ++L) {
        const TLinieSablonTabelDate& LinieSablon = Sablon.Linii.Linie(L);
        if (LinieSablon.Formula.empty())
            continue;
        TLinieDate& Linie = Tabel.Linii().Linie(L);
        if (ColoaneLegabile && Forme->Linii[static_cast<std::size_t>(L)]) {
            for (int C = 0; C < NumarColoane; ++C)
                Linie.PuneFormaSablon(C, false);
            continue;
        }
        const std::string Nume = Tabel.Id() + "." + LinieSablon.Titlu;
        const TFormulaSablon& Parsata = Formule.Formula(TTip::Linie, L, LinieSablon.Formula);
        if (ColoaneLegabile && Parsata.SeLeaga()) {
            TLegareFormula Legare(*Banca, std::make_shared<const std::string>(Nume), Parsata, Tabel);
            for (int C = 0; C < NumarColoane; ++C)
                Plaseaza(Linie, C, Legare.Celula(&Linie, C));
            continue;
        }
        TFormulaDeCompletat Formula(LinieSablon.Formula);
        for (int C = 0; C < NumarColoane; ++C)
            Plaseaza(Linie, C,
                     Banca->CompileazaExpresie(Formula.Completeaza("", "/" + Tabel.Coloana(C) + Sufix), Nume, false));
    }

    for (int K = 0; K < Sablon.Coloane.Count(); ++K) {
        const TColoanaSablonTabelDate& ColoanaSablon = Sablon.Coloane.Coloana(K);
        if (ColoanaSablon.Formula.empty())
            continue;
        const int W = Tabel.IndexColoana(ColoanaSablon.Cod);
        if (LiniiLegabile && Forme->ColoaneSablon[static_cast<std::size_t>(K)]) {
            for (TLinieDate& Linie : Tabel.Linii())
                Linie.PuneFormaSablon(W, true);
            continue;
        }
        const TFormulaSablon& Parsata = Formule.Formula(TTip::Coloana, K, ColoanaSablon.Formula);
        if (LiniiLegabile && Parsata.SeLeaga()) {
            TLegareFormula Legare(*Banca, std::make_shared<const std::string>(ColoanaSablon.Titlu), Parsata, Tabel);
            for (TLinieDate& Linie : Tabel.Linii())
                Plaseaza(Linie, W, Legare.Celula(&Linie, W));
            continue;
        }
        TFormulaDeCompletat Formula(ColoanaSablon.Formula);
        for (TLinieDate& Linie : Tabel.Linii())
            Plaseaza(
                Linie, W,
                Banca->CompileazaExpresie(Formula.Completeaza(Linie.Cod() + "/", Sufix), ColoanaSablon.Titlu, false));
    }

    for (int R = 0; R < Sablon.ReferinteIncrucisate.Count(); ++R) {
        const TReferintaIncrucisata& Referinta = Sablon.ReferinteIncrucisate.Referinta(R);
        const TFormulaSablon& Parsata = Formule.Formula(TTip::Incrucisata, R, Referinta.Formula);
        const bool SeLeaga = Legabil && Parsata.SeLeaga();
        std::string Text;
        if (!SeLeaga)
            Text = TFormulaDeCompletat(Referinta.Formula).Completeaza("", CodUnitate);
        TLinieDate* Linie = Tabel.Linii().Cauta(Referinta.CodLinie);
        const int Coloana = Tabel.IndexColoana(Referinta.CodColoana);
        // A template fault: report it rather than store a cell outside the table.
        if (!Linie || Coloana < 0)
            throw std::runtime_error("Tabelul " + Tabel.Id() + " nu are celula " + Referinta.CodLinie + "/" +
                                     Referinta.CodColoana + " a referintei incrucisate " + Referinta.Formula);
        // TSablonTabelDate::TitluLinie without its search: the row was made from the template
        // line at its index, and no other line carries the same code.
        const TLinieSablonTabelDate& LinieSablon = Sablon.Linii.Linie(Linie->Index());
        const std::string Nume = (LinieSablon.Cod == Referinta.CodLinie ? LinieSablon.Titlu : Referinta.CodLinie) +
                                 "::" + Referinta.CodColoana;
        if (SeLeaga)
            Plaseaza(*Linie, Coloana,
                     TLegareFormula(*Banca, std::make_shared<const std::string>(Nume), Parsata, Tabel)
                         .Celula(Linie, Coloana));
        else
            Plaseaza(*Linie, Coloana, Banca->CompileazaExpresie(Text, Nume, false));
    }
}

} // namespace kpv

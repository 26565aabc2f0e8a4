// Table creation from a data template: TUnitate::AdaugaTabelDinSablon.
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/formula/TExpresieDataRef.h"
#include "core/formula/TParserExp.h"
#include "core/templates/TSablonTabelDate.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A parsed formula with its reference nodes and their texts as written, so that the
// same tree can be completed and printed once per cell.
class TFormulaDeCompletat {
public:
    explicit TFormulaDeCompletat(const std::string& Text) : Arbore_(TParserExp::Analizeaza(Text)) {
        Arbore_->ColecteazaReferinte(Referinte_);
        Scrise_.reserve(Referinte_.size());
        for (const TExpresieDataRef* Referinta : Referinte_)
            Scrise_.push_back(Referinta->Referinta());
    }

    // Sets every reference to Inainte + <as written> + Dupa and prints the tree.
    std::string Completeaza(const std::string& Inainte, const std::string& Dupa) {
        for (std::size_t I = 0; I < Referinte_.size(); ++I)
            Referinte_[I]->SetReferinta(Inainte + Scrise_[I] + Dupa);
        return Arbore_->Tipareste();
    }

private:
    std::unique_ptr<TExpresie> Arbore_;
    TListaExpresiiRef Referinte_;
    std::vector<std::string> Scrise_;
};

void Plaseaza(TLinieDate& Linie, int Coloana, PCelulaDate Celula) {
    Linie.InlocuiesteCelula(Coloana, std::move(Celula));
}

} // namespace

void TUnitate::AdaugaTabelDinSablon(const std::string& Id, const TSablonTabelDate& Sablon, const std::string& Titlu) {
    // Stored ids are upper-case and compared without regard to case, so an id in
    // another case finds the table too rather than failing as a duplicate.
    if (Tabele_.Cauta(Id))
        return;
    if (!Banca_)
        throw std::logic_error("TUnitate::AdaugaTabelDinSablon: unitatea " + Cod_ + " nu apartine unei banci");
    Banca_->SetModificat(true);

    auto TabelNou = std::make_unique<TTabelDate>(this, Id, &Sablon, Titlu);
    for (const TColoanaSablonTabelDate& Coloana : Sablon.Coloane)
        TabelNou->AdaugaColoana(Coloana.Cod);
    for (const TLinieSablonTabelDate& Linie : Sablon.Linii)
        TabelNou->Linii().Adauga(
            std::make_unique<TLinieDate>(TabelNou.get(), Linie.Cod, Linie.Titlu, Sablon.Coloane.Count()));
    TTabelDate& Tabel = Tabele_.Adauga(std::move(TabelNou));

    // From here on the formulas may refer to the table itself.
    const std::string Sufix = "@" + Tabel.Id() + "@" + Cod_;
    const int NumarColoane = Tabel.NumarColoane();

    for (int L = 0; L < Sablon.Linii.Count(); ++L) {
        const TLinieSablonTabelDate& LinieSablon = Sablon.Linii.Linie(L);
        if (LinieSablon.Formula.empty())
            continue;
        TLinieDate& Linie = Tabel.Linii().Linie(L);
        const std::string Nume = Tabel.Id() + "." + LinieSablon.Titlu;
        TFormulaDeCompletat Formula(LinieSablon.Formula);
        for (int C = 0; C < NumarColoane; ++C)
            Plaseaza(Linie, C,
                     Banca_->CompileazaExpresie(Formula.Completeaza("", "/" + Tabel.Coloana(C) + Sufix), Nume, false));
    }

    for (const TColoanaSablonTabelDate& ColoanaSablon : Sablon.Coloane) {
        if (ColoanaSablon.Formula.empty())
            continue;
        const int W = Tabel.IndexColoana(ColoanaSablon.Cod);
        TFormulaDeCompletat Formula(ColoanaSablon.Formula);
        for (TLinieDate& Linie : Tabel.Linii())
            Plaseaza(Linie, W,
                     Banca_->CompileazaExpresie(Formula.Completeaza(Linie.Cod() + "/", Sufix), ColoanaSablon.Titlu,
                                                false));
    }

    for (const TReferintaIncrucisata& Referinta : Sablon.ReferinteIncrucisate) {
        TFormulaDeCompletat Formula(Referinta.Formula);
        const std::string Text = Formula.Completeaza("", Cod_);
        TLinieDate* Linie = Tabel.Linii().Cauta(Referinta.CodLinie);
        const int Coloana = Tabel.IndexColoana(Referinta.CodColoana);
        // A template fault: report it rather than store a cell outside the table.
        if (!Linie || Coloana < 0)
            throw std::runtime_error("Tabelul " + Tabel.Id() + " nu are celula " + Referinta.CodLinie + "/" +
                                     Referinta.CodColoana + " a referintei incrucisate " + Referinta.Formula);
        Plaseaza(*Linie, Coloana,
                 Banca_->CompileazaExpresie(Text, Sablon.TitluLinie(Referinta.CodLinie) + "::" + Referinta.CodColoana,
                                            false));
    }
}

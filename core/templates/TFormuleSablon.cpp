#include "core/templates/TFormuleSablon.h"

#include "core/bank/TTabelDate.h"
#include "core/formula/PotrivesteNume.h"
#include "core/formula/TExpresieBiOp.h"
#include "core/formula/TExpresieDataRef.h"
#include "core/formula/TParserExp.h"
#include "core/templates/TSablonTabelDate.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>

namespace kpv {

namespace {

// What the canonical tree's references are completed with: lexically plain codes that
// stand where the real ones go, so that the parsed shape is the one every cell gets.
struct TLocTinere {
    const char* Inainte;
    const char* Dupa;
};

TLocTinere LocTinere(TFormulaSablon::TTip Tip) {
    switch (Tip) {
    case TFormulaSablon::TTip::Linie:
        return {"", "/c@t@u"};
    case TFormulaSablon::TTip::Coloana:
        return {"r/", "@t@u"};
    case TFormulaSablon::TTip::Incrucisata:
        break;
    }
    return {"", "u"};
}

// The text a reference wrote, from its completed form; false when the completion is not
// where it was put.
bool Scris(std::string_view Completat, const TLocTinere& Loc, std::string& Scris) {
    const std::string_view Inainte = Loc.Inainte, Dupa = Loc.Dupa;
    if (Completat.size() < Inainte.size() + Dupa.size() || Completat.substr(0, Inainte.size()) != Inainte ||
        Completat.substr(Completat.size() - Dupa.size()) != Dupa)
        return false;
    Scris = Completat.substr(Inainte.size(), Completat.size() - Inainte.size() - Dupa.size());
    return true;
}

// A line or column reference whose completed form splits into the written part and the
// added codes: one piece of a "row/column" pair.
bool SeCompleteazaSimplu(const std::string& Scris) {
    return !Scris.empty() && Scris.find_first_of("@/") == std::string::npos;
}

// The one row (PeLinii) or column of Tabel a line or column reference names, or -1 when
// it names none, several, or one the compilation would refuse.
int PozitieUnica(const std::string& Scris, const TTabelDate& Tabel, bool PeLinii) {
    const int Sloturi = Tabel.Linii().Count() > 0 ? Tabel.Linii().Linie(0).NumarSloturi() : 0;
    int Gasita = -1;
    if (PeLinii) {
        if (!ContineWildcard(Scris)) {
            const TLinieDate* Linie = Tabel.Linii().Cauta(Scris);
            return Linie ? Linie->Index() : -1;
        }
        for (const TLinieDate& Linie : Tabel.Linii())
            if (PotrivesteNume(Linie.Cod(), Scris)) {
                if (Gasita >= 0)
                    return -1;
                Gasita = Linie.Index();
            }
        return Gasita;
    }
    if (!ContineWildcard(Scris)) {
        const int Index = Tabel.IndexColoana(Scris);
        return Index < Sloturi ? Index : -1;
    }
    for (int I = 0; I < Tabel.NumarColoane() && I < Sloturi; ++I)
        if (PotrivesteNume(Tabel.Coloana(I), Scris)) {
            if (Gasita >= 0)
                return -1;
            Gasita = I;
        }
    return Gasita;
}

// The terms of a formula that is a flat "+"/"-" chain of single positions, in the order
// the compiler adds them to its sum; false for any other formula.
bool TermeniSuma(const TFormulaSablon& Formula, const TTabelDate& Tabel, bool PeLinii,
                 std::vector<TFormaSuma::TTermen>& Termeni) {
    if (!Formula.SeLeaga() || !TExpresieBiOp::EsteAditiv(Formula.Arbore()))
        return false;
    const bool Toti = TExpresieBiOp::ParcurgeLantul(Formula.Arbore(), [&](const TExpresie& Operand, bool Plus) {
        if (Operand.Tip() != TTipExpresie::DataRef)
            return false;
        const int Index = PozitieUnica(static_cast<const TExpresieDataRef&>(Operand).Referinta(), Tabel, PeLinii);
        Termeni.push_back({Index, Plus});
        return Index >= 0;
    });
    if (!Toti)
        return false;
    std::reverse(Termeni.begin(), Termeni.end());
    return true;
}

// A cross reference completed with the stand-in unit code: its parts when the stand-in is
// the whole unit part and the other parts hold no wildcard. A unit code that a reference
// carries as it is (letters, digits, '_', '.') then splits off the same way.
std::optional<TReferintaDate> PartiSimple(const std::string& Completata, std::string_view CodTinere) {
    try {
        TReferintaDate Parti = DescompuneReferinta(Completata);
        if (Parti.Unitate != CodTinere || ContineWildcard(Parti.Linie) || ContineWildcard(Parti.Coloana) ||
            ContineWildcard(Parti.Tabel))
            return std::nullopt;
        return Parti;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

TFormulaDeCompletat::TFormulaDeCompletat(const std::string& Text) : Arbore_(TParserExp::Analizeaza(Text)) {
    Arbore_->ColecteazaReferinte(Referinte_);
    Scrise_.reserve(Referinte_.size());
    for (const TExpresieDataRef* Referinta : Referinte_)
        Scrise_.push_back(Referinta->Referinta());
}

TFormulaDeCompletat::~TFormulaDeCompletat() = default;

std::string TFormulaDeCompletat::Completeaza(const std::string& Inainte, const std::string& Dupa) {
    for (std::size_t I = 0; I < Referinte_.size(); ++I)
        Referinte_[I]->SetReferinta(Inainte + Scrise_[I] + Dupa);
    return Arbore_->Tipareste();
}

TFormulaSablon::TFormulaSablon(TTip Tip, std::string Text) : Tip_(Tip), Text_(std::move(Text)) {
    const TLocTinere Loc = LocTinere(Tip_);
    std::unique_ptr<TExpresie> Arbore;
    try {
        Arbore = TParserExp::Analizeaza(TFormulaDeCompletat(Text_).Completeaza(Loc.Inainte, Loc.Dupa));
    } catch (const std::exception&) {
        // The text's own error comes again, in its place, when the table compiles it.
        return;
    }
    TListaExpresiiRef Referinte;
    Arbore->ColecteazaReferinte(Referinte);
    std::vector<std::string> Scrise(Referinte.size());
    for (std::size_t I = 0; I < Referinte.size(); ++I) {
        if (!Scris(Referinte[I]->Referinta(), Loc, Scrise[I]))
            return;
        if (Tip_ != TTip::Incrucisata && !SeCompleteazaSimplu(Scrise[I]))
            return;
    }
    PartiIncrucisate_.resize(Referinte.size());
    for (std::size_t I = 0; I < Referinte.size(); ++I) {
        if (Tip_ == TTip::Incrucisata)
            PartiIncrucisate_[I] = PartiSimple(Referinte[I]->Referinta(), Loc.Dupa);
        Referinte[I]->SetReferinta(std::move(Scrise[I]));
        Indexuri_.emplace(Referinte[I], static_cast<int>(I));
    }
    Arbore_ = std::move(Arbore);
}

TFormulaSablon::~TFormulaSablon() = default;

TFormuleSablon::TFormuleSablon() = default;

TFormuleSablon::~TFormuleSablon() = default;

const TFormulaSablon& TFormuleSablon::Formula(TFormulaSablon::TTip Tip, int Index, const std::string& Text) {
    std::vector<std::unique_ptr<TFormulaSablon>>& Lista = Dupa_[static_cast<int>(Tip)];
    if (Lista.size() <= static_cast<std::size_t>(Index))
        Lista.resize(static_cast<std::size_t>(Index) + 1);
    std::unique_ptr<TFormulaSablon>& Formula = Lista[static_cast<std::size_t>(Index)];
    if (!Formula || Formula->Text() != Text)
        Formula = std::make_unique<TFormulaSablon>(Tip, Text);
    return *Formula;
}

std::shared_ptr<const TFormeTabel> TFormuleSablon::Forme(const TSablonTabelDate& Sablon, const TTabelDate& Tabel) {
    using TTip = TFormulaSablon::TTip;
    const std::size_t Linii = static_cast<std::size_t>(Sablon.Linii.Count());
    const std::size_t Coloane = static_cast<std::size_t>(Sablon.Coloane.Count());
    // The code, formula and title of each line, then of each column.
    struct TSursa {
        const std::string& Cod;
        const std::string& Text;
        const std::string& Titlu;
    };
    const auto Sursa = [&](std::size_t I) -> TSursa {
        if (I < Linii) {
            const TLinieSablonTabelDate& Linie = Sablon.Linii.Linie(static_cast<int>(I));
            return {Linie.Cod, Linie.Formula, Linie.Titlu};
        }
        const TColoanaSablonTabelDate& Coloana = Sablon.Coloane.Coloana(static_cast<int>(I - Linii));
        return {Coloana.Cod, Coloana.Formula, Coloana.Titlu};
    };
    bool LaFel = Forme_ && SursaFormelor_.size() == Linii + Coloane;
    for (std::size_t I = 0; LaFel && I < Linii + Coloane; ++I) {
        const TSursa Acum = Sursa(I);
        const TSursaForme& Atunci = SursaFormelor_[I];
        LaFel = Acum.Cod == Atunci.Cod && Acum.Text == Atunci.Text && Acum.Titlu == Atunci.Titlu;
    }
    if (LaFel)
        return Forme_;

    std::vector<TSursaForme> Noua;
    auto Forme = std::make_shared<TFormeTabel>();
    Forme->Linii.assign(Linii, nullptr);
    Forme->ColoaneSablon.assign(Coloane, nullptr);
    Forme->Coloane.assign(static_cast<std::size_t>(Tabel.NumarColoane()), nullptr);
    for (std::size_t I = 0; I < Linii + Coloane; ++I) {
        const TSursa Acum = Sursa(I);
        Noua.push_back({Acum.Cod, Acum.Text, Acum.Titlu});
        if (Acum.Text.empty())
            continue;
        const bool PeLinii = I < Linii;
        const TFormulaSablon& Parsata =
            Formula(PeLinii ? TTip::Linie : TTip::Coloana, static_cast<int>(PeLinii ? I : I - Linii), Acum.Text);
        std::vector<TFormaSuma::TTermen> Termeni;
        if (!TermeniSuma(Parsata, Tabel, PeLinii, Termeni))
            continue;
        Forme->Forme.push_back(std::make_unique<TFormaSuma>(PeLinii, std::move(Termeni), Acum.Titlu));
        const TFormaSuma* Forma = Forme->Forme.back().get();
        if (PeLinii) {
            Forme->Linii[I] = Forma;
        } else {
            Forme->ColoaneSablon[I - Linii] = Forma;
            // Where several template columns share a column, the last one's sum is the one
            // the column keeps.
            Forme->Coloane[static_cast<std::size_t>(
                Tabel.IndexColoana(Sablon.Coloane.Coloana(static_cast<int>(I - Linii)).Cod))] = Forma;
        }
    }
    SursaFormelor_ = std::move(Noua);
    Forme_ = std::move(Forme);
    return Forme_;
}

} // namespace kpv

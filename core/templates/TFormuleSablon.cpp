#include "core/templates/TFormuleSablon.h"

#include "core/formula/TExpresieDataRef.h"
#include "core/formula/TParserExp.h"

#include <exception>
#include <string_view>
#include <utility>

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
    for (std::size_t I = 0; I < Referinte.size(); ++I) {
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

#include "core/rounding/TReteaRotunjire.h"

#include "core/bank/TCellDataBi.h"
#include "core/bank/TCelulaDateBazaImp.h"
#include "core/bank/TCelulaDateBazaImpDyn.h"
#include "core/bank/TFormaSuma.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TSumaDeCelule.h"
#include "core/bank/TTabelDate.h"
#include "core/cells/HelperRotunjiri.h"
#include "core/cells/TBaseFuncCellData.h"
#include "core/cells/TCellDataConst.h"
#include "core/cells/TCellDataConstText.h"
#include "core/cells/TCellDataUni.h"
#include "core/cells/TListaCeluleDateBazaImp.h"
#include "core/rounding/CeluleRotunjibile.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>

namespace kpv {

namespace {

using Int128 = __int128;

// A sum moves by its terms only while the magnitudes it adds stay below this: its cell's
// own partial sums then cannot leave the money range, in the state the network keeps nor
// in one flip away from it.
constexpr Int128 Prag = Int128{1} << 61;
// Coefficients and leaf counts beyond this are not trusted to stay exact.
constexpr Int128 CoeficientMaxim = Int128{1} << 40;

// The walk of the plainest run goes no further than this from a side (ColecteazaRotunjibile
// gives each side 200 steps and each explanation 100 levels): a walk that stays below it
// finds what that walk finds.
constexpr int AdancimeSigura = 90;

Int128 Absolut128(Int128 V) { return V < 0 ? -V : V; }

} // namespace

struct TReteaRotunjire::TNod {
    enum class TFel : std::uint8_t {
        Frunza, // a stored value, read rounded by its flip flag
        Suma,   // moves by its terms
        Calcul, // read again through its cell when something it reads moves
    };
    TFel Fel = TFel::Frunza;
    // Reads what the network cannot see: read again after every flip.
    bool Oricand = false;
    bool Analizat = false;
    // Stored values and positions; a side has none.
    TLinieDate* Linie = nullptr;
    int Coloana = 0;
    int Latura = -1;
    int Nivel = 0;
    // The deepest nesting, within the node's cell, of what it reads.
    int AdancimeInterna = 0;
    Currency Valoare = 0;
    // A sum: its constant part, and the magnitudes its cell adds (constants, and each term's
    // value as often as the cell reads it).
    Int128 Constanta = 0;
    Int128 ConstantaAbsoluta = 0;
    Int128 SumaAbsoluta = 0;
    // What the node reads: every child once, in the order the cell reads them first.
    std::vector<int> Citiri;
    // A sum's children with their net coefficient and how often the cell reads them.
    struct TTermen {
        int Copil;
        std::int64_t Coeficient;
        std::int64_t Ori;
    };
    std::vector<TTermen> Termeni;
    // The nodes that read this one; Coeficient and Ori as above when the reader is a sum.
    struct TParinte {
        int Nod;
        std::int64_t Coeficient;
        std::int64_t Ori;
        bool Suma;
    };
    std::vector<TParinte> Parinti;
    // Work of one propagation or influence.
    unsigned Vizita = 0;
    Int128 Amanat = 0;
    bool Neliniar = false;
    bool PeStiva = false;
    Currency Cost = 0;
};

// What flipping a leaf does to a side: a whole coefficient times the flip's change, or
// nothing known beforehand.
struct TReteaRotunjire::TInfluenta {
    int Latura;
    bool Liniara;
    std::int64_t Coeficient;
};

struct TReteaRotunjire::TDate {
    std::unordered_map<const Currency*, int> Frunze;
    std::unordered_map<const Currency*, int> Pozitii;
    std::vector<PCelulaDate> CeluleLaturi;
    std::vector<int> NoduriLaturi;
    std::vector<Currency> ValoriLaturi;
    std::vector<std::vector<int>> Rotunjibile;
    // By node: the sides whose stored values include it.
    std::vector<std::vector<int>> LaturiCuFrunza;
    // By node, for the leaves whose influences were asked for.
    std::vector<std::vector<TInfluenta>> Influente;
    std::vector<bool> InfluenteStiute;
    std::vector<int> Oricand;
    std::vector<int> DeAnalizat;
    unsigned Vizita = 0;
    std::vector<std::vector<int>> Galeti;
    // Every side read through its cell, from the first error or overflow on.
    bool DoarCelule = false;
    bool Pregatita = false;
};

// Reads a cell's tree into the node's children: which positions and stored values it reads,
// in order, how deep, with which sign, and whether the cell is a sum of them.
class TReteaRotunjire::TAnaliza {
public:
    TAnaliza(TReteaRotunjire& Retea, TNod::TFel& Fel) : Retea_(Retea), Fel_(Fel) {}

    struct TCitire {
        int Copil;
        std::int64_t Coeficient;
    };
    std::vector<TCitire> Citiri;
    Int128 Constanta = 0;
    Int128 ConstantaAbsoluta = 0;
    int Adancime = 0;
    bool Cunoscuta = true;

    void Celula(const ICelulaDate* Celula, std::int64_t Semn, int Nivel) {
        if (!Celula) {
            Cunoscuta = false;
            return;
        }
        const std::type_info& Tip = typeid(*Celula);
        if (Tip == typeid(TCelulaDateBazaImpDyn)) {
            const auto& Referinta = static_cast<const TCelulaDateBazaImpDyn&>(*Celula);
            Pozitie(Referinta.Linie(), Referinta.Coloana(), Semn, Nivel);
        } else if (Tip == typeid(TCelulaDateBazaImp)) {
            const auto& Stocata = static_cast<const TCelulaDateBazaImp&>(*Celula);
            if (!Stocata.Linie() || Stocata.Coloana() < 0 || Stocata.Coloana() >= Stocata.Linie()->NumarSloturi()) {
                Cunoscuta = false;
                return;
            }
            Adauga(Retea_.Frunza(*Stocata.Linie(), Stocata.Coloana()), Semn, Nivel);
        } else if (Tip == typeid(TSumaDeCelule)) {
            const auto& Suma = static_cast<const TSumaDeCelule&>(*Celula);
            for (int I = 0; I < Suma.Numar(); ++I) {
                const std::int64_t SemnTermen = Suma.PlusTermen(I) ? Semn : -Semn;
                int Coloana = 0;
                if (TLinieDate* Linie = Suma.LinieTermen(I, Coloana))
                    Pozitie(Linie, Coloana, SemnTermen, Nivel);
                else
                    this->Celula(Suma.CelulaTermenProprie(I), SemnTermen, Nivel);
            }
        } else if (Tip == typeid(TListaCeluleDateBazaImp)) {
            const auto& Lista = static_cast<const TListaCeluleDateBazaImp&>(*Celula);
            for (int I = 0; I < Lista.Numar(); ++I)
                this->Celula(Lista.Celula(I).get(), Semn, Nivel + 1);
        } else if (Tip == typeid(TCellDataUni)) {
            const auto& Uni = static_cast<const TCellDataUni&>(*Celula);
            this->Celula(Uni.Operand().get(), Uni.Operator() == "-" ? -Semn : Semn, Nivel + 1);
        } else if (Tip == typeid(TCellDataBi)) {
            const auto& Bi = static_cast<const TCellDataBi&>(*Celula);
            PCelulaDate Stanga, Dreapta;
            std::string Operator;
            Bi.Operanzi(Stanga, Dreapta, Operator);
            const bool Aditiv = Operator == "+" || Operator == "-";
            if (!Aditiv)
                Fel_ = TNod::TFel::Calcul;
            this->Celula(Stanga.get(), Semn, Nivel + 1);
            this->Celula(Dreapta.get(), Operator == "-" ? -Semn : Semn, Nivel + 1);
        } else if (Tip == typeid(TCellDataConst)) {
            Currency Valoare = 0;
            try {
                Valoare = Celula->Valoare();
            } catch (...) {
                // Raised again when the cell is read.
                Fel_ = TNod::TFel::Calcul;
                return;
            }
            Constanta += Int128{Semn} * Valoare;
            ConstantaAbsoluta += Absolut128(Valoare);
        } else if (Tip == typeid(TBaseFuncCellData)) {
            Fel_ = TNod::TFel::Calcul;
            for (const PCelulaDate& Argument : static_cast<const TBaseFuncCellData&>(*Celula).Argumente())
                this->Celula(Argument.get(), Semn, Nivel + 1);
        } else if (Tip == typeid(TCellDataConstText)) {
            Fel_ = TNod::TFel::Calcul;
        } else {
            Cunoscuta = false;
        }
    }

    // What a position reference reads: the stored value while the position holds it, else
    // the position's own node.
    void Pozitie(TLinieDate* Linie, int Coloana, std::int64_t Semn, int Nivel) {
        if (!Linie || Coloana < 0 || Coloana >= Linie->NumarSloturi()) {
            Cunoscuta = false;
            return;
        }
        // The reference's explanation goes on into the position's cell, one level down.
        if (Linie->EsteStocata(Coloana))
            Adauga(Retea_.Frunza(*Linie, Coloana), Semn, Nivel + 1);
        else
            Adauga(Retea_.Pozitie(*Linie, Coloana), Semn, Nivel + 1);
    }

private:
    void Adauga(int Copil, std::int64_t Semn, int Nivel) {
        Citiri.push_back({Copil, Semn});
        Adancime = std::max(Adancime, Nivel);
    }

    TReteaRotunjire& Retea_;
    TNod::TFel& Fel_;
};

TReteaRotunjire::TReteaRotunjire() : Date_(std::make_unique<TDate>()) {}

TReteaRotunjire::~TReteaRotunjire() = default;

TReteaRotunjire::TNod& TReteaRotunjire::NodNou() {
    Frunze_.emplace_back();
    return Noduri_.emplace_back();
}

int TReteaRotunjire::Frunza(TLinieDate& Linie, int Coloana) {
    const auto [Loc, Nou] = Date_->Frunze.try_emplace(Linie.AdresaValoare(Coloana), static_cast<int>(Noduri_.size()));
    if (Nou) {
        TNod& Nod = NodNou();
        Nod.Linie = &Linie;
        Nod.Coloana = Coloana;
        Nod.Analizat = true;
    }
    return Loc->second;
}

int TReteaRotunjire::Pozitie(TLinieDate& Linie, int Coloana) {
    const auto [Loc, Nou] = Date_->Pozitii.try_emplace(Linie.AdresaValoare(Coloana), static_cast<int>(Noduri_.size()));
    if (Nou) {
        TNod& Nod = NodNou();
        Nod.Fel = TNod::TFel::Suma;
        Nod.Linie = &Linie;
        Nod.Coloana = Coloana;
        Date_->DeAnalizat.push_back(Loc->second);
    }
    return Loc->second;
}

void TReteaRotunjire::Analizeaza(int Index) {
    TNod::TFel Fel = TNod::TFel::Suma;
    TAnaliza Analiza(*this, Fel);
    // Analysing makes nodes: the node is taken again afterwards.
    const int Latura = Noduri_[static_cast<std::size_t>(Index)].Latura;
    TLinieDate* const Linie = Noduri_[static_cast<std::size_t>(Index)].Linie;
    const int Coloana = Noduri_[static_cast<std::size_t>(Index)].Coloana;
    if (Latura >= 0) {
        if (const PCelulaDate& Celula = Date_->CeluleLaturi[static_cast<std::size_t>(Latura)])
            Analiza.Celula(Celula.get(), 1, 0);
    } else if (Linie->EsteFormaSablon(Coloana)) {
        const TFormaSuma* Forma = Linie->FormaSablon(Coloana);
        if (!Forma)
            Analiza.Cunoscuta = false;
        for (const TFormaSuma::TTermen& Termen : Forma ? Forma->Termeni() : std::vector<TFormaSuma::TTermen>{}) {
            const std::int64_t Semn = Termen.Plus ? 1 : -1;
            if (!Forma->PeLinii()) {
                Analiza.Pozitie(Linie, Termen.Index, Semn, 0);
                continue;
            }
            const TListaLinieDate& Linii = Linie->Tabel()->Linii();
            if (Termen.Index < 0 || Termen.Index >= Linii.Count())
                Analiza.Cunoscuta = false;
            else
                Analiza.Pozitie(&Linii.Linie(Termen.Index), Coloana, Semn, 0);
        }
    } else {
        // The position's kept cell, or none: reading it then fails, as it will here.
        Analiza.Celula(Linie->CelulaPtr(Coloana), 1, 0);
    }
    TNod& Nod = Noduri_[static_cast<std::size_t>(Index)];
    Nod.Analizat = true;
    Nod.AdancimeInterna = Analiza.Adancime;
    if (!Analiza.Cunoscuta) {
        Nod.Oricand = true;
        Fel = TNod::TFel::Calcul;
    }
    Nod.Fel = Fel;
    Nod.Constanta = Analiza.Constanta;
    Nod.ConstantaAbsoluta = Analiza.ConstantaAbsoluta;
    // Children once each, in first-read order; a sum's coefficients summed.
    std::vector<TAnaliza::TCitire> Sortate = Analiza.Citiri;
    std::stable_sort(Sortate.begin(), Sortate.end(),
                     [](const TAnaliza::TCitire& A, const TAnaliza::TCitire& B) { return A.Copil < B.Copil; });
    for (std::size_t I = 0; I < Sortate.size();) {
        std::size_t J = I;
        std::int64_t Coeficient = 0, Ori = 0;
        for (; J < Sortate.size() && Sortate[J].Copil == Sortate[I].Copil; ++J) {
            Coeficient += Sortate[J].Coeficient;
            ++Ori;
        }
        Nod.Termeni.push_back({Sortate[I].Copil, Coeficient, Ori});
        I = J;
    }
    ++Date_->Vizita;
    for (const TAnaliza::TCitire& Citire : Analiza.Citiri) {
        TNod& Copil = Noduri_[static_cast<std::size_t>(Citire.Copil)];
        if (Copil.Vizita != Date_->Vizita) {
            Copil.Vizita = Date_->Vizita;
            Nod.Citiri.push_back(Citire.Copil);
        }
    }
}

int TReteaRotunjire::AdaugaLatura(PCelulaDate Celula) {
    if (Date_->Pregatita)
        throw std::logic_error("TReteaRotunjire: latura adaugata dupa pregatire");
    const int Latura = static_cast<int>(Laturi_.size());
    const int Index = static_cast<int>(Noduri_.size());
    NodNou().Latura = Latura;
    Laturi_.push_back(Index);
    Date_->CeluleLaturi.push_back(std::move(Celula));
    Date_->NoduriLaturi.push_back(Index);
    Date_->DeAnalizat.push_back(Index);
    while (!Date_->DeAnalizat.empty()) {
        const int Nod = Date_->DeAnalizat.back();
        Date_->DeAnalizat.pop_back();
        if (!Noduri_[static_cast<std::size_t>(Nod)].Analizat)
            Analizeaza(Nod);
    }
    Parcurge(Latura);
    return Latura;
}

// Depth first from the side, children in the order their cells read them, each node once:
// the stored values in the order the plainest walk meets them first, as long as no path
// comes near that walk's limits and every cell on the way is one the network knows.
bool TReteaRotunjire::ParcurgeRapid(int Latura, std::vector<int>& Gasite) {
    struct TPas {
        int Nod;
        std::size_t Urmator;
        int Adancime;
    };
    const unsigned Vizita = ++Date_->Vizita;
    std::vector<TPas> Stiva;
    const auto Intra = [&](int Index, int Adancime) {
        TNod& Nod = Noduri_[static_cast<std::size_t>(Index)];
        Nod.Vizita = Vizita;
        if (Nod.Fel == TNod::TFel::Frunza) {
            Gasite.push_back(Index);
            return true;
        }
        if (Nod.Oricand)
            return false;
        const int Jos = Adancime + Nod.AdancimeInterna + 3;
        if (Jos > AdancimeSigura)
            return false;
        Nod.PeStiva = true;
        Stiva.push_back({Index, 0, Jos});
        return true;
    };
    // Whatever way the walk ends, no node stays marked.
    struct TCurata {
        std::vector<TNod>& Noduri;
        std::vector<TPas>& Stiva;
        ~TCurata() {
            for (const TPas& Pas : Stiva)
                Noduri[static_cast<std::size_t>(Pas.Nod)].PeStiva = false;
        }
    } Curata{Noduri_, Stiva};
    if (!Intra(Laturi_[static_cast<std::size_t>(Latura)], 0))
        return false;
    while (!Stiva.empty()) {
        TPas& Pas = Stiva.back();
        const TNod& Nod = Noduri_[static_cast<std::size_t>(Pas.Nod)];
        if (Pas.Urmator == Nod.Citiri.size()) {
            Noduri_[static_cast<std::size_t>(Pas.Nod)].PeStiva = false;
            Stiva.pop_back();
            continue;
        }
        const int Copil = Nod.Citiri[Pas.Urmator++];
        const TNod& Urmat = Noduri_[static_cast<std::size_t>(Copil)];
        // A cycle: the plainest walk goes round it to its limits.
        if (Urmat.PeStiva)
            return false;
        if (Urmat.Vizita != Vizita && !Intra(Copil, Pas.Adancime))
            return false;
    }
    return true;
}

void TReteaRotunjire::Parcurge(int Latura) {
    std::vector<int> Gasite;
    if (!ParcurgeRapid(Latura, Gasite)) {
        Gasite.clear();
        TListaRotunjibile Celule;
        ColecteazaRotunjibile(Date_->CeluleLaturi[static_cast<std::size_t>(Latura)], BugetColectare, Celule);
        std::set<std::string> Vazute;
        for (const auto& Celula : Celule) {
            if (!Vazute.insert(Celula->IdCelula()).second)
                continue;
            const auto* Stocata = dynamic_cast<const TCelulaDateBazaImp*>(Celula.get());
            if (!Stocata)
                throw std::logic_error("TReteaRotunjire: o celula de rotunjit fara pozitie");
            Gasite.push_back(Frunza(*Stocata->Linie(), Stocata->Coloana()));
        }
    }
    for (const int Index : Gasite) {
        const TNod& Frunza = Noduri_[static_cast<std::size_t>(Index)];
        Frunza.Linie->SetInversat(Frunza.Coloana, false);
        Frunze_[static_cast<std::size_t>(Index)].Inversata = false;
    }
    Date_->LaturiCuFrunza.resize(Noduri_.size());
    for (const int Index : Gasite)
        Date_->LaturiCuFrunza[static_cast<std::size_t>(Index)].push_back(Latura);
    Date_->Rotunjibile.push_back(std::move(Gasite));
}

bool TReteaRotunjire::CalculeazaNivele() {
    // After every child: iterative, for long chains of totals. A node met again while its
    // own children are being done lies on a cycle, which reading it would refuse: false.
    bool FaraCicluri = true;
    enum : unsigned char { Nevazut, InLucru, Gata };
    std::vector<unsigned char> Stare(Noduri_.size(), Nevazut);
    std::vector<std::pair<int, std::size_t>> Stiva;
    for (std::size_t Start = 0; Start < Noduri_.size(); ++Start) {
        if (Stare[Start] != Nevazut)
            continue;
        Stiva.push_back({static_cast<int>(Start), 0});
        Stare[Start] = InLucru;
        while (!Stiva.empty()) {
            auto& [Index, Urmator] = Stiva.back();
            TNod& Nod = Noduri_[static_cast<std::size_t>(Index)];
            if (Urmator < Nod.Citiri.size()) {
                const int Copil = Nod.Citiri[Urmator++];
                if (Stare[static_cast<std::size_t>(Copil)] == Nevazut) {
                    Stare[static_cast<std::size_t>(Copil)] = InLucru;
                    Stiva.push_back({Copil, 0});
                } else if (Stare[static_cast<std::size_t>(Copil)] == InLucru) {
                    FaraCicluri = false;
                }
                continue;
            }
            int Nivel = 0;
            for (const int Copil : Nod.Citiri)
                if (Stare[static_cast<std::size_t>(Copil)] == Gata)
                    Nivel = std::max(Nivel, Noduri_[static_cast<std::size_t>(Copil)].Nivel + 1);
            Nod.Nivel = Nivel;
            Stare[static_cast<std::size_t>(Index)] = Gata;
            Stiva.pop_back();
        }
    }
    return FaraCicluri;
}

Currency TReteaRotunjire::RotunjitaLa(int Index, bool Inversata) const {
    const TNod& Nod = Noduri_[static_cast<std::size_t>(Index)];
    return RotunjesteLaUnitati(Nod.Linie->Valoare(Nod.Coloana), Inversata);
}

Currency TReteaRotunjire::CitesteCelula(const TNod& Nod) const {
    if (Nod.Latura >= 0) {
        const PCelulaDate& Celula = Date_->CeluleLaturi[static_cast<std::size_t>(Nod.Latura)];
        return Celula ? Celula->Valoare() : 0;
    }
    return TCelulaDateBazaImpDyn::ValoareLa(*Nod.Linie, Nod.Coloana);
}

void TReteaRotunjire::CitesteLaturile() {
    for (std::size_t L = 0; L < Laturi_.size(); ++L) {
        const PCelulaDate& Celula = Date_->CeluleLaturi[L];
        Date_->ValoriLaturi[L] = Celula ? Celula->Valoare() : 0;
    }
}

void TReteaRotunjire::DoarPrinCelule() {
    Date_->DoarCelule = true;
    CitesteLaturile();
}

void TReteaRotunjire::Pregateste() {
    Date_->Pregatita = true;
    Date_->ValoriLaturi.assign(Laturi_.size(), 0);
    Date_->LaturiCuFrunza.resize(Noduri_.size());
    Date_->Influente.resize(Noduri_.size());
    Date_->InfluenteStiute.assign(Noduri_.size(), false);
    for (std::size_t I = 0; I < Noduri_.size(); ++I)
        if (Noduri_[I].Fel == TNod::TFel::Frunza)
            Frunze_[I].Inversata = Noduri_[I].Linie->Inversat(Noduri_[I].Coloana);
    // Every side through its cell first: the values and errors of the plainest run.
    CitesteLaturile();

    if (!CalculeazaNivele()) {
        DoarPrinCelule();
        return;
    }
    int NivelMaxim = 0;
    std::vector<std::vector<int>> PeNivele;
    for (std::size_t I = 0; I < Noduri_.size(); ++I) {
        TNod& Nod = Noduri_[I];
        NivelMaxim = std::max(NivelMaxim, Nod.Nivel);
        if (PeNivele.size() <= static_cast<std::size_t>(Nod.Nivel))
            PeNivele.resize(static_cast<std::size_t>(Nod.Nivel) + 1);
        PeNivele[static_cast<std::size_t>(Nod.Nivel)].push_back(static_cast<int>(I));
        if (Nod.Oricand)
            Date_->Oricand.push_back(static_cast<int>(I));
        const int Index = static_cast<int>(I);
        if (Nod.Fel == TNod::TFel::Suma) {
            for (const TNod::TTermen& Termen : Nod.Termeni)
                Noduri_[static_cast<std::size_t>(Termen.Copil)].Parinti.push_back(
                    {Index, Termen.Coeficient, Termen.Ori, true});
        } else {
            for (const int Copil : Nod.Citiri)
                Noduri_[static_cast<std::size_t>(Copil)].Parinti.push_back({Index, 0, 0, false});
        }
    }
    Date_->Galeti.resize(static_cast<std::size_t>(NivelMaxim) + 1);

    // Every node's value, from the stored values up; a sum from its terms, anything else
    // through its cell.
    try {
        std::vector<Int128> Frunze(Noduri_.size(), 0);
        for (const std::vector<int>& Nivel : PeNivele)
            for (const int Index : Nivel) {
                TNod& Nod = Noduri_[static_cast<std::size_t>(Index)];
                if (Nod.Fel == TNod::TFel::Frunza) {
                    if (Absolut128(Nod.Linie->Valoare(Nod.Coloana)) > Prag) {
                        DoarPrinCelule();
                        return;
                    }
                    TStareFrunza& Frunza = Frunze_[static_cast<std::size_t>(Index)];
                    Nod.Valoare = RotunjitaLa(Index, Frunza.Inversata);
                    Frunza.Schimbare = RotunjitaLa(Index, true) - RotunjitaLa(Index, false);
                    Frunze[static_cast<std::size_t>(Index)] = 1;
                } else if (Nod.Fel == TNod::TFel::Suma) {
                    Int128 Valoare = Nod.Constanta, Absoluta = Nod.ConstantaAbsoluta, NumarFrunze = 0;
                    for (const TNod::TTermen& Termen : Nod.Termeni) {
                        const TNod& Copil = Noduri_[static_cast<std::size_t>(Termen.Copil)];
                        Valoare += Int128{Termen.Coeficient} * Copil.Valoare;
                        Absoluta += Int128{Termen.Ori} * Absolut128(Copil.Valoare);
                        NumarFrunze += Int128{Termen.Ori} * Frunze[static_cast<std::size_t>(Termen.Copil)];
                    }
                    // A flip moves a sum by at most its leaf count times one unit.
                    if (Absoluta > Prag || NumarFrunze > CoeficientMaxim) {
                        DoarPrinCelule();
                        return;
                    }
                    Nod.SumaAbsoluta = Absoluta;
                    Nod.Valoare = static_cast<Currency>(Valoare);
                    Frunze[static_cast<std::size_t>(Index)] = NumarFrunze;
                } else {
                    Nod.Valoare = CitesteCelula(Nod);
                }
            }
    } catch (...) {
        // Something the sides do not read failed; the sides read fine above.
        DoarPrinCelule();
        return;
    }
    // The network's sides must read what their cells read.
    for (std::size_t L = 0; L < Laturi_.size(); ++L)
        if (Noduri_[static_cast<std::size_t>(Laturi_[L])].Valoare != Date_->ValoriLaturi[L]) {
            DoarPrinCelule();
            return;
        }
}

const std::vector<int>& TReteaRotunjire::Rotunjibile(int Latura) const {
    return Date_->Rotunjibile.at(static_cast<std::size_t>(Latura));
}

const std::vector<int>& TReteaRotunjire::LaturiCuFrunza(int Frunza) const {
    return Date_->LaturiCuFrunza.at(static_cast<std::size_t>(Frunza));
}

Currency TReteaRotunjire::Valoare(int Latura) const {
    if (Date_->DoarCelule)
        return Date_->ValoriLaturi[static_cast<std::size_t>(Latura)];
    return Noduri_[static_cast<std::size_t>(Laturi_[static_cast<std::size_t>(Latura)])].Valoare;
}

bool TReteaRotunjire::AreCelula(int Latura) const {
    return Date_->CeluleLaturi.at(static_cast<std::size_t>(Latura)) != nullptr;
}

std::string TReteaRotunjire::IdFrunza(int Frunza) const {
    const TNod& Nod = Noduri_[static_cast<std::size_t>(Frunza)];
    return TCelulaDateBazaImp::IdCelulaLa(*Nod.Linie, Nod.Coloana);
}

Currency TReteaRotunjire::CalculeazaCost(int Frunza) {
    const TNod& Nod = Noduri_[static_cast<std::size_t>(Frunza)];
    TStareFrunza& Stare = Frunze_[static_cast<std::size_t>(Frunza)];
    const Currency Stocata = Nod.Linie->Valoare(Nod.Coloana);
    Stare.Cost = Bani::Absolut(Bani::Scade(RotunjesteLaUnitati(Stocata, true), Stocata));
    Stare.CostStiut = true;
    return Stare.Cost;
}

// Upwards from the leaf, level by level: each sum above it gathers its coefficient from the
// nodes it reads; past a node that is not a sum nothing is known beforehand.
const std::vector<TReteaRotunjire::TInfluenta>& TReteaRotunjire::Influente(int Frunza) {
    std::vector<TInfluenta>& Rezultat = Date_->Influente[static_cast<std::size_t>(Frunza)];
    if (Date_->InfluenteStiute[static_cast<std::size_t>(Frunza)])
        return Rezultat;
    const unsigned Vizita = ++Date_->Vizita;
    std::size_t NivelMinim = Date_->Galeti.size();
    const auto Intra = [&](int Index, Int128 Coeficient, bool Neliniar) {
        TNod& Nod = Noduri_[static_cast<std::size_t>(Index)];
        if (Nod.Vizita != Vizita) {
            Nod.Vizita = Vizita;
            Nod.Amanat = 0;
            Nod.Neliniar = false;
            Date_->Galeti[static_cast<std::size_t>(Nod.Nivel)].push_back(Index);
            NivelMinim = std::min(NivelMinim, static_cast<std::size_t>(Nod.Nivel));
        }
        Nod.Amanat += Coeficient;
        Nod.Neliniar = Nod.Neliniar || Neliniar || Absolut128(Nod.Amanat) > CoeficientMaxim;
    };
    Intra(Frunza, 1, false);
    for (const int Index : Date_->Oricand)
        Intra(Index, 0, true);
    for (std::size_t Nivel = NivelMinim; Nivel < Date_->Galeti.size(); ++Nivel) {
        std::vector<int>& Galeata = Date_->Galeti[Nivel];
        for (std::size_t K = 0; K < Galeata.size(); ++K) {
            const TNod& Nod = Noduri_[static_cast<std::size_t>(Galeata[K])];
            if (Nod.Latura >= 0)
                Rezultat.push_back({Nod.Latura, !Nod.Neliniar, static_cast<std::int64_t>(Nod.Amanat)});
            if (!Nod.Neliniar && Nod.Amanat == 0)
                continue;
            for (const TNod::TParinte& Parinte : Nod.Parinti)
                Intra(Parinte.Nod, Parinte.Suma ? Int128{Parinte.Coeficient} * Nod.Amanat : 0,
                      Nod.Neliniar || !Parinte.Suma);
        }
        Galeata.clear();
    }
    Date_->InfluenteStiute[static_cast<std::size_t>(Frunza)] = true;
    return Rezultat;
}

namespace {

// Keeps a leaf flipped while the side is read through its cell, whatever the read does.
class TInversareProbata {
public:
    TInversareProbata(TLinieDate& Linie, int Coloana) : Linie_(Linie), Coloana_(Coloana) {
        Linie_.SetInversat(Coloana_, true);
    }
    ~TInversareProbata() { Linie_.SetInversat(Coloana_, false); }
    TInversareProbata(const TInversareProbata&) = delete;
    TInversareProbata& operator=(const TInversareProbata&) = delete;

private:
    TLinieDate& Linie_;
    int Coloana_;
};

} // namespace

Currency TReteaRotunjire::ValoareCuInversare(int Latura, int Frunza) {
    TNod& Nod = Noduri_[static_cast<std::size_t>(Frunza)];
    const auto CuCelula = [&] {
        const TInversareProbata Proba(*Nod.Linie, Nod.Coloana);
        const PCelulaDate& Celula = Date_->CeluleLaturi[static_cast<std::size_t>(Latura)];
        return Celula ? Celula->Valoare() : Currency{0};
    };
    if (Date_->DoarCelule)
        return CuCelula();
    for (const TInfluenta& Influenta : Influente(Frunza)) {
        if (Influenta.Latura != Latura)
            continue;
        if (!Influenta.Liniara)
            return CuCelula();
        const Currency Schimbare = Frunze_[static_cast<std::size_t>(Frunza)].Schimbare;
        return static_cast<Currency>(Valoare(Latura) + Int128{Influenta.Coeficient} * Schimbare);
    }
    return Valoare(Latura);
}

bool TReteaRotunjire::Reciteste(int Index) {
    TNod& Nod = Noduri_[static_cast<std::size_t>(Index)];
    const Currency Vechi = Nod.Valoare;
    if (Nod.Fel == TNod::TFel::Suma) {
        if (Nod.SumaAbsoluta > Prag)
            throw EDepasireBani();
        Nod.Valoare = static_cast<Currency>(Nod.Valoare + Nod.Amanat);
    } else {
        Nod.Valoare = CitesteCelula(Nod);
    }
    Nod.Amanat = 0;
    return Nod.Valoare != Vechi;
}

void TReteaRotunjire::Propaga(int Frunza) {
    const unsigned Vizita = ++Date_->Vizita;
    std::size_t NivelMinim = Date_->Galeti.size();
    const auto Intra = [&](int Index) -> TNod& {
        TNod& Nod = Noduri_[static_cast<std::size_t>(Index)];
        if (Nod.Vizita != Vizita) {
            Nod.Vizita = Vizita;
            Nod.Amanat = 0;
            Date_->Galeti[static_cast<std::size_t>(Nod.Nivel)].push_back(Index);
            NivelMinim = std::min(NivelMinim, static_cast<std::size_t>(Nod.Nivel));
        }
        return Nod;
    };
    // A node that moved passes its change on to the sums that read it.
    const auto Anunta = [&](int Index, Currency Vechi) {
        const TNod& Nod = Noduri_[static_cast<std::size_t>(Index)];
        const Int128 Schimbare = Int128{Nod.Valoare} - Vechi;
        const Int128 SchimbareAbsoluta = Absolut128(Nod.Valoare) - Absolut128(Vechi);
        for (const TNod::TParinte& Parinte : Nod.Parinti) {
            TNod& Cititor = Intra(Parinte.Nod);
            if (Parinte.Suma) {
                Cititor.Amanat += Int128{Parinte.Coeficient} * Schimbare;
                Cititor.SumaAbsoluta += Int128{Parinte.Ori} * SchimbareAbsoluta;
            }
        }
    };
    TNod& Inversata = Noduri_[static_cast<std::size_t>(Frunza)];
    const Currency Vechi = Inversata.Valoare;
    Inversata.Valoare = RotunjitaLa(Frunza, true);
    Inversata.Vizita = Vizita;
    Anunta(Frunza, Vechi);
    for (const int Index : Date_->Oricand)
        Intra(Index);
    for (std::size_t Nivel = NivelMinim; Nivel < Date_->Galeti.size(); ++Nivel) {
        std::vector<int>& Galeata = Date_->Galeti[Nivel];
        for (std::size_t K = 0; K < Galeata.size(); ++K) {
            const int Index = Galeata[K];
            const Currency Inainte = Noduri_[static_cast<std::size_t>(Index)].Valoare;
            if (Reciteste(Index))
                Anunta(Index, Inainte);
        }
        Galeata.clear();
    }
}

void TReteaRotunjire::Inverseaza(int Frunza) {
    TNod& Nod = Noduri_[static_cast<std::size_t>(Frunza)];
    Nod.Linie->SetInversat(Nod.Coloana, true);
    Frunze_[static_cast<std::size_t>(Frunza)].Inversata = true;
    if (Date_->DoarCelule) {
        CitesteLaturile();
        return;
    }
    try {
        Propaga(Frunza);
    } catch (...) {
        for (std::vector<int>& Galeata : Date_->Galeti)
            Galeata.clear();
        DoarPrinCelule();
    }
}

TReteaRotunjire::TStatistica TReteaRotunjire::Statistica() const {
    TStatistica S;
    for (const TNod& Nod : Noduri_) {
        if (Nod.Fel == TNod::TFel::Frunza)
            ++S.Frunze;
        else if (Nod.Fel == TNod::TFel::Suma)
            ++S.Sume;
        else
            ++S.Calcule;
        S.Oricand += Nod.Oricand;
    }
    S.LaturiCitite = NumarLaturi();
    S.DoarCelule = Date_->DoarCelule;
    return S;
}

} // namespace kpv

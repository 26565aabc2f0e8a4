#pragma once
// The check that the randomized test and the fuzz target run on any bytes: load them as a
// statement file into a fresh bank whose configurator gives every unit two small tables.
// The load either fails with one of the reader's own messages, or succeeds; then writing
// the bank, reading that back and writing again gives the same bytes (when the unit codes
// are plain letters and digits: other codes are references of their own). No GoogleTest
// here, so that the fuzz target can use it.
#include "core/bank/IConfiguratorUnitate.h"
#include "core/bank/ISablonTabelDate.h"
#include "core/bank/SursaConfiguratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "core/bankfile/TCititorBancaDeDate.h"
#include "core/bankfile/TCititorFlux.h"
#include "core/bankfile/TScriitorBancaDeDate.h"
#include "core/bankfile/TScriitorFlux.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace kpv {

namespace IncarcareAleatoare {

class TSablon : public ISablonTabelDate {
public:
    TSablon(std::vector<std::string> Coloane, std::vector<std::string> Linii)
        : Coloane_(std::move(Coloane)), Linii_(std::move(Linii)) {}
    int NumarColoaneSablon() const override { return static_cast<int>(Coloane_.size()); }
    const std::string& CodColoanaSablon(int I) const override { return Coloane_.at(static_cast<std::size_t>(I)); }
    const std::string& TitluColoanaSablon(int I) const override { return Coloane_.at(static_cast<std::size_t>(I)); }
    int NumarLiniiSablon() const override { return static_cast<int>(Linii_.size()); }
    const std::string& CodLinieSablon(int I) const override { return Linii_.at(static_cast<std::size_t>(I)); }
    const std::string& TitluLinieSablon(int I) const override { return Linii_.at(static_cast<std::size_t>(I)); }

private:
    std::vector<std::string> Coloane_;
    std::vector<std::string> Linii_;
};

class TConfigurator : public IConfiguratorUnitate {
public:
    void ConfigureazaUnitate(TBancaDeDate&, TUnitate& Unitate) override {
        Creeaza(Unitate, "BILANT", Bilant_);
        Creeaza(Unitate, "CH/02/5001", Ch_);
    }

private:
    static void Creeaza(TUnitate& Unitate, const std::string& Id, const TSablon& Sablon) {
        if (Unitate.Tabele().Cauta(Id))
            return;
        auto Tabel = std::make_unique<TTabelDate>(&Unitate, Id, &Sablon, "");
        for (int C = 0; C < Sablon.NumarColoaneSablon(); ++C)
            Tabel->AdaugaColoana(Sablon.CodColoanaSablon(C));
        for (int L = 0; L < Sablon.NumarLiniiSablon(); ++L)
            Tabel->Linii().Adauga(
                TLinieDate::Creeaza(Tabel.get(), Sablon.CodLinieSablon(L), "", Sablon.NumarColoaneSablon()));
        Unitate.Tabele().Adauga(std::move(Tabel));
    }

    TSablon Bilant_{{"C1", "C2"}, {"01", "02", "03"}};
    TSablon Ch_{{"C1"}, {"01", "02"}};
};

inline bool MesajCunoscut(const std::string& Mesaj) {
    const auto Intre = [&Mesaj](std::string_view Inceput, std::string_view Sfarsit) {
        return Mesaj.size() >= Inceput.size() + Sfarsit.size() && Mesaj.compare(0, Inceput.size(), Inceput) == 0 &&
               Mesaj.compare(Mesaj.size() - Sfarsit.size(), Sfarsit.size(), Sfarsit) == 0;
    };
    return Mesaj == "Stream read error" || Mesaj == "Invalid property value" || Mesaj == "Invalid stream" ||
           Mesaj == "Fisierul este corupt" || Mesaj == "Depasire de capacitate in calculul valorilor" ||
           Intre("Fisierul \"", "\" nu este valid") || Intre("O unitate cu codul ", " a fost deja inregistrata!");
}

inline std::string Scrie(const TBancaDeDate& Banca) {
    TScriitorFlux Flux;
    TScriitorBancaDeDate(Banca).Scrie(Flux);
    return Flux.Continut();
}

inline void Citeste(TBancaDeDate& Banca, std::string_view Octeti) {
    TCititorFlux Flux(Octeti.data(), Octeti.size());
    TCititorBancaDeDate(Banca).Citeste(Flux, "aleator.kpv106");
}

// "" when all is well, else what went wrong.
inline std::string Verifica(std::string_view Octeti) {
    TConfigurator Configurator;
    SeteazaSursaConfiguratoare([&Configurator] { return std::vector<IConfiguratorUnitate*>{&Configurator}; });
    struct TGarda {
        ~TGarda() { SeteazaSursaConfiguratoare({}); }
    } Garda;

    TBancaDeDate Banca;
    try {
        Citeste(Banca, Octeti);
    } catch (const std::exception& Eroare) {
        return MesajCunoscut(Eroare.what()) ? std::string() : std::string("mesaj necunoscut: ") + Eroare.what();
    }
    for (const TUnitate& Unitate : Banca.Unitati())
        if (Unitate.Cod().empty() || !std::all_of(Unitate.Cod().begin(), Unitate.Cod().end(), [](char C) {
                return (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_';
            }))
            return std::string();
    try {
        const std::string Prima = Scrie(Banca);
        TBancaDeDate Recitita;
        Citeste(Recitita, Prima);
        if (Scrie(Recitita) != Prima)
            return "scrierea nu este stabila";
    } catch (const std::exception& Eroare) {
        return std::string("eroare la rescriere: ") + Eroare.what();
    }
    return std::string();
}

} // namespace IncarcareAleatoare

} // namespace kpv

// The rounding run on units as the programs make them (both configurators, activities in
// every funding source, every stored amount filled) gives what the reference run gives:
// every stored value and flip flag, the count of totals lost and of values changed, every
// progress text, and which sides keep their target.
#include "core/rounding/RotunjireCorelatii.h"

#include "config/support/UnitateCompleta.h"
#include "support/RotunjireDeReferinta.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kpv {

namespace {

struct TCaz {
    unsigned Samanta;
    int ActivitatiPeSursa;
    unitatecompleta::TValori Fel;
};

std::string NumeCaz(const ::testing::TestParamInfo<TCaz>& Info) {
    return "samanta" + std::to_string(Info.param.Samanta) + "_" + std::to_string(Info.param.ActivitatiPeSursa) +
           (Info.param.Fel.PatruZecimale ? "_grele" : "_usoare");
}

// What a run leaves behind.
struct TUrma {
    TRezultatRotunjire Rezultat;
    std::vector<Currency> Valori;
    std::vector<bool> Inversate;
    std::vector<std::string> Progres;
    // By side of the checks: whether it reads its rounded exact value.
    std::vector<bool> Pastrate;
};

template <class TRulare>
TUrma Ruleaza(const TCaz& Caz, TRulare&& Rulare) {
    TBancaDeDate Banca;
    TUnitate& Unitate = unitatecompleta::AdaugaUnitate(Banca, "0001", Caz.ActivitatiPeSursa);
    unitatecompleta::Umple(Unitate, Caz.Fel, Caz.Samanta);
    Banca.SetUnitateCurenta(&Unitate);
    const std::vector<std::string> Laturi = LaturileVerificarilor();
    std::vector<Currency> Tinte;
    for (const std::string& Latura : Laturi) {
        const PCelulaDate Celula = Banca.CompileazaExpresie(Latura, "tinta", true);
        Tinte.push_back(RotunjesteLaUnitati(Celula ? Celula->Valoare() : 0, false));
    }

    TUrma Urma;
    TProgresRotunjire Progres;
    Progres.Corelatie = [&](const std::string& Text) { Urma.Progres.push_back(Text); };
    Progres.Runda = [&](const std::string& Text) { Urma.Progres.push_back(Text); };
    Urma.Rezultat = Rulare(Banca, Progres);
    for (const TTabelDate& Tabel : Unitate.Tabele())
        for (const TLinieDate& Linie : Tabel.Linii())
            for (int C = 0; C < Linie.NumarSloturi(); ++C) {
                Urma.Valori.push_back(Linie.Valoare(C));
                Urma.Inversate.push_back(Linie.Inversat(C));
            }
    for (std::size_t I = 0; I < Laturi.size(); ++I) {
        const PCelulaDate Celula = Banca.CompileazaExpresie(Laturi[I], "verificare", true);
        Urma.Pastrate.push_back((Celula ? Celula->Valoare() : 0) == Tinte[I]);
    }
    return Urma;
}

class RotunjireCompleta : public ::testing::TestWithParam<TCaz> {};

TEST_P(RotunjireCompleta, GivesWhatTheReferenceRunGives) {
    const TUrma Referinta = Ruleaza(GetParam(), [](TBancaDeDate& Banca, const TProgresRotunjire& Progres) {
        return referinta::RotunjesteCuCorelatii(Banca, Progres);
    });
    TReteaRotunjire::TStatistica Statistica;
    const TUrma Retea = Ruleaza(GetParam(), [&](TBancaDeDate& Banca, const TProgresRotunjire& Progres) {
        TRezultatRotunjire Rezultat;
        const TPastrareLaturi Pastrare = PastreazaLaturile(Banca, LaturileVerificarilor(), Progres);
        Statistica = Pastrare.Retea;
        Rezultat.TotaluriNepastrate = Pastrare.Nepastrate;
        Rezultat.ValoriModificate = ScrieValorileRotunjite(Banca);
        return Rezultat;
    });
    // The network ran on the sums it found, not on the cells alone.
    EXPECT_FALSE(Statistica.DoarCelule);
    EXPECT_GT(Statistica.Sume, 1000);

    // The units are full: many values change, several flips are made.
    EXPECT_GT(Referinta.Rezultat.ValoriModificate, 10000);
    EXPECT_GT(Referinta.Progres.size(), 300u);
    EXPECT_EQ(Retea.Rezultat.TotaluriNepastrate, Referinta.Rezultat.TotaluriNepastrate);
    EXPECT_EQ(Retea.Rezultat.ValoriModificate, Referinta.Rezultat.ValoriModificate);
    ASSERT_EQ(Retea.Valori.size(), Referinta.Valori.size());
    for (std::size_t I = 0; I < Retea.Valori.size(); ++I) {
        ASSERT_EQ(Retea.Valori[I], Referinta.Valori[I]) << "valoarea " << I;
        ASSERT_EQ(Retea.Inversate[I], Referinta.Inversate[I]) << "valoarea " << I;
    }
    EXPECT_EQ(Retea.Pastrate, Referinta.Pastrate);
    EXPECT_EQ(Retea.Progres, Referinta.Progres);
}

// Sixteen units of light amounts (a fifth 0, whole cents, a tenth negative) and four of
// heavy ones (every amount non-zero with four decimals, half negative). The heavy ones have
// one activity per source: with five the reference run takes some seconds each.
INSTANTIATE_TEST_SUITE_P(Unitati, RotunjireCompleta,
                         ::testing::Values(TCaz{1, 5, unitatecompleta::Usoare}, TCaz{2, 5, unitatecompleta::Usoare},
                                           TCaz{3, 5, unitatecompleta::Usoare}, TCaz{4, 5, unitatecompleta::Usoare},
                                           TCaz{5, 3, unitatecompleta::Usoare}, TCaz{6, 3, unitatecompleta::Usoare},
                                           TCaz{7, 3, unitatecompleta::Usoare}, TCaz{8, 3, unitatecompleta::Usoare},
                                           TCaz{9, 2, unitatecompleta::Usoare}, TCaz{10, 2, unitatecompleta::Usoare},
                                           TCaz{11, 2, unitatecompleta::Usoare}, TCaz{12, 2, unitatecompleta::Usoare},
                                           TCaz{13, 1, unitatecompleta::Usoare}, TCaz{14, 1, unitatecompleta::Usoare},
                                           TCaz{15, 1, unitatecompleta::Usoare}, TCaz{16, 1, unitatecompleta::Usoare},
                                           TCaz{17, 1, unitatecompleta::Grele}, TCaz{18, 1, unitatecompleta::Grele},
                                           TCaz{19, 1, unitatecompleta::Grele}, TCaz{20, 1, unitatecompleta::Grele}),
                         NumeCaz);

} // namespace

} // namespace kpv

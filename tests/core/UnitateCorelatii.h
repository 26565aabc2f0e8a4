/*
 * Builds a unit whose tables start at zero and can then be filled with amounts that agree with
 * each other, so that a test can spoil one value and see which checks react. The constructor
 * creates the tables from the account, source and row lists below, and UmpleConsistent walks the
 * same lists, drawing free values from the caller's generator and computing the dependent ones.
 * Valoare is the way to a single cell, both for the filling and for tests that change a value
 * afterwards. The bank owns the unit, so it must outlive any use of the raw pointer kept here.
 */
#pragma once
// A unit holding every table the correlation checks read, built straight with the bank's
// API (no templates): BILANT, BALANTA, FT, FB, DSP, CRP/<source>, CH/<source>/<class> and
// SVC/02, with the ids, rows and columns the checks name. Used by the check and rounding
// tests and by the benchmarks, so it needs nothing of GoogleTest.
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "core/bank/TUnitate.h"
#include "tests/support/PozitieLinie.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kpv {

namespace corelatii {

// The accounts of the checks, by the cash-flow situations that record them.
inline const std::vector<std::string>& ConturiTrezorerie() {
    // Built at the first call and shared from then on, so the returned reference stays valid. The
    // order here is also the column order in FT and the row order in BALANTA.
    static const std::vector<std::string> Conturi{
        "510", "5171", "520", "5211", "5212", "5221", "5222", "523",  "524",  "5251", "5252", "5253",
        "526", "527",  "528", "5291", "5292", "5299", "531",  "551",  "552",  "553",  "554",  "555",
        "556", "557",  "561", "562",  "5711", "5712", "5713", "5714", "5741", "5742", "5743", "5744"};
    return Conturi;
}
// Accounts that are columns of both FT and FB; their balance is the sum of the two situations.
inline const std::vector<std::string>& ConturiTrezorerieSiBanci() {
    static const std::vector<std::string> Conturi{"5121", "5125", "5131", "5141", "5151", "5161", "550", "558"};
    return Conturi;
}
// Accounts that are columns of FB but not of FT. Account 560 is in none of the three lists,
// because FT splits it into 5601 and 5602 while FB and BALANTA keep it whole, so it is added by
// hand where needed.
inline const std::vector<std::string>& ConturiBanci() {
    static const std::vector<std::string> Conturi{"5112", "5124", "5132", "5142", "5153",
                                                  "5162", "5172", "5411", "5412"};
    return Conturi;
}
// Each code gives one CRP table and its own set of CH tables. Source 02 also feeds SVC/02.
inline const std::vector<std::string>& Surse() {
    static const std::vector<std::string> Coduri{"01", "02", "06", "07", "08", "10", "11", "15"};
    return Coduri;
}
// NI and NS pair with the SID and SFD balances. For account 550, OP1, V1 and F1 add up to INC in
// DSP, and OP2, V2 and F2 to PL.
inline const std::vector<std::string>& RanduriFluxuri() {
    static const std::vector<std::string> Randuri{"NI", "NS", "OP1", "V1", "F1", "OP2", "V2", "F2"};
    return Randuri;
}

// A table without template; columns first, then rows, all values 0.
inline TTabelDate& AdaugaTabel(TUnitate& Unitate, const std::string& Id, const std::vector<std::string>& Coloane,
                               const std::vector<std::string>& Linii) {
    auto Tabel = std::make_unique<TTabelDate>(&Unitate, Id, nullptr, "");
    for (const std::string& Coloana : Coloane)
        Tabel->AdaugaColoana(Coloana);
    for (const std::string& Linie : Linii)
        Tabel->Linii().Adauga(TLinieDate::Creeaza(Tabel.get(), Linie, "", static_cast<int>(Coloane.size())));
    // The unit takes ownership here and Tabel is empty afterwards, so callers must use the
    // returned reference.
    return Unitate.Tabele().Adauga(std::move(Tabel));
}

// Tests set these fields by name in braces, which requires the declaration order; reordering the
// fields would break such initialisers.
struct TDimensiuni {
    // Trial-balance accounts beyond the ones the checks read.
    int ConturiInPlus = 0;
    // Classifications per funding source (CH/<source>/<class> tables).
    int Clasificari = 1;
    // When false, the CRP, CH and SVC/02 tables are neither created nor filled, and RPE1 and RPE2
    // come out as 0.
    bool CuBuget = true;
};

class TUnitateCorelatii {
public:
    // Adds the unit to the bank but does not make it the current one; callers do that with
    // SetUnitateCurenta before running checks.
    TUnitateCorelatii(TBancaDeDate& Banca, const std::string& Cod, const TDimensiuni& Dimensiuni = {})
        : Dimensiuni_(Dimensiuni) {
        auto Noua = std::make_unique<TUnitate>(&Banca);
        Noua->SetCod(Cod);
        Unitate = &Banca.Unitati().Adauga(std::move(Noua));

        AdaugaTabel(*Unitate, "BILANT", {"1", "2"}, {"ACTN", "T_ACTIVE", "TD", "TCP", "RPE1", "RPE2"});

        // One row for each account of the three lists plus 560: 36 + 8 + 9 + 1 = 54 rows, or 57
        // with three extra accounts.
        std::vector<std::string> Conturi = ConturiTrezorerie();
        Conturi.insert(Conturi.end(), ConturiTrezorerieSiBanci().begin(), ConturiTrezorerieSiBanci().end());
        Conturi.insert(Conturi.end(), ConturiBanci().begin(), ConturiBanci().end());
        Conturi.push_back("560");
        // Extra ids run upwards from 2000. The first listed account they would meet is 5112, so up
        // to 3112 extras stay free of duplicates.
        for (int I = 0; I < Dimensiuni.ConturiInPlus; ++I)
            Conturi.push_back(std::to_string(2000 + I));
        AdaugaTabel(*Unitate, "BALANTA", {"SID", "SIC", "RD", "RC", "SFD", "SFC"}, Conturi);

        std::vector<std::string> ColoaneFT = ConturiTrezorerie();
        ColoaneFT.insert(ColoaneFT.end(), ConturiTrezorerieSiBanci().begin(), ConturiTrezorerieSiBanci().end());
        ColoaneFT.insert(ColoaneFT.end(), {"5601", "5602"});
        AdaugaTabel(*Unitate, "FT", ColoaneFT, RanduriFluxuri());
        std::vector<std::string> ColoaneFB = ConturiTrezorerieSiBanci();
        ColoaneFB.insert(ColoaneFB.end(), ConturiBanci().begin(), ConturiBanci().end());
        ColoaneFB.push_back("560");
        AdaugaTabel(*Unitate, "FB", ColoaneFB, RanduriFluxuri());
        AdaugaTabel(*Unitate, "DSP", {"AN", "DISP", "INC", "PL"}, {"01"});

        if (!Dimensiuni.CuBuget)
            return;
        // With two classifications, the eight sources give 8 CRP and 16 CH tables. The loop must
        // use the same sources and counts as UmpleConsistent, which throws on a table it cannot
        // find.
        for (const std::string& Sursa : Surse()) {
            AdaugaTabel(*Unitate, "CRP/" + Sursa, {"AC", "AP"}, {"13", "18", "26", "31", "32"});
            for (int C = 0; C < Dimensiuni.Clasificari; ++C)
                AdaugaTabel(*Unitate, "CH/" + Sursa + "/" + Clasificare(C), {"CE", "PE", "PD"}, {"01", "02", "98763"});
        }
        AdaugaTabel(*Unitate, "SVC/02", {"S"}, {"6", "7702"});
    }

    // Gives 5001 for 0 and 5101 for 1. Public and static, so tests can name a CH table without
    // repeating the rule.
    static std::string Clasificare(int C) { return std::to_string(5001 + 100 * C); }

    // The stored value at a position, straight in the row (no modified flag).
    TValoareLa Valoare(const std::string& Tabel, const std::string& Linie, const std::string& Coloana) const {
        // A missing table leaves the row null and the column at -1, so a wrong table, row or
        // column ends in the same exception, which names the whole position. The method is const
        // yet the value can be written, because the constness covers the pointer and not the unit
        // behind it.
        TTabelDate* T = Unitate->Tabele().Cauta(Tabel);
        TLinieDate* L = T ? T->Linii().Cauta(Linie) : nullptr;
        const int C = T ? T->IndexColoana(Coloana) : -1;
        if (!L || C < 0)
            throw std::out_of_range("nu exista " + Linie + "/" + Coloana + "@" + Tabel);
        return {*L, C};
    }

    // Fills every value the checks read so that every check holds: the values no check
    // derives come from Genereaza, the others are computed from them.
    void UmpleConsistent(const std::function<Currency()>& Genereaza) {
        // The assignments run from right to left: one generated value goes into FT and the same
        // amount into BALANTA. Calling Genereaza once for each would break the check.
        for (const std::string& Cont : ConturiTrezorerie())
            for (const auto& [Rand, Sold] : {std::pair{"NI", "SID"}, std::pair{"NS", "SFD"}})
                Valoare("BALANTA", Cont, Sold) = Valoare("FT", Rand, Cont) = Genereaza();
        // The balance is the sum of two separate draws, for example 30 in FT and 12 in FB giving
        // 42. The language does not fix which operand of the sum is evaluated first, so a test
        // must not count on which draw lands in which table.
        for (const std::string& Cont : ConturiTrezorerieSiBanci())
            for (const auto& [Rand, Sold] : {std::pair{"NI", "SID"}, std::pair{"NS", "SFD"}})
                Valoare("BALANTA", Cont, Sold) =
                    (Valoare("FT", Rand, Cont) = Genereaza()) + (Valoare("FB", Rand, Cont) = Genereaza());
        for (const std::string& Cont : ConturiBanci())
            for (const auto& [Rand, Sold] : {std::pair{"NI", "SID"}, std::pair{"NS", "SFD"}})
                Valoare("BALANTA", Cont, Sold) = Valoare("FB", Rand, Cont) = Genereaza();
        for (const auto& [Rand, Sold] : {std::pair{"NI", "SID"}, std::pair{"NS", "SFD"}})
            Valoare("BALANTA", "560", Sold) = (Valoare("FT", Rand, "5601") = Genereaza()) +
                                              (Valoare("FT", Rand, "5602") = Genereaza()) +
                                              (Valoare("FB", Rand, "560") = Genereaza());
        // Only the opening and closing debit balances are filled; RD, RC, SIC and SFC stay 0 for
        // all accounts.
        for (int I = 0; I < Dimensiuni_.ConturiInPlus; ++I)
            for (const char* Sold : {"SID", "SFD"})
                Valoare("BALANTA", std::to_string(2000 + I), Sold) = Genereaza();

        // Must follow the loops above, which set the balances of account 550; done earlier, it
        // would copy zeros.
        Valoare("DSP", "01", "AN") = Valoare("BALANTA", "550", "SID");
        Valoare("DSP", "01", "DISP") = Valoare("BALANTA", "550", "SFD");
        for (const auto& [Coloana, Randuri] : {std::pair{"INC", std::vector<std::string>{"OP1", "V1", "F1"}},
                                               std::pair{"PL", std::vector<std::string>{"OP2", "V2", "F2"}}}) {
            // Adds six draws, three rows from each of FT and FB, storing each one as it is added.
            Currency Suma = 0;
            for (const std::string& Rand : Randuri)
                for (const char* Tabel : {"FT", "FB"})
                    Suma += Valoare(Tabel, Rand, "550") = Genereaza();
            Valoare("DSP", "01", Coloana) = Suma;
        }

        // ACTN and TCP both receive assets minus debts: 5000 and 3765 give 1235 in each. The two
        // draws are independent, so the difference may be negative.
        for (const char* Coloana : {"1", "2"}) {
            const Currency Active = Valoare("BILANT", "T_ACTIVE", Coloana) = Genereaza();
            const Currency Datorii = Valoare("BILANT", "TD", Coloana) = Genereaza();
            Valoare("BILANT", "ACTN", Coloana) = Valoare("BILANT", "TCP", Coloana) = Active - Datorii;
        }

        // Totals over all sources, needed for BILANT after the loop. Without budget tables both
        // stay 0.
        Currency Venituri = 0;
        Currency Cheltuieli = 0;
        if (Dimensiuni_.CuBuget) {
            for (const std::string& Sursa : Surse()) {
                const std::string Crp = "CRP/" + Sursa;
                Currency Executie = 0;
                Currency Plati = 0;
                for (int C = 0; C < Dimensiuni_.Clasificari; ++C) {
                    const std::string Ch = "CH/" + Sursa + "/" + Clasificare(C);
                    Executie += Valoare(Ch, "98763", "CE") = Genereaza();
                    Plati += Valoare(Ch, "98763", "PE") = Genereaza();
                }
                const Currency Rd13 = Valoare(Crp, "13", "AC") = Genereaza();
                const Currency Rd18 = Valoare(Crp, "18", "AC") = Genereaza();
                // Row 26 is the remainder, so that rows 13, 18 and 26 add up to the execution
                // total: with 100 executed, 30 and 20 leave 50. It may be negative.
                Valoare(Crp, "26", "AC") = Executie - Rd13 - Rd18;
                Venituri += Valoare(Crp, "31", "AC") = Genereaza();
                Cheltuieli += Valoare(Crp, "32", "AC") = Genereaza();
                // SVC/02 repeats the totals of this one source, so it is written while they are
                // still in scope.
                if (Sursa == "02") {
                    Valoare("SVC/02", "6", "S") = Executie;
                    Valoare("SVC/02", "7702", "S") = Plati;
                }
            }
        }
        // At most one of the two is above 0: revenue 70 and expenses 50 give RPE1 20 and RPE2 0,
        // and equal totals give 0 in both. Only column 2 is written.
        Valoare("BILANT", "RPE1", "2") = Venituri > Cheltuieli ? Venituri - Cheltuieli : 0;
        Valoare("BILANT", "RPE2", "2") = Cheltuieli > Venituri ? Cheltuieli - Venituri : 0;
    }

    // Every stored value of every table of the unit, in table, row and column order.
    std::vector<Currency> ToateValorile() const {
        std::vector<Currency> Valori;
        for (const TTabelDate& Tabel : Unitate->Tabele())
            for (const TLinieDate& Linie : Tabel.Linii())
                for (const Currency V : ValoriLinie(Linie))
                    Valori.push_back(V);
        return Valori;
    }

    TUnitate* Unitate = nullptr;

private:
    // Kept so that UmpleConsistent loops over exactly the accounts and classifications the
    // constructor created.
    TDimensiuni Dimensiuni_;
};

} // namespace corelatii

} // namespace kpv

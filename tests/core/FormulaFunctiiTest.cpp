/*
 * Tests formula functions at three levels: compiled calls in a bank, a single list of name and
 * hook pairs, and the registry that holds such lists. Compiling a call builds its arguments first,
 * then asks the lists for a hook that fills in a result cell; a hook may leave the result empty,
 * and the search goes on. The registry used by the compiler is shared by the whole process, so a
 * test that adds a list has to take it out again. A list can be lent to a registry or handed over
 * to it, and removal behaves differently in the two cases.
 */
#include "tests/core/BancaReferinte.h"

#include "core/cells/TBaseFuncCellData.h"
#include "core/cells/TCellDataConst.h"
#include "core/formula/TListaImp_1_FuncHookPair.h"
#include "core/formula/TManagerFuncHook.h"
#include "support/Asteptari.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kpv {

namespace {

// Pushes a list onto the process-wide registry for the length of a test.
class TListaImpinsa {
public:
    // The list is only lent, and just a reference to it is kept here, so it must be declared
    // before this object and outlive it.
    explicit TListaImpinsa(TListaFuncHookPair& Lista) : Lista_(Lista) { ManagerFuncHook().AdaugaLista(Lista_); }
    // Removal in the destructor also happens when an ASSERT leaves the test early or an exception
    // passes through. Otherwise the registry would keep pointing to a list that no longer exists.
    ~TListaImpinsa() { ManagerFuncHook().ScoateLista(Lista_); }

private:
    TListaFuncHookPair& Lista_;
};

class FunctiiFormula : public BancaReferinte {
protected:
    PCelulaDate Compileaza(const std::string& Text) { return Banca_.CompileazaExpresie(Text, "F", false); }
};

TEST_F(FunctiiFormula, BuiltInFunctionValues) {
    // Fixed amounts, so that the expected results can be worked out by hand: 31 - 12 = 19.
    Valoare("0001", "BILANT", "01", "C1") = Bani::DinUnitati(31);
    Valoare("0001", "BILANT", "02", "C1") = Bani::DinUnitati(12);
    // daca_plus keeps a positive amount and turns a negative one into 0. sold_debitor is the first
    // argument minus the second, or 0 if that is negative; sold_creditor is the same with the
    // arguments swapped; sold_plusminus keeps the sign. Extra arguments do not change the result,
    // so sold_plusminus(10, 3, 99) is 7. In the last case 12 - 31 is negative, so the call gives 0
    // and the formula 1.
    const struct {
        std::string Formula;
        Currency Asteptat;
    } Cazuri[] = {
        {"DACA_PLUS(-5)", 0},
        {"daca_plus(5)", 50000},
        {"daca_plus(0)", 0},
        {"daca_plus(1, 2)", 10000},
        {"daca_plus(1/3)", 3333},
        {"sold_debitor(10, 3)", 70000},
        {"sold_debitor(3, 10)", 0},
        {"sold_creditor(10, 3)", 0},
        {"sold_creditor(3, 10)", 70000},
        {"sold_plusminus(3, 10)", -70000},
        {"sold_plusminus(10, 3, 99)", 70000},
        {"sold_debitor({01/c1@bilant@0001},{02/c1@bilant@0001})", Bani::DinUnitati(19)},
        {"sold_creditor({01/c1@bilant@0001},{02/c1@bilant@0001})", 0},
        {"2*daca_plus({02/c1@bilant@0001}-{01/c1@bilant@0001})+1", 10000},
    };
    for (const auto& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Formula);
        const PCelulaDate Celula = Compileaza(Caz.Formula);
        EXPECT_EQ(Celula->Valoare(), Caz.Asteptat);
    }
}

TEST_F(FunctiiFormula, BuiltInCallsAreReadOnlyAndMarkEveryArgument) {
    const PCelulaDate C = Compileaza("daca_plus({01/c1@bilant@0001}, {02/c2@bilant@0001})");
    ASSERT_TRUE(std::dynamic_pointer_cast<TBaseFuncCellData>(C));
    EXPECT_TRUE(C->EsteReadOnly());
    const Currency Inainte = C->Valoare();
    // Writing to a call is silently ignored; it neither throws nor changes the arguments' total.
    C->SetValoare(Bani::DinUnitati(1));
    EXPECT_EQ(C->Valoare(), Inainte);

    EXPECT_FALSE(C->EsteMarcata());
    C->Marcheaza();
    EXPECT_TRUE(Celula("0001", "BILANT", "01", "C1")->EsteMarcata());
    // The second argument is marked too, although daca_plus takes its value from the first alone.
    EXPECT_TRUE(Celula("0001", "BILANT", "02", "C2")->EsteMarcata());
    EXPECT_TRUE(C->EsteMarcata());
}

TEST_F(FunctiiFormula, CallErrors) {
    // At most one of the two messages is filled in per case. An unknown or reserved function is
    // refused at compile time, but a missing argument is noticed only when the value is read. In
    // the overflow cases both arguments fit as amounts and only their difference does not.
    const struct {
        std::string Formula;
        std::string LaCompilare;
        std::string LaCitire;
    } Cazuri[] = {
        {"nimic(1)", "NU pot identifica functia \"nimic\"", ""},
        {"IN_DOC(1)", "Funcia \"in_doc\" este rezervata pentru utilizare in interiorul documentelor!", ""},
        {"in_doc()", "Funcia \"in_doc\" este rezervata pentru utilizare in interiorul documentelor!", ""},
        // The arguments are compiled before the function is looked up.
        {"nimic({01/c1@nu@0001})", "Nu exista tabelul: nu", ""},
        {"daca_plus()", "", "Functia \"daca_plus\" are nevoie de 1 argument"},
        {"sold_debitor(1)", "", "Functia \"sold_debitor\" are nevoie de 2 argumente"},
        {"sold_plusminus(922337203685477, 0-922337203685477)", "", "Depasire de capacitate in calculul valorilor"},
        {"sold_creditor(0-922337203685477, 922337203685477)", "", "Depasire de capacitate in calculul valorilor"},
        {"daca_plus('x')", "", "Nu stiu converti string la currency"},
    };
    for (const auto& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Formula);
        PCelulaDate Celula;
        const std::string L = MesajulErorii([&] { Celula = Compileaza(Caz.Formula); });
        if (!Caz.LaCompilare.empty()) {
            EXPECT_EQ(L, Caz.LaCompilare);
            continue;
        }
        // If compiling fails unexpectedly, its message is printed and the empty cell is not used.
        ASSERT_TRUE(Celula) << L;
        EXPECT_EQ(MesajulErorii([&] { Celula->Valoare(); }), Caz.LaCitire);
    }
}

TEST_F(FunctiiFormula, APushedListIsAskedFirstAndMayDecline) {
    bool Raspunde = true;
    std::vector<PCelulaDate> Primite;
    TListaFuncHookPair Lista;
    // The hook captures the flag by reference, so the test can switch its behaviour after
    // registering it. Leaving Rezultat empty is how a hook declines a call. The odd spacing and
    // capitals in the name must not prevent a match.
    Lista.Inregistreaza("  Daca_Plus ", [&](const std::vector<PCelulaDate>& Argumente, PCelulaDate& Rezultat) {
        Primite = Argumente;
        if (Raspunde)
            Rezultat = TCellDataConst::Create(42);
    });
    Lista.Inregistreaza(
        "in_doc", [](const std::vector<PCelulaDate>&, PCelulaDate& Rezultat) { Rezultat = TCellDataConst::Create(1); });

    PCelulaDate CompilataCuLista;
    {
        const TListaImpinsa Impinsa(Lista);
        CompilataCuLista = Compileaza("in_doc({01/c1@bilant@0001})");
        EXPECT_EQ(CompilataCuLista->Valoare(), 10000);
        EXPECT_EQ(Compileaza("daca_plus(5, 6)")->Valoare(), Bani::DinUnitati(42));
        // The hook receives both arguments, already compiled, even though the built-in function
        // needs only one.
        EXPECT_EQ(Primite.size(), 2u);
        Raspunde = false;
        // The hook now declines, so the search reaches the built-in function, which gives back the
        // 5.
        EXPECT_EQ(Compileaza("daca_plus(5, 6)")->Valoare(), Bani::DinUnitati(5));
    }
    // Removed: the built-in meanings are back, and the cell compiled meanwhile still works.
    Raspunde = true;
    EXPECT_EQ(Compileaza("daca_plus(5)")->Valoare(), Bani::DinUnitati(5));
    EXPECT_EQ(MesajulErorii([&] { Compileaza("in_doc(1)"); }), TListaImp_1_FuncHookPair::MesajInDoc);
    EXPECT_EQ(CompilataCuLista->Valoare(), 10000);
}

TEST_F(FunctiiFormula, AHookErrorStopsTheSearch) {
    TListaFuncHookPair Lista;
    // The built-in sold_debitor would accept these two arguments, so the message can only arrive
    // if the exception ends the search and leaves the compiler unchanged.
    Lista.Inregistreaza("sold_debitor", [](const std::vector<PCelulaDate>&, PCelulaDate&) {
        throw std::runtime_error("Prea putine argumente");
    });
    const TListaImpinsa Impinsa(Lista);
    EXPECT_EQ(MesajulErorii([&] { Compileaza("sold_debitor(1,2)"); }), "Prea putine argumente");
}

TEST(ListaFuncHookPair, FindsByTrimmedLowerCaseNameAndKeepsTheFirstOfTwins) {
    TListaFuncHookPair Lista;
    int Chemat = 0;
    Lista.Inregistreaza("Unu", [&](const std::vector<PCelulaDate>&, PCelulaDate&) { Chemat = 1; });
    Lista.Inregistreaza(" unu ", [&](const std::vector<PCelulaDate>&, PCelulaDate&) { Chemat = 2; });
    // Both entries are stored, with their names as given. Trimming and lower case matter only when
    // searching, and the earlier entry is the one found.
    ASSERT_EQ(Lista.Numar(), 2);
    EXPECT_EQ(Lista.Pereche(1).Nume, " unu ");

    for (const char* nume : {"unu", "UNU", "\tUnu "}) {
        SCOPED_TRACE(nume);
        const TFuncHookPair* Pereche = Lista.Cauta(nume);
        ASSERT_NE(Pereche, nullptr);
        EXPECT_EQ(Pereche->Nume, "Unu");
        PCelulaDate Rezultat;
        Pereche->Hook({}, Rezultat);
        // The number tells which of the two hooks ran, something the name alone would not prove.
        EXPECT_EQ(Chemat, 1);
    }
    EXPECT_EQ(Lista.Cauta("doi"), nullptr);
    // A name has to match in full; a mere beginning is not enough.
    EXPECT_EQ(Lista.Cauta("un"), nullptr);
}

TEST(ManagerFuncHook, BuiltInListOrderAndOwnership) {
    const TListaImp_1_FuncHookPair Interna;
    ASSERT_EQ(Interna.Numar(), 5);
    const char* Ordine[] = {"in_doc", "daca_plus", "sold_debitor", "sold_creditor", "sold_plusminus"};
    for (int I = 0; I < 5; ++I)
        EXPECT_EQ(Interna.Pereche(I).Nume, Ordine[I]);

    // A registry made here starts with no lists, not even the built-in one, so a known function
    // name is still not found.
    TManagerFuncHook Registru;
    EXPECT_EQ(MesajulErorii([&] { Registru.CreeazaCelula("daca_plus", {}); }),
              "NU pot identifica functia \"daca_plus\"");
    auto Detinuta = std::make_unique<TListaImp_1_FuncHookPair>();
    // Kept because the pointer is empty after the move, and the address is needed later to name
    // the list to be removed.
    const TListaFuncHookPair* Adresa = Detinuta.get();
    Registru.AdaugaLista(std::move(Detinuta));
    TListaFuncHookPair Straina;
    Registru.AdaugaLista(Straina);
    EXPECT_EQ(Registru.NumarListe(), 2);
    // The empty list added last has no such name, so the search must go on to the one added before
    // it.
    EXPECT_TRUE(Registru.CreeazaCelula("daca_plus", {TCellDataConst::Create(2)}));

    // Removing a lent list returns null, as there is no ownership to give back, and so does
    // removing one that is no longer there. Removing an owned list hands it back to the caller.
    EXPECT_EQ(Registru.ScoateLista(Straina), nullptr);
    EXPECT_EQ(Registru.ScoateLista(Straina), nullptr);
    auto Inapoi = Registru.ScoateLista(*Adresa);
    EXPECT_EQ(Inapoi.get(), Adresa);
    EXPECT_EQ(Registru.NumarListe(), 0);
    // An owned list still in the registry is freed with it (the leak checker would tell).
    Registru.AdaugaLista(std::move(Inapoi));
}

} // namespace

} // namespace kpv

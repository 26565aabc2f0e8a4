/*
 * Builds small banks in memory and checks what their lists, tables, rows and memory pools promise
 * to callers. Most cases go through the same steps: AdaugaUnitate makes a unit in a local
 * TBancaDeDate, CreeazaTabel fills a table from a template's columns and rows, and the checks then
 * read it back through the unit, table and row lists. Three pieces of state are shared by the
 * whole process and need care between cases: the rounding mode, the source of configurators and
 * the current bank. The cases that touch them put them back or replace them before they end.
 */
#include "tests/core/BancaDeTest.h"

#include "core/bank/SursaConfiguratoare.h"
#include "core/bank/TListaUnitati.h"
#include "core/bank/TMemorieTabele.h"
#include "core/cells/HelperRotunjiri.h"
#include "core/cells/TCellDataConst.h"
#include "support/Asteptari.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace kpv {

namespace {

// A duplicate code is refused with the list's message; the list keeps its items and the
// caller keeps the rejected one, its code upper-cased.
TEST(ListeIndexate, ADuplicateIsRefusedWithTheListsMessage) {
    TBancaDeDate Banca;
    TUnitate& Prima = AdaugaUnitate(Banca, "abc");
    EXPECT_EQ(Prima.Cod(), "ABC");

    auto Unitate = std::make_unique<TUnitate>(&Banca);
    Unitate->SetCod("Abc");
    EXPECT_THROW_MESAJ(Banca.Unitati().Adauga(std::move(Unitate)), std::runtime_error,
                       "O unitate cu codul ABC a fost deja inregistrata!");
    // std::move is only a cast, so the pointer can still be set here only if Adauga takes it by
    // rvalue reference and leaves it alone until the duplicate check has passed. A parameter taken
    // by value would have emptied it.
    ASSERT_NE(Unitate, nullptr);
    EXPECT_EQ(Unitate->Cod(), "ABC");
    EXPECT_EQ(Banca.Unitati().Count(), 1);

    TSablonDeTest Sablon({{"C1", ""}}, {{"01", ""}, {"02", ""}});
    CreeazaTabel(Prima, "Bilant", Sablon);
    // Table ids are upper-cased as unit codes are, so "Bilant" and "bilant" both become BILANT and
    // collide. The message quotes the upper-cased form.
    auto Tabel = std::make_unique<TTabelDate>(&Prima, "bilant", &Sablon, "");
    EXPECT_THROW_MESAJ(Prima.Tabele().Adauga(std::move(Tabel)), std::runtime_error,
                       "Unitatea include deja un tabel de date cu ID=BILANT");
    ASSERT_NE(Tabel, nullptr);
    EXPECT_EQ(Prima.Tabele().Count(), 1);

    TTabelDate& Bilant = *Prima.Tabele().Cauta("bilant");
    // Row 02 already came from the template, so a hand-made row with that code must be refused and
    // the count must stay at the template's two.
    auto Linie = TLinieDate::Creeaza(&Bilant, "02", "", 1);
    EXPECT_THROW_MESAJ(Bilant.Linii().Adauga(std::move(Linie)), std::runtime_error,
                       "Tabelul include deja o linie cu codul 02");
    ASSERT_NE(Linie, nullptr);
    EXPECT_EQ(Bilant.Linii().Count(), 2);
}

TEST(ListeIndexate, CaseBlindLookUpAndTheOrderOfAddition) {
    TBancaDeDate Banca;
    TUnitate& Unitate = AdaugaUnitate(Banca, "0002");
    AdaugaUnitate(Banca, "0001");
    // The rows are deliberately out of alphabetical order: a list that sorted them would give A1,
    // M, ZZ and put "a1" at index 0 instead of 1.
    TSablonDeTest Sablon({{"C1", ""}}, {{"zz", ""}, {"a1", ""}, {"m", ""}});
    TTabelDate& Tabel = CreeazaTabel(Unitate, "ch/02/5001", Sablon);

    EXPECT_EQ(Tabel.Id(), "CH/02/5001");
    EXPECT_EQ(Unitate.Tabele().Cauta("Ch/02/5001"), &Tabel);
    // A look-up matches the whole id, so a leading part of "CH/02/5001" finds nothing and gives
    // null.
    EXPECT_EQ(Unitate.Tabele().Cauta("CH/02"), nullptr);
    EXPECT_EQ(Tabel.Linii().Cauta("A1"), &Tabel.Linii().Linie(1));
    EXPECT_EQ(Banca.Unitati().Cauta("0003"), nullptr);

    std::vector<std::string> Coduri;
    for (const TLinieDate& Linie : Tabel.Linii())
        Coduri.push_back(Linie.Cod());
    EXPECT_EQ(Coduri, (std::vector<std::string>{"ZZ", "A1", "M"}));
    EXPECT_EQ(Banca.Unitati().Unitate(0).Cod(), "0002");

    // Indexes are checked at both ends: 2 is one past the two units, and -1 must be rejected as
    // negative.
    EXPECT_THROW(Banca.Unitati().Unitate(2), std::out_of_range);
    EXPECT_THROW(Tabel.Linii().Linie(-1), std::out_of_range);
}

TEST(TabelDate, ColumnsAreSortedCaseBlindWithoutRepeats) {
    TBancaDeDate Banca;
    TUnitate& Unitate = AdaugaUnitate(Banca, "0001");
    // "C1" and "c1" are the same column, and the first spelling is the one kept. Four template
    // columns therefore give three sorted ones: b at 0, C1 at 1 and c2 at 2.
    TSablonDeTest Sablon({{"c2", "Doi"}, {"C1", "Unu"}, {"b", "Be"}, {"c1", "Repetat"}}, {{"01", ""}, {"02", ""}});
    TTabelDate& Tabel = CreeazaTabel(Unitate, "T", Sablon);

    EXPECT_EQ(Tabel.Coloane(), (std::vector<std::string>{"b", "C1", "c2"}));
    EXPECT_EQ(Tabel.IndexColoana("B"), 0);
    EXPECT_EQ(Tabel.IndexColoana("C2"), 2);
    EXPECT_EQ(Tabel.IndexColoana("c3"), -1);

    for (const TLinieDate& Linie : Tabel.Linii()) {
        // One slot per template column, one stored cell per distinct column.
        ASSERT_EQ(Linie.NumarSloturi(), 4);
        // A reference text reads row/column@table@unit. The column keeps the template's spelling,
        // here "b", while row and table codes are upper-cased.
        EXPECT_EQ(Linie.Celula(0)->TextReferinta(), Linie.Cod() + "/b@T@0001");
        EXPECT_NE(Linie.Celula(2), nullptr);
        // The fourth slot exists without a cell behind it. Callers that walk the slots must expect
        // null here, while the flags of that slot can still be asked for.
        EXPECT_EQ(Linie.Celula(3), nullptr);
        EXPECT_FALSE(Linie.Inversat(3));
    }
    // Inserting a column would move the indexes the rows already use.
    EXPECT_EQ(Tabel.AdaugaColoana("C2"), 2);
    // "a" would sort before "b" and push b from 0 to 1, so it raises. "C2" above is already
    // present as "c2", so it just gives back its index.
    EXPECT_THROW(Tabel.AdaugaColoana("a"), std::logic_error);
}

// A row's stored cells share one allocation, yet each is its own shared object: its own
// count, shared_from_this, and a life that may outlast the row and its neighbours.
TEST(TabelDate, EveryStoredCellHasALifeOfItsOwn) {
    TBancaDeDate Banca;
    TUnitate& Unitate = AdaugaUnitate(Banca, "0001");
    TSablonDeTest Sablon({{"A", ""}, {"B", ""}, {"C", ""}}, {});
    TTabelDate& Tabel = CreeazaTabel(Unitate, "T", Sablon);
    // The row is not added to the table, so the test is its sole owner and can destroy it below
    // while still holding one of its cells.
    auto Linie = TLinieDate::Creeaza(&Tabel, "X", "", 3);

    // A weak pointer watches the middle cell without keeping it alive. Replacing the slot drops
    // the last owner, so the cell must die at once even though its neighbours in the same
    // allocation live on.
    const std::weak_ptr<ICelulaDate> Mijloc = Linie->Celula(1);
    Linie->InlocuiesteCelula(1, TCellDataConst::Create(1));
    EXPECT_TRUE(Mijloc.expired());

    const PCelulaDate Prima = Linie->Celula(0);
    // One owner is the row's slot, the other is this variable.
    EXPECT_EQ(Prima.use_count(), 2);
    EXPECT_EQ(Prima->shared_from_this(), Prima);
    Linie.reset();
    // With the row gone this variable is the last owner, so the shared allocation has to stay in
    // place until it lets go.
    EXPECT_EQ(Prima.use_count(), 1);
    EXPECT_TRUE(Prima->EsteCelulaStocata());
}

TEST(TabelDate, TableAndColumnTitles) {
    TBancaDeDate Banca;
    TUnitate& Unitate = AdaugaUnitate(Banca, "0001");
    // The spaces keep " sold " and "SOLD" apart as columns, but titles are matched on trimmed
    // codes. Both therefore take "Sold final", and "Al doilea" is not shown for the SOLD column.
    TSablonDeTest Sablon({{" sold ", "Sold final"}, {"SOLD", "Al doilea"}, {"RD", "Rulaj"}}, {{"01", ""}});
    TTabelDate& Titlu = CreeazaTabel(Unitate, "Cu", Sablon, "Tabel cu titlu");
    TTabelDate& FaraTitlu = CreeazaTabel(Unitate, "fara", Sablon);

    EXPECT_EQ(Titlu.TitluAfisat(), "Tabel cu titlu");
    EXPECT_EQ(FaraTitlu.TitluAfisat(), "FARA");
    // Columns: " sold ", "RD", "SOLD". Codes compare trimmed and in lower case; the first
    // template column that matches gives the title.
    EXPECT_EQ(Titlu.TitluColoana(Titlu.IndexColoana("RD")), "Rulaj");
    EXPECT_EQ(Titlu.TitluColoana(Titlu.IndexColoana("SOLD")), "Sold final");

    // Without a template there is no title to look up, so the column code stands in for it. The
    // table has no rows either, and a new column is accepted.
    TTabelDate FaraSablon(&Unitate, "X", nullptr, "");
    FaraSablon.AdaugaColoana("C9");
    EXPECT_EQ(FaraSablon.TitluColoana(0), "C9");
    EXPECT_THROW(FaraSablon.TitluColoana(1), std::out_of_range);
}

TEST(TabelDate, ASharedTableIsDefinedOncePerBank) {
    TBancaDeDate Banca;
    TSablonDeTest Bilant({{"C2", "Rulaj"}, {"C1", "Sold"}}, {{"01", "Active"}});
    TSablonDeTest Flux({{"NI", "Incasari"}}, {});
    TUnitate& Prima = AdaugaUnitate(Banca, "0001");
    TUnitate& ADoua = AdaugaUnitate(Banca, "0002");
    CreeazaTabel(Prima, "BILANT", Bilant);
    CreeazaTabel(ADoua, "FT", Flux);
    // The second unit repeats BILANT after its own FT. The listing walks the units in order, so it
    // prints BILANT, then FT, and skips the repeat.
    CreeazaTabel(ADoua, "BILANT", Bilant);

    // Ids already printed are collected in the set, which is how a later unit's copy of the same
    // table is recognised.
    std::set<std::string> Vazute;
    std::vector<std::string> Iesire;
    Banca.ListeazaTabelele(Vazute, Iesire);

    const std::string Stele(55, '*');
    // A block opens with four lines of a single space. Columns follow the template's order, C2
    // before C1, not the sorted order of the table, and FT has no rows, so its block ends at
    // "Linii:".
    const std::vector<std::string> Asteptat = {
        " ",           " ",
        " ",           " ",
        Stele,         "Tabel: BILANT",
        Stele,         " ",
        "Coloane:",    "   C2: Rulaj",
        "   C1: Sold", " ",
        "Linii:",      "   01: Active",
        " ",           " ",
        " ",           " ",
        Stele,         "Tabel: FT",
        Stele,         " ",
        "Coloane:",    "   NI: Incasari",
        " ",           "Linii:",
    };
    EXPECT_EQ(Iesire, Asteptat);
    EXPECT_EQ(Vazute, (std::set<std::string>{"BILANT", "FT"}));
}

TEST(Unitate, ClearsTheValuesDirectlyInTheRows) {
    TBancaDeDate Banca;
    TUnitate& Unitate = AdaugaUnitate(Banca, "0001");
    TSablonDeTest Sablon({{"C1", ""}, {"C2", ""}}, {{"01", ""}, {"02", ""}});
    TTabelDate& Tabel = CreeazaTabel(Unitate, "T", Sablon);
    TLinieDate& Linie = Tabel.Linii().Linie(0);
    Linie.SetValoareDirect(0, 15000);
    Linie.SetValoareDirect(1, -25000);
    Tabel.Linii().Linie(1).SetValoareDirect(1, 7);
    // A formula hides the stored value: emptying reaches it all the same.
    Linie.InlocuiesteCelula(1, TCellDataConst::Create(3));

    // The bank's modified flag must come out as it went in, so both states are tried. The rounding
    // mode is on because ordinary cell writes are dropped in that mode, and emptying must get
    // through regardless. The first pass does the clearing; the second finds zeros already.
    for (bool Modificat : {false, true}) {
        Banca.SetModificat(Modificat);
        ModRotunjire() = true;
        Unitate.GolesteValorile();
        ModRotunjire() = false;
        EXPECT_EQ(Banca.Modificat(), Modificat);
    }
    EXPECT_EQ(ValoriLinie(Linie), (std::vector<Currency>{0, 0}));
    EXPECT_EQ(Tabel.Linii().Linie(1).Valoare(1), 0);
    // The constant 3 put over the slot survives and still reads as 3.0000, that is 30000: emptying
    // touches stored values, not the cells that cover them.
    EXPECT_EQ(Linie.Celula(1)->Valoare(), 30000);
}

TEST(Configuratii, FindsOrCreatesByExactName) {
    TUnitate Unitate;
    TListaConfiguratieGUID& Lista = Unitate.Configuratii();
    TConfiguratieGUID& Prima = Lista.GasesteSauCreeaza("CONFIG_CF");
    Prima.Valori.push_back("02/65.02.03.01");
    EXPECT_EQ(&Lista.GasesteSauCreeaza("CONFIG_CF"), &Prima);
    // Letter case counts here, unlike in the unit and table lists, so this is a second entry with
    // an empty list of values of its own.
    TConfiguratieGUID& Mica = Lista.GasesteSauCreeaza("config_cf");
    EXPECT_NE(&Mica, &Prima);
    EXPECT_TRUE(Mica.Valori.empty());
    EXPECT_EQ(Lista.Count(), 2);
    EXPECT_EQ(&Lista.Configuratie(1), &Mica);
    EXPECT_THROW(Lista.Configuratie(2), std::out_of_range);
    Lista.Goleste();
    EXPECT_EQ(Lista.Count(), 0);
}

TEST(BancaDeDate, InitialStateAndReset) {
    TBancaDeDate& Curenta = BancaDeDate();
    EXPECT_EQ(&BancaDeDate(), &Curenta);
    // Each piece of state is moved away from its initial value first, so that the reset has
    // something to undo.
    TUnitate& Unitate = AdaugaUnitate(Curenta, "0001");
    Curenta.SetUnitateCurenta(&Unitate);
    Curenta.SetUnitateDeSalvat(&Unitate);
    Curenta.SetNumeFisier("/tmp/a.kpv106");
    Curenta.SetModificat(true);

    // Checks go on through the returned reference, which is also what later calls to BancaDeDate()
    // give. The references taken before the reset are not used again.
    TBancaDeDate& Noua = ReseteazaBancaDeDate();
    EXPECT_EQ(&BancaDeDate(), &Noua);
    EXPECT_EQ(Noua.Unitati().Count(), 0);
    EXPECT_EQ(Noua.UnitateCurenta(), nullptr);
    EXPECT_EQ(Noua.UnitateDeSalvat(), nullptr);
    EXPECT_EQ(Noua.NumeFisier(), "");
    EXPECT_FALSE(Noua.Modificat());
    EXPECT_FALSE(Noua.SalvareInCurs());
}

TEST(BancaDeDate, EtichetaUIClearsWhenItsObjectGoes) {
    TUnitate Unitate;
    EXPECT_TRUE(Unitate.EtichetaUI.isNull());
    {
        QObject Eticheta;
        // The unit does not own the label: it lives on the stack and dies at the closing brace,
        // after which the pointer must read null instead of dangling.
        Unitate.EtichetaUI = &Eticheta;
        EXPECT_EQ(Unitate.EtichetaUI.data(), &Eticheta);
    }
    EXPECT_TRUE(Unitate.EtichetaUI.isNull());
}

// Logs its calls as "name:unit code" in a journal shared with other configurators, so that one
// list shows the order across them. A "?" is added if the bank passed in is not the unit's own.
class ConfiguratorDeTest : public IConfiguratorUnitate {
public:
    ConfiguratorDeTest(std::string Nume, std::vector<std::string>& Jurnal) : Nume_(std::move(Nume)), Jurnal_(Jurnal) {}
    void ConfigureazaUnitate(TBancaDeDate& Banca, TUnitate& Unitate) override {
        // The entry is written before the possible throw, so a failing call still appears in the
        // journal.
        Jurnal_.push_back(Nume_ + ":" + Unitate.Cod() + (&Banca == Unitate.Banca() ? "" : "?"));
        if (Unitate.Cod() == Esueaza)
            throw std::runtime_error("Nu exista tabelul: bilant");
    }
    std::string Esueaza;

private:
    std::string Nume_;
    std::vector<std::string>& Jurnal_;
};

class Configuratoare : public ::testing::Test {
protected:
    // The source is global and its lambda refers to locals of the test, so it must be dropped
    // before the next test could call it. TearDown runs even when an assertion has ended the test
    // early.
    void TearDown() override { SeteazaSursaConfiguratoare(nullptr); }
};

TEST_F(Configuratoare, WithoutASourceNothingHappens) {
    TBancaDeDate Banca;
    AdaugaUnitate(Banca, "0001");
    EXPECT_TRUE(ConfiguratoareInregistrate().empty());
    EXPECT_NO_THROW(Banca.AplicaConfiguratoarele());
    EXPECT_FALSE(Banca.Modificat());
}

TEST_F(Configuratoare, UnitByUnitInTheRegistrysOrder) {
    std::vector<std::string> Jurnal;
    ConfiguratorDeTest Balanta("balanta", Jurnal);
    ConfiguratorDeTest Buget("buget", Jurnal);
    // The source hands out plain pointers to objects on the stack, so whoever calls it must not
    // delete them.
    SeteazaSursaConfiguratoare([&] { return std::vector<IConfiguratorUnitate*>{&Balanta, &Buget}; });
    TBancaDeDate Banca;
    AdaugaUnitate(Banca, "0002");
    AdaugaUnitate(Banca, "0001");

    Banca.AplicaConfiguratoarele();
    // Units form the outer loop, in the order they were added, and configurators the inner one.
    EXPECT_EQ(Jurnal, (std::vector<std::string>{"balanta:0002", "buget:0002", "balanta:0001", "buget:0001"}));

    Jurnal.clear();
    Buget.Esueaza = "0002";
    EXPECT_THROW(Banca.AplicaConfiguratoarele(), std::runtime_error);
    // "buget" fails on the first unit and the error reaches the caller at once, so unit 0001 sees
    // no configurator.
    EXPECT_EQ(Jurnal, (std::vector<std::string>{"balanta:0002", "buget:0002"}));
}

// The first megabytes of a bank's tables are left to the heap; past them every piece is
// 8-aligned, zero-filled, apart from the others (even one larger than a chunk) and counted
// in the process's figure until the memory goes. The next large bank writes into the
// chunks the first one left, zero-filled again.
TEST(MemorieTabele, SmallBanksUseTheHeapLargeOnesZeroedPiecesCountedUntilFreed) {
    // Other banks in the process may already hold memory, so the figure is compared with this
    // baseline and not with zero.
    const std::size_t Inainte = TMemorieTabele::OctetiInProces();
    struct TPiesa {
        std::byte* Inceput;
        std::size_t Marime;
    };
    std::vector<TPiesa> Piese;
    {
        TMemorieTabele Memorie;
        // Null tells the caller to use the heap. This request also uses up the whole threshold,
        // which is why even the one-byte request after it gets a piece.
        EXPECT_EQ(Memorie.Bucata(TMemorieTabele::PragBucati), nullptr);
        // Sizes 1 and 13 would misalign whatever follows if they were not rounded up. The 40 MB
        // piece does not fit an ordinary chunk, and the 24 bytes after it begin a new one.
        for (const std::size_t Marime : {std::size_t{1}, std::size_t{13}, std::size_t{4096}, std::size_t{3} << 20,
                                         std::size_t{40} << 20, std::size_t{24}})
            Piese.push_back({Memorie.Bucata(Marime), Marime});
        for (const TPiesa& Piesa : Piese) {
            ASSERT_NE(Piesa.Inceput, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(Piesa.Inceput) % 8, 0u);
            EXPECT_TRUE(std::all_of(Piesa.Inceput, Piesa.Inceput + Piesa.Marime,
                                    [](std::byte B) { return B == std::byte{0}; }));
            // Dirtying a piece right after its zero check exposes an overlap with a later piece,
            // and makes the reuse below meet bytes that have to be cleared again.
            std::fill(Piesa.Inceput, Piesa.Inceput + Piesa.Marime, std::byte{0x5A});
        }
        for (std::size_t I = 0; I < Piese.size(); ++I)
            for (std::size_t J = 0; J < Piese.size(); ++J)
                if (I != J) {
                    EXPECT_TRUE(Piese[I].Inceput + Piese[I].Marime <= Piese[J].Inceput ||
                                Piese[J].Inceput + Piese[J].Marime <= Piese[I].Inceput);
                }
        // 3 MB and 40 MB make the 43, plus the 4096-byte piece. This is a lower bound, since whole
        // chunks are counted.
        EXPECT_GE(TMemorieTabele::OctetiInProces() - Inainte, (std::size_t{43} << 20) + 4096);
    }
    EXPECT_EQ(TMemorieTabele::OctetiInProces(), Inainte);

    TMemorieTabele Urmatoarea;
    EXPECT_EQ(Urmatoarea.Bucata(TMemorieTabele::PragBucati), nullptr);
    const std::size_t Marime = std::size_t{5} << 20;
    // Whichever old chunk is reused, its start was filled with 0x5A, so zeros there prove a fresh
    // clearing. The old addresses are only compared, not read.
    std::byte* Piesa = Urmatoarea.Bucata(Marime);
    // The first and the last piece above each began a chunk of the ordinary size.
    EXPECT_TRUE(Piesa == Piese.front().Inceput || Piesa == Piese.back().Inceput);
    EXPECT_TRUE(std::all_of(Piesa, Piesa + Marime, [](std::byte B) { return B == std::byte{0}; }));
}

// Large pages only when the system grants them on request and has free 2 MB blocks for
// twice the region and some to spare.
TEST(MemorieTabele, LargePagesOnlyOnRequestAndWhenFreeBlocksAbound) {
    // These lines follow Linux's /proc/buddyinfo: the counts are free blocks of 1, 2, 4 and so on
    // pages. With 4 KB pages the tenth count is 2 MB blocks and the eleventh 4 MB blocks.
    const std::string_view Multe = "Node 0, zone   Normal  10 10 10 10 10 10 10 10 10 200 0\n";
    const std::string_view Putine = "Node 0, zone   Normal  9999 9999 9999 9999 9999 9999 9999 9999 9999 5 1\n";
    const std::string_view Mari =
        "Node 0, zone      DMA 0 0 0 0 0 0 0 0 0 0 1\n"
        "Node 0, zone   Normal  0 0 0 0 0 0 0 0 0 0 50\n";
    struct TCaz {
        std::string_view Setare, Blocuri;
        std::size_t Pagini;
        bool Cere;
    };
    // The word in brackets is the active setting. 16 pages need 32 free blocks and some to spare:
    // 200 are enough, while 5 blocks and one double block are not. 100 pages need more than the
    // 200 available, so they are refused. 4 MB blocks count as well, and an empty text refuses.
    for (const TCaz& Caz : std::vector<TCaz>{{"always [madvise] never", Multe, 16, true},
                                             {"[always] madvise never", Multe, 16, true},
                                             {"always madvise [never]", Multe, 16, false},
                                             {"", Multe, 16, false},
                                             {"always [madvise] never", Putine, 16, false},
                                             {"always [madvise] never", Multe, 100, false},
                                             {"always [madvise] never", Mari, 16, true},
                                             {"always [madvise] never", "", 1, false}})
        EXPECT_EQ(TMemorieTabele::CerePaginiMari(Caz.Setare, Caz.Blocuri, Caz.Pagini), Caz.Cere)
            << Caz.Setare << " / " << Caz.Blocuri << " / " << Caz.Pagini;
}

} // namespace

} // namespace kpv

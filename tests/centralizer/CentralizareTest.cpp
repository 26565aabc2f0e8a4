// The consolidated statement: every unit's newest filed statement added up cell by cell,
// the trial balances netted, saved and opened in LumoKPV (a stub records its arguments).
#include "centralizer/consolidate/TCentralizare.h"
#include "centralizer/consolidate/TListaConturiAPB.h"
#include "centralizer/register/DosarCentralizare.h"
#include "centralizer/register/TInfoPreluari.h"
#include "centralizer/window/TDeschideCentralizator.h"
#include "config/budget/FormuleBuget.h"
#include "core/filesystem/AppPaths.h"
#include "tests/support/ConfiguratoareProgram.h"
#include "core/params/TFisierParametri.h"
#include "tests/centralizer/SituatiiDeTest.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <map>

namespace kpv {

namespace {

class Centralizare : public TRadacina {
protected:
    void SetUp() override {
        TRadacina::SetUp();
        SetProgramDir(Radacina_ + "/program");
        QDir().mkpath(QString::fromStdString(Radacina_ + "/program"));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(KPV_STUB_LUMOKPV), QString::fromStdString(Radacina_ + "/program/LumoKPV")));
        Inregistrare_ = Radacina_ + "/inregistrare";
        qputenv("KPV_STUB_RECORD", QByteArray::fromStdString(Inregistrare_));
    }
    void TearDown() override {
        SetProgramDir({});
        qunsetenv("KPV_STUB_RECORD");
        TRadacina::TearDown();
    }

    // Files a statement of one unit as import Nnnn of "cf<CodFiscal>", dated Data, with the
    // funding activities given; Valori sets its values. Returns the statement's path.
    std::string Fileaza(const std::string& CodFiscal, const std::string& Nnnn, const std::string& Data,
                        const std::vector<std::string>& Activitati, const std::function<void(TUnitate&)>& Valori,
                        const std::string& Denumire = {}) {
        const std::string Unitate = InBaza("cf" + CodFiscal);
        QDir().mkpath(QString::fromStdString(Unitate + "/" + Nnnn));
        ScrieInfoUnitate(Unitate, CodFiscal, "Unitatea " + CodFiscal);
        const std::string Situatie = Unitate + "/" + Nnnn + "/1000.kpv106";
        TBancaDeDate Banca;
        auto U = std::make_unique<TUnitate>(&Banca);
        U->SetCod("0001");
        U->CodFiscal = CodFiscal;
        U->Denumire = Denumire.empty() ? "Unitatea " + CodFiscal : Denumire;
        U->Configuratii().GasesteSauCreeaza(NumeConfigurareCF).Valori = Activitati;
        TUnitate& Adaugata = Banca.Unitati().Adauga(std::move(U));
        Banca.AplicaConfiguratoarele();
        if (Valori)
            Valori(Adaugata);
        Banca.SalveazaInFisier(Situatie);
        QFile::remove(QString::fromStdString(Situatie + "2"));
        TFisierParametri PI;
        PI.SeteazaValoare("data", Data);
        PI.SeteazaValoare("fisier", Situatie);
        PI.SeteazaValoare("info", "Fara erori");
        PI.SeteazaValoare("img", "3");
        PI.Salveaza(Unitate + "/" + Nnnn + "/preluare.pi");
        return Situatie;
    }

    // Every stored cell a distinct value: whole units from Baza up, plus Baza's own
    // ten-thousandths, so no two units' values coincide either.
    static std::function<void(TUnitate&)> Distincte(std::int64_t Baza) {
        return [Baza](TUnitate& U) {
            std::int64_t K = 0;
            PentruFiecareStocata(U, [&](const TTabelDate&, TLinieDate& L, int C) {
                L.Celula(C)->SetValoare(Bani::DinUnitati(Baza + ++K) + Baza % 9973);
            });
        };
    }

    // Builds through the dialog, as "Genereaza" does; returns the messages shown.
    std::vector<std::string> Genereaza(int* Rezultat = nullptr) {
        TInfoPreluari Registru(Baza_);
        Registru.Reincarca();
        TDeschideCentralizator Dialog(nullptr, &Registru, &Mesaje_);
        Dialog.RzBitBtn1()->click();
        if (Rezultat)
            *Rezultat = Dialog.result();
        return Texte(Mesaje_);
    }

    // The consolidated statement as saved, read back.
    std::unique_ptr<TBancaDeDate> Rezultatul() const {
        auto Banca = std::make_unique<TBancaDeDate>();
        Banca->IncarcaDinFisier(InBaza("centralizat.kpv106"));
        return Banca;
    }

    TMesajeDeTest Mesaje_;
    std::string Inregistrare_;
};

// Three units, each with both configurators' tables and a distinct value in every stored
// cell; unit 30 has a funding source (10) no other unit has. Every unit has an older import
// that must not count, and unit 20's newest statement is gone, so its older one counts.
TEST_F(Centralizare, EveryStoredCellIsTheSumOfTheUnitsNewestStatementsWithTheTrialBalancesNetted) {
    const std::vector<std::string> Local{"02/65.02.03.01"};
    const std::vector<std::string> CuVenituriProprii{"02/65.02.03.01", "10/65.10.03.01"};
    std::vector<std::string> Conteaza;
    Fileaza("10", "0001", "01.02.2006", Local, Distincte(900'000'000));
    Conteaza.push_back(Fileaza("10", "0002", "05.03.2006", Local, Distincte(1'000'000)));
    Conteaza.push_back(Fileaza("20", "0001", "01.02.2006", Local, Distincte(2'000'000)));
    const std::string Lipsa = Fileaza("20", "0002", "05.03.2006", Local, Distincte(800'000'000));
    QFile::remove(QString::fromStdString(Lipsa));
    Fileaza("30", "0001", "01.02.2006", CuVenituriProprii, Distincte(700'000'000));
    Conteaza.push_back(Fileaza("30", "0002", "05.03.2006", CuVenituriProprii, Distincte(3'000'000)));

    TInfoPreluari Registru(Baza_);
    Registru.Reincarca();
    std::vector<std::string> Luate;
    for (const TFisierDeCentralizat& F : FisiereDeCentralizat(Registru))
        Luate.push_back(F.Cale);
    EXPECT_EQ(Luate, Conteaza);

    EXPECT_EQ(Genereaza(), std::vector<std::string>{});

    const auto Banca = Rezultatul();
    ASSERT_EQ(Banca->Unitati().Count(), 1);
    const TUnitate& Centru = *Banca->Unitati().begin();
    EXPECT_EQ(Centru.Cod(), "000");
    EXPECT_EQ(Centru.Denumire, "Situatie Centralizatoare");
    EXPECT_EQ(Centru.CodFiscal, "1234");

    // The sums worked out independently from the files themselves.
    const TSume Asteptat = SumaAsteptata(Conteaza, Centru);
    const std::vector<std::string> Diferite = Diferente(Centru, Asteptat);
    EXPECT_EQ(Diferite.size(), 0u) << ::testing::PrintToString(
        std::vector<std::string>(Diferite.begin(), Diferite.begin() + std::min<std::size_t>(Diferite.size(), 5)));
    int Comparate = 0, Netate = 0;
    PentruFiecareStocata(Centru, [&](const TTabelDate& T, TLinieDate& L, int C) {
        ++Comparate;
        const auto It = Asteptat.find(Cheie(T, L, C));
        if (EsteBalanta(T) && L.Valoare(C) == 0 && (It == Asteptat.end() || It->second == 0))
            ++Netate;
    });
    EXPECT_GT(Comparate, 1000);
    EXPECT_GT(Netate, 100);
    // Source 10's tables came with unit 30 alone.
    const auto& Activitati = const_cast<TUnitate&>(Centru).Configuratii().GasesteSauCreeaza(NumeConfigurareCF).Valori;
    EXPECT_EQ(Activitati, CuVenituriProprii);
    bool CuSursa10 = false;
    for (const TTabelDate& T : Centru.Tabele())
        CuSursa10 = CuSursa10 || T.Id().find("/10/") != std::string::npos;
    EXPECT_TRUE(CuSursa10);

    EXPECT_EQ(AsteaptaInregistrarea(Inregistrare_),
              (std::vector<std::string>{Radacina_ + "/program", InBaza("centralizat.pi")}));
    EXPECT_EQ(Citeste(InBaza("centralizat.pi")), "fisier=" + InBaza("centralizat.kpv106") + "\r\n");
}

struct TCazNetare {
    const char* Nume;
    std::vector<std::pair<std::int64_t, std::int64_t>> Unitati; // final balances debit / credit
    std::int64_t Debit;
    std::int64_t Credit;
};

// One leaf account's final balances over the units, netted in the consolidation.
TEST_F(Centralizare, TrialBalanceFinalBalancesAreNetted) {
    const TCazNetare Cazuri[] = {
        {"nicio unitate", {}, 0, 0},
        {"100/0 + 0/30", {{100, 0}, {0, 30}}, 70, 0},
        {"50/50", {{50, 0}, {0, 50}}, 50, 50},
        {"credit mai mare", {{10, 0}, {0, 25}}, 0, 15},
    };
    for (const TCazNetare& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Nume);
        QDir(QString::fromStdString(Baza_)).removeRecursively();
        Mesaje_.Primite.clear();
        QFile::remove(QString::fromStdString(Inregistrare_));
        int Cod = 1;
        for (const auto& [Debit, Credit] : Caz.Unitati)
            Fileaza(std::to_string(Cod++), "0001", "01.02.2006", {}, [=](TUnitate& U) {
                ScrieValoare(U, "BALANTA", "5121", "SFD", Debit);
                ScrieValoare(U, "BALANTA", "5121", "SFC", Credit);
            });
        int Rezultat = 0;
        EXPECT_EQ(Genereaza(&Rezultat), std::vector<std::string>{});
        EXPECT_EQ(Rezultat, QDialog::Accepted);
        const auto Banca = Rezultatul();
        const TUnitate& Centru = *Banca->Unitati().begin();
        ASSERT_NE(Centru.Tabele().Cauta("BALANTA"), nullptr);
        const TLinieDate& Cont = *Centru.Tabele().Cauta("BALANTA")->Linii().Cauta("5121");
        const TTabelDate& T = *Centru.Tabele().Cauta("BALANTA");
        EXPECT_EQ(Cont.Valoare(T.IndexColoana("SFD")), Bani::DinUnitati(Caz.Debit));
        EXPECT_EQ(Cont.Valoare(T.IndexColoana("SFC")), Bani::DinUnitati(Caz.Credit));
        EXPECT_EQ(AsteaptaInregistrarea(Inregistrare_),
                  (std::vector<std::string>{Radacina_ + "/program", InBaza("centralizat.pi")}));
    }
}

TEST(ListaConturiAPB, TheLargerSideKeepsTheDifference) {
    struct {
        Currency A, B, DupaA, DupaB;
    } const Cazuri[] = {{100, 30, 70, 0}, {30, 100, 0, 70}, {50, 50, 50, 50}, {-5, 3, 0, 8}, {0, 0, 0, 0}};
    for (const auto& C : Cazuri) {
        Currency A = C.A, B = C.B;
        TListaConturiAPB::Compenseaza(A, B);
        EXPECT_EQ(A, C.DupaA) << C.A << "/" << C.B;
        EXPECT_EQ(B, C.DupaB) << C.A << "/" << C.B;
    }
    Currency A = INT64_MAX, B = -1;
    EXPECT_THROW(TListaConturiAPB::Compenseaza(A, B), EDepasireBani);
}

// A configurator of the test that gives each unit a table "EXTRA" of 2 rows, 3 rows for a
// unit named "lung", and a table "STRAIN" to a unit named "strain" alone.
class TConfiguratorExtra : public IConfiguratorUnitate {
public:
    void ConfigureazaUnitate(TBancaDeDate&, TUnitate& U) override {
        if (!U.Tabele().Cauta("EXTRA"))
            U.Tabele().Adauga(Tabel(U, "EXTRA", U.Denumire == "lung" ? 3 : 2));
        if (U.Denumire == "strain" && !U.Tabele().Cauta("STRAIN"))
            U.Tabele().Adauga(Tabel(U, "STRAIN", 1));
    }

private:
    static std::unique_ptr<TTabelDate> Tabel(TUnitate& U, const std::string& Id, int Linii) {
        auto T = std::make_unique<TTabelDate>(&U, Id, nullptr, Id);
        T->AdaugaColoana("A");
        for (int I = 0; I < Linii; ++I)
            T->Linii().Adauga(TLinieDate::Creeaza(T.get(), "R" + std::to_string(I), "", 1));
        return T;
    }
};

// A unit file that does not fit the consolidated statement ends the build: the error names
// the file, nothing is written, LumoKPV is not started and the dialog stays open.
TEST_F(Centralizare, AMismatchEndsTheBuildNamingTheFileAndWritesNothing) {
    static TConfiguratorExtra Extra;
    SeteazaSursaConfiguratoare([] {
        std::vector<IConfiguratorUnitate*> Lista;
        for (int I = 0; I < ConfiguratoareleProgramelor().Count(); ++I)
            Lista.push_back(&ConfiguratoareleProgramelor().Configurator(I));
        Lista.push_back(&Extra);
        return Lista;
    });
    struct {
        const char* Denumire;
        std::string Eroare;
    } const Cazuri[] = {
        {"lung", "Tabelele cu codul EXTRA la centru si per unitate nu sunt compatibile dpdv al numarului de lnii"},
        {"strain", "De ce nu gasesc tabelul STRAIN pe centralizator?"},
    };
    for (const auto& Caz : Cazuri) {
        SCOPED_TRACE(Caz.Denumire);
        QDir(QString::fromStdString(Baza_)).removeRecursively();
        Mesaje_.Primite.clear();
        Fileaza("1", "0001", "01.02.2006", {}, [](TUnitate& U) { ScrieValoare(U, "BALANTA", "5121", "SFD", 5); });
        const std::string Rau = Fileaza("2", "0001", "01.02.2006", {}, {}, Caz.Denumire);
        int Rezultat = -1;
        EXPECT_EQ(Genereaza(&Rezultat),
                  std::vector<std::string>{Caz.Eroare + "\nFisierul: " + Rau + "\nUnitatea: 2 - Unitatea 2"});
        EXPECT_NE(Rezultat, QDialog::Accepted);
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(InBaza("centralizat.kpv106"))));
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(InBaza("centralizat.pi"))));
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Inregistrare_)));
}

// In the data folder, links planted at the consolidated statement's names are replaced,
// their targets left as they were, and a link planted at the data folder's name is refused
// before anything is written; "centralizat.pi" names the statement by its cleaned path.
TEST_F(Centralizare, LinksPlantedInTheDataFolderLeadNowhereAndThePathWrittenIsClean) {
    Baza_ = Radacina_ + "/program//DateCentralizare/";
    Fileaza("1", "0001", "01.02.2006", {}, {});
    const std::string Curata = Radacina_ + "/program/DateCentralizare";
    const std::string Afara = Radacina_ + "/afara";
    Scrie(Afara + "/victima.kpv106", "al altcuiva");
    Scrie(Afara + "/victima.pi", "al altcuiva");
    std::filesystem::create_symlink(Afara + "/victima.kpv106", Curata + "/centralizat.kpv106");
    std::filesystem::create_symlink(Afara + "/victima.pi", Curata + "/centralizat.pi");
    EXPECT_EQ(Genereaza(), std::vector<std::string>{});
    EXPECT_EQ(Citeste(Afara + "/victima.kpv106"), "al altcuiva");
    EXPECT_EQ(Citeste(Afara + "/victima.pi"), "al altcuiva");
    EXPECT_FALSE(std::filesystem::is_symlink(Curata + "/centralizat.kpv106"));
    EXPECT_EQ(Citeste(Curata + "/centralizat.pi"), "fisier=" + Curata + "/centralizat.kpv106\r\n");
    EXPECT_EQ(AsteaptaInregistrarea(Inregistrare_),
              (std::vector<std::string>{Radacina_ + "/program", Curata + "/centralizat.pi"}));

    // The data folder's own name swapped for a link: nothing is written through it.
    std::filesystem::rename(Curata, Radacina_ + "/program/vechi");
    std::filesystem::create_directory_symlink(Afara, Curata);
    TBancaDeDate Banca;
    EXPECT_THROW(SalveazaCentralizarea(Banca, Curata), std::runtime_error);
    EXPECT_EQ(Arbore(Afara), (std::set<std::string>{"victima.kpv106", "victima.pi"}));
}

// Sums beyond the money range are refused, and nothing is written.
TEST_F(Centralizare, AnOverflowingSumRaisesAndWritesNothing) {
    for (const char* Cod : {"1", "2"})
        Fileaza(Cod, "0001", "01.02.2006", {}, [](TUnitate& U) {
            TLinieDate& L = *U.Tabele().Cauta("BALANTA")->Linii().Cauta("5121");
            L.Celula(U.Tabele().Cauta("BALANTA")->IndexColoana("SID"))->SetValoare(INT64_MAX - 10);
        });
    const std::vector<std::string> Erori = Genereaza();
    EXPECT_EQ(Erori, std::vector<std::string>{std::string(EDepasireBani().what()) + "\nFisierul: " +
                                              InBaza("cf2/0001/1000.kpv106") + "\nUnitatea: 2 - Unitatea 2"});
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(InBaza("centralizat.kpv106"))));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(InBaza("centralizat.pi"))));
}

// While a build runs (it lets events through once per file), a second "Genereaza",
// "Renunt" or closing the dialog does nothing.
TEST_F(Centralizare, GenereazaAndRenuntDoNothingWhileABuildRuns) {
    Fileaza("1", "0001", "01.02.2006", {}, {});
    Fileaza("2", "0001", "01.02.2006", {}, {});
    TInfoPreluari Registru(Baza_);
    Registru.Reincarca();
    TDeschideCentralizator Dialog(nullptr, &Registru, &Mesaje_);
    Dialog.show();
    SalveazaImagine(Dialog, QStringLiteral("deschide-centralizator"));
    int Apasari = 0;
    bool InchisInLucru = false;
    QObject::connect(Dialog.ProgressBar1(), &QProgressBar::valueChanged, [&](int Valoare) {
        if (Valoare != 1 || !Dialog.InLucru())
            return;
        ++Apasari;
        SalveazaImagine(Dialog, QStringLiteral("deschide-centralizator-in-lucru"));
        Dialog.RzBitBtn1()->click();
        Dialog.RzBitBtn2()->click();
        Dialog.close();
        InchisInLucru = !Dialog.isVisible();
    });
    int Inchideri = 0;
    QObject::connect(&Dialog, &QDialog::finished, [&] { ++Inchideri; });
    Dialog.RzBitBtn1()->click();
    EXPECT_EQ(Apasari, 1);
    EXPECT_FALSE(InchisInLucru);
    EXPECT_EQ(Inchideri, 1);
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Dialog.ProgressBar1()->maximum(), 2);
    EXPECT_EQ(Texte(Mesaje_), std::vector<std::string>{});
    EXPECT_FALSE(Dialog.InLucru());
}

} // namespace

} // namespace kpv

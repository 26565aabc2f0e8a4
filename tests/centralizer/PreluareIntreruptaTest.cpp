// Filing that a crash cannot leave half done: a helper program files statements and is
// killed (SIGKILL) after a chosen step; the next start cleans up, the next import files
// each unit once, and the consolidation is the sum of the units' files. Also the clean-up
// of what older programs and interrupted imports left, and the lock that keeps two
// imports from running on one data folder.
#include "centralizer/consolidate/TCentralizare.h"
#include "centralizer/import/TAnalizaPreluare.h"
#include "centralizer/register/DepunerePreluare.h"
#include "centralizer/register/DosarCentralizare.h"
#include "centralizer/register/TInfoPreluari.h"
#include "core/filesystem/FileSystem.h"
#include "tests/centralizer/SituatiiDeTest.h"
#include "tests/support/Asteptari.h"

#include <QProcess>
#include <QRegularExpression>

#include <filesystem>

namespace kpv {

namespace {

const QDate Azi(2006, 4, 5);

// Every stored cell of every unit a value of its own.
void Valori(TBancaDeDate& Banca) {
    std::int64_t K = 0;
    for (TUnitate& U : Banca.Unitati())
        PentruFiecareStocata(U, [&](const TTabelDate&, TLinieDate& L, int C) {
            ++K;
            L.Celula(C)->SetValoare(Bani::DinUnitati(K % 5000) + K % 7);
        });
}

// What is left half made in a data folder: temporary names, import folders without their
// ".pi", unit folders without their "info.ui", the lock file.
std::vector<std::string> Resturi(const std::string& Baza) {
    std::vector<std::string> Gasite;
    const std::set<std::string> Toate = Arbore(Baza);
    const QRegularExpression Import(QStringLiteral("^[^/]+/[0-9]{4}$"));
    const QRegularExpression Unitate(QStringLiteral("^[^/]+$"));
    for (const std::string& E : Toate) {
        const QString Q = QString::fromStdString(E);
        if (Q.contains(QStringLiteral(".partial")) || Q.startsWith(QStringLiteral(".preluare")) ||
            (Import.match(Q).hasMatch() && !Toate.count(E + "/preluare.pi")) ||
            (Unitate.match(Q).hasMatch() && std::filesystem::is_directory(Baza + "/" + E) &&
             !Toate.count(E + "/info.ui")))
            Gasite.push_back(E);
    }
    return Gasite;
}

class PreluareIntrerupta : public TRadacina {
protected:
    void SetUp() override {
        TRadacina::SetUp();
        Colectat_ = Radacina_ + "/colectat";
        QDir().mkpath(QString::fromStdString(Colectat_));
        ScrieSituatie(Colectat_ + "/1.kpv106", {{"0001", "111", "Scoala"}, {"0002", "222", "Liceul"}}, Valori);
        Analiza_ = TAnalizaPreluare(Baza_);
        Analiza_.Analizeaza(Colectat_);
        ASSERT_EQ(Analiza_.Linii().size(), 2u);
        Vechi_ = Radacina_ + "/vechi";
        ScrieSituatie(Vechi_, {{"0001", "111", "Scoala"}});
    }

    // The data folder as before the import: unit 111 with an older import, 222 unknown.
    void DosarInitial() {
        QDir(QString::fromStdString(Baza_)).removeRecursively();
        DepunePreluarea(Baza_, {"111", "Scoala", Vechi_, "Fara erori", QDate(2006, 3, 1)});
    }

    // The helper files the lines in the order given and is killed after step Pas of the
    // last; true when it was.
    bool DepuneSiOpreste(const std::vector<int>& Ordine, TPasDepunere Pas) {
        QStringList Argumente{QStringLiteral("depunere"), QString::fromStdString(Baza_),
                              QString::number(static_cast<int>(Pas))};
        for (const int K : Ordine) {
            const TLiniePreluare& L = Analiza_.Linii()[static_cast<std::size_t>(K)];
            Argumente << QString::fromStdString(L.FisierUnitate) << QString::fromStdString(L.CodFiscal)
                      << QString::fromStdString(L.Denumire);
        }
        QProcess Ajutor;
        Ajutor.start(QStringLiteral(KPV_PRELUARE_OPRITA), Argumente);
        EXPECT_TRUE(Ajutor.waitForFinished(30000));
        EXPECT_TRUE(Ajutor.exitStatus() == QProcess::CrashExit || Ajutor.exitCode() == 0)
            << Ajutor.readAllStandardError().toStdString();
        return Ajutor.exitStatus() == QProcess::CrashExit;
    }

    // The imports of unit CodFiscal whose statement holds exactly the bytes of Situatie.
    int Copii(const std::string& CodFiscal, const std::string& Situatie) const {
        int N = 0;
        for (const std::string& F : FindFilesByExt(InBaza("cf" + CodFiscal), {"kpv106"}))
            N += Citeste(F) == Citeste(Situatie) ? 1 : 0;
        return N;
    }

    std::string Colectat_;
    std::string Vechi_;
    TAnalizaPreluare Analiza_;
};

// After a kill at any step of the filing of an existing unit (111) or of a new one (222),
// the next start leaves nothing half made, the next import files each unit once (asking
// only about what was already whole), and the consolidation adds up exactly the units'
// newest statements.
TEST_F(PreluareIntrerupta, AKillAtAnyStepOfTheFilingLeavesNothingHalfMadeAndNothingTwice) {
    int Oprite = 0;
    for (const bool Noua : {true, false})
        for (int P = 0; P < NumarPasiDepunere; ++P) {
            const auto Pas = static_cast<TPasDepunere>(P);
            SCOPED_TRACE(std::string(Noua ? "unitate noua" : "unitate existenta") + ", pasul " + std::to_string(P));
            DosarInitial();
            // The unit stopped in is filed last; the other one is whole before it.
            const bool Oprit = DepuneSiOpreste(Noua ? std::vector<int>{0, 1} : std::vector<int>{1, 0}, Pas);
            Oprite += Oprit ? 1 : 0;

            CurataLaPornire(Baza_);
            EXPECT_EQ(Resturi(Baza_), std::vector<std::string>{});
            TInfoPreluari Registru(Baza_);
            Registru.Reincarca();
            for (int U = 0; U < Registru.Unitati().Count(); ++U)
                for (int I = 0; I < Registru.Unitati().Item(U).Preluari().Count(); ++I)
                    EXPECT_TRUE(SituatieIntreaga(Registru.Unitati().Item(U).Preluari().Item(I).FisierSituatie()));

            // The next import, answering every question with its default ("Nu").
            TAnalizaPreluare Din_nou = Analiza_;
            TMesajeDeTest Mesaje;
            Mesaje.Raspuns = ResultNo;
            for (int K = 0; K < 2; ++K)
                Din_nou.PreiaLinia(K, Mesaje, Azi);
            EXPECT_EQ(Copii("111", Analiza_.Linii()[0].FisierUnitate), 1);
            EXPECT_EQ(Copii("222", Analiza_.Linii()[1].FisierUnitate), 1);
            EXPECT_EQ(FindFilesByExt(InBaza("cf111"), {"pi"}).size(), 2u); // with the older import
            EXPECT_EQ(FindFilesByExt(InBaza("cf222"), {"pi"}).size(), 1u);
            EXPECT_EQ(Resturi(Baza_), std::vector<std::string>{});

            Registru.Reincarca();
            const std::vector<TFisierDeCentralizat> Fisiere = FisiereDeCentralizat(Registru);
            ASSERT_EQ(Fisiere.size(), 2u);
            std::vector<std::string> Cai;
            for (const TFisierDeCentralizat& F : Fisiere) {
                EXPECT_EQ(Citeste(F.Cale), Citeste(Analiza_.Linii()[F.CodFiscal == "111" ? 0 : 1].FisierUnitate));
                Cai.push_back(F.Cale);
            }
            const std::unique_ptr<TBancaDeDate> Centralizare = ConstruiesteCentralizarea(Fisiere);
            const TUnitate& Centru = *Centralizare->Unitati().begin();
            EXPECT_EQ(Diferente(Centru, SumaAsteptata(Cai, Centru)).size(), 0u);
        }
    // Every step of a new unit's filing, and the six an existing unit's filing takes.
    EXPECT_EQ(Oprite, NumarPasiDepunere + 6);
}

// What older programs and interrupted imports left behind, and what must stay.
TEST_F(PreluareIntrerupta, TheCleanUpRemovesWhatCrashesLeftAndNothingElse) {
    DosarInitial();
    const std::string Intreg = Citeste(Vechi_);
    struct TCaz {
        std::string Cale;
        std::string Continut; // empty and no ".kpv106" in the name: a folder
        bool Ramane;
    } const Cazuri[] = {
        // The temporary folders of a diskette import, an e-mail import and a new unit.
        {"4321/1.kpv106", Intreg, false},
        {"eMail_0042/110.kpv106", Intreg, false},
        {".cf555.partial/0001/.1000.kpv106.partial", "VOK", false},
        // Import folders: empty; without a ".pi"; with only an older program's hidden half
        // ".pi"; with a ".pi" beside an empty statement and beside one cut short.
        {"cf111/0007", "", false},
        {"cf111/0002/.1000.kpv106.partial", "VOK", false},
        {"cf111/0003/.preluare.pi.12345678", "data=01.0", false},
        {"cf111/0004/preluare.pi", "fisier=/nu/exista/1000.kpv106\r\n", false},
        {"cf111/0004/1000.kpv106", "", false},
        {"cf111/0005/preluare.pi", "fisier=/nu/exista/1000.kpv106\r\n", false},
        {"cf111/0005/1000.kpv106", Intreg.substr(0, Intreg.size() - 3), false},
        // A unit folder an interrupted filing made and left empty.
        {"cf666", "", false},
        // A temporary file left in a whole import goes, the import stays.
        {"cf111/0001/.1000.kpv106.partial", "VOK", false},
        // A statement someone removed: the import stays, to be reported when opened.
        {"cf111/0006/preluare.pi", "fisier=/nu/exista/1000.kpv106\r\n", true},
        // A unit added by hand, nothing imported yet; a folder that is not the program's.
        {"cf777/info.ui", "codfiscal=777\r\ndenumire=Noua\r\n", true},
        {"Arhiva/0001/preluare.pi", "fisier=x\r\n", true},
    };
    for (const TCaz& C : Cazuri) {
        if (C.Continut.empty() && C.Cale.find(".kpv106") == std::string::npos)
            QDir().mkpath(QString::fromStdString(InBaza(C.Cale)));
        else
            Scrie(InBaza(C.Cale), C.Continut);
    }
    const std::vector<std::string> Sterse = CurataPreluarileIntrerupte(Baza_);
    for (const TCaz& C : Cazuri)
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(InBaza(C.Cale))), C.Ramane) << C.Cale;
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(InBaza("cf111/0001/preluare.pi"))));
    for (const char* Import : {"cf111/0002", "cf111/0003", "cf111/0004", "cf111/0005"})
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(InBaza(Import)))) << Import;
    EXPECT_EQ(Sterse.size(), 9u) << ::testing::PrintToString(Sterse);
}

// One import at a time on a data folder: the second is told why; the lock goes with its
// holder, and so does its file.
TEST_F(PreluareIntrerupta, OneImportAtATime) {
    {
        const TBlocarePreluare Prima(Baza_);
        EXPECT_THROW_MESAJ(TBlocarePreluare{Baza_}, std::runtime_error, MesajPreluareInCurs);
        EXPECT_EQ(TBlocarePreluare::Incearca(Baza_), nullptr);
        Scrie(InBaza("eMail_0001/1.kpv106"), "x");
        CurataLaPornire(Baza_); // an import runs: its folder stays
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(InBaza("eMail_0001"))));
    }
    EXPECT_NE(TBlocarePreluare::Incearca(Baza_), nullptr);
    CurataLaPornire(Baza_);
    EXPECT_EQ(Arbore(Baza_), std::set<std::string>{});
}

// A unit filed twice (the second time after "Da", or after a crash) counts once: with its
// newest import, of one date the last filed.
TEST_F(PreluareIntrerupta, AUnitFiledTwiceCountsWithItsLastImport) {
    DosarInitial();
    const std::string Alta = Radacina_ + "/alta";
    ScrieSituatie(Alta, {{"0001", "111", "Scoala"}}, Valori);
    DepunePreluarea(Baza_, {"111", "Scoala", Alta, "Fara erori", QDate(2006, 3, 1)});
    TInfoPreluari Registru(Baza_);
    Registru.Reincarca();
    const std::vector<TFisierDeCentralizat> Fisiere = FisiereDeCentralizat(Registru);
    ASSERT_EQ(Fisiere.size(), 1u);
    EXPECT_EQ(Fisiere[0].Cale, InBaza("cf111/0002/alta.kpv106"));
}

// A unit that would count twice ends the consolidation naming both files.
TEST_F(PreluareIntrerupta, AUnitInTwoFoldersIsNeverAddedTwice) {
    DosarInitial();
    const std::string Copie = InBaza("Copie cf111");
    std::filesystem::copy(InBaza("cf111"), Copie, std::filesystem::copy_options::recursive);
    TInfoPreluari Registru(Baza_);
    Registru.Reincarca();
    const std::vector<TFisierDeCentralizat> Fisiere = FisiereDeCentralizat(Registru);
    ASSERT_EQ(Fisiere.size(), 2u);
    EXPECT_THROW_MESAJ(ConstruiesteCentralizarea(Fisiere), std::runtime_error,
                       "Unitatea cu codul fiscal 111 este deja adunata din fisierul " + Fisiere[0].Cale +
                           "\nFisierul: " + Fisiere[1].Cale + "\nUnitatea: 111 - Scoala");
}

} // namespace

} // namespace kpv

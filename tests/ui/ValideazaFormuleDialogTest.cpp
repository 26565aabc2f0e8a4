/*
 * Runs the dialog that evaluates 138 checks on the current unit of a bank and compares its list,
 * its counters and the parameter file it leaves behind. The fixture builds a unit on which every
 * check holds; a test then spoils chosen values and lets the checks run by timer ticks, by "Ok",
 * or by both. The number of errors goes to the function given to SetScriereRezultat, which in most
 * tests rewrites a real ".pi" file that is read back as bytes. In the list, icon 3 marks a check
 * not yet evaluated, 0 one that holds, 1 one that fails and 4 one that raised.
 */
#include "ui/checks/TFormValideazaFormule.h"

#include "core/bank/TBancaDeDate.h"
#include "core/params/EroareFisierParametri.h"
#include "core/params/ParametriPI.h"
#include "core/cells/TextBani.h"
#include "tests/core/UnitateCorelatii.h"
#include "tests/ui/MesajeDeTest.h"
#include "support/SumeDeTest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <fstream>
#include <random>
#include <sstream>

namespace kpv {

using corelatii::TUnitateCorelatii;

namespace {

// Keeps the event loop turning, so that the dialog's timer can fire, until Conditie holds or the
// time is up. The condition is asked once more at the end, so one that came true in the last round
// still counts; false means the wait timed out.
bool AsteaptaPana(const std::function<bool()>& Conditie, int Milisecunde = 20000) {
    QElapsedTimer Ceas;
    Ceas.start();
    while (!Conditie() && Ceas.elapsed() < Milisecunde)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return Conditie();
}

// Read in binary so that "\r\n" reaches the comparison unchanged. A file that cannot be opened
// gives an empty text.
std::string Citeste(const QString& Cale) {
    std::ifstream Fisier(Cale.toStdString(), std::ios::binary);
    std::stringstream Continut;
    Continut << Fisier.rdbuf();
    return Continut.str();
}

// A consistent unit (every check holds) current in its bank, and a ".pi" file naming a
// statement that exists.
class DialogValidare : public ::testing::Test {
protected:
    // The seed is fixed, so every run of the tests works on the same amounts.
    void SetUp() override {
        std::mt19937 Generator(5);
        Unitate_.UmpleConsistent([&] { return Unitati(std::uniform_int_distribution<int>(0, 9000)(Generator)); });
        Banca_.SetUnitateCurenta(Unitate_.Unitate);

        ASSERT_TRUE(Dosar_.isValid());
        Statement_ = Dosar_.filePath(QStringLiteral("unitate.kpv106"));
        Parametri_ = Dosar_.filePath(QStringLiteral("unitate.pi"));
        // Only creates the file; the statement may stay empty because these tests take their data
        // from Banca_.
        QFile(Statement_).open(QIODevice::WriteOnly);
        // The starting state is img=1 without an info line. The tests expect img=2 when there are
        // errors and img=3 when there are none, with an info line added at the end and the other
        // lines kept.
        std::ofstream(Parametri_.toStdString(), std::ios::binary)
            << "data=01.04.2006\r\nfisier=" << Statement_.toStdString() << "\r\nimg=1\r\ncod=X\r\n";
    }

    // The arguments are captured by value because the function is called long after this method
    // has returned.
    std::function<bool(int)> ScriereInPI() {
        const std::vector<std::string> Argumente{Parametri_.toStdString()};
        return [Argumente](int NumarErori) { return ScrieRezultatValidareInPI(NumarErori, Argumente); };
    }

    // The bank comes before the unit, whose initializer needs it.
    TBancaDeDate Banca_;
    TUnitateCorelatii Unitate_{Banca_, "0001", {.Clasificari = 2}};
    QTemporaryDir Dosar_;
    QString Statement_;
    QString Parametri_;
};

TEST_F(DialogValidare, TimerEvaluatesOneCheckPerTickAndOkWritesTheOutcome) {
    // Two spoiled values for two failing checks: the first breaks the check at index 2, the second
    // another one further on.
    Unitate_.Valoare("BILANT", "TCP", "1") += Unitati(7);
    Unitate_.Valoare("SVC/02", "7702", "S") += 1;

    TFormValideazaFormule Dialog(nullptr, &Banca_);
    Dialog.SetScriereRezultat(ScriereInPI());

    EXPECT_EQ(Dialog.windowTitle(), "Valideaza bilant");
    EXPECT_EQ(Dialog.Label1()->text(), "Validez urmatoarele corelatii din bilant");
    EXPECT_EQ(Dialog.Label2()->text(), "[ am identificat 0 corelatii cu eroare ]");
    EXPECT_EQ(Dialog.RzBitBtn1()->text(), "Ok");
    // The timer already runs, but no events are processed before AsteaptaPana, so the direct call
    // of Timer1Timer below is the only tick until then.
    EXPECT_EQ(Dialog.Timer1()->interval(), 100);
    EXPECT_TRUE(Dialog.Timer1()->isActive());
    ASSERT_EQ(Dialog.V()->topLevelItemCount(), 138);
    EXPECT_EQ(Dialog.V()->headerItem()->text(0), "Denumire / mesaj");
    EXPECT_EQ(Dialog.V()->topLevelItem(0)->text(0), "Bilant: Rd 40 col 1 = Rd 21 col 1 - Rd 39 col 1");
    for (int I = 0; I < 138; ++I)
        EXPECT_EQ(TFormValideazaFormule::IndexIcon(*Dialog.V()->topLevelItem(I)), 3);

    // One tick evaluates exactly one check: row 0 changes its icon, row 1 still waits.
    Dialog.Timer1Timer();
    EXPECT_EQ(Dialog.IndexUrmator(), 1);
    EXPECT_EQ(TFormValideazaFormule::IndexIcon(*Dialog.V()->topLevelItem(0)), 0);
    EXPECT_EQ(TFormValideazaFormule::IndexIcon(*Dialog.V()->topLevelItem(1)), 3);
    EXPECT_EQ(Dialog.Label2()->text(), "[ Am verificat 1 corelatii, 1 sunt ok, 0 sunt cu eroare. ]");
    EXPECT_EQ(Dialog.ProgressBar1()->maximum(), 138);
    EXPECT_EQ(Dialog.ProgressBar1()->value(), 1);

    // At 100 ms a tick the 137 checks left would need almost 14 of the 20 seconds AsteaptaPana
    // allows.
    Dialog.Timer1()->setInterval(0);
    Dialog.show();
    // The timer stops by itself after the last check, which is what marks the end of the run.
    ASSERT_TRUE(AsteaptaPana([&] { return !Dialog.Timer1()->isActive(); }));

    EXPECT_EQ(Dialog.IndexUrmator(), 138);
    EXPECT_EQ(Dialog.Label2()->text(), "[ Am verificat 138 corelatii, 136 sunt ok, 2 sunt cu eroare. ]");
    EXPECT_EQ(Dialog.ProgressBar1()->value(), 138);
    const QTreeWidgetItem& Rd47 = *Dialog.V()->topLevelItem(2);
    EXPECT_EQ(TFormValideazaFormule::IndexIcon(Rd47), 1);
    const Currency Actn = Unitate_.Valoare("BILANT", "ACTN", "1");
    // A failing row gets the prefix "UPS: " and both sides of the equality. TCP was raised by 7,
    // so the right side is the left one plus 7.
    EXPECT_EQ(Rd47.text(0).toStdString(),
              "UPS: Bilant: Rd 40 col 1 = Rd 47 col 1: " + Bani::Text(Actn) + "=" + Bani::Text(Actn + Unitati(7)));
    EXPECT_EQ(TFormValideazaFormule::IndexIcon(*Dialog.V()->topLevelItem(3)), 0);
    // The run over, the list shows its first failing check, selected, not its last line.
    EXPECT_EQ(Dialog.V()->currentItem(), &Rd47);
    EXPECT_TRUE(Rd47.isSelected());
    EXPECT_TRUE(Dialog.V()->viewport()->rect().contains(Dialog.V()->visualItemRect(&Rd47)));
    // The folder has to exist first, as saving the picture does not create it.
    QDir().mkpath(QStringLiteral(KPV_TEST_OUTPUT_DIR "/dialogs"));
    Dialog.grab().save(QStringLiteral(KPV_TEST_OUTPUT_DIR "/dialogs/validare_prima_eroare.png"));

    Dialog.RzBitBtn1()->click();
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(Dialog.isVisible());
    // The whole file is compared: only img changes, from 1 to 2, and the info line is new.
    EXPECT_EQ(Citeste(Parametri_), "data=01.04.2006\r\nfisier=" + Statement_.toStdString() +
                                       "\r\nimg=2\r\ncod=X\r\ninfo=Exista 2 corelatii cu eroare\r\n");
}

// "Ok" pressed before the timer has reached the last check first runs the checks left, so
// a failing check near the end is not written as a clean statement.
TEST_F(DialogValidare, OkBeforeTheLastCheckEvaluatesTheRest) {
    // A single spoiled amount makes two checks fail, both beyond the first two rows.
    Unitate_.Valoare("CH/01/" + TUnitateCorelatii::Clasificare(0), "98763", "CE") += Unitati(1);

    TFormValideazaFormule Dialog(nullptr, &Banca_);
    Dialog.SetScriereRezultat(ScriereInPI());
    // With the timer stopped, just the two ticks below run, and both checks hold. Writing the
    // outcome at this point would give 0 errors; "Ok" has to run the other 136 first.
    Dialog.Timer1()->stop();
    Dialog.Timer1Timer();
    Dialog.Timer1Timer();
    EXPECT_EQ(Dialog.NumarErori(), 0);

    Dialog.RzBitBtn1()->click();

    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(Dialog.Validare().ToateEvaluate());
    EXPECT_EQ(Dialog.Validare().NumarVerificari(), 138);
    EXPECT_EQ(Dialog.NumarErori(), 2);
    EXPECT_EQ(Dialog.Label2()->text(), "[ Am verificat 138 corelatii, 136 sunt ok, 2 sunt cu eroare. ]");
    for (int I = 0; I < 138; ++I)
        EXPECT_NE(TFormValideazaFormule::IndexIcon(*Dialog.V()->topLevelItem(I)), 3) << I;
    EXPECT_NE(Citeste(Parametri_).find("img=2\r\n"), std::string::npos);
    EXPECT_NE(Citeste(Parametri_).find("info=Exista 2 corelatii cu eroare\r\n"), std::string::npos);
}

// A failing check far down the list: at the end of the run the list is scrolled back to it.
TEST_F(DialogValidare, TheFirstFailingCheckFarDownIsSelectedAndInView) {
    Unitate_.Valoare("CH/01/" + TUnitateCorelatii::Clasificare(0), "98763", "CE") += Unitati(1);
    TFormValideazaFormule Dialog(nullptr, &Banca_);
    // A fixed size, so that the 138 rows cannot all be in view and the scrolling really is tested.
    Dialog.resize(578, 479);
    Dialog.Timer1()->setInterval(0);
    Dialog.show();
    ASSERT_TRUE(AsteaptaPana([&] { return !Dialog.Timer1()->isActive(); }));
    QTreeWidgetItem* Prima = nullptr;
    // Stops at the first row with the failing icon, going from the top.
    for (int I = 0; I < 138 && !Prima; ++I)
        if (TFormValideazaFormule::IndexIcon(*Dialog.V()->topLevelItem(I)) == 1)
            Prima = Dialog.V()->topLevelItem(I);
    ASSERT_NE(Prima, nullptr);
    EXPECT_GT(Dialog.V()->indexOfTopLevelItem(Prima), 30) << "far enough to need scrolling";
    EXPECT_EQ(Dialog.V()->currentItem(), Prima);
    EXPECT_TRUE(Prima->isSelected());
    EXPECT_TRUE(Dialog.V()->viewport()->rect().contains(Dialog.V()->visualItemRect(Prima)));
    // The last row was the last one evaluated; it must be out of view once the list has gone back
    // to the first failure.
    EXPECT_FALSE(Dialog.V()->viewport()->rect().intersects(Dialog.V()->visualItemRect(Dialog.V()->topLevelItem(137))))
        << "not the list's last line";
    QDir().mkpath(QStringLiteral(KPV_TEST_OUTPUT_DIR "/dialogs"));
    Dialog.grab().save(QStringLiteral(KPV_TEST_OUTPUT_DIR "/dialogs/validare_eroare_jos.png"));
}

// "Ok" is pressed with no tick and without showing the form, so it evaluates all 138 checks
// itself.
TEST_F(DialogValidare, AllChecksHoldingWritesNoErrors) {
    TFormValideazaFormule Dialog(nullptr, &Banca_);
    Dialog.SetScriereRezultat(ScriereInPI());
    Dialog.RzBitBtn1()->click();
    EXPECT_EQ(Dialog.Label2()->text(), "[ Am verificat 138 corelatii, 138 sunt ok, 0 sunt cu eroare. ]");
    EXPECT_EQ(Citeste(Parametri_),
              "data=01.04.2006\r\nfisier=" + Statement_.toStdString() + "\r\nimg=3\r\ncod=X\r\ninfo=Fara erori\r\n");
}

// A check that raises is listed with its message and written as an error.
TEST_F(DialogValidare, ARaisingCheckIsListedAndCountedAsAnError) {
    // A bank of its own, since the fixture's unit has all that the checks need. Here BILANT has
    // only column "1", so a check that reads column 2 raises.
    TBancaDeDate Mica;
    auto Noua = std::make_unique<TUnitate>(&Mica);
    Noua->SetCod("0009");
    TUnitate& Unitate = Mica.Unitati().Adauga(std::move(Noua));
    corelatii::AdaugaTabel(Unitate, "BILANT", {"1"}, {"ACTN", "T_ACTIVE", "TD", "TCP", "RPE1", "RPE2"});
    Mica.SetUnitateCurenta(&Unitate);

    TFormValideazaFormule Dialog(nullptr, &Mica);
    Dialog.SetScriereRezultat(ScriereInPI());
    Dialog.RzBitBtn1()->click();

    const QTreeWidgetItem& Rd40col2 = *Dialog.V()->topLevelItem(1);
    // Icon 4 tells a check that raised from one that merely failed, but both count as errors. The
    // raise does not stop the run: the remaining checks are still evaluated and 134 of them count
    // as ok.
    EXPECT_EQ(TFormValideazaFormule::IndexIcon(Rd40col2), 4);
    EXPECT_EQ(Rd40col2.text(0),
              "Bilant: Rd 40 col 2 = Rd 21 col 2 - Rd 39 col 2: Exception cu mesajul Coloana 2 nu exista");
    EXPECT_EQ(Dialog.NumarErori(), 4);
    EXPECT_EQ(Dialog.Label2()->text(), "[ Am verificat 138 corelatii, 134 sunt ok, 4 sunt cu eroare. ]");
    EXPECT_NE(Citeste(Parametri_).find("info=Exista 4 corelatii cu eroare\r\n"), std::string::npos);
}

// A ".pi" file that cannot be written is reported; the form still closes with OK.
TEST_F(DialogValidare, AFailedWriteOfTheParameterFileIsShown) {
    TMesajeDeTest Mesaje;
    TFormValideazaFormule Dialog(nullptr, &Banca_);
    Dialog.SetMesaje(&Mesaje);
    // Starts at -1 so that the 0 expected below proves the function was called, with no errors to
    // report.
    int Scris = -1;
    Dialog.SetScriereRezultat([&](int NumarErori) -> bool {
        Scris = NumarErori;
        throw EroareFisierParametri("Nu pot salva fisierul de parametri /x/unitate.pi", "Permission denied");
    });

    Dialog.RzBitBtn1()->click();

    EXPECT_EQ(Scris, 0);
    ASSERT_EQ(Mesaje.Primite.size(), 1u);
    // The user sees only the first text of the exception; "Permission denied" is not part of the
    // message.
    EXPECT_EQ(Mesaje.Primite[0].Text, "Nu pot salva fisierul de parametri /x/unitate.pi");
    EXPECT_EQ(Mesaje.Primite[0].Fel, TMessageKind::Error);
    EXPECT_EQ(Mesaje.Primite[0].Butoane, unsigned(ButtonOk));
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
}

// No function is set for writing the outcome, so "Ok" has nothing to write and nothing to complain
// about. The file is compared with its content from before.
TEST_F(DialogValidare, WithoutAParameterFileOkOnlyCloses) {
    TMesajeDeTest Mesaje;
    TFormValideazaFormule Dialog(nullptr, &Banca_);
    Dialog.SetMesaje(&Mesaje);
    const std::string Inainte = Citeste(Parametri_);

    Dialog.show();
    Dialog.RzBitBtn1()->click();

    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_TRUE(Mesaje.Primite.empty());
    EXPECT_EQ(Citeste(Parametri_), Inainte);
}

// While a check is being evaluated the timer and "Ok" do nothing.
TEST_F(DialogValidare, NothingRunsWhileACheckIsBeingEvaluated) {
    int Scrieri = 0;
    TFormValideazaFormule Dialog(nullptr, &Banca_);
    // Counts the calls and reports success each time.
    Dialog.SetScriereRezultat([&](int) { return ++Scrieri > 0; });
    Dialog.show();
    // Set by hand to stand for a check in progress, as neither the tick nor the click below would
    // otherwise meet one.
    Dialog.Validare().SetInLucru(true);

    Dialog.Timer1Timer();
    Dialog.RzBitBtn1()->click();

    EXPECT_EQ(Dialog.IndexUrmator(), 0);
    EXPECT_EQ(Scrieri, 0);
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_EQ(Dialog.Validare().NumarVerificari(), 0);

    // Once the flag is cleared, "Ok" works as usual. The outcome is written once, although the
    // button was pressed twice.
    Dialog.Validare().SetInLucru(false);
    Dialog.RzBitBtn1()->click();
    EXPECT_EQ(Scrieri, 1);
    EXPECT_FALSE(Dialog.Validare().InLucru());
}

// "Ok" pressed while the timer's check is being evaluated (the messages processed around it
// deliver the click then) is not lost: the window closes once that check is done, with
// every check run.
TEST_F(DialogValidare, OkPressedDuringACheckActsWhenTheCheckEnds) {
    int Scrieri = 0;
    int ErorileScrise = -1;
    TFormValideazaFormule Dialog(nullptr, &Banca_);
    Dialog.SetScriereRezultat([&](int NumarErori) {
        ErorileScrise = NumarErori;
        return ++Scrieri > 0;
    });
    // Spoiled after the form was built and still counted: the amounts are read when a check is
    // evaluated, not when the list is filled.
    Unitate_.Valoare("BILANT", "TCP", "1") += Unitati(7);
    // The form's own handler is kept and called first, so the list goes on being updated while the
    // test listens in.
    const auto Arata = Dialog.Validare().LaSchimbare;
    bool Apasat = false;
    Dialog.Validare().LaSchimbare = [&](int Index) {
        Arata(Index);
        // Presses "Ok" from inside the evaluation of the third check. Apasat is set before the
        // click, so a further call for the same index cannot press again.
        if (!Apasat && Index == 2 && Dialog.Validare().InLucru()) {
            Apasat = true;
            Dialog.RzBitBtn1()->click();
        }
    };
    Dialog.Timer1()->setInterval(0);
    Dialog.show();

    // Waits first for the click to have happened and then for the window to close, so a failure
    // shows which of the two was missing.
    ASSERT_TRUE(AsteaptaPana([&] { return Apasat; }));
    EXPECT_TRUE(AsteaptaPana([&] { return !Dialog.isVisible(); }, 5000)) << "the click was lost";
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    // One write, with the one error from TCP: the delayed "Ok" ran the remaining checks before it
    // wrote the outcome.
    EXPECT_EQ(Scrieri, 1);
    EXPECT_EQ(ErorileScrise, 1);
    EXPECT_TRUE(Dialog.Validare().ToateEvaluate());
}

} // namespace

} // namespace kpv

// The accounting export imported through the main window's two commands: the File command
// on the current unit and each unit's own command after its question; the values are
// saved and come back with the statement.
#include "tests/ui/FereastraDeTest.h"

#include "core/bank/TLinieDate.h"
#include "core/bank/TTabelDate.h"
#include "ui/main/TElementMeniu.h"
#include "ui/util/RetinereIntrare.h"

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

namespace kpv {

using namespace fereastra_test;

namespace {

// Reads a cell by table, row and column name. A missing table, row or column gives -1, which none
// of the tests expects as a value, so a wrong address fails the comparison instead of crashing.
// Values are in ten-thousandths: 1.234,56 reads as 12345600.
Currency Valoare(const TUnitate& U, const char* Tabel, const char* Rand, const char* Coloana) {
    const TTabelDate* T = U.Tabele().Cauta(Tabel);
    if (!T)
        return -1;
    const TLinieDate* L = T->Linii().Cauta(Rand);
    const int C = T->IndexColoana(Coloana);
    return L && C >= 0 ? L->CelulaPtr(C)->Valoare() : -1;
}

class ImportFereastra : public FereastraPrincipala {
protected:
    // Each call overwrites the same file and points the import setting at it, so the next import
    // command reads this content.
    void ScrieExport(const char* Continut) {
        const QString Cale = Dosar_.filePath("lumo_out.txt");
        QSettings().setValue("import/file", Cale);
        QFile F(Cale);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
        F.write(Continut);
    }
    // Executes the menu element found at the path, then runs the pending events, so callers see
    // the window after any delayed work.
    void Ruleaza(const QString& CaleMeniu) {
        kpv::TElementMeniu* E = Element(CaleMeniu);
        ASSERT_NE(E, nullptr) << CaleMeniu.toStdString();
        Fereastra_->Executa(*E);
        Pompeaza();
    }
};

TEST_F(ImportFereastra, BothCommandsImportAndTheValuesAreSaved) {
    Porneste();
    TUnitate& Unu = AdaugaUnitate("Unu");
    TUnitate& Doi = AdaugaUnitate("Doi");

    // The CFG line writes the classification with dots, while the value line and the table it
    // creates use 65020301 without them. The four lines are the 4/4 of the window title checked
    // below.
    ScrieExport(
        "CFG:CONFIG_CF:02/65.02.03.01\r\n"
        "**PROCESSCFG\r\n"
        "5121/SFD@BALANTA@:1.234,56\r\n"
        "100101/CBI@CH/02/65020301@:7,00\r\n");
    // With no current unit the File command only shows its message; the same file is then imported
    // once a unit is chosen.
    BancaDeDate().SetUnitateCurenta(nullptr);
    Ruleaza("Fisier/Preluare situatii financiare din Bilvora 2006");
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text, "Selecteaza o unitate");
    Mesaje_.Primite.clear();

    BancaDeDate().SetUnitateCurenta(&Unu);
    Ruleaza("Fisier/Preluare situatii financiare din Bilvora 2006");
    EXPECT_TRUE(Mesaje_.AIntrebat("Am finalizat importul datelor"));
    EXPECT_EQ(Fereastra_->windowTitle(), "4/4 (din care 1 repere non-zero, 1 efectiv preluate)");
    EXPECT_EQ(Valoare(Unu, "BALANTA", "5121", "SFD"), 12345600);
    EXPECT_EQ(Valoare(Unu, "CH/02/65020301", "100101", "CBI"), 70000);
    // The refresh after the import gives the unit its new budget commands.
    EXPECT_NE(Element("Unu/Conturi de executie"), nullptr);
    EXPECT_EQ(Element("Doi/Conturi de executie"), nullptr);

    // The unit's own command asks first; the other unit stays current afterwards.
    ScrieExport("5121/SFD@BALANTA@:5\n");
    BancaDeDate().SetUnitateCurenta(&Unu);
    Mesaje_.Primite.clear();
    // Answers the question of the unit's own command, which the File command did not ask.
    Mesaje_.Raspunsuri = {kpv::ResultYes};
    Ruleaza("Doi/Preluare date din Lumo5");
    EXPECT_TRUE(Mesaje_.AIntrebat("Am finalizat importul datelor"));
    // A value without a decimal comma counts hundredths: 5 is stored as 500, where 7,00 above
    // became 70000.
    EXPECT_EQ(Valoare(Doi, "BALANTA", "5121", "SFD"), 500);
    EXPECT_EQ(Valoare(Unu, "BALANTA", "5121", "SFD"), 12345600);
    EXPECT_EQ(BancaDeDate().UnitateCurenta(), &Unu);

    // A refused file changes nothing and says which line.
    ScrieExport("5121/SFD@BALANTA@:1,23456\n");
    Mesaje_.Primite.clear();
    Ruleaza("Fisier/Preluare situatii financiare din Bilvora 2006");
    ASSERT_FALSE(Mesaje_.Primite.empty());
    EXPECT_NE(Mesaje_.Primite.back().Text.find("Linia 1"), std::string::npos) << Mesaje_.Primite.back().Text;
    EXPECT_EQ(Valoare(Unu, "BALANTA", "5121", "SFD"), 12345600);

    FisierDeSalvat_ = Cale("import.kpv106");
    ASSERT_TRUE(Fereastra_->SaveDocumentAs());
    // Loaded into a separate bank, so the values can only come from the saved file.
    TBancaDeDate Incarcata;
    Incarcata.IncarcaDinFisier(FisierDeSalvat_);
    ASSERT_EQ(Incarcata.Unitati().Count(), 2);
    EXPECT_EQ(Valoare(Incarcata.Unitati().Unitate(0), "BALANTA", "5121", "SFD"), 12345600);
    EXPECT_EQ(Valoare(Incarcata.Unitati().Unitate(0), "CH/02/65020301", "100101", "CBI"), 70000);
    EXPECT_EQ(Valoare(Incarcata.Unitati().Unitate(1), "BALANTA", "5121", "SFD"), 500);
}

// A key typed while the import runs waits for it: nothing acts between two of its lines.
TEST_F(ImportFereastra, AKeyTypedDuringTheImportArrivesAfterIt) {
    Porneste();
    TUnitate& Unu = AdaugaUnitate("Unu");
    BancaDeDate().SetUnitateCurenta(&Unu);
    ScrieExport("5121/SFD@BALANTA@:5\n100/SID@BALANTA@:7\n");
    QLineEdit Camp;
    Camp.show();
    // Stays -1 if the timer never fires, which tells that apart from a key that was not held back.
    int InTimpulImportului = -1;
    // A zero timer fires only when events are processed, here while the import itself lets them
    // run.
    QTimer::singleShot(0, [&] {
        QKeyEvent Tasta(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        // Marks the key as coming from the window system, like real typing; an event sent by code
        // does not carry this mark.
        QSpontaneKeyEvent::setSpontaneous(&Tasta);
        QApplication::instance()->notify(&Camp, &Tasta);
        InTimpulImportului = IntrareRetinuta();
    });
    // Executa is called directly because Ruleaza would also run the pending events, and the field
    // could then not be seen empty before the key arrives.
    Fereastra_->Executa(*Element("Fisier/Preluare situatii financiare din Bilvora 2006"));
    EXPECT_EQ(InTimpulImportului, 1);
    EXPECT_EQ(Camp.text(), "");
    Pompeaza();
    EXPECT_EQ(Camp.text(), "5");
    EXPECT_EQ(Valoare(Unu, "BALANTA", "5121", "SFD"), 500);
}

} // namespace

} // namespace kpv

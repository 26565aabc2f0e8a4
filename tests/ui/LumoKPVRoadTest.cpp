// One road through LumoKPV, in-process and offscreen: start on a fresh machine, add a unit,
// pick it, open the trial balance, type amounts with keys, see the balance sheet's computed
// lines follow, copy, clear and paste back, check the statement, round it, close (which
// saves) and start again on the same values.
#include "tests/ui/FereastraDeTest.h"
#include "tests/ui/Poze.h"

#include "core/cells/Currency.h"
#include "ui/checks/TFormValideazaFormule.h"
#include "tests/support/EditorDeschis.h"
#include "ui/controls/grid/TVokVGridEditorForm.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/controls/grid/TVokVirtualGridColumn.h"
#include "ui/controls/grid/TVokVirtualGridLine.h"
#include "ui/rounding/TRotunjireCorelatii.h"
#include "ui/screens/TEcranKPVDoc.h"
#include "ui/units/TEdUnitate.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>

namespace kpv {

using namespace fereastra_test;

namespace {

class Drum : public FereastraPrincipala {
protected:
    void SetUp() override {
        FereastraPrincipala::SetUp();
        // The edition as shipped: default statement KPVDB, single-file mode.
        Profil_.NumeFisierImplicit = "KPVDB";
        Profil_.LimitatFisier = true;
    }

    static int LiniaCu(TVokVirtualGrid* G, int Coloana, const QString& Text) {
        for (int I = 0; I < G->Linii().Count(); ++I)
            if (G->Coloane().Items(Coloana)->CellText(G->Linii().Items(I)) == Text)
                return I;
        return -1;
    }
    static QString Text(TVokVirtualGrid* G, int Linie, int Coloana) {
        return G->Coloane().Items(Coloana)->CellText(G->Linii().Items(Linie));
    }
    static QStringList Coloana(TVokVirtualGrid* G, int Coloana) {
        QStringList Texte;
        for (int I = 0; I < G->Linii().Count(); ++I)
            Texte << Text(G, I, Coloana);
        return Texte;
    }

    static void Tasta(QWidget* W, int Cheie, const QString& Text = {}) {
        QKeyEvent Apasare(QEvent::KeyPress, Cheie, Qt::NoModifier, Text);
        QApplication::sendEvent(W, &Apasare);
        QKeyEvent Eliberare(QEvent::KeyRelease, Cheie, Qt::NoModifier, Text);
        QApplication::sendEvent(W, &Eliberare);
    }

    // Goes to the cell and types the amount as a user does: the first key opens the cell
    // editor, the rest go into it, Enter stores it.
    void Tasteaza(TVokVirtualGrid* G, int Linie, int Coloana, const QString& Suma) {
        G->MoveCurrent(Coloana, Linie + 1, true, true);
        const QString Rest = Suma.mid(1);
        editor_test::CandSeDeschideEditorul([Rest](TVokVGridEditorForm& Editor) {
            // The editor's own field: the focus may still be on its way there.
            QWidget* Tinta = Editor.Num().Widget();
            for (const QChar C : Rest)
                Tasta(Tinta, C == QLatin1Char(',') ? static_cast<int>(Qt::Key_Comma) : C.unicode(), QString(C));
            Tasta(Tinta, Qt::Key_Return, QStringLiteral("\r"));
        });
        Tasta(G, Suma.at(0).unicode(), Suma.left(1));
        Pompeaza();
    }

    static Currency Valoare(const std::string& Referinta) {
        return BancaDeDate().CompileazaExpresie(Referinta, "test", false)->Valoare();
    }
};

TEST_F(Drum, FromAnEmptyStartToASavedRoundedStatement) {
    const std::string Implicit = kpv::JoinPath(kpv::DataDir(), "KPVDB.kpv106");
    Porneste();
    Fereastra_->show();
    EXPECT_EQ(Fereastra_->Implicit()->Info(), "Va rugam selectati o unitate");
    EXPECT_EQ(Actiune("Fisier/Nou"), nullptr);
    EXPECT_EQ(Actiune("Fisier/Transmite baza de date prin eMail"), nullptr);

    // "Adauga unitate".
    CandApareModal<kpv::TEdUnitate>([](kpv::TEdUnitate& D) {
        D.Edit1()->setText(QStringLiteral("Scoala Gimnaziala nr. 1"));
        D.Edit2()->setText(QStringLiteral("4221736"));
        D.Ok()->click();
    });
    Meniu("Configurare/Adauga unitate");
    ASSERT_EQ(Fereastra_->LU()->count(), 1);
    EXPECT_EQ(BancaDeDate().UnitateCurenta(), nullptr);

    // Open the unit list at the splitter and click the unit.
    Fereastra_->RzSplitter1()->setSizes({133, 700});
    Pompeaza();
    const QRect Rand = Fereastra_->LU()->visualItemRect(Fereastra_->LU()->item(0));
    for (const QEvent::Type Tip : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent Clic(Tip, QPointF(Rand.center()), Fereastra_->LU()->viewport()->mapToGlobal(QPointF(Rand.center())),
                         Qt::LeftButton, Tip == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(Fereastra_->LU()->viewport(), &Clic);
    }
    TUnitate* Unitate = &BancaDeDate().Unitati().Unitate(0);
    ASSERT_EQ(BancaDeDate().UnitateCurenta(), Unitate);
    EXPECT_EQ(Fereastra_->Implicit()->isHidden(), true);

    // The balance sheet before anything is typed.
    Meniu("Scoala Gimnaziala nr. 1/Cod 01 - Bilant");
    ASSERT_NE(Ecran(), nullptr);
    const QStringList BilantInainte = Coloana(Ecran()->G(), 3);

    // "Balanta sintetica": type two amounts.
    Meniu("Scoala Gimnaziala nr. 1/Balanta sintetica");
    TEcranKPVDoc* Balanta = Ecran();
    ASSERT_NE(Balanta, nullptr);
    TVokVirtualGrid* G = Balanta->G();
    const int Cont215 = LiniaCu(G, 0, "215");
    const int Cont2111 = LiniaCu(G, 0, "2111");
    ASSERT_GE(Cont215, 0);
    ASSERT_GE(Cont2111, 0);
    Tasteaza(G, Cont215, 2, "300,60");
    Tasteaza(G, Cont2111, 2, "40");
    EXPECT_EQ(Valoare("{215/SID@BALANTA@.}"), Bani::DinUnitati(300) + 6000);
    EXPECT_EQ(Valoare("{2111/SID@BALANTA@.}"), Bani::DinUnitati(40));
    EXPECT_EQ(Text(G, Cont215, 2), "300,60");
    EXPECT_TRUE(BancaDeDate().Modificat());
    poze::Poza(Fereastra_.get(), "drum_balanta");

    // The balance sheet's computed lines follow.
    Meniu("Scoala Gimnaziala nr. 1/Cod 01 - Bilant");
    TVokVirtualGrid* B = Ecran()->G();
    const int AN4 = LiniaCu(B, 1, "Alte active nefinanciare");
    ASSERT_GE(AN4, 0);
    EXPECT_EQ(Text(B, AN4, 3), "300,60");
    const QStringList BilantDupa = Coloana(B, 3);
    int Schimbate = 0;
    for (int I = 0; I < BilantDupa.size(); ++I)
        Schimbate += BilantDupa[I] != BilantInainte.value(I) ? 1 : 0;
    EXPECT_GE(Schimbate, 2) << "the line and at least one total";
    poze::Poza(Fereastra_.get(), "drum_bilant");

    // Back to the trial balance (the unit's screen is a new one): copy, clear, paste back.
    Meniu("Scoala Gimnaziala nr. 1/Balanta sintetica");
    Balanta = Ecran();
    G = Balanta->G();
    const QStringList Sume = Coloana(G, 2);
    Balanta->CopiazaInClipboard();
    Mesaje_.Raspuns = kpv::ResultYes;
    Balanta->StergeDateleDinTabel();
    EXPECT_EQ(Valoare("{215/SID@BALANTA@.}"), 0);
    EXPECT_NE(Coloana(G, 2), Sume);
    Balanta->CopiazaDinClipboard(false);
    EXPECT_EQ(Coloana(G, 2), Sume);
    EXPECT_EQ(Valoare("{215/SID@BALANTA@.}"), Bani::DinUnitati(300) + 6000);

    // "Verifica bilant".
    bool Verificat = false;
    CandApareModal<kpv::TFormValideazaFormule>([&Verificat](kpv::TFormValideazaFormule& D) {
        EXPECT_EQ(D.windowTitle(), "Valideaza bilant");
        D.RzBitBtn1()->click();
        Verificat = D.Validare().ToateEvaluate();
    });
    Meniu("Scoala Gimnaziala nr. 1/Verifica bilant");
    EXPECT_TRUE(Verificat);
    EXPECT_EQ(BancaDeDate().UnitateCurenta(), Unitate);

    // "Rotunjeste valorile".
    Mesaje_.Primite.clear();
    Mesaje_.Raspuns = kpv::ResultYes;
    CandApareModal<kpv::TRotunjireCorelatii>([](kpv::TRotunjireCorelatii& D) { D.Timer1()->setInterval(1); });
    Meniu("Scoala Gimnaziala nr. 1/Rotunjeste valorile");
    EXPECT_TRUE(Mesaje_.AIntrebat("Sigur doriti sa rotunjiti toate valorile din program?"));
    EXPECT_TRUE(Mesaje_.AIntrebat("Am efectuat rotunjirile"));
    const Currency Rotunjit = Valoare("{215/SID@BALANTA@.}");
    EXPECT_EQ(Rotunjit % Bani::DinUnitati(1), 0);
    EXPECT_EQ(Valoare("{2111/SID@BALANTA@.}"), Bani::DinUnitati(40));

    // Close: the statement is saved into the default file without a question.
    Mesaje_.Primite.clear();
    EXPECT_TRUE(Fereastra_->close());
    EXPECT_TRUE(Mesaje_.Primite.empty());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(Implicit)));

    // Start again: the same statement and values.
    Fereastra_.reset();
    ReseteazaBancaDeDate();
    Porneste();
    ASSERT_EQ(BancaDeDate().Unitati().Count(), 1);
    EXPECT_EQ(BancaDeDate().Unitati().Unitate(0).Denumire, "Scoala Gimnaziala nr. 1");
    EXPECT_EQ(BancaDeDate().Unitati().Unitate(0).CodFiscal, "4221736");
    BancaDeDate().SetUnitateCurenta(&BancaDeDate().Unitati().Unitate(0));
    EXPECT_EQ(Valoare("{215/SID@BALANTA@.}"), Rotunjit);
    EXPECT_EQ(Valoare("{2111/SID@BALANTA@.}"), Bani::DinUnitati(40));
    Fereastra_->RefreshUnitsAndMenus(true);
    Meniu("Scoala Gimnaziala nr. 1/Balanta sintetica");
    ASSERT_NE(Ecran(), nullptr);
    EXPECT_EQ(Text(Ecran()->G(), LiniaCu(Ecran()->G(), 0, "2111"), 2), "40");
}

} // namespace

} // namespace kpv

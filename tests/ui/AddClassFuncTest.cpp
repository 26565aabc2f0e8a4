/*
 * Drives the functional-classification dialog as a user would, inside its real modal loop, and
 * checks what it returns, what it stores and what it says. Each test hands Ruleaza a lambda that a
 * timer starts once ShowModal is running; the lambda picks a source, picks a line, presses a
 * button and has to end with the dialog closed. Mesaje_ records the refusals, while the return
 * code, SursaAleasa and CodAles carry the accepted choice. Sources and lines are looked up by the
 * start of their text, so the tests don't depend on their positions.
 */
#include "ui/budget/TAddClassFunc.h"

#include "config/budget/TClasificatiiBuget.h"
#include "core/interaction/DialogService.h"
#include "tests/ui/MesajeDeTest.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace kpv {

namespace {

const TClasificatiiBuget& Clasificari() {
    // Allocated once and not deleted, so the table outlives each dialog that was given its
    // address, whatever the order of destruction at exit.
    static const TClasificatiiBuget* Unica = new TClasificatiiBuget;
    return *Unica;
}

// Runs the dialog modally; Actiune plays the user once the modal loop is running. A
// dialog an action leaves open (a failed assertion) is closed after a while.
int Ruleaza(TAddClassFunc& Dialog, const std::function<void()>& Actiune) {
    // Queued before ShowModal blocks, so the action runs from the modal loop. An ASSERT that fails
    // in it leaves the lambda alone, not the test, and the dialog is then still open.
    QTimer::singleShot(0, &Dialog, Actiune);
    // Without this guard a dialog left open would block the whole test program. The timer stays
    // armed after a normal run; the visibility check makes it do nothing on a closed dialog, and
    // having Dialog as context cancels it when the dialog is destroyed.
    QTimer::singleShot(10000, &Dialog, [&Dialog] {
        if (Dialog.isVisible()) {
            ADD_FAILURE() << "dialogul a ramas deschis";
            Dialog.done(ResultNone);
        }
    });
    return Dialog.ShowModal();
}

// A missing source gives -1, which a combo box takes as "no selection"; a caller that needs the
// source to exist checks the index first.
int IndexSursa(const TAddClassFunc& Dialog, const QString& Inceput) {
    for (int I = 0; I < Dialog.sf_list()->count(); ++I)
        if (Dialog.sf_list()->itemText(I).startsWith(Inceput))
            return I;
    return -1;
}

QTreeWidgetItem* Linie(const TAddClassFunc& Dialog, const QString& Inceput) {
    for (int I = 0; I < Dialog.VT()->topLevelItemCount(); ++I)
        if (Dialog.VT()->topLevelItem(I)->text(0).startsWith(Inceput))
            return Dialog.VT()->topLevelItem(I);
    return nullptr;
}

} // namespace

class AddClassFunc : public ::testing::Test {
protected:
    void SetUp() override {
        Dialog_.Clasificari = &Clasificari();
        Dialog_.SetMesaje(&Mesaje_);
    }
    // Declared before Dialog_, so it is destroyed after the dialog that was given its address.
    TMesajeDeTest Mesaje_;
    TAddClassFunc Dialog_;
};

TEST_F(AddClassFunc, OpensWithoutASourceAndOkDoesNothing) {
    EXPECT_EQ(Dialog_.windowTitle(), "Adauga clasificatie functionala");
    bool Verificat = false;
    const int Rezultat = Ruleaza(Dialog_, [&] {
        EXPECT_EQ(Dialog_.sf_list()->count(), 8);
        EXPECT_EQ(Dialog_.sf_list()->itemText(0), "02: Bugetul local");
        EXPECT_EQ(Dialog_.sf_list()->currentIndex(), -1);
        EXPECT_EQ(Dialog_.VT()->topLevelItemCount(), 0);
        // Ok is checked in two stages: with no source the first message asks for the budget, and
        // with a source but no line the second asks for the classification. Neither closes the
        // dialog.
        Dialog_.RzBitBtn1()->click();
        EXPECT_TRUE(Dialog_.isVisible());
        ASSERT_EQ(Mesaje_.Primite.size(), 1u);
        EXPECT_EQ(Mesaje_.Primite[0].Text, "Alegeti mai intai sursa de finantare (bugetul) din lista de sus.");
        // A source without a line chosen.
        Dialog_.sf_list()->setCurrentIndex(IndexSursa(Dialog_, "02"));
        Dialog_.RzBitBtn1()->click();
        EXPECT_TRUE(Dialog_.isVisible());
        ASSERT_EQ(Mesaje_.Primite.size(), 2u);
        EXPECT_EQ(Mesaje_.Primite[1].Text, "Alegeti din lista clasificatia functionala a activitatii.");
        Verificat = true;
        Dialog_.RzBitBtn2()->click();
    });
    EXPECT_TRUE(Verificat);
    EXPECT_EQ(Rezultat, ResultCancel);
    // Source "02" was selected in the list when the dialog was cancelled, yet the field is still
    // empty: a selection counts as chosen through Ok, not before.
    EXPECT_EQ(Dialog_.SursaAleasa, "");
}

TEST_F(AddClassFunc, TheDomesticCreditSourceListsEveryLineAndMarksTheLeaves) {
    const int Rezultat = Ruleaza(Dialog_, [&] {
        const int Index = IndexSursa(Dialog_, "07");
        ASSERT_GE(Index, 0);
        EXPECT_EQ(Dialog_.sf_list()->itemText(Index), "07: Buget credite interne");
        Dialog_.sf_list()->setCurrentIndex(Index);
        ASSERT_EQ(Dialog_.VT()->topLevelItemCount(), 71);
        int Frunze = 0;
        for (int I = 0; I < Dialog_.VT()->topLevelItemCount(); ++I) {
            const QTreeWidgetItem& Nod = *Dialog_.VT()->topLevelItem(I);
            // Image index 0 marks a leaf. The icon really set on the line has to agree with it,
            // because the refusal message sends the user to the marked lines.
            const bool Frunza = Dialog_.VTGetImageIndex(Nod) == 0;
            EXPECT_EQ(Frunza, !Nod.icon(0).isNull()) << Nod.text(0).toStdString();
            Frunze += Frunza;
        }
        EXPECT_EQ(Frunze, 41);

        // The grand total is not an activity.
        QTreeWidgetItem* Total = Dialog_.VT()->topLevelItem(0);
        EXPECT_EQ(Total->text(0), "9876107: TOTAL CHELTUIELI");
        Dialog_.VT()->setCurrentItem(Total);
        Dialog_.RzBitBtn1()->click();
        EXPECT_TRUE(Dialog_.isVisible());
        ASSERT_EQ(Mesaje_.Primite.size(), 1u);
        EXPECT_EQ(Mesaje_.Primite[0].Text,
                  "Clasificatia 9876107 are subdiviziuni: alegeti una de ultim nivel, dintre "
                  "cele marcate cu semn in lista.");
        // Closing the window has to give the same result as the cancel button.
        Dialog_.close();
    });
    EXPECT_EQ(Rezultat, ResultCancel);
}

TEST_F(AddClassFunc, AChosenLeafClosesWithOk) {
    const int Rezultat = Ruleaza(Dialog_, [&] {
        Dialog_.sf_list()->setCurrentIndex(IndexSursa(Dialog_, "02"));
        QTreeWidgetItem* Nod = Linie(Dialog_, "65.02.03.01: ");
        ASSERT_NE(Nod, nullptr);
        EXPECT_EQ(Nod->text(0), "65.02.03.01: Invatamant prescolar");
        Dialog_.VT()->setCurrentItem(Nod);
        Dialog_.RzBitBtn1()->click();
    });
    // The result leaves through two fields: the source's code without its name, and the line's
    // code, the part before the colon.
    EXPECT_EQ(Rezultat, ResultOk);
    EXPECT_EQ(Dialog_.SursaAleasa, "02");
    EXPECT_EQ(Dialog_.CodAles, "65.02.03.01");
}

// The keyboard alone: a source chosen with the arrows, the leaf typed into the list, Enter
// takes the line the list stands on.
TEST_F(AddClassFunc, EnterInTheListTakesTheLineItStandsOn) {
    const int Rezultat = Ruleaza(Dialog_, [&] {
        // Focus and key events need an active window, so where the platform doesn't give one the
        // test fails here with a clear reason and closes the dialog itself.
        if (!QTest::qWaitForWindowActive(&Dialog_)) {
            ADD_FAILURE() << "the dialog did not become the active window";
            Dialog_.close();
            return;
        }
        ASSERT_EQ(Dialog_.focusWidget(), Dialog_.sf_list());
        // The list starts at index -1, so one Down lands on its first entry, "02: Bugetul local".
        QTest::keyClick(Dialog_.sf_list(), Qt::Key_Down);
        ASSERT_TRUE(Dialog_.sf_list()->currentText().startsWith("02"))
            << Dialog_.sf_list()->currentText().toStdString();
        QTest::keyClick(Dialog_.sf_list(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), Dialog_.VT());
        // The typed characters have to add up to one search prefix; if each key began a new
        // search, the list would not stand on this leaf.
        QTest::keyClicks(Dialog_.VT(), QStringLiteral("65.02.03.01"));
        ASSERT_NE(Dialog_.VT()->currentItem(), nullptr);
        EXPECT_EQ(Dialog_.VT()->currentItem()->text(0), "65.02.03.01: Invatamant prescolar");
        QTest::keyClick(Dialog_.VT(), Qt::Key_Return);
    });
    EXPECT_EQ(Rezultat, ResultOk);
    EXPECT_EQ(Dialog_.SursaAleasa, "02");
    EXPECT_EQ(Dialog_.CodAles, "65.02.03.01");
    EXPECT_TRUE(Mesaje_.Primite.empty());
}

TEST_F(AddClassFunc, AnotherSourceReplacesTheLines) {
    Ruleaza(Dialog_, [&] {
        Dialog_.sf_list()->setCurrentIndex(IndexSursa(Dialog_, "02"));
        const int Locale = Dialog_.VT()->topLevelItemCount();
        EXPECT_EQ(Dialog_.NumarElemente(), Locale);
        Dialog_.sf_list()->setCurrentIndex(IndexSursa(Dialog_, "07"));
        EXPECT_EQ(Dialog_.VT()->topLevelItemCount(), 71);
        EXPECT_EQ(Dialog_.NumarElemente(), 71);
        EXPECT_EQ(Linie(Dialog_, "65.02.03.01: "), nullptr);
        // The two sources need different line counts, otherwise the count of 71 above would not
        // prove that the old lines were replaced.
        EXPECT_NE(Locale, 71);
        Dialog_.RzBitBtn2()->click();
    });
    // Shown again: no source selected and an empty tree.
    Ruleaza(Dialog_, [&] {
        EXPECT_EQ(Dialog_.sf_list()->currentIndex(), -1);
        EXPECT_EQ(Dialog_.VT()->topLevelItemCount(), 0);
        Dialog_.close();
    });
}

// A chapter heading chosen and Ok: the dialog says why it stays open, in one sentence.
TEST_F(AddClassFunc, AChosenChapterSaysWhyItIsNotAccepted) {
    std::string Spus;
    // Runs at the moment the dialog reports the refusal, so the picture shows the dialog as the
    // user sees it then, with the chapter still selected.
    Mesaje_.LaIntrebare = [&](const TMesajPrimit& M) {
        Spus = M.Text;
        QDir().mkpath(QStringLiteral(KPV_TEST_OUTPUT_DIR "/dialogs"));
        Dialog_.grab().save(QStringLiteral(KPV_TEST_OUTPUT_DIR "/dialogs/clasificatie_capitol_refuzat.png"));
    };
    const int Rezultat = Ruleaza(Dialog_, [&] {
        Dialog_.sf_list()->setCurrentIndex(IndexSursa(Dialog_, "02"));
        QTreeWidgetItem* Capitol = Linie(Dialog_, "65.02: ");
        ASSERT_NE(Capitol, nullptr);
        Dialog_.VT()->setCurrentItem(Capitol);
        // Brings the chapter into view for the picture; the refusal itself depends on the current
        // item alone.
        Dialog_.VT()->scrollToItem(Capitol);
        Dialog_.RzBitBtn1()->click();
        EXPECT_TRUE(Dialog_.isVisible());
        Dialog_.close();
    });
    EXPECT_EQ(Rezultat, ResultCancel);
    EXPECT_EQ(Spus,
              "Clasificatia 65.02 are subdiviziuni: alegeti una de ultim nivel, dintre cele marcate cu semn in "
              "lista.");
    EXPECT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Fel, TMessageKind::Information);
}

} // namespace kpv

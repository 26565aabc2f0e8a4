// The centre's windows from the keyboard: the first Down in the register's list selects its
// first line, so that "Deschide unitatea selectata" finds it; the diskette prompt names the
// folder that stands for the diskette.
#include "centralizer/import/TPreluareDischeta.h"
#include "centralizer/register/DosarCentralizare.h"
#include "centralizer/window/TLumoKPVPreluare.h"
#include "core/filesystem/AppPaths.h"
#include "tests/centralizer/SituatiiDeTest.h"
#include "tests/ui/MesajeDeTest.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace kpv {

namespace {

class TastaturaCentru : public TRadacina {
protected:
    void Unitate(const std::string& Dosar, const std::string& CodFiscal, const std::string& Denumire) {
        QDir().mkpath(QString::fromStdString(InBaza(Dosar)));
        ScrieInfoUnitate(InBaza(Dosar), CodFiscal, Denumire);
    }

    TMesajeDeTest Mesaje_;
};

TEST_F(TastaturaCentru, TheFirstDownSelectsTheFirstLineThenMovesOn) {
    Unitate("cf123", "123", "Scoala 1");
    Unitate("cf45", "45", "Gradinita 3");
    TInfoPreluari Registru(Baza_);
    TLumoKPVPreluare F(nullptr, &Registru, &Mesaje_);
    F.show();
    F.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&F));
    QTreeWidget& VT = *F.VT();
    ASSERT_EQ(VT.topLevelItemCount(), 2);

    // The list reached with Tab, as a user does.
    for (int I = 0; I < 8 && QApplication::focusWidget() != &VT; ++I)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &VT);
    EXPECT_TRUE(VT.selectedItems().isEmpty());
    QTest::keyClick(&VT, Qt::Key_Down);
    ASSERT_EQ(VT.selectedItems().size(), 1);
    EXPECT_EQ(VT.selectedItems().first(), VT.topLevelItem(0));
    SalveazaImagine(F, QStringLiteral("registru-prima-sageata"));

    // The command finds the unit: it says the unit has nothing to open, not to select one.
    F.RzBitBtn5()->click();
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text, "Unitatea Scoala 1 nu are inca nicio situatie preluata de deschis.");
    // Enter on the button that has the focus presses it too, as Space does.
    F.RzBitBtn5()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(F.RzBitBtn5(), Qt::Key_Return);
    ASSERT_EQ(Mesaje_.Primite.size(), 2u);
    EXPECT_EQ(Mesaje_.Primite[1].Text, Mesaje_.Primite[0].Text);

    // From there the arrows move as ever.
    QTest::keyClick(&VT, Qt::Key_Down);
    EXPECT_EQ(VT.selectedItems().value(0), VT.topLevelItem(1));
    QTest::keyClick(&VT, Qt::Key_Up);
    EXPECT_EQ(VT.selectedItems().value(0), VT.topLevelItem(0));
}

TEST_F(TastaturaCentru, TheDiskettePromptNamesTheFolder) {
    const std::string Discheta = Radacina_ + "/A";
    TPreluareDischeta Dialog(nullptr, &Mesaje_, Baza_, Discheta);
    Dialog.show();
    QApplication::processEvents();
    ASSERT_NE(Dialog.Dosar(), nullptr);
    EXPECT_TRUE(Dialog.Dosar()->isVisible());
    EXPECT_EQ(Dialog.Dosar()->text().toStdString(), "Discheta este dosarul \"" + Discheta + "\".");
    // The whole text fits: the dialog grew to hold the folder's line.
    EXPECT_GE(Dialog.Dosar()->height(), Dialog.Dosar()->heightForWidth(Dialog.Dosar()->width()));
    SalveazaImagine(Dialog, QStringLiteral("discheta-dosarul"));
}

} // namespace

} // namespace kpv

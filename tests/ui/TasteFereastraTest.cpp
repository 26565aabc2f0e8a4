// The main window from the keyboard alone: Tab out of a table stops on a control the user
// can see, which shows that it has the focus, and one Shift+Tab gives the keys back to the
// table, its arrows working at once; F10 opens the menus; every menu level has Alt letters
// that no two of its items share, over the same words as before.
#include "tests/ui/FereastraDeTest.h"
#include "tests/ui/Poze.h"

#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/util/Acceleratori.h"

#include <QKeySequence>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <set>

namespace kpv {

using namespace fereastra_test;

namespace {

class TasteFereastra : public FereastraPrincipala {
protected:
    void SetUp() override {
        FereastraPrincipala::SetUp();
        PornesteAfisata();
    }

    static QWidget* Focus() { return QApplication::focusWidget(); }

    // Walks a drawn menu level against its model: each entry shows its item's words, and no
    // two entries of the level share an Alt letter. Returns how many entries have one.
    int VerificaNivel(const QList<QAction*>& Desenate, const TElementMeniu& Model, const QString& Unde) {
        std::set<QChar> Litere;
        int CuLitera = 0;
        int Urmatorul = 0;
        for (QAction* Actiune : Desenate) {
            while (Urmatorul < Model.Count() && !Model.Element(Urmatorul).Visible)
                ++Urmatorul;
            if (Urmatorul >= Model.Count()) {
                ADD_FAILURE() << Unde.toStdString() << ": more entries than items";
                break;
            }
            const TElementMeniu& Element = Model.Element(Urmatorul++);
            if (Actiune->isSeparator()) {
                EXPECT_TRUE(Element.EsteSeparator()) << Unde.toStdString();
                continue;
            }
            const QString Text = Actiune->menu() ? Actiune->menu()->title() : Actiune->text();
            const QString Cuvinte =
                Element.Tag == TLumoKPVMain::TagConfigurator ? Element.Caption : TextVizibil(Element.Caption);
            EXPECT_EQ(TextVizibil(Text), Cuvinte) << Unde.toStdString();
            const QChar Litera = LiteraAccelerator(Text);
            if (!Litera.isNull()) {
                ++CuLitera;
                EXPECT_TRUE(Litere.insert(Litera).second)
                    << Unde.toStdString() << ": '" << QString(Litera).toStdString() << "' twice";
            }
            if (Actiune->menu())
                VerificaNivel(Actiune->menu()->actions(), Element, Unde + QLatin1Char('/') + Cuvinte);
        }
        return CuLitera;
    }
};

TEST_F(TasteFereastra, TabLeavesTheTableForAVisibleStopAndOneShiftTabBringsItBack) {
    TUnitate& Unitate = AdaugaUnitate("Scoala 1");
    BancaDeDate().SetUnitateCurenta(&Unitate);
    Fereastra_->RefreshUnitsAndMenus(true);
    Meniu("Scoala 1/Balanta sintetica");
    ASSERT_NE(Ecran(), nullptr);
    TVokVirtualGrid* G = Ecran()->G();
    ASSERT_EQ(Focus(), G);

    // The unit list's pane closed (as the window starts), then opened.
    for (const bool ListaDeschisa : {false, true}) {
        SCOPED_TRACE(ListaDeschisa ? "unit list open" : "unit list closed");
        if (ListaDeschisa) {
            Fereastra_->RzSplitter1()->setSizes({133, 800});
            Pompeaza();
        }
        G->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(G, Qt::Key_Tab);
        QWidget* Oprire = Focus();
        ASSERT_NE(Oprire, nullptr);
        EXPECT_EQ(Oprire, ListaDeschisa ? static_cast<QWidget*>(Fereastra_->LU())
                                        : static_cast<QWidget*>(Ecran()->RzMenuButton3()))
            << Oprire->metaObject()->className();
        // It can be seen: shown, not squeezed to nothing, inside the window.
        EXPECT_TRUE(Oprire->isVisible());
        EXPECT_GE(Oprire->width(), 16);
        EXPECT_GE(Oprire->height(), 16);
        EXPECT_TRUE(Fereastra_->rect().contains(QRect(Oprire->mapTo(Fereastra_.get(), QPoint()), Oprire->size())));
        poze::Poza(Fereastra_.get(), ListaDeschisa ? "tab_din_tabel_lista" : "tab_din_tabel");
        const QImage CuFocus = Oprire->grab().toImage();

        QTest::keyClick(Oprire, Qt::Key_Backtab);
        EXPECT_EQ(Focus(), G) << "one Shift+Tab";
        EXPECT_NE(Oprire->grab().toImage(), CuFocus) << "the stop showed that it had the focus";
        const int Rand = G->Row();
        QTest::keyClick(G, Qt::Key_Down);
        EXPECT_EQ(G->Row(), Rand + 1) << "the arrows work at once";
        QTest::keyClick(G, Qt::Key_Up);
    }
}

TEST_F(TasteFereastra, EnterOnTheScreensMenuButtonOpensItsMenuAsSpaceDoes) {
    TUnitate& Unitate = AdaugaUnitate("Scoala 1");
    BancaDeDate().SetUnitateCurenta(&Unitate);
    Fereastra_->RefreshUnitsAndMenus(true);
    Meniu("Scoala 1/Balanta sintetica");
    ASSERT_NE(Ecran(), nullptr);
    for (const Qt::Key Tasta : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(Tasta).toString().toStdString());
        QToolButton* Buton = Ecran()->RzMenuButton3();
        Buton->setFocus(Qt::TabFocusReason);
        // The menu runs its own loop: look at it from inside, then close it.
        QWidget* Deschis = nullptr;
        QTimer::singleShot(0, [&] {
            Deschis = QApplication::activePopupWidget();
            if (Deschis)
                Deschis->close();
        });
        QTest::keyClick(Buton, Tasta);
        Pompeaza();
        EXPECT_EQ(Deschis, Buton->menu());
    }
}

TEST_F(TasteFereastra, EveryMenuLevelHasAltLettersNoTwoItemsShareOverTheSameWords) {
    for (const char* Nume : {"Scoala 1", "Scoala 2", "Colegiul Tehnic", "Ajutor social"})
        AdaugaUnitate(Nume);
    Fereastra_->RefreshUnitsAndMenus(false);
    const int Sus = VerificaNivel(Fereastra_->menuBar()->actions(), Fereastra_->MainMenu1(), QStringLiteral("bar"));
    EXPECT_EQ(Sus, Fereastra_->menuBar()->actions().size()) << "every menu of the bar has a letter";
    for (const char* Meniu : {"Scoala 1", "Scoala 2", "Colegiul Tehnic", "Ajutor social", "Total unitati"})
        EXPECT_FALSE(LiteraAccelerator(Fereastra_->MeniuDesenat(QString::fromLatin1(Meniu))->title()).isNull())
            << Meniu;
    // The unit's commands have theirs.
    EXPECT_GT(VerificaNivel(Fereastra_->MeniuDesenat(QStringLiteral("Scoala 1"))->actions(),
                            *Element(QStringLiteral("Scoala 1")), QStringLiteral("Scoala 1")),
              5);

    // Alt and a menu's letter opens it; F10 opens the first menu, even from the table.
    const QChar LiteraTotal = LiteraAccelerator(Fereastra_->MeniuDesenat(QStringLiteral("Total unitati"))->title());
    QTest::keyClick(Fereastra_.get(), LiteraTotal.toLatin1(), Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), Fereastra_->MeniuDesenat(QStringLiteral("Total unitati")));
    poze::Poza(Fereastra_->MeniuDesenat(QStringLiteral("Total unitati")), "meniu_total_unitati_litere");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(Fereastra_->menuBar(), Qt::Key_Escape);
    Pompeaza();
    BancaDeDate().SetUnitateCurenta(&BancaDeDate().Unitati().Unitate(0));
    Fereastra_->RefreshUnitsAndMenus(true);
    Meniu("Scoala 1/Balanta sintetica");
    ASSERT_EQ(Focus(), Ecran()->G());
    QTest::keyClick(Focus(), Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), Fereastra_->MeniuDesenat(QStringLiteral("Fisier")));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(Fereastra_->menuBar(), Qt::Key_Escape);
    Pompeaza();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "F10 opened no cell editor";
}

} // namespace

} // namespace kpv

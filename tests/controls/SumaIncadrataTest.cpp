// An amount is never shown cut: when it does not fit its box it shows as a fill of '#',
// and on the grid its tooltip gives the whole value.
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/controls/grid/VokSumaIncadrata.h"

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

namespace kpv {

namespace {

// Every character 7 pixels wide.
int Sapte(const QString& Text) { return static_cast<int>(Text.size()) * 7; }

TEST(SumaIncadrata, OnlyAmountsThatDoNotFitBecomeHashes) {
    // At 7 pixels a character, "1.234,56" needs 56 pixels. With 55 it turns into 55 / 7 = 7
    // hashes, and with 6 not even one fits, so the result is empty. Outer blanks count towards the
    // width: in 60 pixels there is room for 8 characters, two of them blanks, which leaves 6
    // hashes.
    const struct {
        const char* Nume;
        QString Text;
        int Latime;
        QString Asteptat;
    } Cazuri[] = {
        {"an amount that fits", "1.234,56", 56, "1.234,56"},
        {"one pixel short", "1.234,56", 55, "#######"},
        {"a negative amount", "-123.456.789.012,00", 70, "##########"},
        {"a whole amount", "300", 14, "##"},
        {"blanks around are kept", " 1.234,56 ", 60, " ###### "},
        {"nothing fits", "1.234,56", 6, ""},
        {"a text is left to be clipped", "Fondul activelor fixe", 30, "Fondul activelor fixe"},
        {"an error marker is no amount", "#EROARE", 14, "#EROARE"},
        {"a code with letters", "A12", 7, "A12"},
        {"a lone minus is no amount", "-", 0, "-"},
        {"empty", "", 0, ""},
    };
    for (const auto& C : Cazuri)
        EXPECT_EQ(SumaIncadrata(C.Text, C.Latime, Sapte), C.Asteptat) << C.Nume;
}

// A grid line that carries its own amount, with four implied decimals. AddNew is given only the
// amount; the list pointer comes from the list itself.
struct Linie : TVokVirtualGridLine {
    Linie(TVokVirtualGridList* L, int64_t S) : TVokVirtualGridLine(L), Suma(S) {}
    int64_t Suma;
};

class VirtualGridSumaIncadrata : public ::testing::Test {
protected:
    void SetUp() override {
        Grid_.BeginUpdate();
        // Without fixed columns, column 0 is the account and column 1 the amount, which is what
        // the callback and the tests count on.
        Grid_.SetNrColoaneFixe(0);
        for (const auto& [Name, Width] : {std::pair{"Cont", 60}, std::pair{"Sold debitor", 90}}) {
            TVokVirtualGridColumn* C = Grid_.Coloane().Add();
            C->SetNumeColoana(Name);
            C->SetTipDeDate(Name == std::string("Cont") ? atString : atCurrency);
            C->SetWidth(Width);
            C->Stil(1).SetAliniere(Name == std::string("Cont") ? Qt::AlignLeft : Qt::AlignRight);
        }
        Grid_.Linii().AddNew<Linie>(1234567890120000LL); // 123.456.789.012,00
        Grid_.Linii().AddNew<Linie>(3006000);            // 300,60
        Grid_.EndUpdate();
        // Set before the grid is first shown, so the cells have values when they are painted. The
        // cast holds because SetUp adds no lines but Linie.
        Grid_.OnGetCellValue = [](TVokVirtualGridLine* Obj, int C, TVokValoareDate& V) {
            if (C == 0)
                V.SetString(QStringLiteral("5121"));
            else
                V.SetCurrency(static_cast<Linie*>(Obj)->Suma);
        };
        Grid_.resize(220, 120);
        Grid_.show();
        // Lets the pending show, layout and paint events run, so that CellRect gives final
        // positions.
        QApplication::processEvents();
    }

    // The tooltip the grid shows for the cell (col, row), or empty when it shows none.
    QString Tooltip(int Col, int Row) {
        // The cell's rectangle is in viewport coordinates, so the event goes to the viewport and
        // not to the grid; a help event also needs the same point on the screen.
        const QPoint At = Grid_.CellRect(Col, Row).center();
        QHelpEvent Help(QEvent::ToolTip, At, Grid_.viewport()->mapToGlobal(At));
        QApplication::sendEvent(Grid_.viewport(), &Help);
        // QToolTip::text() can still hold an earlier tooltip, so it is read only if the grid
        // accepted this event.
        return Help.isAccepted() ? QToolTip::text() : QString();
    }

    TVokVirtualGrid Grid_;
};

TEST_F(VirtualGridSumaIncadrata, ACellTooNarrowShowsHashesAndItsTooltipTheWholeAmount) {
    // Saving an image does not create missing folders. The pictures are there to be looked at; the
    // checks rest on the tooltips alone.
    QDir().mkpath(QStringLiteral(KPV_TEST_OUTPUT_DIR "/controls"));
    const QImage Poza = Grid_.grab().toImage();
    Poza.save(QStringLiteral(KPV_TEST_OUTPUT_DIR "/controls/grid_suma_diez.png"));

    // Row 1 is the first line added, as the row above it is the heading.
    EXPECT_EQ(Tooltip(1, 1), "123.456.789.012,00");
    EXPECT_EQ(Tooltip(1, 2), "") << "300,60 fits";
    EXPECT_EQ(Tooltip(0, 1), "") << "the account fits";

    // Wide enough, the amount shows whole again and needs no tooltip.
    Grid_.Coloane().Items(1)->SetWidth(200);
    // The columns now take 60 + 200 pixels, more than the old width of 220, so the grid grows as
    // well to keep the amount cell in view.
    Grid_.resize(320, 120);
    QApplication::processEvents();
    EXPECT_EQ(Tooltip(1, 1), "");
    Grid_.grab().save(QStringLiteral(KPV_TEST_OUTPUT_DIR "/controls/grid_suma_intreaga.png"));
}

} // namespace

} // namespace kpv

// The virtual grid: layout from columns and lines (with the large-font ratio 5:4), cell
// texts through the owner's events, the look of a cell, the keys that open the editor.
#include "core/filesystem/AppPaths.h"
#include "core/interaction/DialogService.h"
#include "support/Asteptari.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/controls/grid/VokEventGuard.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kpv {

namespace {

// Every grid of this binary scales by "5:4" (at 96 pixels per inch): 100 becomes 125.
class LargeFontsFiveToFour : public ::testing::Environment {
public:
    // GoogleTest runs this before the first test, so the ratio is in place before any test builds
    // a grid. The file is closed before the program folder is set, which makes sure that its
    // contents are written out by then.
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        QFile File(Dir.filePath("LargeFonts.txt"));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("5:4\n");
        File.close();
        SetProgramDir(Dir.path().toStdString());
    }
    // The folder is deleted together with this object, so it has to be a member and not a local of
    // SetUp.
    QTemporaryDir Dir;
};
// The initializer registers the environment before main runs. GoogleTest takes ownership and
// deletes it, so nothing here may do so.
const auto* const LargeFontsEnvironment = ::testing::AddGlobalTestEnvironment(new LargeFontsFiveToFour);

// An owner's line: one text, one amount, one check mark.
struct Linie : TVokVirtualGridLine {
    Linie(TVokVirtualGridList* L, QString T, int64_t S, bool B) : TVokVirtualGridLine(L), Text(T), Suma(S), Bifat(B) {}
    QString Text;
    int64_t Suma;
    bool Bifat;
};

// A grid that records the editor openings instead of showing the modal form.
class Grid : public TVokVirtualGrid {
public:
    struct Opening {
        int Col, Row;
        QString Typed;
        TVokTipDeDateColoana Tip;
    };
    std::vector<Opening> Openings;
    // Notes the kind of the value it is handed, which lets a test see that the owner's value was
    // read before the editor opened. The value itself is left unchanged.
    void EditCell(int C, int R, const QString& Typed, TVokVirtualGridLine*, TVokValoareDate& V) override {
        Openings.push_back({C, R, Typed, V.Tip()});
    }
};

class VirtualGrid : public ::testing::Test {
protected:
    void SetUp() override {
        Grid_.BeginUpdate();
        AddColumn("Denumire", atString, 150, Qt::AlignLeft);
        AddColumn("Suma", atCurrency, 100, Qt::AlignRight);
        AddColumn("Bifa", atString, 40, Qt::AlignHCenter);
        Grid_.Linii().AddNew<Linie>("Active", 12345678, true);
        Grid_.Linii().AddNew<Linie>("Datorii", -5000, false);
        Grid_.Linii().AddNew<Linie>("Total", 0, false);
        Grid_.EndUpdate();
        Grid_.OnGetCellValue = [this](TVokVirtualGridLine* Obj, int C, TVokValoareDate& V) {
            // Counts the requests, so that a test can show when a text was produced without asking
            // for the value.
            ++ValueCalls_;
            auto* L = static_cast<Linie*>(Obj);
            if (C == 0)
                V.SetString(L->Text);
            if (C == 1)
                V.SetCurrency(L->Suma);
            if (C == 2)
                V.SetString(L->Bifat ? "X" : " ");
        };
    }

    TVokVirtualGridColumn* AddColumn(const QString& Name, TVokTipDeDateColoana Tip, int Width, Qt::AlignmentFlag A) {
        TVokVirtualGridColumn* C = Grid_.Coloane().Add();
        C->SetNumeColoana(Name);
        C->SetTipDeDate(Tip);
        C->SetWidth(Width);
        // Style 1 is the one a cell falls back to when no other style applies, so its alignment is
        // the column's usual one.
        C->Stil(1).SetAliniere(A);
        return C;
    }

    void Show() {
        Grid_.resize(500, 300);
        Grid_.show();
        Grid_.setFocus();
        // Serves the events of showing the window, so that a test does not find them still waiting
        // in the queue.
        QApplication::processEvents();
    }

    // Sends the press and the release straight to the grid, so the outcome is ready on return and
    // does not depend on the window system. The text is a separate argument because the editor
    // receives the character typed, which the key code alone does not give.
    void SendKey(int QtKey, Qt::KeyboardModifiers Mods, const QString& Text) {
        QKeyEvent Press(QEvent::KeyPress, QtKey, Mods, Text);
        QApplication::sendEvent(&Grid_, &Press);
        QKeyEvent Release(QEvent::KeyRelease, QtKey, Mods, Text);
        QApplication::sendEvent(&Grid_, &Release);
    }

    Linie* LineAt(int I) { return static_cast<Linie*>(Grid_.Linii().Items(I)); }

    Grid Grid_;
    int ValueCalls_ = 0;
};

// ---- layout -----------------------------------------------------------------------------

TEST(VirtualGridLayout, CountsAndFixedCounts) {
    struct Case {
        const char* Name;
        int Columns, Lines, WantedFixed;
        int ColCount, RowCount, FixedCols, FixedRows;
    };
    // Without columns or lines the grid still reports one column and one row, neither fixed. Once
    // there are lines, a fixed header row is added: 2 lines give 3 rows. The fixed columns are cut
    // so that one column stays scrollable: 3 wanted of 2 gives 1, and 3 wanted of 1 gives 0.
    const std::vector<Case> Cases = {
        {"empty grid", 0, 0, 1, 1, 1, 0, 0},         {"3 wanted, 2 columns", 2, 0, 3, 2, 1, 1, 0},
        {"3 wanted, 1 column", 1, 3, 3, 1, 4, 0, 1}, {"no fixed column", 3, 2, 0, 3, 3, 0, 1},
        {"two fixed columns", 4, 2, 2, 4, 3, 2, 1},
    };
    for (const Case& C : Cases) {
        TVokVirtualGrid Grid;
        Grid.BeginUpdate();
        Grid.SetNrColoaneFixe(C.WantedFixed);
        for (int I = 0; I < C.Columns; ++I)
            Grid.Coloane().Add();
        for (int I = 0; I < C.Lines; ++I)
            Grid.Linii().AddNew();
        Grid.EndUpdate();
        EXPECT_EQ(Grid.ColCount(), C.ColCount) << C.Name;
        EXPECT_EQ(Grid.RowCount(), C.RowCount) << C.Name;
        EXPECT_EQ(Grid.FixedCols(), C.FixedCols) << C.Name;
        EXPECT_EQ(Grid.FixedRows(), C.FixedRows) << C.Name;
    }
}

TEST(VirtualGridLayout, SizesScaleByTheLargeFontRatioButNotTheHeader) {
    TVokVirtualGrid Grid;
    Grid.BeginUpdate();
    Grid.Coloane().Add()->SetWidth(100);
    Grid.Coloane().Add(); // default width 128
    Grid.Linii().AddNew();
    Grid.Linii().AddNew()->Inaltime = 20;
    Grid.EndUpdate();
    // 100 * 5 / 4 = 125, and the default 128 gives 160.
    EXPECT_EQ(Grid.ColWidths(0), 125);
    EXPECT_EQ(Grid.ColWidths(1), 160);
    EXPECT_EQ(Grid.RowHeights(1), 30) << "default 24, scaled";
    EXPECT_EQ(Grid.RowHeights(2), 25);
    EXPECT_EQ(Grid.HeaderHeight(), 48) << "never scaled";
    Grid.SetHeaderHeight(60);
    EXPECT_EQ(Grid.RowHeights(0), 60);

    // Outside an update a new width is laid out at once: 200 * 5 / 4 = 250.
    Grid.Coloane().Items(0)->SetWidth(200);
    EXPECT_EQ(Grid.ColWidths(0), 250);
    Grid.SetColWidths(1, 77); // as a drag of the header border would
    Grid.UpdateLayout();
    EXPECT_EQ(Grid.ColWidths(1), 160) << "a layout sets every width from its column again";
}

TEST(VirtualGridLayout, AddingAColumnLaysOutNowAndAgainWhenTheMessageIsServed) {
    TVokVirtualGrid Grid;
    Grid.Coloane().Add();
    Grid.Coloane().Add();
    EXPECT_EQ(Grid.ColCount(), 2) << "at once";
    // Plants a width that a layout would replace, so the 160 found after the events are served
    // proves that a second layout ran.
    Grid.SetColWidths(0, 5);
    QApplication::processEvents();
    EXPECT_EQ(Grid.ColWidths(0), 160) << "the posted layout message ran";

    Grid.BeginUpdate();
    Grid.Coloane().Add();
    EXPECT_EQ(Grid.ColCount(), 2) << "no layout while an update is open";
    Grid.EndUpdate();
    EXPECT_EQ(Grid.ColCount(), 3);

    Grid.Coloane().Delete(0);
    EXPECT_EQ(Grid.ColCount(), 2);
    Grid.Coloane().Clear();
    // With its last column gone the grid still reports one, as the empty grid does.
    EXPECT_EQ(Grid.ColCount(), 1);
}

TEST(VirtualGridLayout, CopiedColumnsKeepTheirProperties) {
    TVokVirtualGridColumns Source;
    TVokVirtualGridColumn* C = Source.Add();
    C->SetNumeColoana("Suma");
    C->SetUmbrela1("Sold");
    C->SetTipDeDate(atCurrency);
    C->SetWidth(90);
    C->Stil(3).SetActiv(true);
    TVokVirtualGrid Grid;
    // The source columns belong to no grid. The grid gets copies that point back to it, so the
    // checks below read the copy and not the column filled above.
    Grid.SetColoane(Source);
    ASSERT_EQ(Grid.Coloane().Count(), 1);
    TVokVirtualGridColumn* Copy = Grid.Coloane().Items(0);
    EXPECT_EQ(Copy->NumeColoana(), "Suma");
    EXPECT_EQ(Copy->Umbrela1(), "Sold");
    EXPECT_EQ(Copy->TipDeDate(), atCurrency);
    EXPECT_TRUE(Copy->Stil(3).Activ());
    EXPECT_EQ(Copy->Grid(), &Grid);
    // 90 * 5 / 4 = 112.5, cut to 112.
    EXPECT_EQ(Grid.ColWidths(0), 112);
}

TEST(VirtualGridLayout, Errors) {
    TVokVirtualGrid Grid;
    TVokVirtualGridLine* Line = Grid.Linii().AddNew();
    TVokVirtualGridColumn* Column = Grid.Coloane().Add();
    // No update is open on this grid, so there is nothing for EndUpdate to close. The style
    // numbers tried next lie just outside both ends of the range, and 10, the upper end, is
    // accepted below.
    EXPECT_EQ(MesajulErorii([&] { Grid.EndUpdate(); }), "EndUpdate fara BeginUpdate");
    EXPECT_EQ(MesajulErorii([&] { Line->SetStil(0); }), "Stil trebuie sa fie de la 1 la 10");
    EXPECT_EQ(MesajulErorii([&] { Line->SetStil(11); }), "Stil trebuie sa fie de la 1 la 10");
    EXPECT_EQ(MesajulErorii([&] { Column->Stil(11); }), "Sunt definite stiluri de la 1 la 10");
    EXPECT_EQ(MesajulErorii([&] { Column->Stil(0); }), "Sunt definite stiluri de la 1 la 10");
    Line->SetStil(10);
    EXPECT_EQ(Line->Stil(), 10);
}

TEST(VirtualGridLayout, PrintGoesThroughTheHookOnlyWhenSet) {
    TVokVirtualGrid Grid;
    GridPrintHook() = nullptr;
    Grid.Print(); // nothing, no error
    TVokVirtualGrid* Printed = nullptr;
    GridPrintHook() = [&](TVokVirtualGrid& G) { Printed = &G; };
    Grid.Print();
    // The hook outlives this test and its lambda refers to the local Printed, so it has to be
    // cleared before the test returns.
    GridPrintHook() = nullptr;
    EXPECT_EQ(Printed, &Grid);
}

// ---- values and texts -------------------------------------------------------------------

TEST(ValoareDate, GettersCheckTheKind) {
    // A new holder has the kind atAuto and no value to read. Each setter used here also sets the
    // kind, and a getter refuses any other, even a close one: money cannot be read as a
    // two-decimal integer, nor a long date as a short one.
    TVokValoareDate V;
    EXPECT_EQ(V.Tip(), atAuto);
    EXPECT_EQ(MesajulErorii([&] { V.GetString(); }), "Tip incorect");
    V.SetCurrency(15000);
    EXPECT_EQ(V.Tip(), atCurrency);
    EXPECT_EQ(V.GetCurrency(), 15000);
    EXPECT_EQ(MesajulErorii([&] { V.GetInteger(); }), "Tip incorect");
    EXPECT_EQ(MesajulErorii([&] { V.GetIntegerDouaZecimale(); }), "Tip incorect");
    V.SetDataLung(QDate(2006, 3, 5));
    EXPECT_EQ(V.GetDataLung(), QDate(2006, 3, 5));
    EXPECT_EQ(MesajulErorii([&] { V.GetDataScurtCuAn(); }), "Tip incorect");
}

TEST_F(VirtualGrid, CellTextByKind) {
    struct Case {
        const char* Name;
        TVokTipDeDateColoana ColumnKind;
        std::function<void(TVokValoareDate&)> Fill;
        std::string Text;
    };
    const QDate March5(2006, 3, 5);
    // Money is kept in ten-thousandths and cut, not rounded: 12345678 is 1234,5678 and shows as
    // 1.234,56. A column of a fixed kind refuses a holder of another kind and names itself in the
    // error. An auto or ask column follows the kind of the holder, and an untouched holder in an
    // auto column has its own error.
    const std::vector<Case> Cases = {
        {"money, two decimals cut", atCurrency, [](auto& v) { v.SetCurrency(12345678); }, "1.234,56"},
        {"negative money", atCurrency, [](auto& v) { v.SetCurrency(-5000); }, "-0,50"},
        {"integer", atInteger, [](auto& v) { v.SetInteger(-42); }, "-42"},
        {"text", atString, [](auto& v) { v.SetString("Casa"); }, "Casa"},
        {"day and month", atDataScurtFaraAn, [&](auto& v) { v.SetDataScurtFaraAn(March5); }, "05/03"},
        {"short date", atDataScurtCuAn, [&](auto& v) { v.SetDataScurtCuAn(March5); }, "05/03/06"},
        {"long date", atDataLung, [&](auto& v) { v.SetDataLung(March5); }, "5 martie 2006"},
        {"any kind in an auto column", atAuto, [](auto& v) { v.SetInteger(7); }, "7"},
        {"any kind in an ask column", atAsk, [](auto& v) { v.SetCurrency(10000); }, "1,00"},
        {"untouched holder, money column", atCurrency, [](auto&) {}, "Nepotrivire de date cand citesc coloana Suma"},
        {"another kind, money column", atCurrency, [](auto& v) { v.SetString("x"); },
         "Nepotrivire de date cand citesc coloana Suma"},
        {"untouched holder, auto column", atAuto, [](auto&) {}, "Bug! Nu stiu citi tipul de date!"},
    };
    TVokVirtualGridColumn* Column = Grid_.Coloane().Items(1);
    for (const Case& C : Cases) {
        Column->SetTipDeDate(C.ColumnKind);
        // The handler refers to the loop's current case, so it is replaced in each turn before
        // CellText calls it.
        Grid_.OnGetCellValue = [&](TVokVirtualGridLine*, int, TVokValoareDate& V) { C.Fill(V); };
        std::string T;
        try {
            T = Column->CellText(LineAt(0)).toStdString();
        } catch (const std::exception& E) {
            // The error text takes the place of the cell text, so one table can hold both good and
            // failing cases.
            T = E.what();
        }
        EXPECT_EQ(T, C.Text) << C.Name;
    }
}

TEST_F(VirtualGrid, CellTextAsksTheOwnerEveryTimeAndLetsItReplaceTheText) {
    TVokVirtualGridColumn* Suma = Grid_.Coloane().Items(1);
    EXPECT_EQ(Suma->CellText(LineAt(0)), "1.234,56");
    // Changes the owner's data without telling the grid; the next read must already show 10000 as
    // 1,00.
    LineAt(0)->Suma = 10000;
    EXPECT_EQ(Suma->CellText(LineAt(0)), "1,00") << "nothing cached";

    int CustomColumn = -1;
    Grid_.OnCustomText = [&](TVokVirtualGridLine*, const TVokValoareDate& V, int C, QString& Text) {
        CustomColumn = C;
        // The event gets the text after formatting and may change it in place: "1,00" loses its
        // last three characters and leaves "1". It also gets the value, so it can tell money from
        // other kinds.
        if (V.Tip() == atCurrency && Text.endsWith(",00"))
            Text.chop(3);
    };
    EXPECT_EQ(Suma->CellText(LineAt(0)), "1");
    EXPECT_EQ(CustomColumn, 1);

    // The column's own text event stands in for the value events and the formatting.
    const int Before = ValueCalls_;
    Suma->SetOnGetText([](TVokVirtualGridLine*, QString& T) { T = "din coloana"; });
    EXPECT_EQ(Suma->CellText(LineAt(0)), "din coloana");
    EXPECT_EQ(ValueCalls_, Before);

    Grid_.OnGetCellValue = nullptr;
    // Column 0 has no text event of its own, so without the value event there is nothing to read;
    // the result is a placeholder and not an error.
    EXPECT_EQ(Grid_.Coloane().Items(0)->CellText(LineAt(0)), "!NoData!");
}

TEST_F(VirtualGrid, MaxTextLength) {
    // The longest formatted text among the lines counts, and the column's caption does not:
    // "Denumire" has 8 characters, yet the result is 7.
    EXPECT_EQ(Grid_.Coloane().Items(0)->MaxTextLength(), 7); // "Datorii"
    EXPECT_EQ(Grid_.Coloane().Items(1)->MaxTextLength(), 8); // "1.234,56"
    Grid_.Linii().Clear();
    EXPECT_EQ(Grid_.Coloane().Items(0)->MaxTextLength(), 0);
}

// ---- the look of a cell -----------------------------------------------------------------

TEST_F(VirtualGrid, CellAppearanceResolvesStyleSelectionAndLineOverrides) {
    TVokVirtualGridColumn* Column = Grid_.Coloane().Items(1);
    TFontVokCuloriColoana B;
    B.Bold = true;
    // The search starts at the line's style and goes down to the first active one. Style 5 is
    // filled in but inactive, so a line with style 5 ends at style 3 and takes nothing from 5, not
    // even the bold font. A line with style 2 finds no active style on its way and gets style 1;
    // style 3, above it, is not considered.
    Column->Stil(3).SetActiv(true);
    Column->Stil(3).SetCuloareBackgroundNormal(TColor(0x00AA00));
    Column->Stil(3).SetAliniere(Qt::AlignHCenter);
    Column->Stil(5).SetCuloareBackgroundNormal(TColor(0x0000AA)); // inactive
    Column->Stil(5).SetFontNormal(B);

    struct Case {
        const char* Name;
        int Stil;
        TVokGridDrawState State;
        TColor LineBackground;
        TColor LineFont;
        uint8_t Flags;
        TColor Background;
        TColor FontColour;
        bool Bold;
        int Size;
        Qt::AlignmentFlag Align;
    };
    const TColor Yellow(0x00FFFF), Red(0x0000FF);
    // A selected cell takes the highlight colours even when its line has colours of its own. In
    // the font flags, 0x11 joins bold (0x01) with size 6 (0x10). In 0x03 the bold-off bit wins
    // over bold. In 0x90 two size bits are set, and the higher one gives 11 in place of 6.
    const std::vector<Case> Cases = {
        {"style 1", 1, {}, clNone, clNone, 0, clWindow, clWindowText, false, 9, Qt::AlignRight},
        {"first active below the line's style",
         5,
         {},
         clNone,
         clNone,
         0,
         TColor(0x00AA00),
         clWindowText,
         false,
         9,
         Qt::AlignHCenter},
        {"none active: style 1", 2, {}, clNone, clNone, 0, clWindow, clWindowText, false, 9, Qt::AlignRight},
        {"selected", 1, gdSelected, Yellow, Red, 0, clHighlight, clHighlightText, false, 9, Qt::AlignRight},
        {"line overrides", 1, {}, Yellow, Red, 0, Yellow, Red, false, 9, Qt::AlignRight},
        {"bold on, size 6", 1, {}, clNone, clNone, 0x11, clWindow, clWindowText, true, 6, Qt::AlignRight},
        {"bold on then off", 1, {}, clNone, clNone, 0x03, clWindow, clWindowText, false, 9, Qt::AlignRight},
        {"later size wins", 1, {}, clNone, clNone, 0x90, clWindow, clWindowText, false, 11, Qt::AlignRight},
    };
    for (const Case& C : Cases) {
        Linie* Line = LineAt(0);
        // The same line serves all the cases, so each turn sets its four properties again; a
        // colour or flag left from one case would otherwise change the next.
        Line->SetStil(C.Stil);
        Line->CuloareBackground = C.LineBackground;
        Line->CuloareFont = C.LineFont;
        Line->FlagsFont = C.Flags;
        TFontVokCuloriColoana Font;
        TColor Pen = clBlack, Bk = clBlack;
        QString Text;
        // Starts at an alignment that no case expects, so a match shows that the call has set it.
        Qt::AlignmentFlag A = Qt::AlignLeft;
        Grid_.CellAppearance(Font, Pen, Bk, Line, Column, Text, A, C.State, false);
        EXPECT_EQ(Pen, clWindowText) << C.Name;
        EXPECT_EQ(Bk, C.Background) << C.Name;
        EXPECT_EQ(Font.Color, C.FontColour) << C.Name;
        EXPECT_EQ(Font.Bold, C.Bold) << C.Name;
        EXPECT_EQ(Font.Size, C.Size) << C.Name;
        EXPECT_EQ(A, C.Align) << C.Name;
        EXPECT_EQ(Text, "1.234,56") << C.Name;
    }
}

TEST_F(VirtualGrid, CellAppearanceRaisesTheFormatEventOnlyWhenAskedWithTheResolvedColumn) {
    std::vector<int> Columns;
    Grid_.OnFormatCell = [&](TVokVirtualGridLine*, int C, TColor& Bk, TFontVokCuloriColoana& Font) {
        Columns.push_back(C);
        Bk = TColor(0x123456);
        Font.Bold = true;
    };
    Grid_.MoveCurrent(0, 2, true, false); // the focus elsewhere does not matter
    TFontVokCuloriColoana Font;
    TColor Pen, Bk;
    QString Text;
    Qt::AlignmentFlag Align;
    Grid_.CellAppearance(Font, Pen, Bk, LineAt(0), Grid_.Coloane().Items(2), Text, Align, {}, false);
    EXPECT_TRUE(Columns.empty());
    // Only the last argument differs from the call above. The event gets the index of the column
    // passed in, 2, and not that of the focused column 0, and what it writes to the background and
    // font reaches the caller's variables.
    Grid_.CellAppearance(Font, Pen, Bk, LineAt(0), Grid_.Coloane().Items(2), Text, Align, {}, true);
    ASSERT_EQ(Columns.size(), 1u);
    EXPECT_EQ(Columns[0], 2);
    EXPECT_EQ(Bk, TColor(0x123456));
    EXPECT_TRUE(Font.Bold);
}

// The program's handler shows each error as an error message, later, from the event queue.
TEST(VokEventGuard, TheProgramsHandlerShowsTheErrorAsAMessage) {
    // Stands in for the dialogs: it keeps each text and answers OK, so no window waits for a user.
    struct TMesaje : IDialogService {
        int Ask(const std::string& Text, TMessageKind Kind, unsigned Buttons) override {
            Aratate.push_back(Text);
            EXPECT_EQ(Kind, TMessageKind::Error);
            EXPECT_EQ(Buttons, ButtonOk);
            return ResultOk;
        }
        std::vector<std::string> Aratate;
    } Mesaje;
    SetVokExceptionHandler(ArataEroareaPrin(Mesaje));
    VokRunGuarded([] { throw std::runtime_error("Suma \"999999999999999\" depaseste valoarea maxima"); });
    // An int is no std::exception and carries no text, so the message falls back to "Eroare
    // necunoscuta". Neither exception leaves VokRunGuarded, or the test would end here.
    VokRunGuarded([] { throw 42; });
    EXPECT_TRUE(Mesaje.Aratate.empty()) << "not while the event runs";
    QApplication::processEvents();
    // The handler shows its messages through the local Mesaje, so it is removed before that goes
    // out of scope, but only after the queue has been served.
    SetVokExceptionHandler(nullptr);
    EXPECT_EQ(Mesaje.Aratate,
              (std::vector<std::string>{"Suma \"999999999999999\" depaseste valoarea maxima", "Eroare necunoscuta"}));
}

TEST_F(VirtualGrid, AnExceptionWhilePaintingGoesToTheHandlerAndTheGridPaintsAgainLater) {
    std::vector<std::string> Reported;
    SetVokExceptionHandler([&](std::exception_ptr E) {
        try {
            // An exception_ptr gives no access to its contents, so the handler throws it again to
            // read the text.
            std::rethrow_exception(E);
        } catch (const std::exception& Ex) {
            Reported.push_back(Ex.what());
        }
    });
    // The first paint still uses the fixture's working value event, so nothing has been reported
    // when the failing one is installed.
    Show();
    bool Fail = true;
    Grid_.OnGetCellValue = [&](TVokVirtualGridLine*, int, TVokValoareDate& V) {
        if (Fail)
            throw std::runtime_error("Celula nu poate fi citita");
        V.SetString("ok");
        // This handler gives a string to every column, which the amount column would refuse as
        // another kind, so that column is switched to atAuto.
        Grid_.Coloane().Items(1)->SetTipDeDate(atAuto);
    };
    Grid_.viewport()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(Reported, std::vector<std::string>{"Celula nu poate fi citita"}) << "the paint stopped at the first";
    Fail = false;
    Grid_.viewport()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(Reported.size(), 1u);
    // The handler refers to the local Reported, so it must not stay installed after the test.
    SetVokExceptionHandler(nullptr);
}

// ---- keys -------------------------------------------------------------------------------

TEST_F(VirtualGrid, KeysThatOpenTheEditor) {
    Grid_.SetNrColoaneFixe(1);
    Show();
    struct Case {
        const char* Name;
        int QtKey;
        Qt::KeyboardModifiers Mods;
        QString Text;
        int Col;
        bool Opens;
        QString Typed;
    };
    // Enter opens the editor only on a scrollable cell, while a typed character opens it on the
    // fixed column too. The editor gets the event's text and not the key's name, so Ctrl+C passes
    // character 3. Enter opens with an empty text, its "\r" left out.
    const std::vector<Case> Cases = {
        {"enter on a scrollable body cell", Qt::Key_Return, Qt::NoModifier, "\r", 1, true, ""},
        {"enter on the fixed column goes to the core", Qt::Key_Return, Qt::NoModifier, "\r", 0, false, ""},
        {"a letter on the fixed column", Qt::Key_A, Qt::NoModifier, "a", 0, true, "a"},
        {"a digit", Qt::Key_7, Qt::NoModifier, "7", 1, true, "7"},
        {"keypad 0 types 0", Qt::Key_0, Qt::KeypadModifier, "0", 1, true, "0"},
        {"keypad plus", Qt::Key_Plus, Qt::KeypadModifier, "+", 1, true, "+"},
        {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, "-", 1, true, "-"},
        {"the main keyboard's minus", Qt::Key_Minus, Qt::NoModifier, "-", 1, true, "-"},
        {"F1 types nothing", Qt::Key_F1, Qt::NoModifier, "", 1, true, ""},
        {"F11", Qt::Key_F11, Qt::NoModifier, "", 1, true, ""},
        {"F12 never", Qt::Key_F12, Qt::NoModifier, "", 1, false, ""},
        {"ctrl+C gives the layout's character", Qt::Key_C, Qt::ControlModifier, QString(QChar(3)), 2, true,
         QString(QChar(3))},
        {"space is no typed key", Qt::Key_Space, Qt::NoModifier, " ", 1, false, ""},
    };
    for (const Case& C : Cases) {
        Grid_.Openings.clear();
        // The focus is set anew for each key, since the column decides whether Enter opens the
        // editor. Row 2 is the second line, below the header.
        Grid_.MoveCurrent(C.Col, 2, true, true);
        SendKey(C.QtKey, C.Mods, C.Text);
        // An ASSERT is needed because Openings[0] is read below and must exist.
        ASSERT_EQ(Grid_.Openings.size(), C.Opens ? 1u : 0u) << C.Name;
        if (!C.Opens)
            continue;
        EXPECT_EQ(Grid_.Openings[0].Col, C.Col) << C.Name;
        EXPECT_EQ(Grid_.Openings[0].Row, 2) << C.Name;
        EXPECT_EQ(Grid_.Openings[0].Typed, C.Typed) << C.Name;
    }
}

TEST_F(VirtualGrid, EditorKeysAskTheValueAndTheOwnerFirstAndNeverReachTheCore) {
    Grid_.SetNrColoaneFixe(0);
    Show();
    std::vector<int> KeyDowns, KeyUps;
    Grid_.OnKeyDown = [&](int& Key, Qt::KeyboardModifiers) { KeyDowns.push_back(Key); };
    Grid_.OnKeyUp = [&](int& Key, Qt::KeyboardModifiers) { KeyUps.push_back(Key); };
    std::vector<int> Asked;
    bool Allow = false;
    Grid_.OnPotEdita = [&](TVokVirtualGridLine* Obj, int C, bool& Can) {
        EXPECT_EQ(Obj, LineAt(1));
        Asked.push_back(C);
        EXPECT_TRUE(Can);
        Can = Allow;
    };
    Grid_.MoveCurrent(1, 2, true, true);
    SendKey(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(Asked, std::vector<int>{1});
    EXPECT_TRUE(Grid_.Openings.empty()) << "the owner refused";
    Allow = true;
    SendKey(Qt::Key_5, Qt::NoModifier, "5");
    ASSERT_EQ(Grid_.Openings.size(), 1u);
    EXPECT_EQ(Grid_.Openings[0].Tip, atCurrency);
    EXPECT_EQ(Grid_.Row(), 2) << "the key did not move the focus";
    // Neither the refused Enter nor the 5 was passed on as a key down, so a refusal does not hand
    // the key back to the grid. Both releases did reach OnKeyUp, as 13 and '5'.
    EXPECT_TRUE(KeyDowns.empty());
    EXPECT_EQ(KeyUps, (std::vector<int>{13, '5'}));

    // No value from the owner: nothing opens, the owner is not asked.
    Grid_.OnGetCellValue = [](TVokVirtualGridLine*, int, TVokValoareDate&) {};
    Grid_.Coloane().Items(1)->SetTipDeDate(atAuto);
    Asked.clear();
    SendKey(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_TRUE(Asked.empty());
    // This is still the opening made by the 5 above.
    EXPECT_EQ(Grid_.Openings.size(), 1u);

    // An arrow opens no editor, so it takes the usual way: it is reported to OnKeyDown as 40 and
    // then moves the focus from row 2 to row 3.
    SendKey(Qt::Key_Down, Qt::NoModifier, "");
    EXPECT_EQ(KeyDowns, std::vector<int>{40});
    EXPECT_EQ(Grid_.Row(), 3);
}

} // namespace

} // namespace kpv

// The virtual grid: layout from columns and lines (with the large-font ratio 5:4), cell
// texts through the owner's events, the look of a cell, the keys that open the editor.
#include "core/files/AppPaths.h"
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
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile file(dir.filePath("LargeFonts.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("5:4\n");
        file.close();
        SetProgramDir(dir.path().toStdString());
    }
    QTemporaryDir dir;
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new LargeFontsFiveToFour);

// An owner's line: one text, one amount, one check mark.
struct Linie : TVokVirtualGridLine {
    Linie(TVokVirtualGridList* l, QString t, int64_t s, bool b) : TVokVirtualGridLine(l), text(t), suma(s), bifat(b) {}
    QString text;
    int64_t suma;
    bool bifat;
};

// A grid that records the editor openings instead of showing the modal form.
class Grid : public TVokVirtualGrid {
public:
    struct Opening {
        int col, row;
        QString typed;
        TVokTipDeDateColoana tip;
    };
    std::vector<Opening> openings;
    void EditCell(int c, int r, const QString& typed, TVokVirtualGridLine*, TVokValoareDate& v) override {
        openings.push_back({c, r, typed, v.Tip()});
    }
};

class VirtualGrid : public ::testing::Test {
protected:
    void SetUp() override {
        grid.BeginUpdate();
        AddColumn("Denumire", atString, 150, Qt::AlignLeft);
        AddColumn("Suma", atCurrency, 100, Qt::AlignRight);
        AddColumn("Bifa", atString, 40, Qt::AlignHCenter);
        grid.Linii().AddNew<Linie>("Active", 12345678, true);
        grid.Linii().AddNew<Linie>("Datorii", -5000, false);
        grid.Linii().AddNew<Linie>("Total", 0, false);
        grid.EndUpdate();
        grid.OnGetCellValue = [this](TVokVirtualGridLine* obj, int c, TVokValoareDate& v) {
            ++valueCalls;
            auto* l = static_cast<Linie*>(obj);
            if (c == 0) v.SetString(l->text);
            if (c == 1) v.SetCurrency(l->suma);
            if (c == 2) v.SetString(l->bifat ? "X" : " ");
        };
    }

    TVokVirtualGridColumn* AddColumn(const QString& name, TVokTipDeDateColoana tip, int width, Qt::AlignmentFlag a) {
        TVokVirtualGridColumn* c = grid.Coloane().Add();
        c->SetNumeColoana(name);
        c->SetTipDeDate(tip);
        c->SetWidth(width);
        c->Stil(1).SetAliniere(a);
        return c;
    }

    void Show() {
        grid.resize(500, 300);
        grid.show();
        grid.setFocus();
        QApplication::processEvents();
    }

    void SendKey(int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
        QApplication::sendEvent(&grid, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
        QApplication::sendEvent(&grid, &release);
    }

    Linie* LineAt(int i) { return static_cast<Linie*>(grid.Linii().Items(i)); }

    Grid grid;
    int valueCalls = 0;
};

// ---- layout -----------------------------------------------------------------------------

TEST(VirtualGridLayout, CountsAndFixedCounts) {
    struct Case {
        const char* name;
        int columns, lines, wantedFixed;
        int colCount, rowCount, fixedCols, fixedRows;
    };
    const std::vector<Case> cases = {
        {"empty grid", 0, 0, 1, 1, 1, 0, 0},
        {"3 wanted, 2 columns", 2, 0, 3, 2, 1, 1, 0},
        {"3 wanted, 1 column", 1, 3, 3, 1, 4, 0, 1},
        {"no fixed column", 3, 2, 0, 3, 3, 0, 1},
        {"two fixed columns", 4, 2, 2, 4, 3, 2, 1},
    };
    for (const Case& c : cases) {
        TVokVirtualGrid grid;
        grid.BeginUpdate();
        grid.SetNrColoaneFixe(c.wantedFixed);
        for (int i = 0; i < c.columns; ++i) grid.Coloane().Add();
        for (int i = 0; i < c.lines; ++i) grid.Linii().AddNew();
        grid.EndUpdate();
        EXPECT_EQ(grid.ColCount(), c.colCount) << c.name;
        EXPECT_EQ(grid.RowCount(), c.rowCount) << c.name;
        EXPECT_EQ(grid.FixedCols(), c.fixedCols) << c.name;
        EXPECT_EQ(grid.FixedRows(), c.fixedRows) << c.name;
    }
}

TEST(VirtualGridLayout, SizesScaleByTheLargeFontRatioButNotTheHeader) {
    TVokVirtualGrid grid;
    grid.BeginUpdate();
    grid.Coloane().Add()->SetWidth(100);
    grid.Coloane().Add(); // default width 128
    grid.Linii().AddNew();
    grid.Linii().AddNew()->Inaltime = 20;
    grid.EndUpdate();
    EXPECT_EQ(grid.ColWidths(0), 125);
    EXPECT_EQ(grid.ColWidths(1), 160);
    EXPECT_EQ(grid.RowHeights(1), 30) << "default 24, scaled";
    EXPECT_EQ(grid.RowHeights(2), 25);
    EXPECT_EQ(grid.HeaderHeight(), 48) << "never scaled";
    grid.SetHeaderHeight(60);
    EXPECT_EQ(grid.RowHeights(0), 60);

    grid.Coloane().Items(0)->SetWidth(200);
    EXPECT_EQ(grid.ColWidths(0), 250);
    grid.SetColWidths(1, 77); // as a drag of the header border would
    grid.UpdateLayout();
    EXPECT_EQ(grid.ColWidths(1), 160) << "a layout sets every width from its column again";
}

TEST(VirtualGridLayout, AddingAColumnLaysOutNowAndAgainWhenTheMessageIsServed) {
    TVokVirtualGrid grid;
    grid.Coloane().Add();
    grid.Coloane().Add();
    EXPECT_EQ(grid.ColCount(), 2) << "at once";
    grid.SetColWidths(0, 5);
    QApplication::processEvents();
    EXPECT_EQ(grid.ColWidths(0), 160) << "the posted layout message ran";

    grid.BeginUpdate();
    grid.Coloane().Add();
    EXPECT_EQ(grid.ColCount(), 2) << "no layout while an update is open";
    grid.EndUpdate();
    EXPECT_EQ(grid.ColCount(), 3);

    grid.Coloane().Delete(0);
    EXPECT_EQ(grid.ColCount(), 2);
    grid.Coloane().Clear();
    EXPECT_EQ(grid.ColCount(), 1);
}

TEST(VirtualGridLayout, CopiedColumnsKeepTheirProperties) {
    TVokVirtualGridColumns source;
    TVokVirtualGridColumn* c = source.Add();
    c->SetNumeColoana("Suma");
    c->SetUmbrela1("Sold");
    c->SetTipDeDate(atCurrency);
    c->SetWidth(90);
    c->Stil(3).SetActiv(true);
    TVokVirtualGrid grid;
    grid.SetColoane(source);
    ASSERT_EQ(grid.Coloane().Count(), 1);
    TVokVirtualGridColumn* copy = grid.Coloane().Items(0);
    EXPECT_EQ(copy->NumeColoana(), "Suma");
    EXPECT_EQ(copy->Umbrela1(), "Sold");
    EXPECT_EQ(copy->TipDeDate(), atCurrency);
    EXPECT_TRUE(copy->Stil(3).Activ());
    EXPECT_EQ(copy->Grid(), &grid);
    EXPECT_EQ(grid.ColWidths(0), 112);
}

TEST(VirtualGridLayout, Errors) {
    TVokVirtualGrid grid;
    TVokVirtualGridLine* line = grid.Linii().AddNew();
    TVokVirtualGridColumn* column = grid.Coloane().Add();
    EXPECT_EQ(MesajulErorii([&] { grid.EndUpdate(); }), "EndUpdate fara BeginUpdate");
    EXPECT_EQ(MesajulErorii([&] { line->SetStil(0); }), "Stil trebuie sa fie de la 1 la 10");
    EXPECT_EQ(MesajulErorii([&] { line->SetStil(11); }), "Stil trebuie sa fie de la 1 la 10");
    EXPECT_EQ(MesajulErorii([&] { column->Stil(11); }), "Sunt definite stiluri de la 1 la 10");
    EXPECT_EQ(MesajulErorii([&] { column->Stil(0); }), "Sunt definite stiluri de la 1 la 10");
    line->SetStil(10);
    EXPECT_EQ(line->Stil(), 10);
}

TEST(VirtualGridLayout, PrintGoesThroughTheHookOnlyWhenSet) {
    TVokVirtualGrid grid;
    GridPrintHook() = nullptr;
    grid.Print(); // nothing, no error
    TVokVirtualGrid* printed = nullptr;
    GridPrintHook() = [&](TVokVirtualGrid& g) { printed = &g; };
    grid.Print();
    GridPrintHook() = nullptr;
    EXPECT_EQ(printed, &grid);
}

// ---- values and texts -------------------------------------------------------------------

TEST(ValoareDate, GettersCheckTheKind) {
    TVokValoareDate v;
    EXPECT_EQ(v.Tip(), atAuto);
    EXPECT_EQ(MesajulErorii([&] { v.GetString(); }), "Tip incorect");
    v.SetCurrency(15000);
    EXPECT_EQ(v.Tip(), atCurrency);
    EXPECT_EQ(v.GetCurrency(), 15000);
    EXPECT_EQ(MesajulErorii([&] { v.GetInteger(); }), "Tip incorect");
    EXPECT_EQ(MesajulErorii([&] { v.GetIntegerDouaZecimale(); }), "Tip incorect");
    v.SetDataLung(QDate(2006, 3, 5));
    EXPECT_EQ(v.GetDataLung(), QDate(2006, 3, 5));
    EXPECT_EQ(MesajulErorii([&] { v.GetDataScurtCuAn(); }), "Tip incorect");
}

TEST_F(VirtualGrid, CellTextByKind) {
    struct Case {
        const char* name;
        TVokTipDeDateColoana columnKind;
        std::function<void(TVokValoareDate&)> fill;
        std::string text;
    };
    const QDate march5(2006, 3, 5);
    const std::vector<Case> cases = {
        {"money, two decimals cut", atCurrency, [](auto& v) { v.SetCurrency(12345678); }, "1.234,56"},
        {"negative money", atCurrency, [](auto& v) { v.SetCurrency(-5000); }, "-0,50"},
        {"integer", atInteger, [](auto& v) { v.SetInteger(-42); }, "-42"},
        {"text", atString, [](auto& v) { v.SetString("Casa"); }, "Casa"},
        {"day and month", atDataScurtFaraAn, [&](auto& v) { v.SetDataScurtFaraAn(march5); }, "05/03"},
        {"short date", atDataScurtCuAn, [&](auto& v) { v.SetDataScurtCuAn(march5); }, "05/03/06"},
        {"long date", atDataLung, [&](auto& v) { v.SetDataLung(march5); }, "5 martie 2006"},
        {"any kind in an auto column", atAuto, [](auto& v) { v.SetInteger(7); }, "7"},
        {"any kind in an ask column", atAsk, [](auto& v) { v.SetCurrency(10000); }, "1,00"},
        {"untouched holder, money column", atCurrency, [](auto&) {},
         "Nepotrivire de date cand citesc coloana Suma"},
        {"another kind, money column", atCurrency, [](auto& v) { v.SetString("x"); },
         "Nepotrivire de date cand citesc coloana Suma"},
        {"untouched holder, auto column", atAuto, [](auto&) {}, "Bug! Nu stiu citi tipul de date!"},
    };
    TVokVirtualGridColumn* column = grid.Coloane().Items(1);
    for (const Case& c : cases) {
        column->SetTipDeDate(c.columnKind);
        grid.OnGetCellValue = [&](TVokVirtualGridLine*, int, TVokValoareDate& v) { c.fill(v); };
        std::string text;
        try {
            text = column->CellText(LineAt(0)).toStdString();
        } catch (const std::exception& e) {
            text = e.what();
        }
        EXPECT_EQ(text, c.text) << c.name;
    }
}

TEST_F(VirtualGrid, CellTextAsksTheOwnerEveryTimeAndLetsItReplaceTheText) {
    TVokVirtualGridColumn* suma = grid.Coloane().Items(1);
    EXPECT_EQ(suma->CellText(LineAt(0)), "1.234,56");
    LineAt(0)->suma = 10000;
    EXPECT_EQ(suma->CellText(LineAt(0)), "1,00") << "nothing cached";

    int customColumn = -1;
    grid.OnCustomText = [&](TVokVirtualGridLine*, const TVokValoareDate& v, int c, QString& text) {
        customColumn = c;
        if (v.Tip() == atCurrency && text.endsWith(",00")) text.chop(3);
    };
    EXPECT_EQ(suma->CellText(LineAt(0)), "1");
    EXPECT_EQ(customColumn, 1);

    // The column's own text event stands in for the value events and the formatting.
    const int before = valueCalls;
    suma->SetOnGetText([](TVokVirtualGridLine*, QString& t) { t = "din coloana"; });
    EXPECT_EQ(suma->CellText(LineAt(0)), "din coloana");
    EXPECT_EQ(valueCalls, before);

    grid.OnGetCellValue = nullptr;
    EXPECT_EQ(grid.Coloane().Items(0)->CellText(LineAt(0)), "!NoData!");
}

TEST_F(VirtualGrid, MaxTextLength) {
    EXPECT_EQ(grid.Coloane().Items(0)->MaxTextLength(), 7); // "Datorii"
    EXPECT_EQ(grid.Coloane().Items(1)->MaxTextLength(), 8); // "1.234,56"
    grid.Linii().Clear();
    EXPECT_EQ(grid.Coloane().Items(0)->MaxTextLength(), 0);
}

// ---- the look of a cell -----------------------------------------------------------------

TEST_F(VirtualGrid, CellAppearanceResolvesStyleSelectionAndLineOverrides) {
    TVokVirtualGridColumn* column = grid.Coloane().Items(1);
    TFontVokCuloriColoana bold;
    bold.Bold = true;
    column->Stil(3).SetActiv(true);
    column->Stil(3).SetCuloareBackgroundNormal(TColor(0x00AA00));
    column->Stil(3).SetAliniere(Qt::AlignHCenter);
    column->Stil(5).SetCuloareBackgroundNormal(TColor(0x0000AA)); // inactive
    column->Stil(5).SetFontNormal(bold);

    struct Case {
        const char* name;
        int stil;
        TVokGridDrawState state;
        TColor lineBackground;
        TColor lineFont;
        uint8_t flags;
        TColor background;
        TColor fontColour;
        bool bold;
        int size;
        Qt::AlignmentFlag align;
    };
    const TColor yellow(0x00FFFF), red(0x0000FF);
    const std::vector<Case> cases = {
        {"style 1", 1, {}, clNone, clNone, 0, clWindow, clWindowText, false, 9, Qt::AlignRight},
        {"first active below the line's style", 5, {}, clNone, clNone, 0, TColor(0x00AA00), clWindowText, false, 9,
         Qt::AlignHCenter},
        {"none active: style 1", 2, {}, clNone, clNone, 0, clWindow, clWindowText, false, 9, Qt::AlignRight},
        {"selected", 1, gdSelected, yellow, red, 0, clHighlight, clHighlightText, false, 9, Qt::AlignRight},
        {"line overrides", 1, {}, yellow, red, 0, yellow, red, false, 9, Qt::AlignRight},
        {"bold on, size 6", 1, {}, clNone, clNone, 0x11, clWindow, clWindowText, true, 6, Qt::AlignRight},
        {"bold on then off", 1, {}, clNone, clNone, 0x03, clWindow, clWindowText, false, 9, Qt::AlignRight},
        {"later size wins", 1, {}, clNone, clNone, 0x90, clWindow, clWindowText, false, 11, Qt::AlignRight},
    };
    for (const Case& c : cases) {
        Linie* line = LineAt(0);
        line->SetStil(c.stil);
        line->CuloareBackground = c.lineBackground;
        line->CuloareFont = c.lineFont;
        line->FlagsFont = c.flags;
        TFontVokCuloriColoana font;
        TColor pen = clBlack, bk = clBlack;
        QString text;
        Qt::AlignmentFlag align = Qt::AlignLeft;
        grid.CellAppearance(font, pen, bk, line, column, text, align, c.state, false);
        EXPECT_EQ(pen, clWindowText) << c.name;
        EXPECT_EQ(bk, c.background) << c.name;
        EXPECT_EQ(font.Color, c.fontColour) << c.name;
        EXPECT_EQ(font.Bold, c.bold) << c.name;
        EXPECT_EQ(font.Size, c.size) << c.name;
        EXPECT_EQ(align, c.align) << c.name;
        EXPECT_EQ(text, "1.234,56") << c.name;
    }
}

TEST_F(VirtualGrid, CellAppearanceRaisesTheFormatEventOnlyWhenAskedWithTheResolvedColumn) {
    std::vector<int> columns;
    grid.OnFormatCell = [&](TVokVirtualGridLine*, int c, TColor& bk, TFontVokCuloriColoana& font) {
        columns.push_back(c);
        bk = TColor(0x123456);
        font.Bold = true;
    };
    grid.MoveCurrent(0, 2, true, false); // the focus elsewhere does not matter
    TFontVokCuloriColoana font;
    TColor pen, bk;
    QString text;
    Qt::AlignmentFlag align;
    grid.CellAppearance(font, pen, bk, LineAt(0), grid.Coloane().Items(2), text, align, {}, false);
    EXPECT_TRUE(columns.empty());
    grid.CellAppearance(font, pen, bk, LineAt(0), grid.Coloane().Items(2), text, align, {}, true);
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_EQ(columns[0], 2);
    EXPECT_EQ(bk, TColor(0x123456));
    EXPECT_TRUE(font.Bold);
}

TEST_F(VirtualGrid, AnExceptionWhilePaintingGoesToTheHandlerAndTheGridPaintsAgainLater) {
    std::vector<std::string> reported;
    SetVokExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            reported.push_back(ex.what());
        }
    });
    Show();
    bool fail = true;
    grid.OnGetCellValue = [&](TVokVirtualGridLine*, int, TVokValoareDate& v) {
        if (fail) throw std::runtime_error("Celula nu poate fi citita");
        v.SetString("ok");
        grid.Coloane().Items(1)->SetTipDeDate(atAuto);
    };
    grid.viewport()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(reported, std::vector<std::string>{"Celula nu poate fi citita"}) << "the paint stopped at the first";
    fail = false;
    grid.viewport()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(reported.size(), 1u);
    SetVokExceptionHandler(nullptr);
}

// ---- keys -------------------------------------------------------------------------------

TEST_F(VirtualGrid, KeysThatOpenTheEditor) {
    grid.SetNrColoaneFixe(1);
    Show();
    struct Case {
        const char* name;
        int qtKey;
        Qt::KeyboardModifiers mods;
        QString text;
        int col;
        bool opens;
        QString typed;
    };
    const std::vector<Case> cases = {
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
    for (const Case& c : cases) {
        grid.openings.clear();
        grid.MoveCurrent(c.col, 2, true, true);
        SendKey(c.qtKey, c.mods, c.text);
        ASSERT_EQ(grid.openings.size(), c.opens ? 1u : 0u) << c.name;
        if (!c.opens) continue;
        EXPECT_EQ(grid.openings[0].col, c.col) << c.name;
        EXPECT_EQ(grid.openings[0].row, 2) << c.name;
        EXPECT_EQ(grid.openings[0].typed, c.typed) << c.name;
    }
}

TEST_F(VirtualGrid, EditorKeysAskTheValueAndTheOwnerFirstAndNeverReachTheCore) {
    grid.SetNrColoaneFixe(0);
    Show();
    std::vector<int> keyDowns, keyUps;
    grid.OnKeyDown = [&](int& key, Qt::KeyboardModifiers) { keyDowns.push_back(key); };
    grid.OnKeyUp = [&](int& key, Qt::KeyboardModifiers) { keyUps.push_back(key); };
    std::vector<int> asked;
    bool allow = false;
    grid.OnPotEdita = [&](TVokVirtualGridLine* obj, int c, bool& can) {
        EXPECT_EQ(obj, LineAt(1));
        asked.push_back(c);
        EXPECT_TRUE(can);
        can = allow;
    };
    grid.MoveCurrent(1, 2, true, true);
    SendKey(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(asked, std::vector<int>{1});
    EXPECT_TRUE(grid.openings.empty()) << "the owner refused";
    allow = true;
    SendKey(Qt::Key_5, Qt::NoModifier, "5");
    ASSERT_EQ(grid.openings.size(), 1u);
    EXPECT_EQ(grid.openings[0].tip, atCurrency);
    EXPECT_EQ(grid.Row(), 2) << "the key did not move the focus";
    EXPECT_TRUE(keyDowns.empty());
    EXPECT_EQ(keyUps, (std::vector<int>{13, '5'}));

    // No value from the owner: nothing opens, the owner is not asked.
    grid.OnGetCellValue = [](TVokVirtualGridLine*, int, TVokValoareDate&) {};
    grid.Coloane().Items(1)->SetTipDeDate(atAuto);
    asked.clear();
    SendKey(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(grid.openings.size(), 1u);

    SendKey(Qt::Key_Down, Qt::NoModifier, "");
    EXPECT_EQ(keyDowns, std::vector<int>{40});
    EXPECT_EQ(grid.Row(), 3);
}

} // namespace

} // namespace kpv

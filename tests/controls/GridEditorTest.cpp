// The popup cell editor: which editor opens for a value, what a typed key does to it, where
// the form stands, and what goes back to the owner on OK and on Cancel.
#include "ui/controls/TVokNumEdit.h"
#include "support/Asteptari.h"
#include "ui/controls/grid/TVokVGridEditorForm.h"
#include "ui/controls/grid/TVokVirtualGrid.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using namespace kpv;
using namespace kpv::controls;

namespace {

// Stands in for the program's numeric edit: a line edit that remembers what it was told.
class FakeNum : public IVokGridNumEditor {
public:
    explicit FakeNum(QWidget* parent) : edit(new QLineEdit(parent)) { Last = this; }
    QWidget* Widget() override { return edit; }
    int64_t AsCurrency() const override { return edit->text().toLongLong() * 10000; }
    void SetAsCurrency(int64_t v) override {
        currencies.push_back(v);
        edit->setText(QString::number(v / 10000));
    }
    int64_t FaraZecimale() const override { return edit->text().toLongLong(); }
    void SetFaraZecimale(int64_t v) override { edit->setText(QString::number(v)); }
    void SetText(const QString& v) override {
        texts.push_back(v);
        edit->setText(v);
    }
    void SetAutoSelectOnEnter(bool v) override { autoSelect = v; }

    QLineEdit* edit;
    std::vector<int64_t> currencies;
    std::vector<QString> texts;
    bool autoSelect = false;
    static inline FakeNum* Last = nullptr;
};

struct Linie : TVokVirtualGridLine {
    using TVokVirtualGridLine::TVokVirtualGridLine;
    QString text = "Casa";
    int64_t suma = 12345600; // 1.234,56
    int32_t numar = 12;
    QDate data{2006, 3, 5};
};

class GridEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetVokGridNumEditorFactory([](QWidget* parent) { return std::make_unique<FakeNum>(parent); });
        grid.BeginUpdate();
        grid.SetNrColoaneFixe(0);
        const std::vector<std::pair<const char*, TVokTipDeDateColoana>> columns = {
            {"Text", atString}, {"Suma", atCurrency}, {"Numar", atInteger}, {"Data", atDataLung}};
        for (const auto& [name, tip] : columns) {
            TVokVirtualGridColumn* c = grid.Coloane().Add();
            c->SetNumeColoana(name);
            c->SetTipDeDate(tip);
            c->SetWidth(100);
        }
        grid.Linii().AddNew<Linie>();
        grid.Linii().AddNew<Linie>();
        grid.EndUpdate();
        grid.OnGetCellValue = [](TVokVirtualGridLine* obj, int c, TVokValoareDate& v) {
            auto* l = static_cast<Linie*>(obj);
            switch (c) {
            case 0: v.SetString(l->text); break;
            case 1: v.SetCurrency(l->suma); break;
            case 2: v.SetInteger(l->numar); break;
            default: v.SetDataLung(l->data); break;
            }
        };
        grid.OnSetCellValue = [this](TVokVirtualGridLine* obj, int c, const TVokValoareDate& v) {
            written.push_back({obj, c, v});
        };
        grid.resize(600, 200);
        grid.show();
        QApplication::processEvents();
    }
    void TearDown() override { SetVokGridNumEditorFactory(nullptr); }

    // Runs check on the editor form once it is up; the check must close it.
    void WhenOpen(std::function<void(TVokVGridEditorForm&)> check) {
        opened = false;
        QTimer::singleShot(0, [this, check] {
            auto* form = qobject_cast<TVokVGridEditorForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr) << "no editor form";
            opened = true;
            check(*form);
            if (form->isVisible()) form->done(TVokVGridEditorForm::ModalCancel);
        });
    }

    void TypeOn(int col, int qtKey, const QString& text) {
        grid.MoveCurrent(col, 1, true, true);
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(&grid, &press);
    }

    struct Write {
        TVokVirtualGridLine* line;
        int col;
        TVokValoareDate value;
    };
    TVokVirtualGrid grid;
    std::vector<Write> written;
    bool opened = false;
};

TEST_F(GridEditorTest, TypingADigitOnAnAmountReplacesItAndOkWritesIt) {
    WhenOpen([](TVokVGridEditorForm& form) {
        FakeNum& num = *FakeNum::Last;
        EXPECT_TRUE(num.Widget()->isVisible());
        EXPECT_FALSE(form.Ed()->isVisible());
        EXPECT_FALSE(form.Date()->isVisible());
        EXPECT_EQ(num.currencies, (std::vector<int64_t>{12345600, 70000}));
        EXPECT_EQ(num.texts, std::vector<QString>{"7"});
        EXPECT_FALSE(num.autoSelect) << "the typed digit stays, not selected";
        QTest::keyClick(num.Widget(), Qt::Key_Return);
    });
    TypeOn(1, Qt::Key_7, "7");
    EXPECT_TRUE(opened);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].line, grid.Linii().Items(0));
    EXPECT_EQ(written[0].col, 1);
    EXPECT_EQ(written[0].value.GetCurrency(), 70000);
    EXPECT_EQ(grid.window()->focusWidget(), &grid);
}

// The form with the program's own numeric edit: what is typed into it goes back on OK.
TEST_F(GridEditorTest, TheRealNumericEditWritesBackWhatIsTyped) {
    SetVokGridNumEditorFactory(nullptr);
    const auto numEdit = [](TVokVGridEditorForm& form) {
        auto* num = form.findChild<TVokNumEdit*>();
        EXPECT_NE(num, nullptr);
        EXPECT_TRUE(num && num->isVisible());
        return num;
    };

    // Enter: the amount is selected whole, and typing replaces it.
    WhenOpen([&](TVokVGridEditorForm& form) {
        TVokNumEdit* num = numEdit(form);
        if (!num) return;
        EXPECT_EQ(num->Text(), "1234,56");
        EXPECT_EQ(num->SelLength(), num->Text().size());
        QTest::keyClicks(num, "2500.5");
        EXPECT_EQ(num->Text(), "2500,5");
        QDir().mkpath(QStringLiteral(KPV_TEST_OUTPUT_DIR "/controls"));
        form.grab().save(QStringLiteral(KPV_TEST_OUTPUT_DIR "/controls/grid_editor_num.png"));
        QTest::keyClick(num, Qt::Key_Return);
    });
    TypeOn(1, Qt::Key_Return, "\r");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].value.Tip(), atCurrency);
    EXPECT_EQ(written[0].value.GetCurrency(), 25005000);

    // A typed digit starts the amount and editing goes on after it; the OK button writes it.
    WhenOpen([&](TVokVGridEditorForm& form) {
        TVokNumEdit* num = numEdit(form);
        if (!num) return;
        EXPECT_EQ(num->Text(), "7");
        EXPECT_EQ(num->SelLength(), 0);
        QTest::keyClicks(num, "3,25");
        form.SpeedButton1()->click();
    });
    TypeOn(1, Qt::Key_7, "7");
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1].value.GetCurrency(), 732500);

    // A minus sign, from either keyboard, starts a negative amount as a digit starts one.
    for (const Qt::KeyboardModifier keypad : {Qt::NoModifier, Qt::KeypadModifier}) {
        const size_t before = written.size();
        WhenOpen([&](TVokVGridEditorForm& form) {
            TVokNumEdit* num = numEdit(form);
            if (!num) return;
            EXPECT_EQ(num->Text(), "-");
            EXPECT_EQ(num->SelLength(), 0);
            QTest::keyClicks(num, "50");
            QTest::keyClick(num, Qt::Key_Return);
        });
        grid.MoveCurrent(1, 1, true, true);
        QTest::keyClick(&grid, Qt::Key_Minus, keypad);
        ASSERT_EQ(written.size(), before + 1) << (keypad ? "keypad" : "main keyboard");
        EXPECT_EQ(written.back().value.GetCurrency(), -500000);
    }

    // Whole numbers: the integer column takes the digits.
    WhenOpen([&](TVokVGridEditorForm& form) {
        TVokNumEdit* num = numEdit(form);
        if (!num) return;
        QTest::keyClicks(num, "305");
        QTest::keyClick(num, Qt::Key_Enter);
    });
    TypeOn(2, Qt::Key_Return, "\r");
    ASSERT_EQ(written.size(), 5u);
    EXPECT_EQ(written[4].value.Tip(), atInteger);
    EXPECT_EQ(written[4].value.GetInteger(), 305);

    // On a whole number the minus sign works the same.
    WhenOpen([&](TVokVGridEditorForm& form) {
        TVokNumEdit* num = numEdit(form);
        if (!num) return;
        QTest::keyClicks(num, "7");
        QTest::keyClick(num, Qt::Key_Enter);
    });
    TypeOn(2, Qt::Key_Minus, "-");
    ASSERT_EQ(written.size(), 6u);
    EXPECT_EQ(written[5].value.GetInteger(), -7);
}

TEST_F(GridEditorTest, TypingALetterOnAnAmountKeepsItSelected) {
    WhenOpen([](TVokVGridEditorForm&) {
        FakeNum& num = *FakeNum::Last;
        EXPECT_EQ(num.currencies, std::vector<int64_t>{12345600});
        EXPECT_TRUE(num.texts.empty());
        EXPECT_TRUE(num.autoSelect);
    });
    TypeOn(1, Qt::Key_Q, "q");
    EXPECT_TRUE(opened);
    EXPECT_TRUE(written.empty()) << "closed with Cancel";
}

TEST_F(GridEditorTest, TypingALetterOnATextStartsTheTextWithIt) {
    WhenOpen([](TVokVGridEditorForm& form) {
        EXPECT_TRUE(form.Ed()->isVisible());
        EXPECT_EQ(form.Ed()->text(), "q");
        EXPECT_FALSE(form.Ed()->hasSelectedText());
        EXPECT_EQ(form.Ed()->cursorPosition(), 1);
        QTest::keyClicks(form.Ed(), "uit");
        QTest::keyClick(form.Ed(), Qt::Key_Enter);
    });
    TypeOn(0, Qt::Key_Q, "q");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].value.GetString(), "quit");
}

TEST_F(GridEditorTest, EnterOpensWithTheContentSelectedAndEscWritesNothing) {
    WhenOpen([](TVokVGridEditorForm& form) {
        EXPECT_EQ(form.Ed()->text(), "Casa");
        EXPECT_EQ(form.Ed()->selectedText(), "Casa");
        QTest::keyClick(form.Ed(), Qt::Key_Escape);
    });
    TypeOn(0, Qt::Key_Return, "\r");
    EXPECT_TRUE(opened);
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(grid.window()->focusWidget(), &grid) << "the focus comes back also after Cancel";
}

TEST_F(GridEditorTest, TheButtonsCloseWithOkAndCancel) {
    WhenOpen([](TVokVGridEditorForm& form) { form.SpeedButton2()->click(); });
    TypeOn(2, Qt::Key_Return, "\r");
    EXPECT_TRUE(written.empty());
    WhenOpen([](TVokVGridEditorForm&) {
        FakeNum::Last->SetText("42");
        auto* form = qobject_cast<TVokVGridEditorForm*>(QApplication::activeModalWidget());
        form->SpeedButton1()->click();
    });
    TypeOn(2, Qt::Key_Return, "\r");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].value.Tip(), atInteger);
    EXPECT_EQ(written[0].value.GetInteger(), 42);

    // The form sees every key first, whichever of its controls has the focus.
    WhenOpen([](TVokVGridEditorForm& form) { QTest::keyClick(form.SpeedButton2(), Qt::Key_Return); });
    TypeOn(2, Qt::Key_Return, "\r");
    EXPECT_EQ(written.size(), 2u) << "Enter on the Cancel button is still OK";
}

TEST_F(GridEditorTest, DatesKeepTheirKind) {
    WhenOpen([](TVokVGridEditorForm& form) {
        EXPECT_TRUE(form.Date()->isVisible());
        EXPECT_EQ(form.Date()->date(), QDate(2006, 3, 5));
        form.Date()->setDate(QDate(2006, 3, 31));
        form.SpeedButton1()->click();
    });
    TypeOn(3, Qt::Key_Return, "\r");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].value.Tip(), atDataLung);
    EXPECT_EQ(written[0].value.GetDataLung(), QDate(2006, 3, 31));
}

TEST_F(GridEditorTest, TheFormStandsOnTheCellAndIsAtLeastAsWideAsTheDesign) {
    QRect seen;
    int okLeft = 0, cancelLeft = 0, edWidth = 0;
    auto measure = [&](TVokVGridEditorForm& form) {
        seen = form.geometry();
        okLeft = form.SpeedButton1()->x();
        cancelLeft = form.SpeedButton2()->x();
        edWidth = form.Ed()->width();
    };
    WhenOpen(measure);
    TypeOn(0, Qt::Key_Return, "\r");
    const QRect cell = grid.CellRect(0, 1);
    EXPECT_EQ(seen.topLeft(), grid.viewport()->mapToGlobal(cell.topLeft()));
    EXPECT_EQ(seen.height(), cell.height() + 1);
    EXPECT_EQ(seen.width(), 160) << "a column narrower than the design";
    EXPECT_EQ(std::make_pair(okLeft, cancelLeft), std::make_pair(111, 136));
    EXPECT_EQ(edWidth, 110);

    grid.Coloane().Items(0)->SetWidth(250);
    WhenOpen(measure);
    TypeOn(0, Qt::Key_Return, "\r");
    const int width = grid.ColWidths(0);
    EXPECT_EQ(seen.width(), width);
    EXPECT_EQ(cancelLeft, width - 24);
    EXPECT_EQ(okLeft, width - 48);
    EXPECT_EQ(edWidth, width - 48);
}

TEST_F(GridEditorTest, TheColumnCanKeepTheEditorClosed) {
    int asked = 0;
    grid.Coloane().Items(0)->OnApeleazaEditor = [&](TVokVirtualGridLine*, bool& standard) {
        ++asked;
        EXPECT_FALSE(standard);
    };
    TypeOn(0, Qt::Key_Return, "\r"); // would hang in the modal loop if the form opened
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(written.empty());

    grid.Coloane().Items(0)->OnApeleazaEditor = [](TVokVirtualGridLine*, bool& standard) { standard = true; };
    WhenOpen([](TVokVGridEditorForm&) {});
    TypeOn(0, Qt::Key_Return, "\r");
    EXPECT_TRUE(opened);
}

TEST_F(GridEditorTest, Failures) {
    TVokValoareDate none;
    EXPECT_THROW_MESAJ(grid.EditCell(0, 1, "", grid.Linii().Items(0), none), std::runtime_error, "Nu cunosc tipul");

    // A refused write reaches the caller; the form is gone.
    grid.OnSetCellValue = [](TVokVirtualGridLine*, int, const TVokValoareDate&) {
        throw std::runtime_error("Celula nu poate fi modificata");
    };
    TVokValoareDate v;
    v.SetString("x");
    WhenOpen([](TVokVGridEditorForm& form) { QTest::keyClick(form.Ed(), Qt::Key_Return); });
    EXPECT_THROW(grid.EditCell(0, 1, "", grid.Linii().Items(0), v), std::runtime_error);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(grid.findChildren<TVokVGridEditorForm*>().isEmpty());
}

} // namespace

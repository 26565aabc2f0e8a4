// The popup cell editor: which editor opens for a value, what a typed key does to it, where
// the form stands, and what goes back to the owner on OK and on Cancel.
#include "ui/controls/TVokNumEdit.h"
#include "support/Asteptari.h"
#include "ui/controls/grid/TVokVGridEditorForm.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/controls/grid/VokEventGuard.h"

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
#include <string>
#include <vector>

namespace kpv {

namespace {

// Stands in for the program's numeric edit: a line edit that remembers what it was told.
class FakeNum : public IVokGridNumEditor {
public:
    // The line edit belongs to Parent, as any Qt child does, so this object keeps a plain pointer
    // and does not delete it.
    explicit FakeNum(QWidget* Parent) : Edit(new QLineEdit(Parent)) { Last = this; }
    QWidget* Widget() override { return Edit; }
    // Amounts are whole numbers of ten-thousandths: the text "7" reads as 70000. Text that is not
    // a whole number reads as 0.
    int64_t AsCurrency() const override { return Edit->text().toLongLong() * 10000; }
    // The division drops the decimals, so 12345600 is shown as "1234". The exact value stays in
    // Currencies, which is what the tests compare.
    void SetAsCurrency(int64_t V) override {
        Currencies.push_back(V);
        Edit->setText(QString::number(V / 10000));
    }
    int64_t FaraZecimale() const override { return Edit->text().toLongLong(); }
    void SetFaraZecimale(int64_t V) override { Edit->setText(QString::number(V)); }
    // Logged apart from the amounts, so a test can tell whether the form passed on a typed
    // character or loaded a value.
    void SetText(const QString& V) override {
        Texts.push_back(V);
        Edit->setText(V);
    }
    void SetAutoSelectOnEnter(bool V) override { AutoSelect = V; }

    QLineEdit* Edit;
    std::vector<int64_t> Currencies;
    std::vector<QString> Texts;
    bool AutoSelect = false;
    // The newest editor made. It is valid only while the form that owns it is open, so it is read
    // from within WhenOpen checks.
    static inline FakeNum* Last = nullptr;
};

// One line of the grid, with a value for each of the four columns. Tests compare what the editor
// shows and writes with these defaults.
struct Linie : TVokVirtualGridLine {
    using TVokVirtualGridLine::TVokVirtualGridLine;
    QString Text = "Casa";
    int64_t Suma = 12345600; // 1.234,56
    int32_t Numar = 12;
    QDate Data{2006, 3, 5};
};

class VGridEditorForm : public ::testing::Test {
protected:
    void SetUp() override {
        // The factory is shared by the whole process, so TearDown has to reset it or later tests
        // would get the fake.
        SetVokGridNumEditorFactory([](QWidget* Parent) { return std::make_unique<FakeNum>(Parent); });
        Grid_.BeginUpdate();
        // Without fixed columns the data columns start at index 0, which the switch in
        // OnGetCellValue and the column numbers in the tests rely on.
        Grid_.SetNrColoaneFixe(0);
        // The order is part of the contract with that switch: 0 is the text, 1 the amount, 2 the
        // whole number and 3 the date.
        const std::vector<std::pair<const char*, TVokTipDeDateColoana>> Columns = {
            {"Text", atString}, {"Suma", atCurrency}, {"Numar", atInteger}, {"Data", atDataLung}};
        for (const auto& [Name, Tip] : Columns) {
            TVokVirtualGridColumn* C = Grid_.Coloane().Add();
            C->SetNumeColoana(Name);
            C->SetTipDeDate(Tip);
            C->SetWidth(100);
        }
        Grid_.Linii().AddNew<Linie>();
        Grid_.Linii().AddNew<Linie>();
        Grid_.EndUpdate();
        Grid_.OnGetCellValue = [](TVokVirtualGridLine* Obj, int C, TVokValoareDate& V) {
            // The cast holds because only Linie objects are added to this grid.
            auto* L = static_cast<Linie*>(Obj);
            switch (C) {
            case 0:
                V.SetString(L->Text);
                break;
            case 1:
                V.SetCurrency(L->Suma);
                break;
            case 2:
                V.SetInteger(L->Numar);
                break;
            default:
                V.SetDataLung(L->Data);
                break;
            }
        };
        // Writes are only recorded and the line is left as it was, so every edit in a test starts
        // again from the default values.
        Grid_.OnSetCellValue = [this](TVokVirtualGridLine* Obj, int C, const TVokValoareDate& V) {
            Written_.push_back({Obj, C, V});
        };
        Grid_.resize(600, 200);
        Grid_.show();
        QApplication::processEvents();
    }
    void TearDown() override { SetVokGridNumEditorFactory(nullptr); }

    // Runs check on the editor form once it is up; the check must close it.
    void WhenOpen(std::function<void(TVokVGridEditorForm&)> Check) {
        Opened_ = false;
        // This must be called before the key is sent, because the form runs its own modal loop and
        // the key event does not return until it closes. The timer fires inside that loop, where
        // the form is the active modal widget.
        QTimer::singleShot(0, [this, Check] {
            auto* Form = qobject_cast<TVokVGridEditorForm*>(QApplication::activeModalWidget());
            ASSERT_NE(Form, nullptr) << "no editor form";
            Opened_ = true;
            Check(*Form);
            // A check that stops early or never closes the form would leave the test stuck in the
            // modal loop, so the form is cancelled here.
            if (Form->isVisible())
                Form->done(TVokVGridEditorForm::ModalCancel);
        });
    }

    // Grid row 1 is the first line, since row 0 is the header. The event is served before
    // sendEvent returns, including the whole life of the editor form, so the caller can look at
    // Written_ right after. Text carries the typed character; Enter is sent as "\r".
    void TypeOn(int Col, int QtKey, const QString& Text) {
        Grid_.MoveCurrent(Col, 1, true, true);
        QKeyEvent Press(QEvent::KeyPress, QtKey, Qt::NoModifier, Text);
        QApplication::sendEvent(&Grid_, &Press);
    }

    struct Write {
        TVokVirtualGridLine* Line;
        int Col;
        TVokValoareDate Value;
    };
    TVokVirtualGrid Grid_;
    std::vector<Write> Written_;
    bool Opened_ = false;
};

TEST_F(VGridEditorForm, TypingADigitOnAnAmountReplacesItAndOkWritesIt) {
    WhenOpen([](TVokVGridEditorForm& Form) {
        FakeNum& Num = *FakeNum::Last;
        EXPECT_TRUE(Num.Widget()->isVisible());
        EXPECT_FALSE(Form.Ed()->isVisible());
        EXPECT_FALSE(Form.Date()->isVisible());
        // The form first loads the cell's amount and then the typed digit as an amount, 7 * 10000
        // = 70000, before it sets the text "7".
        EXPECT_EQ(Num.Currencies, (std::vector<int64_t>{12345600, 70000}));
        EXPECT_EQ(Num.Texts, std::vector<QString>{"7"});
        EXPECT_FALSE(Num.AutoSelect) << "the typed digit stays, not selected";
        QTest::keyClick(Num.Widget(), Qt::Key_Return);
    });
    TypeOn(1, Qt::Key_7, "7");
    EXPECT_TRUE(Opened_);
    ASSERT_EQ(Written_.size(), 1u);
    EXPECT_EQ(Written_[0].Line, Grid_.Linii().Items(0));
    EXPECT_EQ(Written_[0].Col, 1);
    EXPECT_EQ(Written_[0].Value.GetCurrency(), 70000);
    // Closing the form gives the focus back to the grid, so the keyboard goes on working there.
    EXPECT_EQ(Grid_.window()->focusWidget(), &Grid_);
}

// The form with the program's own numeric edit: what is typed into it goes back on OK.
TEST_F(VGridEditorForm, TheRealNumericEditWritesBackWhatIsTyped) {
    // Undoes the fake set by SetUp, so the form builds a TVokNumEdit.
    SetVokGridNumEditorFactory(nullptr);
    // A lambda that returns a value cannot use ASSERT, so it reports a missing edit and returns
    // null. The callers then leave, and WhenOpen cancels the form.
    const auto NumEdit = [](TVokVGridEditorForm& Form) {
        auto* Num = Form.findChild<TVokNumEdit*>();
        EXPECT_NE(Num, nullptr);
        EXPECT_TRUE(Num && Num->isVisible());
        return Num;
    };

    // Enter: the amount is selected whole, and typing replaces it.
    WhenOpen([&](TVokVGridEditorForm& Form) {
        TVokNumEdit* Num = NumEdit(Form);
        if (!Num)
            return;
        // The amount 12345600 is shown with a decimal comma and without its trailing zeros.
        EXPECT_EQ(Num->Text(), "1234,56");
        EXPECT_EQ(Num->SelLength(), Num->Text().size());
        // The dot is typed on purpose: the edit turns it into a comma, and 2500,5 goes back as
        // 25005000.
        QTest::keyClicks(Num, "2500.5");
        EXPECT_EQ(Num->Text(), "2500,5");
        // Saving an image does not create the folder. The picture is for a person to look at;
        // nothing compares it.
        QDir().mkpath(QStringLiteral(KPV_TEST_OUTPUT_DIR "/controls"));
        Form.grab().save(QStringLiteral(KPV_TEST_OUTPUT_DIR "/controls/grid_editor_num.png"));
        QTest::keyClick(Num, Qt::Key_Return);
    });
    TypeOn(1, Qt::Key_Return, "\r");
    ASSERT_EQ(Written_.size(), 1u);
    EXPECT_EQ(Written_[0].Value.Tip(), atCurrency);
    EXPECT_EQ(Written_[0].Value.GetCurrency(), 25005000);

    // A typed digit starts the amount and editing goes on after it; the OK button writes it.
    WhenOpen([&](TVokVGridEditorForm& Form) {
        TVokNumEdit* Num = NumEdit(Form);
        if (!Num)
            return;
        EXPECT_EQ(Num->Text(), "7");
        EXPECT_EQ(Num->SelLength(), 0);
        // The digits join the first 7 and make 73,25, which is written as 732500. A selected 7
        // would have been replaced and given 3,25.
        QTest::keyClicks(Num, "3,25");
        Form.SpeedButton1()->click();
    });
    TypeOn(1, Qt::Key_7, "7");
    ASSERT_EQ(Written_.size(), 2u);
    EXPECT_EQ(Written_[1].Value.GetCurrency(), 732500);

    // A minus sign, from either keyboard, starts a negative amount as a digit starts one.
    for (const Qt::KeyboardModifier keypad : {Qt::NoModifier, Qt::KeypadModifier}) {
        // Each round adds one write, so the size is compared with the one before it. After both
        // rounds Written_ holds four entries, which the fixed counts below build on.
        const size_t Before = Written_.size();
        WhenOpen([&](TVokVGridEditorForm& Form) {
            TVokNumEdit* Num = NumEdit(Form);
            if (!Num)
                return;
            EXPECT_EQ(Num->Text(), "-");
            EXPECT_EQ(Num->SelLength(), 0);
            QTest::keyClicks(Num, "50");
            QTest::keyClick(Num, Qt::Key_Return);
        });
        Grid_.MoveCurrent(1, 1, true, true);
        // TypeOn sends no modifiers, so the key is sent directly here to tell the keypad's minus
        // from the main one.
        QTest::keyClick(&Grid_, Qt::Key_Minus, keypad);
        ASSERT_EQ(Written_.size(), Before + 1) << (keypad ? "keypad" : "main keyboard");
        EXPECT_EQ(Written_.back().Value.GetCurrency(), -500000);
    }

    // Whole numbers: the integer column takes the digits.
    WhenOpen([&](TVokVGridEditorForm& Form) {
        TVokNumEdit* Num = NumEdit(Form);
        if (!Num)
            return;
        // The cell's 12 is selected on opening, so the result is 305 and not 12305. Key_Enter is
        // the keypad's key and must close the form as Key_Return does.
        QTest::keyClicks(Num, "305");
        QTest::keyClick(Num, Qt::Key_Enter);
    });
    TypeOn(2, Qt::Key_Return, "\r");
    ASSERT_EQ(Written_.size(), 5u);
    EXPECT_EQ(Written_[4].Value.Tip(), atInteger);
    EXPECT_EQ(Written_[4].Value.GetInteger(), 305);

    // On a whole number the minus sign works the same.
    WhenOpen([&](TVokVGridEditorForm& Form) {
        TVokNumEdit* Num = NumEdit(Form);
        if (!Num)
            return;
        QTest::keyClicks(Num, "7");
        QTest::keyClick(Num, Qt::Key_Enter);
    });
    TypeOn(2, Qt::Key_Minus, "-");
    ASSERT_EQ(Written_.size(), 6u);
    EXPECT_EQ(Written_[5].Value.GetInteger(), -7);
}

// An amount the editor cannot read is refused: nothing is written, the cell keeps its
// value, and the reason reaches the program's error handler.
TEST_F(VGridEditorForm, AnAmountItCannotReadIsRefusedAndTheCellKeepsItsValue) {
    SetVokGridNumEditorFactory(nullptr);
    Grid_.Coloane().Items(1)->SetWidth(400); // room for 17 digits
    std::vector<std::string> Erori;
    // The handler takes the place of an exception reaching the test: the edit was started by a key
    // event, so there is no caller to catch it. It is rethrown only to read its text.
    SetVokExceptionHandler([&](std::exception_ptr Eroare) {
        try {
            std::rethrow_exception(Eroare);
        } catch (const std::exception& E) {
            Erori.emplace_back(E.what());
        }
    });
    WhenOpen([&](TVokVGridEditorForm& Form) {
        auto* Num = Form.findChild<TVokNumEdit*>();
        ASSERT_NE(Num, nullptr);
        // The number itself fits in 64 bits, but as ten-thousandths it would be about 10^21, well
        // over the limit of about 9.2 * 10^18.
        QTest::keyClicks(Num, "99999999999999999");
        EXPECT_EQ(Num->Text(), "99999999999999999");
        QTest::keyClick(Num, Qt::Key_Return);
    });
    TypeOn(1, Qt::Key_Return, "\r");
    QApplication::processEvents();
    // The handler refers to the local Erori, so it must be removed before the test returns;
    // pending events are served first.
    SetVokExceptionHandler(nullptr);
    EXPECT_TRUE(Opened_);
    EXPECT_TRUE(Written_.empty());
    EXPECT_EQ(Erori, std::vector<std::string>{"Suma \"99999999999999999\" depaseste valoarea maxima"});
}

TEST_F(VGridEditorForm, TypingALetterOnAnAmountKeepsItSelected) {
    WhenOpen([](TVokVGridEditorForm&) {
        FakeNum& Num = *FakeNum::Last;
        // A letter cannot start an amount, so the value is loaded once, no text is set, and it
        // stays selected for the next key.
        EXPECT_EQ(Num.Currencies, std::vector<int64_t>{12345600});
        EXPECT_TRUE(Num.Texts.empty());
        EXPECT_TRUE(Num.AutoSelect);
    });
    TypeOn(1, Qt::Key_Q, "q");
    EXPECT_TRUE(Opened_);
    EXPECT_TRUE(Written_.empty()) << "closed with Cancel";
}

TEST_F(VGridEditorForm, TypingALetterOnATextStartsTheTextWithIt) {
    WhenOpen([](TVokVGridEditorForm& Form) {
        EXPECT_TRUE(Form.Ed()->isVisible());
        EXPECT_EQ(Form.Ed()->text(), "q");
        EXPECT_FALSE(Form.Ed()->hasSelectedText());
        // The letter replaces "Casa", and the cursor stands after it with nothing selected, so
        // "uit" completes the word instead of overwriting the q.
        EXPECT_EQ(Form.Ed()->cursorPosition(), 1);
        QTest::keyClicks(Form.Ed(), "uit");
        QTest::keyClick(Form.Ed(), Qt::Key_Enter);
    });
    TypeOn(0, Qt::Key_Q, "q");
    ASSERT_EQ(Written_.size(), 1u);
    EXPECT_EQ(Written_[0].Value.GetString(), "quit");
}

TEST_F(VGridEditorForm, EnterOpensWithTheContentSelectedAndEscWritesNothing) {
    WhenOpen([](TVokVGridEditorForm& Form) {
        EXPECT_EQ(Form.Ed()->text(), "Casa");
        EXPECT_EQ(Form.Ed()->selectedText(), "Casa");
        QTest::keyClick(Form.Ed(), Qt::Key_Escape);
    });
    TypeOn(0, Qt::Key_Return, "\r");
    EXPECT_TRUE(Opened_);
    EXPECT_TRUE(Written_.empty());
    EXPECT_EQ(Grid_.window()->focusWidget(), &Grid_) << "the focus comes back also after Cancel";
}

TEST_F(VGridEditorForm, TheButtonsCloseWithOkAndCancel) {
    // SpeedButton2 is Cancel and SpeedButton1 is OK.
    WhenOpen([](TVokVGridEditorForm& Form) { Form.SpeedButton2()->click(); });
    TypeOn(2, Qt::Key_Return, "\r");
    EXPECT_TRUE(Written_.empty());
    WhenOpen([](TVokVGridEditorForm&) {
        FakeNum::Last->SetText("42");
        auto* Form = qobject_cast<TVokVGridEditorForm*>(QApplication::activeModalWidget());
        Form->SpeedButton1()->click();
    });
    TypeOn(2, Qt::Key_Return, "\r");
    ASSERT_EQ(Written_.size(), 1u);
    EXPECT_EQ(Written_[0].Value.Tip(), atInteger);
    EXPECT_EQ(Written_[0].Value.GetInteger(), 42);

    // The form sees every key first, whichever of its controls has the focus.
    WhenOpen([](TVokVGridEditorForm& Form) { QTest::keyClick(Form.SpeedButton2(), Qt::Key_Return); });
    TypeOn(2, Qt::Key_Return, "\r");
    EXPECT_EQ(Written_.size(), 2u) << "Enter on the Cancel button is still OK";
}

TEST_F(VGridEditorForm, DatesKeepTheirKind) {
    WhenOpen([](TVokVGridEditorForm& Form) {
        EXPECT_TRUE(Form.Date()->isVisible());
        EXPECT_EQ(Form.Date()->date(), QDate(2006, 3, 5));
        Form.Date()->setDate(QDate(2006, 3, 31));
        Form.SpeedButton1()->click();
    });
    TypeOn(3, Qt::Key_Return, "\r");
    ASSERT_EQ(Written_.size(), 1u);
    // The kind must survive the edit along with the day, because it is the column's type.
    EXPECT_EQ(Written_[0].Value.Tip(), atDataLung);
    EXPECT_EQ(Written_[0].Value.GetDataLung(), QDate(2006, 3, 31));
}

TEST_F(VGridEditorForm, TheFormStandsOnTheCellAndIsAtLeastAsWideAsTheDesign) {
    QRect Seen;
    int OkLeft = 0, CancelLeft = 0, EdWidth = 0;
    // The form is gone once TypeOn returns, so its measures are copied while it is open. WhenOpen
    // then closes it.
    auto Measure = [&](TVokVGridEditorForm& Form) {
        Seen = Form.geometry();
        OkLeft = Form.SpeedButton1()->x();
        CancelLeft = Form.SpeedButton2()->x();
        EdWidth = Form.Ed()->width();
    };
    WhenOpen(Measure);
    TypeOn(0, Qt::Key_Return, "\r");
    const QRect Cell = Grid_.CellRect(0, 1);
    EXPECT_EQ(Seen.topLeft(), Grid_.viewport()->mapToGlobal(Cell.topLeft()));
    EXPECT_EQ(Seen.height(), Cell.height() + 1);
    EXPECT_EQ(Seen.width(), 160) << "a column narrower than the design";
    // At the smallest width the design's own positions hold: OK stands at 111, not at the 160 - 48
    // = 112 that the rule for wider columns would give.
    EXPECT_EQ(std::make_pair(OkLeft, CancelLeft), std::make_pair(111, 136));
    EXPECT_EQ(EdWidth, 110);

    Grid_.Coloane().Items(0)->SetWidth(250);
    WhenOpen(Measure);
    TypeOn(0, Qt::Key_Return, "\r");
    // The width is read back from the grid, so the checks follow the real column. At 250 pixels
    // Cancel would stand at 226, OK at 202, and the edit would be 202 wide.
    const int Width = Grid_.ColWidths(0);
    EXPECT_EQ(Seen.width(), Width);
    EXPECT_EQ(CancelLeft, Width - 24);
    EXPECT_EQ(OkLeft, Width - 48);
    EXPECT_EQ(EdWidth, Width - 48);
}

TEST_F(VGridEditorForm, TheColumnCanKeepTheEditorClosed) {
    int Asked = 0;
    // Standard arrives false, and leaving it so keeps the form closed. Setting it to true, as the
    // second handler does, lets the usual editor open.
    Grid_.Coloane().Items(0)->OnApeleazaEditor = [&](TVokVirtualGridLine*, bool& Standard) {
        ++Asked;
        EXPECT_FALSE(Standard);
    };
    TypeOn(0, Qt::Key_Return, "\r"); // would hang in the modal loop if the form opened
    EXPECT_EQ(Asked, 1);
    EXPECT_TRUE(Written_.empty());

    Grid_.Coloane().Items(0)->OnApeleazaEditor = [](TVokVirtualGridLine*, bool& Standard) { Standard = true; };
    WhenOpen([](TVokVGridEditorForm&) {});
    TypeOn(0, Qt::Key_Return, "\r");
    EXPECT_TRUE(Opened_);
}

TEST_F(VGridEditorForm, Failures) {
    // A value that was never set has no type to choose an editor by. The call throws before any
    // form opens, so no WhenOpen is needed.
    TVokValoareDate None;
    EXPECT_THROW_MESAJ(Grid_.EditCell(0, 1, "", Grid_.Linii().Items(0), None), std::runtime_error, "Nu cunosc tipul");

    // A refused write reaches the caller; the form is gone.
    Grid_.OnSetCellValue = [](TVokVirtualGridLine*, int, const TVokValoareDate&) {
        throw std::runtime_error("Celula nu poate fi modificata");
    };
    TVokValoareDate V;
    V.SetString("x");
    WhenOpen([](TVokVGridEditorForm& Form) { QTest::keyClick(Form.Ed(), Qt::Key_Return); });
    // EditCell is called directly, so the exception from the write handler comes out here instead
    // of passing through a key event.
    EXPECT_THROW(Grid_.EditCell(0, 1, "", Grid_.Linii().Items(0), V), std::runtime_error);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The form must not stay behind as a hidden child of the grid after the exception.
    EXPECT_TRUE(Grid_.findChildren<TVokVGridEditorForm*>().isEmpty());
}

} // namespace

} // namespace kpv

#include "ui/controls/TVokTextEdit.h"

#include "ControlHost.h"
#include "support/Asteptari.h"

#include <QClipboard>
#include <QGuiApplication>

#include <string>
#include <vector>

namespace {
using namespace kpv;

class TextEditTest : public ControlHost {
protected:
    void SetUp() override {
        ControlHost::SetUp();
        edit = new TVokTextEdit(&window);
        edit->setGeometry(10, 10, 200, 24);
        edit->SetOnChange([this](QObject*) { ++changes; });
        edit->SetOnLeft([this](QObject*) { events += "L"; });
        edit->SetOnRight([this](QObject*) { events += "R"; });
        edit->SetOnUp([this](QObject*) { events += "U"; });
        edit->SetOnDown([this](QObject*) { events += "D"; });
        edit->show();
    }

    // Text, caret and selection as one string: "ab[cd|" = caret 3, selection 2 to the right.
    void Place(const QString& Text, int Caret, int Sel) {
        edit->SetText(Text);
        edit->SetCaretPos(Caret);
        edit->SetSelLength(Sel);
    }

    TVokTextEdit* edit = nullptr;
    int changes = 0;
    std::string events;
};

TEST_F(TextEditTest, StartsColdWithDefaults) {
    TVokTextEdit Fresh;
    EXPECT_EQ(Fresh.State(), TVokFieldBasedControl::StateCold);
    EXPECT_EQ(Fresh.size(), QSize(100, 24));
    EXPECT_EQ(Fresh.CaretPos(), 1);
    EXPECT_TRUE(Fresh.AutoSelectOnEnter());
    EXPECT_FALSE(Fresh.KeepSelection());
    EXPECT_FALSE(Fresh.RightAlignNonEdit());
    EXPECT_EQ(Fresh.Color(), clWindow);
    EXPECT_FALSE(Fresh.Version().isEmpty());
}

TEST_F(TextEditTest, FocusSelectsAllAndLosingItGoesCold) {
    edit->SetText(QStringLiteral("abc"));
    ASSERT_TRUE(Focus(edit));
    EXPECT_EQ(edit->State(), TVokFieldBasedControl::StateFocused);
    EXPECT_EQ(edit->CaretPos(), 1);
    EXPECT_EQ(edit->SelLength(), 3);

    auto* Other = new TVokTextEdit(&window);
    Other->show();
    ASSERT_TRUE(Focus(Other));
    EXPECT_EQ(edit->State(), TVokFieldBasedControl::StateCold);

    edit->SetAutoSelectOnEnter(false);
    ASSERT_TRUE(Focus(edit));
    EXPECT_EQ(edit->CaretPos(), 4);
    EXPECT_EQ(edit->SelLength(), 0);
}

TEST_F(TextEditTest, ReadOnlyHalfFollowsFocusWithinItself) {
    edit->SetText(QStringLiteral("abc"));
    edit->SetState(TVokFieldBasedControl::StateReadOnlyCold);
    ASSERT_TRUE(Focus(edit));
    EXPECT_EQ(edit->State(), TVokFieldBasedControl::StateReadOnlyFocused);
    EXPECT_EQ(edit->CaretPos(), 4);  // no selection on entry in the read-only half
    EXPECT_EQ(edit->SelLength(), 0);
    edit->clearFocus();
    EXPECT_EQ(edit->State(), TVokFieldBasedControl::StateReadOnlyCold);
}

TEST_F(TextEditTest, UnknownStateIsRefused) {
    for (int bad : {-1, 6, 42}) {
        EXPECT_THROW_MESAJ(edit->SetState(bad), std::runtime_error, "Don't know state");
    }
    EXPECT_EQ(edit->State(), TVokFieldBasedControl::StateCold);
}

TEST_F(TextEditTest, TypingReplacesTheSelectionAndRaisesOnChange) {
    edit->SetText(QStringLiteral("abc"));
    changes = 0;
    ASSERT_TRUE(Focus(edit));
    Type(edit, QStringLiteral("xy"));
    EXPECT_EQ(edit->Text(), QStringLiteral("xy"));
    EXPECT_EQ(edit->CaretPos(), 3);
    EXPECT_EQ(changes, 2);

    // Control characters and DEL are not inserted.
    Key(edit, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
    Key(edit, Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)));
    EXPECT_EQ(edit->Text(), QStringLiteral("xy"));
}

TEST_F(TextEditTest, TextThatDoesNotFitIsRefused) {
    const QString Wide(200, u'W');
    edit->SetText(Wide);
    EXPECT_TRUE(edit->Text().isEmpty());

    // Fill the field to its limit by typing, then one more character changes nothing.
    ASSERT_TRUE(Focus(edit));
    for (int I = 0; I < 200 && edit->Text().size() == I; ++I) Type(edit, QStringLiteral("W"));
    const QString Full = edit->Text();
    ASSERT_FALSE(Full.isEmpty());
    ASSERT_LT(Full.size(), 200);
    const int Caret = edit->CaretPos();
    changes = 0;
    Type(edit, QStringLiteral("W"));
    EXPECT_EQ(edit->Text(), Full);
    EXPECT_EQ(edit->CaretPos(), Caret);
    EXPECT_EQ(changes, 0);
}

TEST_F(TextEditTest, SetTextTakesOnlyAChange) {
    edit->SetText(QStringLiteral("abc"));
    EXPECT_EQ(edit->CaretPos(), 4);
    EXPECT_EQ(changes, 1);
    edit->SetCaretPos(2);
    edit->SetText(QStringLiteral("abc"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(edit->CaretPos(), 2);
}

struct KeyCase {
    const char* name;
    const char* text;
    int caret;
    int sel;
    int key;
    Qt::KeyboardModifiers mods;
    const char* expectText;
    int expectCaret;
    int expectSel;
    const char* expectEvents;
};

TEST_F(TextEditTest, KeyTable) {
    const auto S = Qt::ShiftModifier;
    const auto C = Qt::ControlModifier;
    const auto N = Qt::NoModifier;
    const KeyCase Cases[] = {
        {"Home", "abcd", 3, 0, Qt::Key_Home, N, "abcd", 1, 0, ""},
        {"End clears the selection", "abcd", 2, 1, Qt::Key_End, N, "abcd", 5, 0, ""},
        {"Left moves", "abcd", 3, 0, Qt::Key_Left, N, "abcd", 2, 0, ""},
        {"Left at 1 raises OnLeft", "abcd", 1, 0, Qt::Key_Left, N, "abcd", 1, 0, "L"},
        {"Left with a selection only clears it", "abcd", 2, 2, Qt::Key_Left, N, "abcd", 2, 0, ""},
        {"Right moves", "abcd", 3, 0, Qt::Key_Right, N, "abcd", 4, 0, ""},
        {"Right at the end raises OnRight", "abcd", 5, 0, Qt::Key_Right, N, "abcd", 5, 0, "R"},
        {"Right with a selection only clears it", "abcd", 4, -2, Qt::Key_Right, N, "abcd", 4, 0, ""},
        {"Up raises OnUp and moves left", "abcd", 3, 0, Qt::Key_Up, N, "abcd", 2, 0, "U"},
        {"Up at 1 raises no OnLeft", "abcd", 1, 0, Qt::Key_Up, N, "abcd", 1, 0, "U"},
        {"Down raises OnDown and moves right", "abcd", 3, 0, Qt::Key_Down, N, "abcd", 4, 0, "D"},
        {"Down at the end raises no OnRight", "abcd", 5, 0, Qt::Key_Down, N, "abcd", 5, 0, "D"},
        {"Backspace", "abcd", 3, 0, Qt::Key_Backspace, N, "acd", 2, 0, ""},
        {"Backspace at 1", "abcd", 1, 0, Qt::Key_Backspace, N, "abcd", 1, 0, ""},
        {"Backspace deletes the selection", "abcd", 2, 2, Qt::Key_Backspace, N, "ad", 2, 0, ""},
        {"Delete", "abcd", 2, 0, Qt::Key_Delete, N, "acd", 2, 0, ""},
        {"Delete at the end", "abcd", 5, 0, Qt::Key_Delete, N, "abcd", 5, 0, ""},
        {"Delete a leftward selection", "abcd", 4, -2, Qt::Key_Delete, N, "ad", 2, 0, ""},
        {"Shift+Home selects to the start", "abcd", 3, 0, Qt::Key_Home, S, "abcd", 3, -2, ""},
        {"Shift+End selects to the end", "abcd", 2, 0, Qt::Key_End, S, "abcd", 2, 3, ""},
        {"Shift+Right grows", "abcd", 2, 1, Qt::Key_Right, S, "abcd", 2, 2, ""},
        {"Shift+Right at the end", "abcd", 5, 0, Qt::Key_Right, S, "abcd", 5, 0, ""},
        {"Shift+Left shrinks", "abcd", 2, 1, Qt::Key_Left, S, "abcd", 2, 0, ""},
        {"Shift+Left at the start", "abcd", 1, 0, Qt::Key_Left, S, "abcd", 1, 0, ""},
        {"Ctrl+Left to the previous word", "ab cd.ef", 7, 0, Qt::Key_Left, C, "ab cd.ef", 4, 0, ""},
        {"Ctrl+Left from inside a word", "ab cd", 5, 0, Qt::Key_Left, C, "ab cd", 4, 0, ""},
        {"Ctrl+Left from the moving end", "ab cd", 6, -1, Qt::Key_Left, C, "ab cd", 4, 0, ""},
        {"Ctrl+Right to the end of the next word", "ab, cd", 3, 0, Qt::Key_Right, C, "ab, cd", 7, 0, ""},
        {"Ctrl+Right over separators", "ab\tcd ef", 1, 0, Qt::Key_Right, C, "ab\tcd ef", 3, 0, ""},
        {"Ctrl+Left over leading separators", "  ab", 3, 0, Qt::Key_Left, C, "  ab", 1, 0, ""},
        {"Ctrl+Right over trailing separators", "ab..", 3, 0, Qt::Key_Right, C, "ab..", 5, 0, ""},
        {"Ctrl+Shift+Left selects a word", "ab cd", 6, 0, Qt::Key_Left, C | S, "ab cd", 6, -2, ""},
        {"Ctrl+Shift+Right selects a word", "ab cd", 1, 0, Qt::Key_Right, C | S, "ab cd", 1, 2, ""},
    };
    ASSERT_TRUE(Focus(edit));
    for (const KeyCase& c : Cases) {
        SCOPED_TRACE(c.name);
        Place(QString::fromUtf8(c.text), c.caret, c.sel);
        ASSERT_EQ(edit->CaretPos(), c.caret);
        ASSERT_EQ(edit->SelLength(), c.sel);
        events.clear();
        Key(edit, c.key, c.mods);
        EXPECT_EQ(edit->Text(), QString::fromUtf8(c.expectText));
        EXPECT_EQ(edit->CaretPos(), c.expectCaret);
        EXPECT_EQ(edit->SelLength(), c.expectSel);
        EXPECT_EQ(events, c.expectEvents);
    }
}

TEST_F(TextEditTest, ClipboardKeys) {
    QClipboard* Clipboard = QGuiApplication::clipboard();
    ASSERT_TRUE(Focus(edit));

    Place(QStringLiteral("hello world"), 1, 5);
    Key(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard->text(), QStringLiteral("hello"));
    Clipboard->setText(QStringLiteral("x"));
    Key(edit, Qt::Key_Delete, Qt::ControlModifier);  // Ctrl+Delete copies too
    EXPECT_EQ(Clipboard->text(), QStringLiteral("hello"));
    EXPECT_EQ(edit->Text(), QStringLiteral("hello world"));

    Key(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), QStringLiteral(" world"));
    EXPECT_EQ(edit->CaretPos(), 1);

    Key(edit, Qt::Key_End);
    Key(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), QStringLiteral(" worldhello"));
    EXPECT_EQ(edit->CaretPos(), 12);

    Place(QStringLiteral("abc"), 4, -1);
    Key(edit, Qt::Key_Delete, Qt::ShiftModifier);  // cut
    EXPECT_EQ(edit->Text(), QStringLiteral("ab"));
    EXPECT_EQ(Clipboard->text(), QStringLiteral("c"));
    Key(edit, Qt::Key_Home);
    Key(edit, Qt::Key_Insert, Qt::ShiftModifier);  // paste
    EXPECT_EQ(edit->Text(), QStringLiteral("cab"));

    // An empty selection copies nothing; an empty clipboard pastes nothing.
    Place(QStringLiteral("abc"), 2, 0);
    Key(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard->text(), QStringLiteral("c"));
    Clipboard->clear();
    changes = 0;
    Key(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), QStringLiteral("abc"));
    EXPECT_EQ(changes, 0);
}

TEST_F(TextEditTest, OnKeyDownSeesOnlyKeysWithoutShiftOrCtrlAndMaySwallowThem) {
    std::vector<int> Seen;
    edit->SetOnKeyDown([&](QObject* Sender, int& Key, Qt::KeyboardModifiers) {
        EXPECT_EQ(Sender, edit);
        Seen.push_back(Key);
        if (Key == Qt::Key_Escape || Key == Qt::Key_Z) Key = 0;
    });
    ASSERT_TRUE(Focus(edit));
    Key(edit, Qt::Key_F2);
    Key(edit, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    Key(edit, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    Key(edit, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));  // swallowed: not inserted
    Key(edit, Qt::Key_B, Qt::ShiftModifier, QStringLiteral("B"));  // not seen, but typed
    Key(edit, Qt::Key_Left);  // an editing key: not seen
    Key(edit, Qt::Key_Tab);   // the field keeps Tab
    EXPECT_EQ(Seen, (std::vector<int>{Qt::Key_F2, Qt::Key_Escape, Qt::Key_A, Qt::Key_Z, Qt::Key_Tab}));
    EXPECT_EQ(edit->Text(), QStringLiteral("aB"));
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(TextEditTest, EnterMovesTheFocusForwardWithoutWrapping) {
    auto* Second = new TVokTextEdit(&window);
    Second->setGeometry(10, 40, 200, 24);
    Second->show();
    ASSERT_TRUE(Focus(edit));
    Key(edit, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_TRUE(WaitFor([&] { return Second->hasFocus(); }, 2000));
    Key(Second, Qt::Key_Enter);  // the keypad's Enter, last control: no wrap-around
    QCoreApplication::processEvents();
    EXPECT_TRUE(Second->hasFocus());
    EXPECT_TRUE(Second->Text().isEmpty());
}

TEST_F(TextEditTest, FirstClickOnlyFocusesThenClicksPlaceTheCaret) {
    edit->SetText(QStringLiteral("abcdef"));
    const int X3 = 4 + QFontMetrics(edit->StyleOfState(5).Font()).horizontalAdvance(QStringLiteral("abc"));
    Press(edit, QPoint(X3, 12));
    Release(edit, QPoint(X3, 12));
    ASSERT_TRUE(WaitFor([&] { return edit->hasFocus(); }, 2000));
    EXPECT_EQ(edit->CaretPos(), 1);
    EXPECT_EQ(edit->SelLength(), 6);

    Press(edit, QPoint(X3, 12));
    EXPECT_EQ(edit->CaretPos(), 4);
    EXPECT_EQ(edit->SelLength(), 0);
    // Dragging with the button held selects from the caret.
    Move(edit, QPoint(2, 12), Qt::LeftButton);
    EXPECT_EQ(edit->SelLength(), -3);
    EXPECT_EQ(edit->SelText(), QStringLiteral("abc"));
    Release(edit, QPoint(2, 12));
}

TEST_F(TextEditTest, CaretFromPointerGoesToTheNearestBoundary) {
    edit->SetText(QStringLiteral("WiW"));
    const QFontMetrics Fm(edit->StyleOfState(edit->State()).Font());
    const int W1 = Fm.horizontalAdvance(QStringLiteral("W"));
    const int W2 = Fm.horizontalAdvance(QStringLiteral("Wi"));
    const int W3 = Fm.horizontalAdvance(QStringLiteral("WiW"));
    EXPECT_EQ(edit->CaretFromX(0), 1);
    EXPECT_EQ(edit->CaretFromX(4 + 1), 1);
    EXPECT_EQ(edit->CaretFromX(4 + W1 - 1), 2);
    EXPECT_EQ(edit->CaretFromX(4 + W1 + (W2 - W1) / 2 + 1), 3);
    EXPECT_EQ(edit->CaretFromX(4 + W3 - 1), 4);
    EXPECT_EQ(edit->CaretFromX(4 + W3 + 50), 4);
    edit->SetText(QString());
    EXPECT_EQ(edit->CaretFromX(30), 1);
}

}  // namespace

/*
 * Checks a single-line text field: its focus states, typing, caret and selection keys, clipboard,
 * key callbacks and mouse. The fixture records two things that tests read back, a count of text
 * changes and a string with one letter for each arrow callback raised. Caret positions start at 1,
 * so the end of "abc" is 4. The selection length is signed and measured from the caret, negative
 * to the left, and many expected values rest on that. Focus comes first in most keyboard tests,
 * because entering the field may itself move the caret and select the text.
 */
#include "ui/controls/TVokTextEdit.h"

#include "ControlHost.h"
#include "support/Asteptari.h"

#include <QClipboard>
#include <QGuiApplication>

#include <string>
#include <vector>

namespace kpv {

namespace {

class TextEdit : public ControlHost {
protected:
    void SetUp() override {
        ControlHost::SetUp();
        Edit_ = new TVokTextEdit(&Window_);
        Edit_->setGeometry(10, 10, 200, 24);
        Edit_->SetOnChange([this](QObject*) { ++Changes_; });
        Edit_->SetOnLeft([this](QObject*) { Events_ += "L"; });
        Edit_->SetOnRight([this](QObject*) { Events_ += "R"; });
        Edit_->SetOnUp([this](QObject*) { Events_ += "U"; });
        Edit_->SetOnDown([this](QObject*) { Events_ += "D"; });
        Edit_->show();
    }

    // Text, caret and selection as one string: "ab[cd|" = caret 3, selection 2 to the right.
    void Place(const QString& Text, int Caret, int Sel) {
        // The order matters: a changed text moves the caret to its end, and the selection is
        // measured from the caret, so it is set last. An unchanged text leaves the old caret in
        // place, which is why both are set outright.
        Edit_->SetText(Text);
        Edit_->SetCaretPos(Caret);
        Edit_->SetSelLength(Sel);
    }

    TVokTextEdit* Edit_ = nullptr;
    int Changes_ = 0;
    std::string Events_;
};

TEST_F(TextEdit, StartsColdWithDefaults) {
    // A field of its own, without the geometry and callbacks that the fixture gives to Edit_.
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

TEST_F(TextEdit, FocusSelectsAllAndLosingItGoesCold) {
    Edit_->SetText(QStringLiteral("abc"));
    ASSERT_TRUE(Focus(Edit_));
    EXPECT_EQ(Edit_->State(), TVokFieldBasedControl::StateFocused);
    // Selecting all leaves the caret in front and reaches 3 characters to the right, not the other
    // way round.
    EXPECT_EQ(Edit_->CaretPos(), 1);
    EXPECT_EQ(Edit_->SelLength(), 3);

    auto* Other = new TVokTextEdit(&Window_);
    Other->show();
    ASSERT_TRUE(Focus(Other));
    EXPECT_EQ(Edit_->State(), TVokFieldBasedControl::StateCold);

    Edit_->SetAutoSelectOnEnter(false);
    ASSERT_TRUE(Focus(Edit_));
    // With automatic selection off, entry puts the caret after the last character instead.
    EXPECT_EQ(Edit_->CaretPos(), 4);
    EXPECT_EQ(Edit_->SelLength(), 0);
}

TEST_F(TextEdit, ReadOnlyHalfFollowsFocusWithinItself) {
    Edit_->SetText(QStringLiteral("abc"));
    // The read-only states form a pair of their own: focus moves between cold and focused inside
    // that pair and never makes the field editable.
    Edit_->SetState(TVokFieldBasedControl::StateReadOnlyCold);
    ASSERT_TRUE(Focus(Edit_));
    EXPECT_EQ(Edit_->State(), TVokFieldBasedControl::StateReadOnlyFocused);
    EXPECT_EQ(Edit_->CaretPos(), 4); // no selection on entry in the read-only half
    EXPECT_EQ(Edit_->SelLength(), 0);
    Edit_->clearFocus();
    EXPECT_EQ(Edit_->State(), TVokFieldBasedControl::StateReadOnlyCold);
}

TEST_F(TextEdit, UnknownStateIsRefused) {
    for (int bad : {-1, 6, 42}) {
        EXPECT_THROW_MESAJ(Edit_->SetState(bad), std::runtime_error, "Don't know state");
    }
    // A refused state leaves the current one as it was.
    EXPECT_EQ(Edit_->State(), TVokFieldBasedControl::StateCold);
}

TEST_F(TextEdit, TypingReplacesTheSelectionAndRaisesOnChange) {
    Edit_->SetText(QStringLiteral("abc"));
    // SetText has already counted one change, so the counter starts again for the typing.
    Changes_ = 0;
    ASSERT_TRUE(Focus(Edit_));
    // Focus selected "abc", so "x" replaces all of it and "y" is added after it: two keys, two
    // changes, caret at 3.
    Type(Edit_, QStringLiteral("xy"));
    EXPECT_EQ(Edit_->Text(), QStringLiteral("xy"));
    EXPECT_EQ(Edit_->CaretPos(), 3);
    EXPECT_EQ(Changes_, 2);

    // Control characters and DEL are not inserted.
    Key(Edit_, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
    // The caret is at the end with nothing selected, so Delete has nothing to remove and only the
    // insertion of its character is under test.
    Key(Edit_, Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)));
    EXPECT_EQ(Edit_->Text(), QStringLiteral("xy"));
}

TEST_F(TextEdit, TextThatDoesNotFitIsRefused) {
    const QString Wide(200, u'W');
    Edit_->SetText(Wide);
    EXPECT_TRUE(Edit_->Text().isEmpty());

    // Fill the field to its limit by typing, then one more character changes nothing.
    ASSERT_TRUE(Focus(Edit_));
    // Goes on while each key adds one character, and stops at the first one refused. The bound of
    // 200 keeps the loop finite, and the size check after it proves that the field's width ended
    // it, not the bound.
    for (int I = 0; I < 200 && Edit_->Text().size() == I; ++I)
        Type(Edit_, QStringLiteral("W"));
    const QString Full = Edit_->Text();
    ASSERT_FALSE(Full.isEmpty());
    ASSERT_LT(Full.size(), 200);
    const int Caret = Edit_->CaretPos();
    Changes_ = 0;
    Type(Edit_, QStringLiteral("W"));
    EXPECT_EQ(Edit_->Text(), Full);
    EXPECT_EQ(Edit_->CaretPos(), Caret);
    EXPECT_EQ(Changes_, 0);
}

TEST_F(TextEdit, SetTextTakesOnlyAChange) {
    Edit_->SetText(QStringLiteral("abc"));
    EXPECT_EQ(Edit_->CaretPos(), 4);
    EXPECT_EQ(Changes_, 1);
    Edit_->SetCaretPos(2);
    // Assigning the same text is no change: no callback, and the caret stays at 2 instead of
    // jumping to the end.
    Edit_->SetText(QStringLiteral("abc"));
    EXPECT_EQ(Changes_, 1);
    EXPECT_EQ(Edit_->CaretPos(), 2);
}

// One row of the key table: the state before the key, the key, and the state and callbacks
// expected after it. Caret and Sel follow the field's own convention, counted from 1 and signed.
struct KeyCase {
    const char* Name;
    const char* Text;
    int Caret;
    int Sel;
    int Key;
    Qt::KeyboardModifiers Mods;
    const char* ExpectText;
    int ExpectCaret;
    int ExpectSel;
    const char* ExpectEvents;
};

TEST_F(TextEdit, KeyTable) {
    const auto S = Qt::ShiftModifier;
    const auto C = Qt::ControlModifier;
    const auto N = Qt::NoModifier;
    // A selection keeps its caret fixed while Shift moves the other end, so Shift+Home from 3
    // gives caret 3 and length -2. In "abcd", caret 4 with -2 covers "bc", and deleting it leaves
    // "ad" with the caret at 2. Word jumps pass over separators first and then over one word: in
    // "ab cd.ef", Ctrl+Left from 7 skips the dot and "cd" and lands on 4. With a selection the
    // jump starts from the moving end, so caret 6 with -1 starts from 5.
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
    // Focus is taken once, before the first row, so that its automatic selection cannot disturb
    // the positions that Place sets.
    ASSERT_TRUE(Focus(Edit_));
    for (const KeyCase& K : Cases) {
        SCOPED_TRACE(K.Name);
        Place(QString::fromUtf8(K.Text), K.Caret, K.Sel);
        // Proves that the starting position was taken as given; otherwise a wrong result could
        // come from the setup and not from the key.
        ASSERT_EQ(Edit_->CaretPos(), K.Caret);
        ASSERT_EQ(Edit_->SelLength(), K.Sel);
        // Place or an earlier row must not leave letters behind that would be counted for this
        // key.
        Events_.clear();
        Key(Edit_, K.Key, K.Mods);
        EXPECT_EQ(Edit_->Text(), QString::fromUtf8(K.ExpectText));
        EXPECT_EQ(Edit_->CaretPos(), K.ExpectCaret);
        EXPECT_EQ(Edit_->SelLength(), K.ExpectSel);
        EXPECT_EQ(Events_, K.ExpectEvents);
    }
}

TEST_F(TextEdit, ClipboardKeys) {
    QClipboard* Clipboard = QGuiApplication::clipboard();
    ASSERT_TRUE(Focus(Edit_));

    Place(QStringLiteral("hello world"), 1, 5);
    Key(Edit_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard->text(), QStringLiteral("hello"));
    // Overwrites the clipboard, so that "hello" can return only through the next copy.
    Clipboard->setText(QStringLiteral("x"));
    Key(Edit_, Qt::Key_Delete, Qt::ControlModifier); // Ctrl+Delete copies too
    EXPECT_EQ(Clipboard->text(), QStringLiteral("hello"));
    EXPECT_EQ(Edit_->Text(), QStringLiteral("hello world"));

    // Neither copy cleared the selection, so the cut still removes the first five characters.
    Key(Edit_, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Edit_->Text(), QStringLiteral(" world"));
    EXPECT_EQ(Edit_->CaretPos(), 1);

    Key(Edit_, Qt::Key_End);
    Key(Edit_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Edit_->Text(), QStringLiteral(" worldhello"));
    // " world" ends at caret 7, and the five pasted characters move it on to 12.
    EXPECT_EQ(Edit_->CaretPos(), 12);

    // Caret 4 with -1 selects the "c" to its left.
    Place(QStringLiteral("abc"), 4, -1);
    Key(Edit_, Qt::Key_Delete, Qt::ShiftModifier); // cut
    EXPECT_EQ(Edit_->Text(), QStringLiteral("ab"));
    EXPECT_EQ(Clipboard->text(), QStringLiteral("c"));
    Key(Edit_, Qt::Key_Home);
    Key(Edit_, Qt::Key_Insert, Qt::ShiftModifier); // paste
    EXPECT_EQ(Edit_->Text(), QStringLiteral("cab"));

    // An empty selection copies nothing; an empty clipboard pastes nothing.
    Place(QStringLiteral("abc"), 2, 0);
    Key(Edit_, Qt::Key_C, Qt::ControlModifier);
    // Still the "c" from the cut above: copying without a selection leaves the clipboard alone and
    // does not empty it.
    EXPECT_EQ(Clipboard->text(), QStringLiteral("c"));
    Clipboard->clear();
    Changes_ = 0;
    Key(Edit_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Edit_->Text(), QStringLiteral("abc"));
    EXPECT_EQ(Changes_, 0);
}

TEST_F(TextEdit, OnKeyDownSeesOnlyKeysWithoutShiftOrCtrlAndMaySwallowThem) {
    std::vector<int> Seen;
    // The key arrives by reference, and setting it to 0 tells the field to do nothing more with
    // it. The parameter hides the fixture's Key helper inside the lambda.
    Edit_->SetOnKeyDown([&](QObject* Sender, int& Key, Qt::KeyboardModifiers) {
        EXPECT_EQ(Sender, Edit_);
        Seen.push_back(Key);
        if (Key == Qt::Key_Escape || Key == Qt::Key_Z)
            Key = 0;
    });
    ASSERT_TRUE(Focus(Edit_));
    Key(Edit_, Qt::Key_F2);
    Key(Edit_, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    Key(Edit_, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    Key(Edit_, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));    // swallowed: not inserted
    Key(Edit_, Qt::Key_B, Qt::ShiftModifier, QStringLiteral("B")); // not seen, but typed
    Key(Edit_, Qt::Key_Left);                                      // an editing key: not seen
    Key(Edit_, Qt::Key_Tab);                                       // the field keeps Tab
    // Tab is reported and stays in the field, while Shift+B and Left are missing. The text "aB"
    // shows that not being reported does not stop a key from being typed.
    EXPECT_EQ(Seen, (std::vector<int>{Qt::Key_F2, Qt::Key_Escape, Qt::Key_A, Qt::Key_Z, Qt::Key_Tab}));
    EXPECT_EQ(Edit_->Text(), QStringLiteral("aB"));
    EXPECT_TRUE(Edit_->hasFocus());
}

TEST_F(TextEdit, EnterMovesTheFocusForwardWithoutWrapping) {
    // Created after Edit_, so it comes next in Qt's default tab order.
    auto* Second = new TVokTextEdit(&Window_);
    Second->setGeometry(10, 40, 200, 24);
    Second->show();
    ASSERT_TRUE(Focus(Edit_));
    Key(Edit_, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // The focus may move only after the key event has returned, so this waits for it, up to two
    // seconds.
    EXPECT_TRUE(WaitFor([&] { return Second->hasFocus(); }, 2000));
    Key(Second, Qt::Key_Enter); // the keypad's Enter, last control: no wrap-around
    // Runs whatever the key may have queued; without it, a wrap-around still pending would go
    // unnoticed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Second->hasFocus());
    EXPECT_TRUE(Second->Text().isEmpty());
}

TEST_F(TextEdit, FirstClickOnlyFocusesThenClicksPlaceTheCaret) {
    Edit_->SetText(QStringLiteral("abcdef"));
    // The text starts 4 pixels from the left edge, so this is the boundary between "c" and "d",
    // caret position 4.
    const int X3 = 4 + QFontMetrics(Edit_->StyleOfState(5).Font()).horizontalAdvance(QStringLiteral("abc"));
    Press(Edit_, QPoint(X3, 12));
    Release(Edit_, QPoint(X3, 12));
    ASSERT_TRUE(WaitFor([&] { return Edit_->hasFocus(); }, 2000));
    // The click that brings the focus does not place the caret: the whole text is selected, as on
    // any entry, and a second click at the same point moves it to 4.
    EXPECT_EQ(Edit_->CaretPos(), 1);
    EXPECT_EQ(Edit_->SelLength(), 6);

    Press(Edit_, QPoint(X3, 12));
    EXPECT_EQ(Edit_->CaretPos(), 4);
    EXPECT_EQ(Edit_->SelLength(), 0);
    // Dragging with the button held selects from the caret.
    Move(Edit_, QPoint(2, 12), Qt::LeftButton);
    // The pointer is left of the text, so the selection runs from caret 4 back to the start: three
    // characters, counted as negative.
    EXPECT_EQ(Edit_->SelLength(), -3);
    EXPECT_EQ(Edit_->SelText(), QStringLiteral("abc"));
    Release(Edit_, QPoint(2, 12));
}

TEST_F(TextEdit, CaretFromPointerGoesToTheNearestBoundary) {
    Edit_->SetText(QStringLiteral("WiW"));
    // Measures with the font of the state the field is in, so that the widths match those used to
    // find the caret.
    const QFontMetrics Fm(Edit_->StyleOfState(Edit_->State()).Font());
    const int W1 = Fm.horizontalAdvance(QStringLiteral("W"));
    const int W2 = Fm.horizontalAdvance(QStringLiteral("Wi"));
    const int W3 = Fm.horizontalAdvance(QStringLiteral("WiW"));
    EXPECT_EQ(Edit_->CaretFromX(0), 1);
    EXPECT_EQ(Edit_->CaretFromX(4 + 1), 1);
    EXPECT_EQ(Edit_->CaretFromX(4 + W1 - 1), 2);
    // One pixel past the middle of the "i", so the boundary after it is nearer than the one before
    // it.
    EXPECT_EQ(Edit_->CaretFromX(4 + W1 + (W2 - W1) / 2 + 1), 3);
    EXPECT_EQ(Edit_->CaretFromX(4 + W3 - 1), 4);
    // Points beyond either end stop at the nearest position, 1 or 4, and an empty text has only
    // position 1.
    EXPECT_EQ(Edit_->CaretFromX(4 + W3 + 50), 4);
    Edit_->SetText(QString());
    EXPECT_EQ(Edit_->CaretFromX(30), 1);
}

} // namespace

} // namespace kpv

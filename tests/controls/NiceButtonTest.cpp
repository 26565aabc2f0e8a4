/*
 * Drives a push button with synthetic mouse and key events and checks when it clicks, looks hot or
 * pressed, and which pixels belong to it. The fixture gives each test a fresh 80 x 30 button in
 * the host window and counts clicks through one callback. Tests read the outcome from that
 * counter, the button's state flags and its widget mask. Most of them depend on event order, since
 * a click comes from a release that follows a press on the same button.
 */
#include "ui/controls/TNiceButton.h"

#include "ControlHost.h"

namespace kpv {

namespace {

class NiceButton : public ControlHost {
protected:
    void SetUp() override {
        ControlHost::SetUp();
        Button_ = new TNiceButton(&Window_);
        Button_->setGeometry(10, 10, 80, 30);
        Button_->SetOnClick([this](QObject*) { ++Clicks_; });
        Button_->show();
    }
    TNiceButton* Button_ = nullptr;
    int Clicks_ = 0;
    // In the button's own coordinates, not the window's: half of 80 x 30.
    const QPoint Centre_{40, 15};
};

TEST_F(NiceButton, Defaults) {
    TNiceButton B;
    EXPECT_EQ(B.CornerW(), 4);
    EXPECT_EQ(B.BkColor(), clInfoBk);
    EXPECT_TRUE(B.TabStop());
    EXPECT_EQ(B.UndePunImaginea(), vokStanga);
    EXPECT_FALSE(B.BgColorTransform().EnableMix());
}

TEST_F(NiceButton, ClickOnReleaseOverTheButton) {
    Move(Button_, Centre_);
    EXPECT_TRUE(Button_->IsHot());
    Press(Button_, Centre_);
    EXPECT_TRUE(Button_->IsPressed());
    EXPECT_EQ(Clicks_, 0);
    Release(Button_, Centre_);
    EXPECT_EQ(Clicks_, 1);
    EXPECT_FALSE(Button_->IsPressed());
    // The release clears the hot flag too, although the pointer has not left the button.
    EXPECT_FALSE(Button_->IsHot());
}

TEST_F(NiceButton, ReleasingOutsideAfterPressingRaisesNoClick) {
    Move(Button_, Centre_);
    Press(Button_, Centre_);
    Move(Button_, QPoint(200, 15), Qt::LeftButton); // held: the moves still come here
    EXPECT_FALSE(Button_->IsPressed());
    EXPECT_FALSE(Button_->IsHot());
    Release(Button_, QPoint(200, 15));
    EXPECT_EQ(Clicks_, 0);

    // Coming back in with the button held presses it again.
    Press(Button_, Centre_);
    Move(Button_, QPoint(200, 15), Qt::LeftButton);
    Move(Button_, Centre_, Qt::LeftButton);
    EXPECT_TRUE(Button_->IsPressed());
    Release(Button_, Centre_);
    EXPECT_EQ(Clicks_, 1);
}

TEST_F(NiceButton, CutCornersAreNotPartOfTheButton) {
    // With the default corner of 4, (1, 1) and (78, 28) sit one pixel in from opposite corners,
    // while (4, 1) lies on the top edge just past the cut.
    EXPECT_FALSE(Button_->mask().contains(QPoint(1, 1)));
    EXPECT_FALSE(Button_->mask().contains(QPoint(78, 28)));
    EXPECT_TRUE(Button_->mask().contains(QPoint(4, 1)));
    Button_->resize(100, 40);
    EXPECT_TRUE(Button_->mask().contains(QPoint(96, 20))); // the region follows the size
    Button_->SetCornerW(10);
    EXPECT_FALSE(Button_->mask().contains(QPoint(3, 3)));
}

TEST_F(NiceButton, EnterAndSpaceClickOnRelease) {
    ASSERT_TRUE(Focus(Button_));
    EXPECT_TRUE(Button_->IsFocused());
    for (int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter}) {
        // The local events hide the fixture's Press and Release helpers inside this loop, so they
        // go out through sendEvent, which returns only after the button has handled them.
        QKeyEvent Press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(Button_, &Press);
        EXPECT_TRUE(Button_->IsPressed());
        QKeyEvent Repeat(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(Button_, &Repeat); // auto-repeat: still held
        QKeyEvent Release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(Button_, &Release);
        EXPECT_FALSE(Button_->IsPressed());
    }
    EXPECT_EQ(Clicks_, 3);
    Key(Button_, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_EQ(Clicks_, 3);

    // A release whose press went to another window (the Enter that closed a dialog opened
    // by this button) clicks nothing.
    QKeyEvent Stray(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(Button_, &Stray);
    EXPECT_EQ(Clicks_, 3);
}

TEST_F(NiceButton, FocusChangesClearPressed) {
    ASSERT_TRUE(Focus(Button_));
    QKeyEvent Press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(Button_, &Press);
    auto* Other = new TNiceButton(&Window_);
    Other->move(10, 60);
    Other->show();
    // Space is still down and its release never reaches Button_, so only the loss of focus can
    // clear the pressed state.
    ASSERT_TRUE(Focus(Other));
    EXPECT_FALSE(Button_->IsFocused());
    EXPECT_FALSE(Button_->IsPressed());

    Button_->SetTabStop(false);
    EXPECT_EQ(Button_->focusPolicy(), Qt::NoFocus);
}

} // namespace

} // namespace kpv

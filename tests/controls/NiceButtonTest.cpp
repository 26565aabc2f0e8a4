#include "ui/controls/TNiceButton.h"

#include "ControlHost.h"

namespace {
using namespace kpv;

class NiceButtonTest : public ControlHost {
protected:
    void SetUp() override {
        ControlHost::SetUp();
        button = new TNiceButton(&window);
        button->setGeometry(10, 10, 80, 30);
        button->SetOnClick([this](QObject*) { ++clicks; });
        button->show();
    }
    TNiceButton* button = nullptr;
    int clicks = 0;
    const QPoint centre{40, 15};
};

TEST_F(NiceButtonTest, Defaults) {
    TNiceButton B;
    EXPECT_EQ(B.CornerW(), 4);
    EXPECT_EQ(B.BkColor(), clInfoBk);
    EXPECT_TRUE(B.TabStop());
    EXPECT_EQ(B.UndePunImaginea(), vokStanga);
    EXPECT_FALSE(B.BgColorTransform().EnableMix());
}

TEST_F(NiceButtonTest, ClickOnReleaseOverTheButton) {
    Move(button, centre);
    EXPECT_TRUE(button->IsHot());
    Press(button, centre);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(clicks, 0);
    Release(button, centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FALSE(button->IsHot());
}

TEST_F(NiceButtonTest, ReleasingOutsideAfterPressingRaisesNoClick) {
    Move(button, centre);
    Press(button, centre);
    Move(button, QPoint(200, 15), Qt::LeftButton);  // held: the moves still come here
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FALSE(button->IsHot());
    Release(button, QPoint(200, 15));
    EXPECT_EQ(clicks, 0);

    // Coming back in with the button held presses it again.
    Press(button, centre);
    Move(button, QPoint(200, 15), Qt::LeftButton);
    Move(button, centre, Qt::LeftButton);
    EXPECT_TRUE(button->IsPressed());
    Release(button, centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(NiceButtonTest, CutCornersAreNotPartOfTheButton) {
    EXPECT_FALSE(button->mask().contains(QPoint(1, 1)));
    EXPECT_FALSE(button->mask().contains(QPoint(78, 28)));
    EXPECT_TRUE(button->mask().contains(QPoint(4, 1)));
    button->resize(100, 40);
    EXPECT_TRUE(button->mask().contains(QPoint(96, 20)));  // the region follows the size
    button->SetCornerW(10);
    EXPECT_FALSE(button->mask().contains(QPoint(3, 3)));
}

TEST_F(NiceButtonTest, EnterAndSpaceClickOnRelease) {
    ASSERT_TRUE(Focus(button));
    EXPECT_TRUE(button->IsFocused());
    for (int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter}) {
        QKeyEvent Press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(button, &Press);
        EXPECT_TRUE(button->IsPressed());
        QKeyEvent Repeat(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(button, &Repeat);  // auto-repeat: still held
        QKeyEvent Release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(button, &Release);
        EXPECT_FALSE(button->IsPressed());
    }
    EXPECT_EQ(clicks, 3);
    Key(button, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_EQ(clicks, 3);

    // A release whose press went to another window (the Enter that closed a dialog opened
    // by this button) clicks nothing.
    QKeyEvent Stray(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(button, &Stray);
    EXPECT_EQ(clicks, 3);
}

TEST_F(NiceButtonTest, FocusChangesClearPressed) {
    ASSERT_TRUE(Focus(button));
    QKeyEvent Press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(button, &Press);
    auto* Other = new TNiceButton(&window);
    Other->move(10, 60);
    Other->show();
    ASSERT_TRUE(Focus(Other));
    EXPECT_FALSE(button->IsFocused());
    EXPECT_FALSE(button->IsPressed());

    button->SetTabStop(false);
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

}  // namespace

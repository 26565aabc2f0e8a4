// Input held while work runs: what arrives during a hold, when and where it arrives after,
// and what passes at once. Events are sent as the platform sends them (spontaneous, to the
// window or to the widget); nothing here waits for time, only for the event loop to turn.
#include "ui/util/RetinereIntrare.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kpv {

namespace {

// Turns the event loop until the held input is delivered (a few turns more for what it set off).
void LivreazaRetinute() {
    for (int I = 0; I < 1000 && IntrareRetinuta() > 0; ++I)
        QCoreApplication::processEvents();
    for (int I = 0; I < 5; ++I)
        QCoreApplication::processEvents();
    EXPECT_EQ(IntrareRetinuta(), 0);
}

// Writes down, in order, the keys and clicks that reach the widgets it watches.
class TJurnalIntrari : public QObject {
public:
    void Urmareste(QWidget* W) { W->installEventFilter(this); }
    std::vector<QString> Intrari;
    std::vector<Qt::KeyboardModifiers> Modificatori;
    int Repetate = 0;

protected:
    bool eventFilter(QObject* Obiect, QEvent* E) override {
        if (E->type() == QEvent::KeyPress) {
            const auto* Tasta = static_cast<QKeyEvent*>(E);
            Intrari.push_back(Obiect->objectName() + QLatin1Char(':') + Tasta->text());
            Modificatori.push_back(Tasta->modifiers());
            Repetate += Tasta->isAutoRepeat() ? 1 : 0;
        } else if (E->type() == QEvent::MouseButtonRelease) {
            Intrari.push_back(Obiect->objectName() + QStringLiteral(":clic"));
        }
        return false;
    }
};

class RetinereIntrare : public ::testing::Test {
protected:
    void SetUp() override {
        A_ = new QLineEdit(&Fereastra_);
        A_->setObjectName(QStringLiteral("A"));
        B_ = new QLineEdit(&Fereastra_);
        B_->setObjectName(QStringLiteral("B"));
        Ok_ = new QPushButton(QStringLiteral("Ok"), &Fereastra_);
        Ok_->setObjectName(QStringLiteral("Ok"));
        Alt_ = new QPushButton(QStringLiteral("Alt"), &Fereastra_);
        Alt_->setObjectName(QStringLiteral("Alt"));
        // Fixed places: a widget that goes moves no other.
        int X = 0;
        for (QWidget* W : std::vector<QWidget*>{A_, B_, Ok_, Alt_}) {
            W->setGeometry(X, 10, 110, 30);
            X += 120;
            Jurnal_.Urmareste(W);
        }
        QObject::connect(Ok_, &QPushButton::clicked, [this] { ++ClicuriOk_; });
        QObject::connect(Alt_, &QPushButton::clicked, [this] { ++ClicuriAlt_; });
        Fereastra_.resize(500, 60);
        Fereastra_.show();
        Fereastra_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Fereastra_));
        A_->setFocus();
    }

    // A key as the platform sends it to the window with the keyboard.
    void TastaLaFereastra(Qt::Key Cheie) { QTest::keyClick(Fereastra_.windowHandle(), Cheie, Qt::NoModifier); }
    // A click as the platform sends it to the window, on the middle of W, and taken from the
    // platform's queue at once.
    void ClicPe(QWidget* W) {
        QTest::mouseClick(Fereastra_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          W->mapTo(&Fereastra_, W->rect().center()));
        QCoreApplication::processEvents();
    }
    // An event as the platform sends it straight to a widget or a window.
    static void Spontan(QObject* Catre, QEvent* E) {
        QSpontaneKeyEvent::setSpontaneous(E);
        QApplication::instance()->notify(Catre, E);
    }

    QWidget Fereastra_;
    QLineEdit* A_ = nullptr;
    QLineEdit* B_ = nullptr;
    QPushButton* Ok_ = nullptr;
    QPushButton* Alt_ = nullptr;
    TJurnalIntrari Jurnal_;
    int ClicuriOk_ = 0;
    int ClicuriAlt_ = 0;
};

TEST_F(RetinereIntrare, WhatComesDuringAHoldArrivesAfterItInOrderWhileTimersGoOn) {
    int Tickuri = 0;
    {
        const TRetinereIntrare Retinere;
        QTest::keyClicks(A_, QStringLiteral("12"));
        ClicPe(Ok_);
        QTest::keyClicks(A_, QStringLiteral("3"));
        // Held keys keep what they were typed with.
        QKeyEvent Majuscula(QEvent::KeyPress, Qt::Key_D, Qt::ShiftModifier, QStringLiteral("D"), true);
        Spontan(A_, &Majuscula);
        QTimer::singleShot(0, [&Tickuri] { ++Tickuri; });
        for (int I = 0; I < 5; ++I)
            QCoreApplication::processEvents();
        EXPECT_EQ(Tickuri, 1) << "what is not user input goes on";
        EXPECT_EQ(A_->text(), "");
        EXPECT_EQ(ClicuriOk_, 0);
        EXPECT_TRUE(Jurnal_.Intrari.empty());
    }
    // A key that comes after the hold, before what was held has arrived, queues behind it.
    QTest::keyClicks(A_, QStringLiteral("4"));
    EXPECT_EQ(A_->text(), "");
    LivreazaRetinute();

    EXPECT_EQ(A_->text(), "123D4");
    EXPECT_EQ(ClicuriOk_, 1);
    EXPECT_EQ(Jurnal_.Intrari, (std::vector<QString>{"A:1", "A:2", "Ok:clic", "A:3", "A:D", "A:4"}));
    ASSERT_EQ(Jurnal_.Modificatori.size(), 5u);
    EXPECT_EQ(Jurnal_.Modificatori[3], Qt::ShiftModifier);
    EXPECT_EQ(Jurnal_.Repetate, 1);
}

// The key that moves the keyboard (as the key that opens the cell editor does) hands the
// keys after it to the new place: each key goes where the keyboard is when it arrives.
TEST_F(RetinereIntrare, KeysSentToTheWindowFollowTheKeyboardAsEachMovesIt) {
    QObject::connect(A_, &QLineEdit::textChanged, [this] { B_->setFocus(); });
    {
        const TRetinereIntrare Retinere;
        TastaLaFereastra(Qt::Key_1);
        TastaLaFereastra(Qt::Key_2);
        TastaLaFereastra(Qt::Key_3);
        QCoreApplication::processEvents();
        EXPECT_EQ(A_->text(), "");
        EXPECT_EQ(IntrareRetinuta(), 6) << "three presses, three releases";
    }
    LivreazaRetinute();
    EXPECT_EQ(A_->text(), "1");
    EXPECT_EQ(B_->text(), "23");
}

TEST_F(RetinereIntrare, AHoldThatBeginsWhileHeldInputArrivesKeepsTheRestForAfterIt) {
    bool Interioara = false;
    QObject::connect(A_, &QLineEdit::textChanged, [&](const QString& Text) {
        if (Text != "1")
            return;
        // Like a save that the first key sets off: more is typed while it runs.
        const TRetinereIntrare Salvare;
        Interioara = true;
        QTest::keyClicks(A_, QStringLiteral("x"));
        for (int I = 0; I < 5; ++I)
            QCoreApplication::processEvents();
        EXPECT_EQ(A_->text(), "1");
    });
    {
        const TRetinereIntrare Retinere;
        QTest::keyClicks(A_, QStringLiteral("123"));
    }
    LivreazaRetinute();
    EXPECT_TRUE(Interioara);
    EXPECT_EQ(A_->text(), "123x");
}

TEST_F(RetinereIntrare, AClickOnAWidgetGoneMeanwhileIsDroppedAndTheRestArrives) {
    {
        const TRetinereIntrare Retinere;
        TastaLaFereastra(Qt::Key_7);
        ClicPe(Alt_);
        ClicPe(Ok_);
        // A run of moves needs only its last one.
        for (int X = 0; X < 20; ++X)
            QTest::mouseMove(Fereastra_.windowHandle(), QPoint(X, 5));
        QCoreApplication::processEvents();
        EXPECT_LE(IntrareRetinuta(), 4 + 2 + 2 + 1);
        delete Alt_;
        Alt_ = nullptr;
    }
    LivreazaRetinute();
    EXPECT_EQ(ClicuriAlt_, 0);
    EXPECT_EQ(ClicuriOk_, 1);
    EXPECT_EQ(A_->text(), "7");
}

TEST_F(RetinereIntrare, AButtonTheHoldNamesWorksAtOnce) {
    {
        const TRetinereIntrare Retinere({Ok_});
        ClicPe(Ok_);
        EXPECT_EQ(ClicuriOk_, 1) << "the button that must work while the work runs";
        ClicPe(Alt_);
        QTest::keyClicks(A_, QStringLiteral("5"));
        EXPECT_EQ(ClicuriAlt_, 0);
        EXPECT_EQ(A_->text(), "");
    }
    LivreazaRetinute();
    EXPECT_EQ(ClicuriOk_, 1);
    EXPECT_EQ(ClicuriAlt_, 1);
    EXPECT_EQ(A_->text(), "5");
}

// A question the work asks is answered while the work waits for it; what was typed for the
// program before stays for after.
TEST_F(RetinereIntrare, AModalWindowOpenedDuringTheHoldTakesItsOwnInput) {
    QDialog Existent(&Fereastra_);
    Existent.setModal(true);
    auto* InExistent = new QLineEdit(&Existent);
    Existent.show();
    {
        const TRetinereIntrare Retinere;
        QTest::keyClicks(InExistent, QStringLiteral("a"));
        QDialog Intrebare(&Fereastra_);
        Intrebare.setModal(true);
        auto* Raspuns = new QLineEdit(&Intrebare);
        Intrebare.show();
        QTest::keyClicks(Raspuns, QStringLiteral("da"));
        EXPECT_EQ(Raspuns->text(), "da");
        EXPECT_EQ(InExistent->text(), "") << "a modal window that was up before the work is held";

        // Its closing, the program's or the user's, is its own.
        QCloseEvent Inchidere;
        Spontan(Intrebare.windowHandle(), &Inchidere);
        EXPECT_FALSE(Intrebare.isVisible());
    }
    LivreazaRetinute();
    EXPECT_EQ(InExistent->text(), "a");
}

// A question the program asks right after the work (as the diskette copy does after its
// save) gets none of what was typed during the work: that waits for the question to go,
// while the question takes the user's answer.
TEST_F(RetinereIntrare, AQuestionAfterTheWorkTakesNoneOfTheHeldKeys) {
    {
        const TRetinereIntrare Retinere;
        QTest::keyClicks(A_, QStringLiteral("12"));
        QTest::keyClick(A_, Qt::Key_Return);
    }
    QDialog Intrebare(&Fereastra_);
    Intrebare.setModal(true);
    auto* Raspuns = new QLineEdit(&Intrebare);
    int Acceptari = 0;
    QObject::connect(&Intrebare, &QDialog::accepted, [&Acceptari] { ++Acceptari; });
    Intrebare.show();
    for (int I = 0; I < 10; ++I)
        QCoreApplication::processEvents();
    EXPECT_EQ(Acceptari, 0) << "the Enter typed during the work answers nothing";
    EXPECT_EQ(A_->text(), "");
    EXPECT_GT(IntrareRetinuta(), 0);

    QTest::keyClicks(Raspuns, QStringLiteral("da"));
    EXPECT_EQ(Raspuns->text(), "da");
    Intrebare.accept();
    LivreazaRetinute();
    EXPECT_EQ(Acceptari, 1);
    EXPECT_EQ(A_->text(), "12");
}

TEST_F(RetinereIntrare, TheWindowManagersCloseRequestWaitsForTheWork) {
    QWidget Alta;
    Alta.show();
    {
        const TRetinereIntrare Retinere;
        QCloseEvent Inchidere;
        Spontan(Alta.windowHandle(), &Inchidere);
        EXPECT_FALSE(Inchidere.isAccepted());
        EXPECT_TRUE(Alta.isVisible());
    }
    LivreazaRetinute();
    EXPECT_FALSE(Alta.isVisible());
}

TEST_F(RetinereIntrare, AShortcutTypedDuringAHoldActsWhenItsKeyArrives) {
    QAction Salveaza(&Fereastra_);
    Salveaza.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Fereastra_.addAction(&Salveaza);
    int Salvari = 0;
    QObject::connect(&Salveaza, &QAction::triggered, [&Salvari] { ++Salvari; });
    {
        const TRetinereIntrare Retinere;
        QTest::keyClicks(A_, QStringLiteral("1"));
        QTest::keyClick(A_, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClicks(A_, QStringLiteral("2"));
        EXPECT_EQ(Salvari, 0);
    }
    LivreazaRetinute();
    EXPECT_EQ(Salvari, 1);
    EXPECT_EQ(A_->text(), "12") << "the shortcut took its key";
}

} // namespace

} // namespace kpv

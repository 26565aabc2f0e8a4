/*
 * Checks window placement and the message box service with real Qt widgets on the primary screen.
 * Ask blocks in a modal loop, so the tests first queue a zero-delay timer; it fires inside that
 * loop, finds the box through activeModalWidget, copies what is to be checked and presses a button
 * or key, which lets Ask return. The placement tests compare against the screen's available area,
 * so their numbers depend on the machine. Two tests also save pictures of the dialogs in the test
 * output folder.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "ui/util/FormPlacement.h"
#include "ui/util/QtDialogService.h"
#include "ui/util/WorkArea.h"

namespace kpv {

// The expected corner comes from CenteredFormPosition itself, so this checks that the form is
// moved there, using its frame size and the available area, and not the arithmetic of that
// function.
TEST(FormPlacement, CentresOnTheWorkArea) {
    QWidget Form;
    Form.resize(300, 200);
    CenterFormOnWorkArea(&Form);
    const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(Form.frameGeometry().topLeft(), CenteredFormPosition(Area, Form.frameGeometry().size()));
}

TEST(FormPlacement, MainWindowOnASmallMonitorIsMaximised) {
    QScreen* Screen = QGuiApplication::primaryScreen();
    // The expectations below are for a screen less than 1200 pixels high; on a taller one the test
    // is skipped, not failed.
    if (Screen->geometry().height() >= 1200)
        GTEST_SKIP() << "the test screen is large";
    QWidget Window;
    Window.resize(100, 100);
    // The window is never shown, so size() still gives the size set on it and not that of the
    // maximised window. That size is the available area less 30 pixels each way: 1024 x 768 would
    // give 994 x 738.
    FitMainFormToWorkArea(&Window);
    EXPECT_TRUE(Window.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(Window.size(), Screen->availableGeometry().size() - QSize(30, 30));
}

TEST(QtDialogService, ReturnsTheNumberOfTheButtonChosen) {
    // Buttons is a mask of the service's own flags, Click is the Qt button to press, and Result is
    // the service's number expected back from Ask.
    struct Case {
        unsigned Buttons;
        QMessageBox::StandardButton Click;
        int Result;
    };
    const Case Cases[] = {
        {ButtonOk | ButtonCancel, QMessageBox::Ok, ResultOk},
        {ButtonOk | ButtonCancel, QMessageBox::Cancel, ResultCancel},
        {ButtonYes | ButtonNo, QMessageBox::No, ResultNo},
        {ButtonYes | ButtonNo | ButtonCancel, QMessageBox::Yes, ResultYes},
    };
    for (const Case& C : Cases) {
        QString ShownText;
        // Queued before Ask, which does not return until the box closes. Capturing by reference
        // works because the locals of this pass are still alive while Ask runs.
        QTimer::singleShot(0, [&] {
            auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(Box, nullptr);
            ShownText = Box->text();
            Box->button(C.Click)->click();
        });
        TQtDialogService Dialogs;
        EXPECT_EQ(Dialogs.Ask("Prima\r\nA doua", TMessageKind::Warning, C.Buttons), C.Result);
        // The CR LF pair of the question reaches the box as a single line feed.
        EXPECT_EQ(ShownText, "Prima\nA doua");
    }
}

// A question whose Yes cannot be taken back: Enter passes over it, as Escape does.
TEST(QtDialogService, WithDefaultNoEnterAndEscapeAnswerNo) {
    for (const int Tasta : {Qt::Key_Return, Qt::Key_Escape}) {
        QAbstractButton* Implicit = nullptr;
        QTimer::singleShot(0, [&] {
            auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(Box, nullptr);
            Implicit = Box->defaultButton();
            // The key is sent to the box and not to one of its buttons, so Qt's own dialog
            // handling chooses: the default button for Return, the escape button for Escape.
            QTest::keyClick(Box, static_cast<Qt::Key>(Tasta));
        });
        TQtDialogService Dialogs;
        // ButtonDefaultNo travels in the same mask as the buttons, and with it both keys must lead
        // to ResultNo.
        EXPECT_EQ(Dialogs.Ask("Mai efectuati o data preluarea?", TMessageKind::Warning,
                              ButtonYes | ButtonNo | ButtonDefaultNo),
                  ResultNo);
        ASSERT_NE(Implicit, nullptr);
        EXPECT_EQ(Implicit->text(), "&Nu");
    }
}

// The caption replaces the one that goes with the message kind, while the kind still decides the
// icon: Error gives Critical.
TEST(QtDialogService, ShowsACaptionOfItsOwnWhenGivenOne) {
    QString Title;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(Box, nullptr);
        Title = Box->windowTitle();
        Icon = Box->icon();
        Box->button(QMessageBox::Ok)->click();
    });
    TQtDialogService Dialogs;
    EXPECT_EQ(Dialogs.AskWithCaption("Pondix 2001", "Ups!", TMessageKind::Error, ButtonOk), ResultOk);
    EXPECT_EQ(Title, "Pondix 2001");
    EXPECT_EQ(Icon, QMessageBox::Critical);
}

// No Romanian translation of the toolkit ships with the system: the service gives the
// captions and the buttons their Romanian texts itself.
TEST(QtDialogService, SpeaksRomanianInCaptionsAndButtons) {
    // Kind and Buttons go into Ask; Caption and Texts are what the box must show for them, and
    // Picture ends the name of the saved image.
    struct Case {
        TMessageKind Kind;
        unsigned Buttons;
        QString Caption;
        QStringList Texts;
        const char* Picture;
    };
    const Case Cases[] = {
        {TMessageKind::Information, ButtonOk, "Informatie", {"OK"}, "informatie"},
        {TMessageKind::Warning, ButtonYes | ButtonNo, "Atentie", {"&Da", "&Nu"}, "atentie"},
        {TMessageKind::Error, ButtonOk, "Eroare", {"OK"}, "eroare"},
        {TMessageKind::Confirmation,
         ButtonYes | ButtonNo | ButtonCancel,
         "Confirmare",
         {"&Da", "&Nu", "Anuleaza"},
         "confirmare"},
        {TMessageKind::Warning,
         ButtonAbort | ButtonRetry | ButtonIgnore,
         "Atentie",
         {"Abandoneaza", "Reincearca", "Ignora"},
         "abandon"},
    };
    // Saving an image does not create missing folders, so the folder is made before the first box
    // is grabbed.
    QDir().mkpath(QStringLiteral(KPV_TEST_OUTPUT_DIR "/dialogs"));
    for (const Case& C : Cases) {
        QString Title;
        QStringList T;
        QTimer::singleShot(0, [&] {
            auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(Box, nullptr);
            Title = Box->windowTitle();
            // In the order the box lays them out.
            QList<QAbstractButton*> Buttons = Box->findChild<QDialogButtonBox*>()->buttons();
            // x() is relative to the button box that holds the buttons, so this gives their order
            // from left to right. It decides which button is pressed below.
            std::sort(Buttons.begin(), Buttons.end(),
                      [](QAbstractButton* A, QAbstractButton* B) { return A->x() < B->x(); });
            for (QAbstractButton* b : Buttons)
                T << b->text();
            // Grabbed before the click, because the click closes the box.
            Box->grab().save(QStringLiteral(KPV_TEST_OUTPUT_DIR "/dialogs/mesaj_%1.png").arg(C.Picture));
            // Whichever button comes first will do here: the answer of Ask is not looked at, the
            // box just has to close.
            Buttons.first()->click();
        });
        TQtDialogService Dialogs;
        Dialogs.Ask("Sigur doriti sa rotunjiti toate valorile din program?", C.Kind, C.Buttons);
        EXPECT_EQ(Title, C.Caption);
        // Qt arranges dialog buttons differently from one platform style to another, so both lists
        // are sorted and just the set of texts is compared.
        QStringList SortedTexts = T, Expected = C.Texts;
        SortedTexts.sort();
        Expected.sort();
        EXPECT_EQ(SortedTexts, Expected) << C.Caption.toStdString();
    }
}

// The toolkit's own file dialog, as the programs show it, speaks Romanian once the texts
// are installed.
TEST(QtDialogService, TheStandardFileDialogSpeaksRomanianToo) {
    // Installed before the dialog is built, since Qt looks up its texts while it creates the
    // labels and buttons.
    InstaleazaTexteleDialogurilor();
    QTemporaryDir Folder;
    QFileDialog Dialog(nullptr, QStringLiteral("Deschide"), Folder.path(), QStringLiteral("Toate fisierele (*)"));
    // A native dialog would have no Qt labels or buttons for findChildren to read.
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    Dialog.setAcceptMode(QFileDialog::AcceptOpen);
    Dialog.show();
    QApplication::processEvents();
    QStringList Labels;
    for (QLabel* l : Dialog.findChildren<QLabel*>())
        if (!l->text().isEmpty())
            Labels << l->text();
    QStringList Buttons;
    for (QPushButton* b : Dialog.findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
        Buttons << b->text();
    EXPECT_TRUE(Labels.contains("Cauta in:")) << Labels.join('|').toStdString();
    EXPECT_TRUE(Labels.contains("&Nume fisier:")) << Labels.join('|').toStdString();
    EXPECT_TRUE(Labels.contains("Fisiere de tipul:")) << Labels.join('|').toStdString();
    Buttons.sort();
    EXPECT_EQ(Buttons, (QStringList{"&Deschide", "Anuleaza"}));
    QDir().mkpath(QStringLiteral(KPV_TEST_OUTPUT_DIR "/dialogs"));
    Dialog.grab().save(QStringLiteral(KPV_TEST_OUTPUT_DIR "/dialogs/fisier_deschide.png"));

    // The same dialog is switched to saving while it is shown: the accept button must change from
    // "&Deschide" to "&Salveaza" and the cancel button must keep its text.
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    QApplication::processEvents();
    // Without this the two texts read in the opening mode would still be in the list and the
    // comparison would see four.
    Buttons.clear();
    for (QPushButton* b : Dialog.findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
        Buttons << b->text();
    Buttons.sort();
    EXPECT_EQ(Buttons, (QStringList{"&Salveaza", "Anuleaza"}));
}

// A box asked while a dialog is up stands beside that dialog, not over the text it reports on.
TEST(QtDialogService, AMessageStandsBesideTheDialogWhoseWorkItReports) {
    QWidget Window;
    Window.resize(700, 500);
    Window.show();
    QDialog Dialog(&Window);
    Dialog.resize(427, 156);
    // open() shows the dialog as modal but returns at once, unlike exec(), so the test can go on
    // to call Ask while the dialog is up.
    Dialog.open();
    CenterFormOnWorkArea(&Dialog);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeModalWidget(), &Dialog);
    QRect Box;
    QTimer::singleShot(0, [&] {
        auto* Shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(Shown, nullptr);
        // Read before the click, while the box is still on the screen at the place the service
        // chose.
        Box = Shown->frameGeometry();
        Shown->button(QMessageBox::Ok)->click();
    });
    TQtDialogService Dialogs(&Window);
    Dialogs.Ask("Am efectuat rotunjirile. Un numar de 3 totaluri nu au putut fi conservate.", TMessageKind::Warning,
                ButtonOk);
    // An empty rectangle would mean that no box was measured; it also intersects nothing, so the
    // next check would pass without proof.
    ASSERT_FALSE(Box.isEmpty());
    EXPECT_FALSE(Box.intersects(Dialog.frameGeometry()));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Box));
    // QRect::bottom() is the last row inside the rectangle, top + height - 1, so a box directly
    // below starts at least one row further: a bottom of 377 needs a top of 378 or more.
    EXPECT_GT(Box.top(), Dialog.frameGeometry().bottom()) << "below the dialog, where there is room";

    // Without a dialog up the box stands over its window, as usual.
    Dialog.close();
    // Lets the closing take effect, so that the dialog is no longer the active modal widget when
    // the next box is placed.
    QApplication::processEvents();
    QTimer::singleShot(0, [&] {
        auto* Shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(Shown, nullptr);
        Box = Shown->frameGeometry();
        Shown->button(QMessageBox::Ok)->click();
    });
    Dialogs.Ask("Am efectuat rotunjirile", TMessageKind::Information, ButtonOk);
    // Just the centre of the box has to lie within the window; its edges may reach outside.
    EXPECT_TRUE(Window.frameGeometry().contains(Box.center()));
}

} // namespace kpv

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
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "ui/util/FormPlacement.h"
#include "ui/util/QtDialogService.h"
#include "ui/util/WorkArea.h"

namespace kpv {

TEST(FormPlacement, CentresOnTheWorkArea) {
    QWidget form;
    form.resize(300, 200);
    CenterFormOnWorkArea(&form);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(form.frameGeometry().topLeft(), CenteredFormPosition(area, form.frameGeometry().size()));
}

TEST(FormPlacement, MainWindowOnASmallMonitorIsMaximised) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen->geometry().height() >= 1200)
        GTEST_SKIP() << "the test screen is large";
    QWidget window;
    window.resize(100, 100);
    FitMainFormToWorkArea(&window);
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window.size(), screen->availableGeometry().size() - QSize(30, 30));
}

TEST(QtDialogService, ReturnsTheNumberOfTheButtonChosen) {
    struct Case {
        unsigned buttons;
        QMessageBox::StandardButton click;
        int result;
    };
    const Case cases[] = {
        {ButtonOk | ButtonCancel, QMessageBox::Ok, ResultOk},
        {ButtonOk | ButtonCancel, QMessageBox::Cancel, ResultCancel},
        {ButtonYes | ButtonNo, QMessageBox::No, ResultNo},
        {ButtonYes | ButtonNo | ButtonCancel, QMessageBox::Yes, ResultYes},
    };
    for (const Case& c : cases) {
        QString shownText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shownText = box->text();
            box->button(c.click)->click();
        });
        TQtDialogService dialogs;
        EXPECT_EQ(dialogs.Ask("Prima\r\nA doua", TMessageKind::Warning, c.buttons), c.result);
        EXPECT_EQ(shownText, "Prima\nA doua");
    }
}

TEST(QtDialogService, ShowsACaptionOfItsOwnWhenGivenOne) {
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    TQtDialogService dialogs;
    EXPECT_EQ(dialogs.AskWithCaption("Pondix 2001", "Ups!", TMessageKind::Error, ButtonOk), ResultOk);
    EXPECT_EQ(title, "Pondix 2001");
    EXPECT_EQ(icon, QMessageBox::Critical);
}

// No Romanian translation of the toolkit ships with the system: the service gives the
// captions and the buttons their Romanian texts itself.
TEST(QtDialogService, SpeaksRomanianInCaptionsAndButtons) {
    struct Case {
        TMessageKind kind;
        unsigned buttons;
        QString caption;
        QStringList texts;
        const char* picture;
    };
    const Case cases[] = {
        {TMessageKind::Information, ButtonOk, "Informatie", {"OK"}, "informatie"},
        {TMessageKind::Warning, ButtonYes | ButtonNo, "Atentie", {"&Da", "&Nu"}, "atentie"},
        {TMessageKind::Error, ButtonOk, "Eroare", {"OK"}, "eroare"},
        {TMessageKind::Confirmation, ButtonYes | ButtonNo | ButtonCancel, "Confirmare", {"&Da", "&Nu", "Anuleaza"},
         "confirmare"},
        {TMessageKind::Warning, ButtonAbort | ButtonRetry | ButtonIgnore, "Atentie",
         {"Abandoneaza", "Reincearca", "Ignora"}, "abandon"},
    };
    QDir().mkpath(QStringLiteral(KPV_TEST_OUTPUT_DIR "/dialogs"));
    for (const Case& c : cases) {
        QString caption;
        QStringList texts;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            // In the order the box lays them out.
            QList<QAbstractButton*> buttons = box->findChild<QDialogButtonBox*>()->buttons();
            std::sort(buttons.begin(), buttons.end(),
                      [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
            for (QAbstractButton* b : buttons)
                texts << b->text();
            box->grab().save(QStringLiteral(KPV_TEST_OUTPUT_DIR "/dialogs/mesaj_%1.png").arg(c.picture));
            buttons.first()->click();
        });
        TQtDialogService dialogs;
        dialogs.Ask("Sigur doriti sa rotunjiti toate valorile din program?", c.kind, c.buttons);
        EXPECT_EQ(caption, c.caption);
        QStringList sortedTexts = texts, expected = c.texts;
        sortedTexts.sort();
        expected.sort();
        EXPECT_EQ(sortedTexts, expected) << c.caption.toStdString();
    }
}

// The toolkit's own file dialog, as the programs show it, speaks Romanian once the texts
// are installed.
TEST(QtDialogService, TheStandardFileDialogSpeaksRomanianToo) {
    InstaleazaTexteleDialogurilor();
    QTemporaryDir folder;
    QFileDialog dialog(nullptr, QStringLiteral("Deschide"), folder.path(), QStringLiteral("Toate fisierele (*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.show();
    QApplication::processEvents();
    QStringList labels;
    for (QLabel* l : dialog.findChildren<QLabel*>())
        if (!l->text().isEmpty())
            labels << l->text();
    QStringList buttons;
    for (QPushButton* b : dialog.findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
        buttons << b->text();
    EXPECT_TRUE(labels.contains("Cauta in:")) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.contains("&Nume fisier:")) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.contains("Fisiere de tipul:")) << labels.join('|').toStdString();
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"&Deschide", "Anuleaza"}));
    QDir().mkpath(QStringLiteral(KPV_TEST_OUTPUT_DIR "/dialogs"));
    dialog.grab().save(QStringLiteral(KPV_TEST_OUTPUT_DIR "/dialogs/fisier_deschide.png"));

    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QApplication::processEvents();
    buttons.clear();
    for (QPushButton* b : dialog.findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
        buttons << b->text();
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"&Salveaza", "Anuleaza"}));
}

// A box asked while a dialog is up stands beside that dialog, not over the text it reports on.
TEST(QtDialogService, AMessageStandsBesideTheDialogWhoseWorkItReports) {
    QWidget window;
    window.resize(700, 500);
    window.show();
    QDialog dialog(&window);
    dialog.resize(427, 156);
    dialog.open();
    CenterFormOnWorkArea(&dialog);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    QRect box;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        box = shown->frameGeometry();
        shown->button(QMessageBox::Ok)->click();
    });
    TQtDialogService dialogs(&window);
    dialogs.Ask("Am efectuat rotunjirile. Un numar de 3 totaluri nu au putut fi conservate.", TMessageKind::Warning,
                ButtonOk);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_FALSE(box.intersects(dialog.frameGeometry()));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(box));
    EXPECT_GT(box.top(), dialog.frameGeometry().bottom()) << "below the dialog, where there is room";

    // Without a dialog up the box stands over its window, as usual.
    dialog.close();
    QApplication::processEvents();
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        box = shown->frameGeometry();
        shown->button(QMessageBox::Ok)->click();
    });
    dialogs.Ask("Am efectuat rotunjirile", TMessageKind::Information, ButtonOk);
    EXPECT_TRUE(window.frameGeometry().contains(box.center()));
}

} // namespace kpv

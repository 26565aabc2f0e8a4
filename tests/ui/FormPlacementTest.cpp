#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "core/util/WorkArea.h"
#include "ui/util/FormPlacement.h"
#include "ui/util/QtDialogService.h"

using namespace kpv;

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

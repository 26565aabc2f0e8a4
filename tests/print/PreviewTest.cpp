// The report preview and its print dialog: captions, paging and zoom, the dialog's checks
// in order, which pages come out (read back from the PDF), A3, and the one dialog that
// keeps its choices.
#include "core/text/TextFormat.h"
#include "print/preview/SelectiePagini.h"
#include "print/preview/TImprimareRaport.h"
#include "print/preview/TVizualizareRaport.h"
#include "print/report/FisierRaport.h"
#include "print/report/TFisierRaportTemporar.h"
#include "support/Asteptari.h"
#include "tests/print/PrintTestSupport.h"
#include "ui/controls/TNiceButton.h"
#include "ui/controls/TVOKEdit.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kpv {

namespace {

// Lets an expected text be written with @ codes for its diacritics, as in "pagin@a".
// DecodeDiacritics replaces the codes before the result is compared with a caption or label. Other
// expected texts spell the letters out and go through fromUtf8.
QString D(const char* Text) { return QString::fromStdString(DecodeDiacritics(Text)); }

// ---- which pages

TEST(PaginiDeTiparit, RangeThenParity) {
    using enum TPortiune;
    using enum TParitate;
    // Curenta and the interval bounds are page numbers from 1, while Asteptat holds indexes from
    // 0. For example, Interval 2..9 of 5 pages is lowered to pages 2..5, giving indexes 1, 2, 3,
    // 4. Parity is judged on the page number, so Impare over the whole report keeps pages 1, 3, 5,
    // which are indexes 0, 2, 4.
    const struct {
        const char* Nume;
        int Pagini, Curenta;
        TSelectiePagini Selectie;
        std::vector<int> Asteptat;
    } Cazuri[] = {
        {"whole report", 5, 3, {IntregDocumentul, 0, 0, Toate}, {0, 1, 2, 3, 4}},
        {"whole report ignores the fields", 5, 3, {IntregDocumentul, 0, 9, Toate}, {0, 1, 2, 3, 4}},
        {"interval lowered to the last page", 5, 1, {Interval, 2, 9, Toate}, {1, 2, 3, 4}},
        {"interval past the end", 5, 1, {Interval, 7, 9, Toate}, {}},
        {"4..4 odd pages: nothing", 5, 1, {Interval, 4, 4, Impare}, {}},
        {"4..4 even pages: page 4", 5, 1, {Interval, 4, 4, Pare}, {3}},
        {"odd numbers are even indexes", 5, 1, {IntregDocumentul, 0, 0, Impare}, {0, 2, 4}},
        {"even numbers", 5, 1, {IntregDocumentul, 0, 0, Pare}, {1, 3}},
        {"current page", 5, 3, {PaginaCurenta, 1, 1, Toate}, {2}},
        {"current page filtered out", 5, 3, {PaginaCurenta, 1, 1, Pare}, {}},
        {"empty report", 0, 0, {IntregDocumentul, 0, 0, Toate}, {}},
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch, and the streamed Nume tells which
    // row failed.
    for (const auto& Caz : Cazuri)
        EXPECT_EQ(PaginiDeTiparit(Caz.Pagini, Caz.Curenta, Caz.Selectie), Caz.Asteptat) << Caz.Nume;
}

// ---- windows

// Five A4 portrait pages, each saying which it is.
TRaport CinciPagini(TOrientare Orientare = TOrientare::Portret) {
    TRaport R;
    R.Orientare = Orientare;
    // The frame is inset by 38 on all four sides, hence the 76 taken off width and height. The
    // text "Foaia numarul N" is what Foi() later looks for in the printed PDF, so the wording here
    // and the prefix there must change together.
    for (int I = 1; I <= 5; ++I) {
        TFontRaport Font;
        Font.Marime = 28;
        Font.Bold = true;
        TPaginaRaport P;
        P.Elemente.push_back(TDreptunghiRaport{QRect(38, 38, R.Marime().width() - 76, R.Marime().height() - 76), 2});
        P.Elemente.push_back(TTextRaport{QRect(60, 60, 600, 60), QStringLiteral("Foaia numarul %1").arg(I), Font});
        R.Pagini.push_back(P);
    }
    return R;
}

// Windows here are modal, so the code acting on them is handed over beforehand and runs from a
// timer inside the window's own event loop. Arata does this for the preview and Tipareste, nested
// within it, for the print dialog. Whatever an action leaves open keeps the call that opened it
// from returning.
class Previzualizare : public TMediuTest {
protected:
    // Shows Raport in a preview; Actiune runs while it is up and must close it.
    void Arata(const TRaport& Raport, std::function<void(TVizualizareRaport&)> Actiune) {
        // Declared before the window so that it is destroyed after it: the report file's object
        // outlives the preview that reads it.
        const TFisierRaportTemporar Fisier;
        SalveazaRaport(Raport, Fisier.Nume());
        // Must be armed before AfiseazaRaport, which returns only when the window is closed.
        // CandApare polls every 5 ms for an active modal window of this class. If none comes up
        // within 20 seconds, it records a failure and closes whatever other modal window is in the
        // way.
        CandApare<TVizualizareRaport>(std::move(Actiune));
        TVizualizareRaport Fereastra;
        Fereastra.AfiseazaRaport(Fisier.Nume());
        EXPECT_FALSE(Fereastra.Previzualizare()); // the preview control goes with the window's loop
    }

    // Prints from the preview with the dialog set up by Alege; returns the PDF written ("" for none).
    QString Tipareste(TVizualizareRaport& F, std::function<void(TImprimareRaport&)> Alege) {
        // TTintaPdf adds to Fisiere whenever a printer is requested, so a list that has not grown
        // means no job was started, and the result is then an empty string.
        const size_t Inainte = Tinta_->Fisiere.size();
        // Alege only sets choices, since the confirming click follows it here. The dialog is a
        // single instance that remembers its state, so Alege starts from what the previous call
        // left and has to reset any choice it does not want to inherit.
        CandApare<TImprimareRaport>([Alege](TImprimareRaport& Dialog) {
            Alege(Dialog);
            Dialog.BitBtn1()->click();
        });
        F.NiceButton(1)->setFocus();
        // The dialog opens and closes inside this call, so the size comparison below already sees
        // the finished job.
        Apasa(F.NiceButton(1));
        return Tinta_->Fisiere.size() > Inainte ? Tinta_->Fisiere.back() : QString();
    }

    // sendEvent delivers straight to the button and returns after it is handled, whichever widget
    // has the focus. Press and release are both sent, so the button gets a complete key stroke.
    static void Apasa(TNiceButton* Buton) {
        QKeyEvent Apasat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(Buton, &Apasat);
        QKeyEvent Eliberat(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(Buton, &Eliberat);
    }

    // RadioButton 3 chooses the interval and enables the two page fields. The numbers stay in the
    // fields when another portion is chosen afterwards, which one of the tests uses to leave a 0
    // behind.
    static void Interval(TImprimareRaport& Dialog, int De, int Pana) {
        Dialog.RadioButton(3)->click();
        Dialog.VOKEdit1()->setText(QString::number(De));
        Dialog.VOKEdit2()->setText(QString::number(Pana));
    }

    // The "Foaia numarul" of every page of a PDF.
    static QStringList Foi(const QString& Pdf) {
        // Gives the sheet numbers in printed order, so one comparison checks both which pages came
        // out and their sequence.
        QStringList Foi;
        const int Pagini = InfoPdf(Pdf).Pagini;
        for (int P = 1; P <= Pagini; ++P) {
            const QString Text = TextPaginaPdf(Pdf, P).simplified();
            // The prefix is 14 characters long, so mid(14) leaves just the number: "Foaia numarul
            // 3" gives "3". Other text is kept behind a "?", so a failed comparison shows what the
            // page really contained.
            Foi << (Text.startsWith("Foaia numarul ") ? Text.mid(14) : "?" + Text);
        }
        return Foi;
    }
};

TEST_F(Previzualizare, ButtonsCaptionsPagingAndZoom) {
    Arata(CinciPagini(), [this](TVizualizareRaport& F) {
        EXPECT_EQ(F.windowTitle(), "Vizualizare raport");
        EXPECT_TRUE(F.windowState().testFlag(Qt::WindowMaximized));
        EXPECT_EQ(F.NiceButton(1)->Caption(), QString::fromUtf8("Tipăreşte"));
        EXPECT_EQ(F.NiceButton(5)->Caption(), D("Potrivire @hn pagin@a"));
        EXPECT_EQ(F.NiceButton(6)->Caption(), QString::fromUtf8("Potrivire la lăţimea paginii"));
        EXPECT_EQ(F.NiceButton(9)->Caption(), QString::fromUtf8("Măreşte"));
        EXPECT_EQ(F.NiceButton(10)->Caption(), QString::fromUtf8("Micşorează"));
        EXPECT_EQ(F.NiceButton(2)->Caption(), "Exit");
        EXPECT_EQ(F.ButonCopiazaPeDischeta()->Caption(), QString::fromUtf8("Copiază pe dischetă"));
        EXPECT_EQ(F.ButonAfiseazaListaCuMesaje()->Caption(), QString::fromUtf8("Afişează lista cu mesajele de eroare"));
        // These four are the paging buttons, which carry a picture instead of a caption.
        for (int N : {3, 4, 7, 8}) {
            EXPECT_TRUE(F.NiceButton(N)->Caption().isEmpty());
            EXPECT_FALSE(F.NiceButton(N)->Picture().isNull());
        }
        EXPECT_FALSE(F.NiceButton(11)->isVisible());
        EXPECT_FALSE(F.PanouLinia2()->isVisible());
        EXPECT_TRUE(F.NiceButton(2)->isVisible());
        EXPECT_EQ(F.Timer1()->interval(), 333);

        // Paging stays within the report.
        EXPECT_EQ(F.PaginaCurenta(), 1);
        // Already on page 1, so stepping back changes nothing. Two steps forward then give 3, the
        // jump to the end gives 5, and a further step stays at 5.
        F.NiceButton3Click();
        EXPECT_EQ(F.PaginaCurenta(), 1);
        F.NiceButton4Click();
        F.NiceButton4Click();
        EXPECT_EQ(F.PaginaCurenta(), 3);
        F.NiceButton8Click();
        EXPECT_EQ(F.PaginaCurenta(), 5);
        F.NiceButton4Click();
        EXPECT_EQ(F.PaginaCurenta(), 5);
        F.NiceButton7Click();
        EXPECT_EQ(F.PaginaCurenta(), 1);

        // Zoom: plus and minus 25 points; whole page; page width.
        EXPECT_EQ(F.Zoom(), 100);
        F.NiceButton9Click();
        EXPECT_EQ(F.Zoom(), 125);
        F.NiceButton10Click();
        F.NiceButton10Click();
        EXPECT_EQ(F.Zoom(), 75);
        // Pending layout events have to run before the viewport is measured. maximumViewportSize
        // gives the area as it would be without scroll bars, so the limits below do not depend on
        // whether they are showing at this moment.
        QApplication::processEvents();
        const QSize Loc = F.Previzualizare()->maximumViewportSize();
        F.NiceButton5Click();
        // The A4 page is 794 x 1123 pixels at 100%, with 20 more allowed around it. The page must
        // fit, and one percent more must come within 12 pixels of the limit or pass it. With a
        // height of 900, zoom 78 gives 875 + 20 = 895, which fits, and 79 gives 887 + 20 = 907,
        // above 888.
        EXPECT_LE(1123 * F.Zoom() / 100 + 20, Loc.height());
        EXPECT_GT(1123 * (F.Zoom() + 1) / 100 + 20, Loc.height() - 12);
        F.NiceButton6Click();
        EXPECT_LE(794 * F.Zoom() / 100 + 20, Loc.width());
        // The slack is wider than for the height: one percent of 794 is about 8 pixels, so 40
        // pixels accept a zoom a few percent below the largest that fits.
        EXPECT_GT(794 * (F.Zoom() + 1) / 100 + 20, Loc.width() - 40);

        F.NiceButton8Click();
        F.NiceButton5Click();
        // Lets the last page and the new zoom be laid out and painted before the picture is taken.
        QApplication::processEvents();
        F.grab().save(DosarImagini() + "/preview_window.png");
        F.NiceButton2Click();
    });
}

// The keyboard alone: Tab walks the buttons in the order they stand, then the page, then
// "Exit"; the keys print, page, zoom and close, and each button's tooltip names its key; a
// focused button shows it and answers Enter and Space.
TEST_F(Previzualizare, TheKeyboardReachesAndRunsEveryCommand) {
    Arata(CinciPagini(), [this](TVizualizareRaport& F) {
        F.activateWindow();
        // Key strokes are sent to the focus widget, and the application has none without an active
        // window. Giving up must also close the preview, or Arata would wait forever.
        if (!QTest::qWaitForWindowActive(&F)) {
            ADD_FAILURE() << "the preview did not become the active window";
            F.close();
            return;
        }
        // A function rather than a stored pointer, because Tab moves the focus between calls and
        // Tasta has to address the current widget.
        const auto Focus = [] { return QApplication::focusWidget(); };
        const auto Tasta = [&](int Cheie, Qt::KeyboardModifiers Mod = Qt::NoModifier) {
            QTest::keyClick(Focus(), static_cast<Qt::Key>(Cheie), Mod);
        };
        EXPECT_EQ(Focus(), F.Previzualizare()) << "the page has the keyboard first";
        std::vector<QWidget*> Oprite;
        // Eleven stops are ten buttons and the page itself. Starting from the page, the last Tab
        // must arrive back at it, which shows that the cycle is closed.
        for (int I = 0; I < 11; ++I) {
            Tasta(Qt::Key_Tab);
            Oprite.push_back(Focus());
        }
        const std::vector<QWidget*> InOrdine = {F.NiceButton(2), F.NiceButton(1),  F.NiceButton(7),   F.NiceButton(3),
                                                F.NiceButton(4), F.NiceButton(8),  F.NiceButton(5),   F.NiceButton(6),
                                                F.NiceButton(9), F.NiceButton(10), F.Previzualizare()};
        EXPECT_EQ(Oprite, InOrdine);
        Tasta(Qt::Key_Backtab);
        EXPECT_EQ(Focus(), F.NiceButton(10));

        // A focused button looks focused, and Enter and Space press it.
        F.NiceButton(4)->setFocus(Qt::TabFocusReason);
        // Button 4 is pictured with the focus and again after the focus has moved to button 3.
        // Comparing the same button with itself leaves the focus as the intended difference.
        const QImage Apasabil = F.NiceButton(4)->grab().toImage();
        F.NiceButton(3)->setFocus(Qt::TabFocusReason);
        EXPECT_NE(F.NiceButton(4)->grab().toImage(), Apasabil) << "the focused button shows it";
        F.NiceButton(4)->setFocus(Qt::TabFocusReason);
        // Focus is on the next-page button, so Return takes page 1 to 2 and Space takes 2 to 3.
        // The paging keys below continue from page 3.
        Tasta(Qt::Key_Return);
        EXPECT_EQ(F.PaginaCurenta(), 2);
        Tasta(Qt::Key_Space);
        EXPECT_EQ(F.PaginaCurenta(), 3);

        // The keys work wherever the focus is.
        F.Previzualizare()->setFocus();
        Tasta(Qt::Key_PageDown);
        EXPECT_EQ(F.PaginaCurenta(), 4);
        Tasta(Qt::Key_PageUp);
        Tasta(Qt::Key_PageUp);
        EXPECT_EQ(F.PaginaCurenta(), 2);
        Tasta(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(F.PaginaCurenta(), 5);
        // Moves the focus from the page to a button, so Ctrl+Home is also tried where another
        // widget receives the key.
        F.NiceButton(9)->setFocus();
        Tasta(Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(F.PaginaCurenta(), 1);
        EXPECT_EQ(F.Zoom(), 100);
        // The main and keypad keys are both tried: two plus strokes go 100, 125, 150, and three
        // minus strokes go 125, 100, 75.
        Tasta(Qt::Key_Plus);
        EXPECT_EQ(F.Zoom(), 125);
        Tasta(Qt::Key_Plus, Qt::KeypadModifier);
        EXPECT_EQ(F.Zoom(), 150);
        Tasta(Qt::Key_Minus);
        Tasta(Qt::Key_Minus, Qt::KeypadModifier);
        Tasta(Qt::Key_Minus);
        EXPECT_EQ(F.Zoom(), 75);

        // Each button names its command, and its key when it has one.
        const std::pair<int, QString> Sfaturi[] = {
            {1, QString::fromUtf8("Tipăreşte (Ctrl+P)")},
            {7, QString::fromUtf8("Prima pagină (Ctrl+Home)")},
            {3, QString::fromUtf8("Pagina anterioară (PgUp)")},
            {4, QString::fromUtf8("Pagina următoare (PgDown)")},
            {8, QString::fromUtf8("Ultima pagină (Ctrl+End)")},
            {5, D("Potrivire @hn pagin@a")},
            {6, QString::fromUtf8("Potrivire la lăţimea paginii")},
            {9, QString::fromUtf8("Măreşte (+)")},
            {10, QString::fromUtf8("Micşorează (-)")},
            {2, QStringLiteral("Exit (Esc)")},
        };
        for (const auto& [Buton, Sfat] : Sfaturi)
            EXPECT_EQ(F.NiceButton(Buton)->toolTip(), Sfat) << Buton;

        // Ctrl+P prints through the print dialog, Enter there choosing its default.
        CandApare<TImprimareRaport>([](TImprimareRaport& Dialog) {
            // Rejecting the dialog on failure lets the Ctrl+P stroke below return, since that call
            // lasts as long as the dialog is open.
            if (!QTest::qWaitForWindowActive(&Dialog)) {
                ADD_FAILURE() << "the print dialog did not become the active window";
                Dialog.reject();
                return;
            }
            QTest::keyClick(Dialog.focusWidget(), Qt::Key_Return);
        });
        const size_t Joburi = Tinta_->Fisiere.size();
        Tasta(Qt::Key_P, Qt::ControlModifier);
        ASSERT_EQ(Tinta_->Fisiere.size(), Joburi + 1);
        EXPECT_EQ(Foi(Tinta_->Fisiere.back()), QStringList({"1", "2", "3", "4", "5"}));

        // The preview has the keyboard again once the dialog is gone (a window manager gives it
        // back; offscreen, the test does).
        F.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&F));
        F.NiceButton(1)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        F.grab().save(DosarImagini() + "/preview_keyboard_focus.png");
        Tasta(Qt::Key_Escape);
        EXPECT_FALSE(F.isVisible());
    });
}

TEST_F(Previzualizare, MarkersAlternateOnTheTimer) {
    Arata(CinciPagini(), [](TVizualizareRaport& F) {
        const int Tag = F.Tag();
        // Calls the handler directly instead of waiting 333 ms for the timer. Parity is taken from
        // the new Tag, so the test holds whatever value the count has reached: an even Tag makes
        // Shape 1 red, an odd one Shape 2.
        F.Timer1Timer();
        EXPECT_EQ(F.Tag(), Tag + 1);
        const bool Par = F.Tag() % 2 == 0;
        EXPECT_EQ(F.Shape(1)->styleSheet().contains("#FF0000"), Par);
        EXPECT_EQ(F.Shape(2)->styleSheet().contains("#FF0000"), !Par);
        F.close();
    });
}

TEST_F(Previzualizare, PrintDialogLooksAndChecksInOrder) {
    TImprimareRaport& Dialog = TImprimareRaport::Instanta();
    EXPECT_EQ(&Dialog, &TImprimareRaport::Instanta());
    EXPECT_EQ(Dialog.windowTitle(), "Imprimare raport");
    EXPECT_EQ(Dialog.ListView1()->headerItem()->text(0), "Denumirea imprimantei");
    EXPECT_EQ(Dialog.ListView1()->columnWidth(0), 350);
    ASSERT_EQ(Dialog.ListView1()->topLevelItemCount(), 2);
    EXPECT_EQ(Dialog.ListView1()->topLevelItem(0)->text(0), "Imprimanta birou");
    // The system's current printer is selected.
    EXPECT_EQ(Dialog.Imprimanta(), 1);
    EXPECT_EQ(Dialog.NumeImprimanta(), "Imprimanta contabilitate");
    EXPECT_EQ(Dialog.Label(1)->text(), QString::fromUtf8("Selectaţi imprimanta pe care doriţi să listaţi:"));
    EXPECT_EQ(Dialog.Label(5)->text(), D("Din sec@tiunea selectat@a, care pagini urmeaz@a s@a fie listate?"));
    EXPECT_EQ(Dialog.BitBtn2()->text(), QString::fromUtf8("Renunţ"));
    EXPECT_TRUE(Dialog.RadioButton(1)->isChecked());
    EXPECT_TRUE(Dialog.RadioButton(4)->isChecked());
    EXPECT_FALSE(Dialog.CheckBox1()->isChecked());
    EXPECT_EQ(Dialog.VOKEdit1()->text(), "0");

    // The page fields are enabled exactly with the interval.
    EXPECT_FALSE(Dialog.VOKEdit1()->isEnabled());
    EXPECT_FALSE(Dialog.Label(3)->isEnabled());
    Dialog.RadioButton(3)->click();
    EXPECT_TRUE(Dialog.VOKEdit1()->isEnabled());
    EXPECT_TRUE(Dialog.VOKEdit2()->isEnabled());
    EXPECT_TRUE(Dialog.Label(4)->isEnabled());
    Dialog.RadioButton(2)->click();
    EXPECT_FALSE(Dialog.VOKEdit2()->isEnabled());

    // Shown with show() and not run modally, so the test keeps control and can click repeatedly.
    // The outcome is then read from isVisible() and result().
    Dialog.show();
    Dialog.grab().save(DosarImagini() + "/print_dialog.png");
    // First page 0 with the interval; then a last page below the first; then no printer.
    Interval(Dialog, 0, 3);
    // The three attempts have one thing wrong each: a first page of 0, then 3..2, then a valid
    // 3..3 without a printer. A refused click leaves the dialog open, so the next attempt goes on
    // in the same window.
    Dialog.BitBtn1()->click();
    Interval(Dialog, 3, 2);
    Dialog.BitBtn1()->click();
    Interval(Dialog, 3, 3); // equal numbers pass
    Dialog.ListView1()->clearSelection();
    Dialog.BitBtn1()->click();
    // Stops here if a message is missing, because the lines below index the first three.
    ASSERT_EQ(Mesaje_.Primite.size(), 3u);
    EXPECT_EQ(Mesaje_.Primite[0].Text, "Numarul pentru prima pagina nu poate fi mai mic de 1.");
    EXPECT_EQ(Mesaje_.Primite[1].Text, "Numarul ultimei pagini trebuie sa fie mai mare decat numarul primei pagini");
    EXPECT_EQ(Mesaje_.Primite[2].Text, "Nu ati selectat imprimanta pe care doriti sa listati");
    for (const TMesajPrimit& M : Mesaje_.Primite) {
        EXPECT_EQ(M.Fel, TMessageKind::Error);
        EXPECT_EQ(M.Butoane, unsigned(ButtonOk));
    }
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_EQ(Dialog.result(), QDialog::Rejected);

    // First page 0 with the whole report chosen passes.
    Dialog.ListView1()->setCurrentItem(Dialog.ListView1()->topLevelItem(0));
    Interval(Dialog, 0, 3);
    // Leaves 0 and 3 in the page fields but switches to the whole report. The bounds count only
    // with the interval, so no fourth message comes and the dialog is accepted.
    Dialog.RadioButton(1)->click();
    Dialog.BitBtn1()->click();
    EXPECT_EQ(Mesaje_.Primite.size(), 3u);
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
}

// RadioButtons 1 to 3 choose the portion (whole report, current page, interval) and 4 to 6 the
// parity (all, odd, even). The prints share the one dialog, so the steps depend on their order: a
// choice made in one is still set in the next.
TEST_F(Previzualizare, PrintsTheChosenPagesOnTheChosenPrinter) {
    Arata(CinciPagini(), [this](TVizualizareRaport& F) {
        const QString Tot = Tipareste(F, [](TImprimareRaport&) {});
        ASSERT_FALSE(Tot.isEmpty());
        EXPECT_EQ(Foi(Tot), QStringList({"1", "2", "3", "4", "5"}));
        EXPECT_EQ(Tinta_->Folosite.back(), "Imprimanta contabilitate");
        const TInfoPdf Info = InfoPdf(Tot);
        // A4 in points: 210 mm / 25.4 x 72 = 595.3 and 297 mm / 25.4 x 72 = 841.9.
        EXPECT_NEAR(Info.Latime, 595.3, 1);
        EXPECT_NEAR(Info.Inaltime, 841.9, 1);
        EXPECT_EQ(Info.Titlu, "Raport grafic");
        PdfInImagini(Tot, "preview_printed_a4");

        EXPECT_EQ(Foi(Tipareste(F, [](TImprimareRaport& D) { Interval(D, 2, 9); })), QStringList({"2", "3", "4", "5"}));
        EXPECT_EQ(Foi(Tipareste(F,
                                [](TImprimareRaport& D) {
                                    Interval(D, 4, 4);
                                    D.RadioButton(6)->click();
                                })),
                  QStringList({"4"}));
        // Page 4 alone with odd pages only: no job at all, nothing said.
        EXPECT_TRUE(Tipareste(F, [](TImprimareRaport& D) {
                        Interval(D, 4, 4);
                        D.RadioButton(5)->click();
                    }).isEmpty());
        // Moves the preview from page 1 to page 3, which is the page the "current page" choice
        // must then print.
        F.NiceButton4Click();
        F.NiceButton4Click();
        EXPECT_EQ(Foi(Tipareste(F,
                                [](TImprimareRaport& D) {
                                    D.RadioButton(2)->click();
                                    // Odd pages are still selected from the previous print. Page 3
                                    // would pass that filter as well, so setting all pages makes
                                    // the result rest on the portion alone.
                                    D.RadioButton(4)->click();
                                    D.ListView1()->setCurrentItem(D.ListView1()->topLevelItem(0));
                                })),
                  QStringList({"3"}));
        EXPECT_EQ(Tinta_->Folosite.back(), "Imprimanta birou");
        // Cancel prints nothing.
        const size_t Joburi = Tinta_->Fisiere.size();
        // Tipareste cannot be used here because it confirms the dialog, so the cancel button is
        // clicked through a separate CandApare.
        CandApare<TImprimareRaport>([](TImprimareRaport& D) { D.BitBtn2()->click(); });
        F.NiceButton1Click();
        EXPECT_EQ(Tinta_->Fisiere.size(), Joburi);
        // Covers the whole test: neither the empty selection of page 4 with odd pages nor the
        // cancelled dialog may produce a message.
        EXPECT_TRUE(Mesaje_.Primite.empty());
        F.NiceButton2Click();
    });
}

TEST_F(Previzualizare, A3StretchesEveryPageInTheReportsOrientationAndChoicesAreKept) {
    Arata(CinciPagini(TOrientare::Peisaj), [this](TVizualizareRaport& F) {
        const QString A3 = Tipareste(F, [](TImprimareRaport& D) {
            // The paper size, the interval and the parity set here are what the second preview
            // below expects to find, so the two halves must be changed together.
            D.CheckBox1()->setChecked(true);
            Interval(D, 2, 3);
            D.RadioButton(4)->click();
        });
        const TInfoPdf Info = InfoPdf(A3);
        EXPECT_EQ(Info.Pagini, 2);
        // A3 is 297 x 420 mm, or 841.9 x 1190.6 points. The report is landscape, so the longer
        // side is the width.
        EXPECT_NEAR(Info.Latime, 1190.6, 1);
        EXPECT_NEAR(Info.Inaltime, 841.9, 1);
        PdfInImagini(A3, "preview_printed_a3_landscape");
        F.close();
    });
    // A second preview finds the dialog with the first one's choices.
    Arata(CinciPagini(), [this](TVizualizareRaport& F) {
        CandApare<TImprimareRaport>([](TImprimareRaport& D) {
            EXPECT_TRUE(D.CheckBox1()->isChecked());
            EXPECT_TRUE(D.RadioButton(3)->isChecked());
            EXPECT_EQ(D.VOKEdit1()->text(), "2");
            EXPECT_EQ(D.VOKEdit2()->text(), "3");
            EXPECT_TRUE(D.VOKEdit1()->isEnabled());
            // Confirms without touching anything: the kept interval 2..3 gives two pages again.
            // The paper is now portrait because the orientation follows the report being shown,
            // while the A3 choice comes from the dialog.
            D.BitBtn1()->click();
        });
        F.NiceButton1Click();
        const TInfoPdf Info = InfoPdf(Tinta_->Fisiere.back());
        EXPECT_EQ(Info.Pagini, 2);
        EXPECT_NEAR(Info.Latime, 841.9, 1); // A3 portrait
        EXPECT_NEAR(Info.Inaltime, 1190.6, 1);
        F.close();
    });
}

TEST_F(Previzualizare, AFailingJobIsShownAndTheWindowStaysOpen) {
    class TTintaStricata : public TTintaPdf {
    public:
        using TTintaPdf::TTintaPdf;
        // The base call still sets up the printer and records the job, and then the output is
        // redirected into a folder that does not exist, so the file cannot be opened when printing
        // starts.
        std::unique_ptr<QPrinter> Imprimanta(const QString& Nume) override {
            auto P = TTintaPdf::Imprimanta(Nume);
            P->setOutputFileName("/nu/exista/dosarul/acesta.pdf");
            return P;
        }
    } Stricata(Dosar_.path());
    // Replaces the target installed by SetUp. The environment holds a plain pointer, so Stricata
    // has to live until the preview has closed.
    MediuTiparire().Tinta = &Stricata;
    Arata(CinciPagini(), [this](TVizualizareRaport& F) {
        // Tipareste would be misleading here: the base class has already listed a file name, so it
        // would return a path although no PDF was written.
        CandApare<TImprimareRaport>([](TImprimareRaport& D) { D.BitBtn1()->click(); });
        F.NiceButton1Click();
        ASSERT_EQ(Mesaje_.Primite.size(), 1u);
        EXPECT_EQ(Mesaje_.Primite[0].Text, "Nu pot tipari pe imprimanta Imprimanta contabilitate");
        // The failure is reported in a message and does not end the preview, so the test has to
        // close it for Arata to return.
        EXPECT_TRUE(F.isVisible());
        F.close();
    });
}

TEST_F(Previzualizare, ADamagedFileIsRefusedBeforeTheWindowShows) {
    // No report is saved under this name, unlike in Arata, so the preview has no valid content to
    // load.
    const TFisierRaportTemporar Fisier;
    TVizualizareRaport Fereastra;
    // No CandApare is armed, because the exception has to leave AfiseazaRaport before its modal
    // loop begins. If the window did open, nothing here would close it.
    EXPECT_THROW_MESAJ(Fereastra.AfiseazaRaport(Fisier.Nume()), std::exception, "Fisierul raportului este deteriorat");
    EXPECT_FALSE(Fereastra.isVisible());
}

} // namespace

} // namespace kpv

// Enter in every dialog of the two programs that has an Ok-like button: from where the
// dialog opens it presses that button, the dialog's default; on any other button that has
// the focus it presses that one. The buttons' own commands are cut off first, so nothing is
// sent, written or printed. A dialog class the table leaves out fails the test, unless it is
// named among those without such a button.
#include "centralizer/dialogs/TMesajeRefuzate.h"
#include "centralizer/dialogs/TSetariPosta.h"
#include "centralizer/import/TPreluareDischeta.h"
#include "centralizer/import/TPreluareEmail.h"
#include "centralizer/import/TPreluareFinala.h"
#include "centralizer/window/TAdaugaUnitate.h"
#include "centralizer/window/TDeschideCentralizator.h"
#include "config/budget/TClasificatiiBuget.h"
#include "core/bank/TBancaDeDate.h"
#include "print/continuous/TSelectPageToPrint.h"
#include "print/export/TExportInLotDBF.h"
#include "print/grid/TGenericGridPrint.h"
#include "print/preview/TImprimareRaport.h"
#include "tests/ui/MesajeDeTest.h"
#include "ui/about/TDespreLumoKPV.h"
#include "ui/budget/TAddClassFunc.h"
#include "ui/checks/TFormValideazaFormule.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/formula/TFormatPoza.h"
#include "ui/formula/TFrameInfoFormula.h"
#include "ui/formula/TInfoFormula1.h"
#include "ui/formula/TListaCoduriDoc.h"
#include "ui/formula/TListaFuncPtDoc.h"
#include "ui/transmit/TTransmiteBazaDeDateLaCentru.h"
#include "ui/transmit/TTransmiteMesajVOK.h"
#include "ui/units/TAdaugaUnitateFiltrat.h"
#include "ui/units/TEdUnitate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kpv {

namespace {

// One row of the table. The functions take and return plain QDialog, so rows for different classes
// fit in one vector. Creeaza is called twice for each row, once to press Enter and once to learn
// the class name, so it must be able to build a fresh dialog each time.
struct TCaz {
    std::string Nume;
    std::function<std::unique_ptr<QDialog>()> Creeaza;
    // The button Enter must press from where the dialog opens.
    std::function<QPushButton*(QDialog&)> Implicit;
    // Run once the dialog is up: puts the keyboard where the case starts (none: as it opens).
    std::function<void(QDialog&)> Pregateste = {};
};

// Builds a row from functions typed for the dialog class D. The casts hold because Implicit and
// Pregateste are handed only a dialog that the same row's Creeaza made. Implicit must be a const
// method without parameters; TSelectPageToPrint has its button as a data member, so its row fills
// TCaz directly.
template <class D>
TCaz Caz(std::string Nume, std::function<std::unique_ptr<D>()> Creeaza, QPushButton* (D::*Implicit)() const,
         std::function<void(D&)> Pregateste = {}) {
    TCaz C{std::move(Nume), [Creeaza] { return std::unique_ptr<QDialog>(Creeaza()); },
           [Implicit](QDialog& Dialog) { return (static_cast<D&>(Dialog).*Implicit)(); }};
    // An empty function must stay empty: wrapped in a lambda it would count as set, and calling it
    // would throw std::bad_function_call.
    if (Pregateste)
        C.Pregateste = [Pregateste](QDialog& Dialog) { Pregateste(static_cast<D&>(Dialog)); };
    return C;
}

// The factory for dialogs that can be built without arguments.
template <class D>
std::function<std::unique_ptr<D>()> Simplu() {
    return [] { return std::make_unique<D>(); };
}

// Presses Enter on the focus widget; the names of the buttons that were clicked.
std::vector<QString> Enter(QDialog& Dialog, const std::map<QPushButton*, int>& Clicuri) {
    // A copy from before the key press. The handlers connected in VerificaEnter raise the counts
    // in the caller's map while the key is handled, so the difference is what this one Enter
    // clicked.
    std::map<QPushButton*, int> Inainte = Clicuri;
    QWidget* Focus = Dialog.focusWidget();
    if (!Focus)
        return {QStringLiteral("<no focus>")};
    // An Enter that the widget does not take goes up to the dialog, where QDialog clicks the
    // default button.
    QTest::keyClick(Focus, Qt::Key_Return);
    std::vector<QString> Apasate;
    // A button clicked more than once is listed once. Two different buttons give two names, which
    // fails the callers' comparison with a single name.
    for (const auto& [Buton, Numar] : Clicuri)
        if (Numar != Inainte[Buton])
            Apasate.push_back(Buton->text());
    return Apasate;
}

// Shows each dialog, cuts its buttons' commands and checks where Enter lands.
void VerificaEnter(const std::vector<TCaz>& Cazuri) {
    for (const TCaz& C : Cazuri) {
        SCOPED_TRACE(C.Nume);
        std::unique_ptr<QDialog> Dialog = C.Creeaza();
        Dialog->show();
        Dialog->activateWindow();
        // Focus and key handling depend on the active window, so a dialog that does not get there
        // is reported and skipped, and the remaining cases still run.
        if (!QTest::qWaitForWindowActive(Dialog.get())) {
            ADD_FAILURE() << "the dialog did not become the active window";
            continue;
        }
        if (C.Pregateste)
            C.Pregateste(*Dialog);
        // Lets the events queued by the opening and the preparation run before the commands are
        // cut and the counting starts.
        QApplication::processEvents();

        std::map<QPushButton*, int> Clicuri;
        // The search goes through all levels, so buttons inside nested frames and panels are
        // counted too.
        for (QPushButton* Buton : Dialog->findChildren<QPushButton*>()) {
            // Null for receiver and slot drops everything connected to this signal, a connection
            // that closes the dialog included. The dialog can then take one Enter after another in
            // the loop below.
            QObject::disconnect(Buton, &QAbstractButton::clicked, nullptr, nullptr);
            Clicuri[Buton] = 0;
            QObject::connect(Buton, &QAbstractButton::clicked, [&Clicuri, Buton] { ++Clicuri[Buton]; });
        }
        QPushButton* Asteptat = C.Implicit(*Dialog);
        // Asked before the loop below moves the focus: a button with autoDefault becomes the
        // default itself when it gets the focus, so later the answer would say nothing about how
        // the dialog opens.
        EXPECT_TRUE(Asteptat->isDefault()) << Asteptat->text().toStdString() << " is the default button";
        EXPECT_EQ(Enter(*Dialog, Clicuri), std::vector<QString>{Asteptat->text()})
            << "from " << Dialog->focusWidget()->metaObject()->className();

        for (auto& [Buton, Numar] : Clicuri) {
            // Buttons that are hidden, disabled or outside the Tab order cannot be reached with
            // Tab, so they are left out.
            if (!Buton->isVisible() || !Buton->isEnabled() || !(Buton->focusPolicy() & Qt::TabFocus))
                continue;
            Buton->setFocus(Qt::TabFocusReason);
            // A focused button without autoDefault can let Enter through to the dialog's default
            // button. The wrong name in the list then shows it.
            EXPECT_EQ(Enter(*Dialog, Clicuri), std::vector<QString>{Buton->text()}) << "on its own button";
        }
        Dialog->hide();
    }
}

// Built at the first call and kept until the program ends, because dialogs hold a pointer to it.
const TClasificatiiBuget& Clasificari() {
    static const TClasificatiiBuget* Unica = new TClasificatiiBuget;
    return *Unica;
}

// The dialog classes of the programs, read from the sources.
std::set<std::string> ClaseDeDialog() {
    // A set, so a class that matches in more than one file counts once.
    std::set<std::string> Clase;
    // Works on the text alone: "class TEdUnitate : public QDialog" gives TEdUnitate. Since \s also
    // matches line ends, a declaration may be split over lines. A class that derives from one of
    // these two through another class is not matched.
    const QRegularExpression Clasa(
        QStringLiteral("class\\s+(\\w+)(\\s+final)?\\s*:\\s*public\\s+(QDialog|QMessageBox)\\b"));
    // Only these folders are searched: a dialog placed in another top-level folder goes unnoticed
    // until the folder is added here.
    for (const char* Dosar : {"ui", "print", "centralizer", "apps"}) {
        QDirIterator Fisiere(QStringLiteral(KPV_SOURCE_DIR "/") + QLatin1String(Dosar),
                             {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (Fisiere.hasNext()) {
            QFile Fisier(Fisiere.next());
            if (!Fisier.open(QIODevice::ReadOnly))
                continue;
            for (auto It = Clasa.globalMatch(QString::fromUtf8(Fisier.readAll())); It.hasNext();)
                Clase.insert(It.next().captured(1).toStdString());
        }
    }
    return Clase;
}

class EnterInDialoguri : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dosar_.isValid());
        // Settings opened without a format now use INI files, and the next line sends the user's
        // INI files into the temporary folder. Both are needed: the path is set for the INI format
        // alone, so with another default format the dialogs would still reach the real settings.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Dosar_.filePath("setari"));
        ReseteazaBancaDeDate();
    }

    // Removed with its contents when the fixture goes. The table and its dialogs are local to the
    // test body, so they are gone before this folder and Mesaje_.
    QTemporaryDir Dosar_;
    TMesajeDeTest Mesaje_;
};

TEST_F(EnterInDialoguri, PressesTheDefaultButtonOrTheFocusedOne) {
    // Names inside the temporary folder; the test itself creates neither of them.
    const std::string Baza = Dosar_.filePath("centru").toStdString();
    const std::string Discheta = Dosar_.filePath("discheta").toStdString();
    TMesajeDeTest& Mesaje = Mesaje_;
    // The factories capture the locals above by reference, so the table must not outlive this
    // function.
    const std::vector<TCaz> Cazuri = {
        // LumoKPV
        Caz<TEdUnitate>("the unit's identity", Simplu<TEdUnitate>(), &TEdUnitate::Ok),
        Caz<TAdaugaUnitateFiltrat>("adding a unit from the list",
                                   std::function<std::unique_ptr<TAdaugaUnitateFiltrat>()>([&] {
                                       return std::make_unique<TAdaugaUnitateFiltrat>(
                                           std::vector<std::string>{"1234567\tScoala 1"}, BancaDeDate(), Mesaje, [] {});
                                   }),
                                   &TAdaugaUnitateFiltrat::RzBitBtn1),
        Caz<TAddClassFunc>("a budget activity", Simplu<TAddClassFunc>(), &TAddClassFunc::RzBitBtn1),
        Caz<TAddClassFunc>("a budget activity, Enter on a line of the list", Simplu<TAddClassFunc>(),
                           &TAddClassFunc::RzBitBtn1, std::function<void(TAddClassFunc&)>([](TAddClassFunc& D) {
                               // The row runs in steps: the classifications are set, the list is
                               // filled from the same object, its first entry is chosen, and only
                               // then does the keyboard go to the tree.
                               D.Clasificari = &Clasificari();
                               for (std::size_t I = 0; I < Clasificari().Surse().Count(); ++I)
                                   D.sf_list()->addItem(QString::fromStdString(Clasificari().Surse().Sursa(I).Cod));
                               D.sf_list()->setCurrentIndex(0);
                               D.VT()->setFocus(Qt::TabFocusReason);
                               // The fourth top-level line, counted from 0; topLevelItem gives
                               // null when there are fewer. A Qt item view also treats Enter as
                               // activating its current line, and the default button must be
                               // pressed all the same.
                               D.VT()->setCurrentItem(D.VT()->topLevelItem(3));
                           })),
        Caz<TFormValideazaFormule>("the check window", Simplu<TFormValideazaFormule>(),
                                   &TFormValideazaFormule::RzBitBtn1),
        Caz<TInfoFormula1>("the formula information", Simplu<TInfoFormula1>(), &TInfoFormula1::Ok),
        Caz<TFormatPoza>("the picture question", Simplu<TFormatPoza>(), &TFormatPoza::RzBitBtn1),
        Caz<TListaCoduriDoc>("the list of codes, on a line of the list", Simplu<TListaCoduriDoc>(),
                             &TListaCoduriDoc::RzBitBtn1, std::function<void(TListaCoduriDoc&)>([](TListaCoduriDoc& D) {
                                 // The list gets its lines before the focus, so that Enter starts
                                 // from a list with something in it.
                                 D.AdaugaLinie(QStringLiteral("01"), QStringLiteral("Active"));
                                 D.AdaugaLinie(QStringLiteral("02"), QStringLiteral("Datorii"));
                                 D.G()->setFocus(Qt::TabFocusReason);
                             })),
        Caz<TListaFuncPtDoc>("the list of functions", Simplu<TListaFuncPtDoc>(), &TListaFuncPtDoc::RzBitBtn1),
        Caz<TTransmiteMesajVOK>("the message to the maker", std::function<std::unique_ptr<TTransmiteMesajVOK>()>([&] {
                                    return std::make_unique<TTransmiteMesajVOK>(Mesaje);
                                }),
                                &TTransmiteMesajVOK::RzBitBtn1),
        Caz<TTransmiteBazaDeDateLaCentru>(
            "the e-mail to the centre", std::function<std::unique_ptr<TTransmiteBazaDeDateLaCentru>()>([&] {
                return std::make_unique<TTransmiteBazaDeDateLaCentru>("centru@example.com", Mesaje);
            }),
            &TTransmiteBazaDeDateLaCentru::RzBitBtn1),
        Caz<TDespreLumoKPV>("the About box", Simplu<TDespreLumoKPV>(), &TDespreLumoKPV::Ok),
        Caz<TGenericGridPrint>("the grid print", Simplu<TGenericGridPrint>(), &TGenericGridPrint::RzBitBtn1),
        Caz<TImprimareRaport>("the report print", Simplu<TImprimareRaport>(), &TImprimareRaport::BitBtn1),
        {"the pages of continuous paper", [] { return std::make_unique<TSelectPageToPrint>(); },
         [](QDialog& D) { return static_cast<TSelectPageToPrint&>(D).Button3; }},
        Caz<TExportInLotDBF>("the LOT export", std::function<std::unique_ptr<TExportInLotDBF>()>([&] {
                                 return std::make_unique<TExportInLotDBF>(BancaDeDate(), Mesaje);
                             }),
                             &TExportInLotDBF::RzBitBtn2),
        // PreluareKPV
        Caz<TAdaugaUnitate>("a new unit at the centre", std::function<std::unique_ptr<TAdaugaUnitate>()>([&] {
                                return std::make_unique<TAdaugaUnitate>(nullptr, &Mesaje, Baza);
                            }),
                            &TAdaugaUnitate::RzBitBtn1),
        Caz<TSetariPosta>("the mailbox settings", std::function<std::unique_ptr<TSetariPosta>()>([&] {
                              return std::make_unique<TSetariPosta>(nullptr, &Mesaje);
                          }),
                          &TSetariPosta::Ok),
        Caz<TDeschideCentralizator>("the consolidated statement", Simplu<TDeschideCentralizator>(),
                                    &TDeschideCentralizator::RzBitBtn1),
        Caz<TPreluareDischeta>("the diskette import", std::function<std::unique_ptr<TPreluareDischeta>()>([&] {
                                   return std::make_unique<TPreluareDischeta>(nullptr, &Mesaje, Baza, Discheta);
                               }),
                               &TPreluareDischeta::RzBitBtn1),
        Caz<TPreluareEmail>("the e-mail import", std::function<std::unique_ptr<TPreluareEmail>()>([&] {
                                return std::make_unique<TPreluareEmail>(nullptr, &Mesaje, Baza);
                            }),
                            &TPreluareEmail::RzBitBtn1),
        Caz<TMesajeRefuzate>("the refused messages, on a line of the list",
                             std::function<std::unique_ptr<TMesajeRefuzate>()>([] {
                                 return std::make_unique<TMesajeRefuzate>(
                                     std::vector<std::string>{"Mesajul 3, de la a@example.com: fara atasament"});
                             }),
                             &TMesajeRefuzate::Ok, std::function<void(TMesajeRefuzate&)>([](TMesajeRefuzate& D) {
                                 D.Lista()->setFocus(Qt::TabFocusReason);
                                 // Makes the only line current, so Enter comes from a line and not
                                 // just from the list.
                                 D.Lista()->setCurrentRow(0);
                             })),
        Caz<TPreluareFinala>("the final import", std::function<std::unique_ptr<TPreluareFinala>()>([&] {
                                 return std::make_unique<TPreluareFinala>(nullptr, &Mesaje, Baza);
                             }),
                             &TPreluareFinala::RzBitBtn1),
    };
    // The checks inside do not stop the test, so the coverage check below runs even after a wrong
    // button.
    VerificaEnter(Cazuri);

    // Every dialog class is in the table above, or has no Ok-like button to press.
    std::set<std::string> Acoperite;
    // Each dialog is built again but not shown, only to ask its class name. Two rows for one
    // class, as with TAddClassFunc, leave one entry in the set.
    for (const TCaz& C : Cazuri) {
        std::unique_ptr<QDialog> Dialog = C.Creeaza();
        // className gives the name with its namespace, such as kpv::TEdUnitate, and the last
        // section is the bare name the sources are searched for. A dialog class without Q_OBJECT
        // would give its base's name here and be reported as not checked.
        Acoperite.insert(
            QString::fromLatin1(Dialog->metaObject()->className()).section(QStringLiteral("::"), -1).toStdString());
    }
    // Bare class names, as ClaseDeDialog returns them. A new dialog belongs here only when it has
    // no Ok-like button; otherwise it needs a row in the table.
    const std::set<std::string> FaraOk = {
        "TAsteptatiPutin",     // the wait window: no button
        "TRotunjireCorelatii", // the rounding's progress: closes itself
        "TVerificaVersiune",   // the version check: "Renunt" only
        "TVizualizareRaport",  // the preview: its keys of its own (PreviewTest)
        "TVokVGridEditorForm", // the cell editor: Enter stores the value
        "TCasetaMesaj",        // the message boxes: Qt's own default button
    };
    // Goes from the sources to the two sets, not back, so a name in FaraOk whose class is gone is
    // not reported. Every class left out is named in the same run, since EXPECT_TRUE does not stop
    // the loop.
    for (const std::string& Clasa : ClaseDeDialog())
        EXPECT_TRUE(Acoperite.count(Clasa) || FaraOk.count(Clasa)) << Clasa << " is not checked";
}

} // namespace

} // namespace kpv

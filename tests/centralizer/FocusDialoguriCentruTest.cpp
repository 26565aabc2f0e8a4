// Every dialog of the centre's program opens with the keyboard focus where the user types
// or chooses first, so that it can be used without a click.
#include "centralizer/import/TPreluareDischeta.h"
#include "centralizer/import/TPreluareEmail.h"
#include "centralizer/import/TPreluareFinala.h"
#include "centralizer/window/TAdaugaUnitate.h"
#include "centralizer/window/TDeschideCentralizator.h"
#include "centralizer/window/TSetariPosta.h"
#include "tests/ui/MesajeDeTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace kpv;

namespace {

struct Caz {
    const char* Nume;
    // Builds the dialog and names the widget that must have the focus once it is shown.
    std::function<std::unique_ptr<QDialog>(QWidget*& Asteptat)> Construieste;
};

TEST(FocusDialoguriCentru, EachDialogOpensWhereTheUserTypesFirst) {
    QTemporaryDir Dosar;
    ASSERT_TRUE(Dosar.isValid());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Dosar.filePath("setari"));
    const std::string Baza = Dosar.filePath("centru").toStdString();
    const std::string Discheta = Dosar.filePath("discheta").toStdString();
    TMesajeDeTest Mesaje;
    const std::vector<Caz> Cazuri = {
        {"a new unit: its fiscal code",
         [&](QWidget*& A) {
             auto D = std::make_unique<TAdaugaUnitate>(nullptr, &Mesaje, Baza);
             A = D->Edit1();
             return D;
         }},
        {"the mailbox settings: the server",
         [&](QWidget*& A) {
             auto D = std::make_unique<TSetariPosta>(nullptr, &Mesaje);
             A = D->Server();
             return D;
         }},
        {"the consolidated statement: Genereaza",
         [&](QWidget*& A) {
             auto D = std::make_unique<TDeschideCentralizator>(nullptr);
             A = D->RzBitBtn1();
             return D;
         }},
        {"the diskette import: its start",
         [&](QWidget*& A) {
             auto D = std::make_unique<TPreluareDischeta>(nullptr, &Mesaje, Baza, Discheta);
             A = D->RzBitBtn1();
             return D;
         }},
        {"the e-mail import: its start",
         [&](QWidget*& A) {
             auto D = std::make_unique<TPreluareEmail>(nullptr, &Mesaje, Baza);
             A = D->RzBitBtn1();
             return D;
         }},
        {"the final import: the list of statements",
         [&](QWidget*& A) {
             auto D = std::make_unique<TPreluareFinala>(nullptr, &Mesaje, Baza);
             A = D->CK();
             return D;
         }},
    };
    for (const Caz& C : Cazuri) {
        QWidget* Asteptat = nullptr;
        std::unique_ptr<QDialog> Dialog = C.Construieste(Asteptat);
        Dialog->show();
        Dialog->activateWindow();
        for (int I = 0; I < 5; ++I)
            QApplication::processEvents();
        QWidget* Focus = Dialog->focusWidget();
        EXPECT_EQ(Focus, Asteptat) << C.Nume << ": the focus is on "
                                   << (Focus ? Focus->metaObject()->className() : "nothing") << " "
                                   << (Focus ? Focus->objectName().toStdString() : "");
        Dialog->hide();
    }
}

} // namespace

// Every dialog of the centre's program opens with the keyboard focus where the user types
// or chooses first, so that it can be used without a click.
#include "centralizer/import/TPreluareDischeta.h"
#include "centralizer/import/TPreluareEmail.h"
#include "centralizer/import/TPreluareFinala.h"
#include "centralizer/window/TAdaugaUnitate.h"
#include "centralizer/window/TDeschideCentralizator.h"
#include "centralizer/dialogs/TSetariPosta.h"
#include "tests/ui/FocusDialoguri.h"
#include "tests/ui/MesajeDeTest.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

using namespace kpv;
using focus_dialoguri::Caz;

namespace {

// Each Caz joins a description, the accessor of the widget that must hold the focus and, for all
// but TDeschideCentralizator, a function that builds the dialog with this test's own arguments.
TEST(FocusDialoguriCentru, EachDialogOpensWhereTheUserTypesFirst) {
    QTemporaryDir Dosar;
    // The paths below are all built from this folder, so the test stops here if it could not be
    // created.
    ASSERT_TRUE(Dosar.isValid());
    // Both calls must come before a dialog is built, because they affect only QSettings objects
    // constructed afterwards. A default-constructed QSettings then uses an INI file below the
    // temporary folder, not the settings of whoever runs the tests.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Dosar.filePath("setari"));
    // Only the path strings are made here; this test does not create either folder.
    const std::string Baza = Dosar.filePath("centru").toStdString();
    const std::string Discheta = Dosar.filePath("discheta").toStdString();
    TMesajeDeTest Mesaje;
    // The lambdas capture Mesaje, Baza and Discheta by reference, so they may run only while this
    // test's locals exist.
    focus_dialoguri::VerificaFocusul({
        Caz<TAdaugaUnitate>("a new unit: its fiscal code", &TAdaugaUnitate::Edit1,
                            [&] { return std::make_unique<TAdaugaUnitate>(nullptr, &Mesaje, Baza); }),
        Caz<TSetariPosta>("the mailbox settings: the server", &TSetariPosta::Server,
                          [&] { return std::make_unique<TSetariPosta>(nullptr, &Mesaje); }),
        Caz<TDeschideCentralizator>("the consolidated statement: Genereaza", &TDeschideCentralizator::RzBitBtn1),
        Caz<TPreluareDischeta>("the diskette import: its start", &TPreluareDischeta::RzBitBtn1,
                               [&] { return std::make_unique<TPreluareDischeta>(nullptr, &Mesaje, Baza, Discheta); }),
        Caz<TPreluareEmail>("the e-mail import: its start", &TPreluareEmail::RzBitBtn1,
                            [&] { return std::make_unique<TPreluareEmail>(nullptr, &Mesaje, Baza); }),
        Caz<TPreluareFinala>("the final import: the list of statements", &TPreluareFinala::CK,
                             [&] { return std::make_unique<TPreluareFinala>(nullptr, &Mesaje, Baza); }),
    });
}

} // namespace

// The LOT export dialog: its look, "cauta", "Ok" (no message on success, the dialog stays
// open, failures as error boxes) and "Renunt".
#include "LotDeTest.h"

#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/interaction/DialogService.h"
#include "print/export/TExportInLotDBF.h"
#include "ui/MesajeDeTest.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace kpv {

using namespace testlot;

namespace {

// Drives a modal export dialog as a user would, by clicking its buttons and reading its edit box,
// and checks what it leaves in the DBF file and in the recorded messages. The fixture gives the
// bank a current unit without tables, so an export has only the file's own keys to write back.
// Tests that need the modal loop queue their clicks first and then enter it, while the others
// click without opening the dialog. The real file chooser is replaced through the AlegeFisier
// hook, so no second modal window appears.
TInregistrare Veche(const std::string& TIPUNT, const std::string& CODIND) {
    return {{"TIPUNT", TIPUNT}, {"CODSECT", "02"},  {"CODORD", "4305"}, {"CODFORM", "01"},
            {"TIPIND", "25"},   {"CODIND", CODIND}, {"NRVAL", "2"},     {"VAL01", "7"}};
}

// Dialog_ is built from references to Banca_ and Mesaje_, so it must stay declared after them: it
// is then constructed last and destroyed first.
class ExportInLotDBF : public ::testing::Test {
protected:
    // The dialog already exists when this runs, so it sees the current unit only through the bank.
    // Adauga takes over the pointer, which is why the unit's address is taken from the reference
    // it returns.
    void SetUp() override {
        ASSERT_TRUE(Dir_.isValid());
        auto U = std::make_unique<TUnitate>(&Banca_);
        U->SetCod("0001");
        Banca_.SetUnitateCurenta(&Banca_.Unitati().Adauga(std::move(U)));
    }

    // Runs the dialog modally; Actiune plays the user once the modal loop runs.
    int Ruleaza(const std::function<void()>& Actiune) {
        // A zero timer does not fire here; it waits for the event loop that exec() starts, so the
        // action meets an open dialog. Calling Actiune directly would run it before the dialog is
        // shown.
        QTimer::singleShot(0, &Dialog_, Actiune);
        // Keeps a test from hanging when the action never closes the dialog: after 10 seconds it
        // records a failure and ends the loop with ResultNone. With Dialog_ as context, the timer
        // dies with the dialog and cannot fire into a later test.
        QTimer::singleShot(10000, &Dialog_, [this] {
            if (Dialog_.isVisible()) {
                ADD_FAILURE() << "dialogul a ramas deschis";
                Dialog_.done(kpv::ResultNone);
            }
        });
        return Dialog_.exec();
    }

    std::string Cale(const char* Nume) const { return Dir_.filePath(Nume).toStdString(); }

    QTemporaryDir Dir_;
    TBancaDeDate Banca_;
    TMesajeDeTest Mesaje_;
    kpv::TExportInLotDBF Dialog_{Banca_, Mesaje_};
};

TEST_F(ExportInLotDBF, ShowsItsTextsAndLooksRight) {
    EXPECT_EQ(Dialog_.windowTitle(), "Export in programul de la finante");
    EXPECT_EQ(Dialog_.Label1()->text(), "Export in fisier DBF");
    EXPECT_TRUE(Dialog_.Label1()->font().bold());
    EXPECT_EQ(Dialog_.Label2()->text(), "Va rugam indicati calea catre fisierul DBF in care voi exporta datele.");
    EXPECT_EQ(Dialog_.Label3()->text(), "Numele fisierului:");
    EXPECT_TRUE(Dialog_.Edit1()->text().isEmpty());
    EXPECT_EQ(Dialog_.RzBitBtn1()->text(), "cauta");
    EXPECT_EQ(Dialog_.RzBitBtn2()->text(), "Ok");
    EXPECT_EQ(Dialog_.RzBitBtn3()->text(), "Renunt");

    Dialog_.Edit1()->setText(QStringLiteral("/home/contabil/finante/LOT.DBF"));
    Dialog_.show();
    // save() does not create folders, so the output folder has to exist before the picture is
    // written.
    QDir().mkpath(QStringLiteral(KPV_TEST_OUTPUT_DIR "/print"));
    EXPECT_TRUE(Dialog_.grab().save(QStringLiteral(KPV_TEST_OUTPUT_DIR "/print/export_in_lot_dbf.png")));
    // Every control lies inside the window.
    for (QWidget* W : {static_cast<QWidget*>(Dialog_.Label2()), static_cast<QWidget*>(Dialog_.Edit1()),
                       static_cast<QWidget*>(Dialog_.RzBitBtn1()), static_cast<QWidget*>(Dialog_.RzBitBtn3())})
        EXPECT_TRUE(Dialog_.rect().contains(W->geometry())) << W->metaObject()->className();
    Dialog_.hide();
}

TEST_F(ExportInLotDBF, OpenDialogOffersDbfFilesFromTheHomeFolder) {
    // The caller owns the returned chooser. It is only inspected and never run, so the test does
    // not block.
    const std::unique_ptr<QFileDialog> Alegere = Dialog_.OpenDialog1();
    EXPECT_EQ(Alegere->nameFilters(), QStringList{QStringLiteral("Baze de date DBF (*.dbf *.DBF)")});
    EXPECT_EQ(QDir(Alegere->directory()).absolutePath(), QDir::home().absolutePath());
    EXPECT_EQ(Alegere->defaultSuffix(), "DBF");
    EXPECT_EQ(Alegere->acceptMode(), QFileDialog::AcceptOpen);
}

TEST_F(ExportInLotDBF, OkExportsQuietlyAndStaysOpenUntilRenunt) {
    const std::string Fisier = Cale("LOT.DBF");
    // The record starts with VAL01 at 7, so the 0.00 read back later proves that the file was
    // really rewritten.
    CreeazaLOT(Fisier, {15, 2}, {Veche("3", "01001")});
    // TIPUNT 3 and 4 in one file make the export fail, which gives the error box expected last.
    const std::string Dublu = Cale("dublu.dbf");
    CreeazaLOT(Dublu, {15, 2}, {Veche("3", "01001"), Veche("4", "01002")});

    Dialog_.AlegeFisier = [&](kpv::TExportInLotDBF&) { return QString::fromStdString(Fisier); };
    // Set only after the last export click, so it shows that the whole script ran and the dialog
    // did not close early.
    bool Jucat = false;
    const int Rezultat = Ruleaza([&] {
        Dialog_.RzBitBtn1()->click();
        EXPECT_EQ(Dialog_.Edit1()->text().toStdString(), Fisier);

        Dialog_.RzBitBtn2()->click();
        EXPECT_TRUE(Dialog_.isVisible());
        EXPECT_TRUE(Mesaje_.Primite.empty());
        // The unit has no tables: the file's key comes back with its values emptied.
        EXPECT_EQ(CitesteLOT(Fisier).at(0).at("VAL01"), "0.00");

        // The dialog is reused without reopening: first a path that does not exist, then the file
        // with two codes. Each adds one message, and their order is checked below.
        Dialog_.Edit1()->setText(QString::fromStdString(Cale("lipsa.dbf")));
        Dialog_.RzBitBtn2()->click();
        Dialog_.Edit1()->setText(QString::fromStdString(Dublu));
        Dialog_.RzBitBtn2()->click();
        EXPECT_TRUE(Dialog_.isVisible());
        Jucat = true;
        Dialog_.RzBitBtn3()->click();
    });
    EXPECT_TRUE(Jucat);
    EXPECT_EQ(Rezultat, kpv::ResultCancel);
    // An assertion that stops the test, because the lines after it index the first two messages.
    ASSERT_EQ(Mesaje_.Primite.size(), 2u);
    EXPECT_EQ(Mesaje_.Primite[0].Fel, kpv::TMessageKind::Warning);
    // rfind with position 0 matches only at the start, so the rest of the warning is left
    // unchecked here.
    EXPECT_EQ(Mesaje_.Primite[0].Text.rfind("Fisierul specificat nu exista.", 0), 0u);
    EXPECT_EQ(Mesaje_.Primite[1].Fel, kpv::TMessageKind::Error);
    EXPECT_EQ(Mesaje_.Primite[1].Text,
              "In fisierul LOT destinatie apar cel putin 2 coduri distincte pentru TIPUNT: 3 si 4");
}

TEST_F(ExportInLotDBF, CautaGivenUpLeavesThePath) {
    Dialog_.Edit1()->setText(QStringLiteral("/tmp/x.dbf"));
    // A null string stands for a chooser closed without a choice; the path already typed must
    // survive it.
    Dialog_.AlegeFisier = [](kpv::TExportInLotDBF&) { return QString(); };
    Dialog_.RzBitBtn1()->click();
    EXPECT_EQ(Dialog_.Edit1()->text(), "/tmp/x.dbf");
}

} // namespace

} // namespace kpv

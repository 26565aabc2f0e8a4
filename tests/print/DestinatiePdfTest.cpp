// Every print path to a PDF file through the program's own print target (the PDF file beside
// the printers) and the real dialogs, driven as a user would: the grid print dialog's
// formats, the preview and its print dialog, continuous paper and its page dialog, the form
// picture and the shipped print variant. The save-file dialog gets a name; the file is read
// back with pdfinfo and pdftotext.
#include "core/bank/TBancaDeDate.h"
#include "core/bank/TUnitate.h"
#include "core/doclink/TDXBLink.h"
#include "core/doclink/TDXBLink_CE_C.h"
#include "config/budget/TPerSursaDeFinantare.h"
#include "print/continuous/PrinterInfo.h"
#include "print/continuous/TContinuousGridPrint.h"
#include "print/continuous/TSelectPageToPrint.h"
#include "print/grid/TGenericGridPrint.h"
#include "print/poza/TiparirePoza.h"
#include "print/preview/TDestinatiePdf.h"
#include "print/preview/TImprimareRaport.h"
#include "print/preview/TVizualizareRaport.h"
#include "tests/print/EcranDeTest.h"
#include "tests/print/PrintTestSupport.h"
#include "tools/kpvdoc/FormularPoza.h"
#include "tools/kpvdoc/FormulareLivrate.h"
#include "tools/kpvdoc/ScrieDocumente.h"
#include "ui/formula/TFormatPoza.h"
#include "ui/screens/TEcranKPVDoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace kpv {

namespace {

constexpr double PunctePeMm = 72.0 / 25.4;

// What the save-file dialog showed and what the test typed into it.
struct TDialogFisier {
    int Aparitii = 0;
    QString Titlu;
    QString Propus; // the name in the file field when it came up
    QString Dosar;  // the folder it opened in
};

class DestinatiePdf : public TMediuTest {
protected:
    void SetUp() override {
        TMediuTest::SetUp();
        // The program's target over printers of the test's: none, as on a machine without
        // a printer, unless a test adds some.
        auto Sistem = std::make_unique<TTintaPdf>(Dosar_.path() + QStringLiteral("/imprimante"));
        Sistem->Nume.clear();
        Sistem->Curenta = -1;
        Imprimante_ = Sistem.get();
        Destinatie_ = std::make_unique<TDestinatiePdf>(std::move(Sistem));
        MediuTiparire().Tinta = Destinatie_.get();
        MediuTiparire().Azi = [] { return QDate(2006, 4, 15); };
        LoadPrinterResolution();
        InstaleazaGridPrint();
        InstaleazaPicturePrint();
        InstaleazaContinuousGridPrint();

        Livrate_ = std::make_unique<TFormulareLivrate>();
        TUnitate& Unitate = UnitateNoua("Scoala Exemplu", "7654321", "Judetul Exemplu", "Str. Principala 1");
        Unitate.Configuratii().GasesteSauCreeaza("CONFIG_CF").Valori = {"02/65.02.03.01"};
        Livrate_->Configureaza(BancaDeDate(), Unitate);
        BancaDeDate().SetUnitateCurenta(&Unitate);
        Ecran_ = std::make_unique<TEcranKPVDoc>();
        Ecran_->SetMesaje(&Mesaje_);
    }
    void TearDown() override {
        Ecran_.reset();
        ReseteazaBancaDeDate();
        GridPrintHook() = nullptr;
        PicturePrintHook() = nullptr;
        InstaleazaPrintContinuous(nullptr);
        TMediuTest::TearDown();
    }

    // The balance sheet, its form picture written beside the program.
    void IncarcaBilantul() {
        const TFormularLivrat& F = Livrate_->Formulare().at(0);
        TLumoDocFile Document;
        DeseneazaFormular(*F.Gui, Document);
        TScriitorDocument S;
        ScrieLumoDocFile(S, Document);
        S.SalveazaIn(F.Gui->FisierPoza);
        Ecran_->IncarcaTabel(*F.Gui, std::make_unique<TDXBLink>());
        CeluleConstante(*Ecran_, [](int L, int J) { return 1000 * (L + 1) + J; });
    }

    QString Cale(const QString& Nume) const { return Dosar_.path() + QLatin1Char('/') + Nume; }

    // "Tipareste toate liniile", answering the picture question with "Format tabel obisnuit".
    void TiparesteTabelul() {
        CandApare<TFormatPoza>([](TFormatPoza& D) { D.RzBitBtn1()->click(); });
        Ecran_->TiparesteToateLiniile()->trigger();
    }

    // When the save-file dialog comes up: remembers it, leaves a picture, types Nume into its
    // file field and presses its accept button; an empty Nume gives up.
    void RaspundeFisier(const QString& Nume, TDialogFisier& Vazut, const QString& Poza = {}) {
        CandApare<QFileDialog>([this, Nume, &Vazut, Poza](QFileDialog& D) {
            ++Vazut.Aparitii;
            Vazut.Titlu = D.windowTitle();
            Vazut.Dosar = D.directory().absolutePath();
            auto* Camp = D.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(Camp, nullptr);
            Vazut.Propus = Camp->text();
            if (!Poza.isEmpty()) {
                ServeEvents(50);
                D.grab().save(DosarImagini() + QLatin1Char('/') + Poza);
            }
            if (Nume.isEmpty()) {
                D.reject();
                return;
            }
            Camp->setText(Cale(Nume));
            auto* Butoane = D.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            ASSERT_NE(Butoane, nullptr);
            QPushButton* Accepta = Butoane->button(QDialogButtonBox::Save);
            ASSERT_NE(Accepta, nullptr);
            Accepta->click();
        });
    }

    // The print dialog: the printers it lists and the one selected, then OK (with A3 ticked
    // when asked) and the save-file dialog answered with Nume.
    struct TDialogImprimare {
        QStringList Lista;
        QString Selectata;
    };
    void RaspundeImprimare(TDialogImprimare& Vazut, const QString& Nume, TDialogFisier& Fisier, bool A3 = false,
                           const QString& Imprimanta = {}, const QString& Poza = {}) {
        RaspundeFisier(Nume, Fisier);
        CandApare<TImprimareRaport>([&Vazut, A3, Imprimanta, Poza](TImprimareRaport& P) {
            for (int I = 0; I < P.ListView1()->topLevelItemCount(); ++I)
                Vazut.Lista << P.ListView1()->topLevelItem(I)->text(0);
            Vazut.Selectata = P.NumeImprimanta();
            if (!Imprimanta.isEmpty())
                P.ListView1()->setCurrentItem(
                    P.ListView1()->topLevelItem(static_cast<int>(Vazut.Lista.indexOf(Imprimanta))));
            P.CheckBox1()->setChecked(A3);
            if (!Poza.isEmpty()) {
                ServeEvents(50);
                P.grab().save(DosarImagini() + QLatin1Char('/') + Poza);
            }
            P.BitBtn1()->click();
        });
    }

    // The preview comes up: print from it, then close it.
    void TiparesteDinPrevizualizare(TDialogImprimare& Imprimare, const QString& Nume, TDialogFisier& Fisier,
                                    bool A3 = false) {
        CandApare<TVizualizareRaport>([=, this, &Imprimare, &Fisier](TVizualizareRaport& F) {
            RaspundeImprimare(Imprimare, Nume, Fisier, A3);
            F.NiceButton1Click();
            F.close();
        });
    }

    // The grid print dialog comes up: choose the format and press "Ok".
    void AlegeFormat(int Format) {
        CandApare<TGenericGridPrint>([Format](TGenericGridPrint& D) {
            D.RzComboBox1()->setCurrentIndex(Format);
            D.RzBitBtn1()->click();
        });
    }

    TTintaPdf* Imprimante_ = nullptr;
    std::unique_ptr<TDestinatiePdf> Destinatie_;
    std::unique_ptr<TFormulareLivrate> Livrate_;
    std::unique_ptr<TEcranKPVDoc> Ecran_;
};

TEST(CuExtensiaPdf, AddsTheExtensionUnlessTheNameEndsInIt) {
    EXPECT_EQ(CuExtensiaPdf("/d/balanta"), "/d/balanta.pdf");
    EXPECT_EQ(CuExtensiaPdf("/d/balanta.v1"), "/d/balanta.v1.pdf");
    EXPECT_EQ(CuExtensiaPdf("/d/balanta.pdf"), "/d/balanta.pdf");
    EXPECT_EQ(CuExtensiaPdf("/d/BALANTA.PDF"), "/d/BALANTA.PDF");
}

// No printer installed: the preview's print dialog lists the PDF file, already selected; OK
// asks for the name, and a name typed without ".pdf" gets it.
TEST_F(DestinatiePdf, WithoutAPrinterTheTableGoesThroughThePreviewToAPdf) {
    IncarcaBilantul();
    TDialogImprimare Imprimare;
    TDialogFisier Fisier;
    AlegeFormat(0); // "Format grafic A4"
    CandApare<TVizualizareRaport>([&](TVizualizareRaport& F) {
        RaspundeFisier(QStringLiteral("bilant"), Fisier, QStringLiteral("pdf_save_dialog.png"));
        CandApare<TImprimareRaport>([&](TImprimareRaport& P) {
            for (int I = 0; I < P.ListView1()->topLevelItemCount(); ++I)
                Imprimare.Lista << P.ListView1()->topLevelItem(I)->text(0);
            Imprimare.Selectata = P.NumeImprimanta();
            ServeEvents(50);
            P.grab().save(DosarImagini() + QStringLiteral("/pdf_print_dialog_no_printer.png"));
            P.BitBtn1()->click();
        });
        F.NiceButton1Click();
        F.close();
    });
    TiparesteTabelul();
    EXPECT_TRUE(Mesaje_.Primite.empty());

    EXPECT_EQ(Imprimare.Lista, QStringList{"Fisier PDF"});
    EXPECT_EQ(Imprimare.Selectata, "Fisier PDF");
    EXPECT_EQ(Fisier.Aparitii, 1);
    EXPECT_EQ(Fisier.Titlu, "Tiparire in fisier PDF");
    EXPECT_EQ(Fisier.Propus, "Raport grafic.pdf");
    const QString Pdf = Cale(QStringLiteral("bilant.pdf"));
    ASSERT_TRUE(QFile::exists(Pdf));
    EXPECT_EQ(Destinatie_->Fisier(), Pdf);
    const TInfoPdf Info = InfoPdf(Pdf);
    EXPECT_GE(Info.Pagini, 1);
    EXPECT_EQ(Info.Titlu, "Raport grafic");
    EXPECT_NEAR(std::min(Info.Latime, Info.Inaltime), 210 * PunctePeMm, 1.5);
    EXPECT_TRUE(TextPaginaPdf(Pdf, 1).contains(QStringLiteral("Scoala Exemplu")));
    PdfInImagini(Pdf, QStringLiteral("pdf_bilant"), 50);

    // The next print proposes the folder chosen last.
    TDialogImprimare Doi;
    TDialogFisier AlDoilea;
    AlegeFormat(0);
    TiparesteDinPrevizualizare(Doi, QStringLiteral("bilant-2.PDF"), AlDoilea);
    TiparesteTabelul();
    EXPECT_EQ(AlDoilea.Dosar, Dosar_.path());
    EXPECT_TRUE(QFile::exists(Cale(QStringLiteral("bilant-2.PDF"))));
    EXPECT_TRUE(Imprimante_->Fisiere.empty());
}

// Printers installed: the PDF file stands after them and the system's default printer stays
// the one selected; choosing the file prints nothing on a printer. Giving up the name prints
// nothing at all.
TEST_F(DestinatiePdf, BesideTheSystemsPrintersAndGivingUpTheName) {
    Imprimante_->Nume = QStringList{QStringLiteral("Birou"), QStringLiteral("Contabilitate")};
    Imprimante_->Curenta = 1;
    IncarcaBilantul();
    TDialogImprimare Imprimare;
    TDialogFisier Fisier;
    AlegeFormat(1); // "Format grafic A3"
    CandApare<TVizualizareRaport>([&](TVizualizareRaport& F) {
        RaspundeImprimare(Imprimare, QStringLiteral("bilant-a3"), Fisier, true, QStringLiteral("Fisier PDF"),
                          QStringLiteral("pdf_print_dialog_printers.png"));
        F.NiceButton1Click();
        F.close();
    });
    TiparesteTabelul();
    EXPECT_EQ(Imprimare.Lista, (QStringList{"Birou", "Contabilitate", "Fisier PDF"}));
    EXPECT_EQ(Imprimare.Selectata, "Contabilitate");
    const TInfoPdf Info = InfoPdf(Cale(QStringLiteral("bilant-a3.pdf")));
    EXPECT_NEAR(std::max(Info.Latime, Info.Inaltime), 420 * PunctePeMm, 1.5); // A3
    EXPECT_TRUE(Imprimante_->Folosite.isEmpty());

    TDialogImprimare Iar;
    TDialogFisier Renuntat;
    AlegeFormat(0);
    CandApare<TVizualizareRaport>([&](TVizualizareRaport& F) {
        RaspundeImprimare(Iar, QString(), Renuntat, false, QStringLiteral("Fisier PDF"));
        F.NiceButton1Click();
        F.close();
    });
    TiparesteTabelul();
    EXPECT_EQ(Renuntat.Aparitii, 1);
    EXPECT_TRUE(Mesaje_.Primite.empty());
    EXPECT_EQ(QDir(Dosar_.path()).entryList({QStringLiteral("*.pdf")}), QStringList{"bilant-a3.pdf"});
}

// Continuous paper (both "LUNG" formats): the page dialog offers the PDF file, selected when
// no printer exists; every page of the print lands in the one file.
TEST_F(DestinatiePdf, ContinuousPaperPrintsAllItsPagesIntoOneFile) {
    IncarcaBilantul();
    for (const int Format : {2, 3}) {
        SCOPED_TRACE(Format);
        const QString Nume = QStringLiteral("continuu-%1").arg(Format);
        QStringList Lista;
        QString Aleasa;
        int Pagini = 0;
        TDialogFisier Fisier;
        AlegeFormat(Format);
        RaspundeFisier(Nume, Fisier);
        CandApare<TSelectPageToPrint>([&](TSelectPageToPrint& D) {
            for (int I = 0; I < D.PrinterBox->count(); ++I)
                Lista << D.PrinterBox->itemText(I);
            Aleasa = D.Printer();
            Pagini = D.CheckListBox1->count();
            if (Format == 2) {
                ServeEvents(50);
                D.grab().save(DosarImagini() + QStringLiteral("/pdf_continuous_pages.png"));
            }
            D.Button3->click();
        });
        TiparesteTabelul();
        EXPECT_EQ(Lista, QStringList{"Fisier PDF"});
        EXPECT_EQ(Aleasa, "Fisier PDF");
        EXPECT_EQ(Fisier.Propus, "Statul de plata.pdf");
        const QString Pdf = Cale(Nume + QStringLiteral(".pdf"));
        ASSERT_TRUE(QFile::exists(Pdf));
        const TInfoPdf Info = InfoPdf(Pdf);
        EXPECT_GE(Pagini, 2);
        EXPECT_GE(Info.Pagini, Pagini);                    // a page may take several sheets
        EXPECT_NEAR(Info.Inaltime, 340 * PunctePeMm, 1.5); // fanfold paper
        EXPECT_TRUE(TextPaginaPdf(Pdf, 1).contains(QStringLiteral("Pagina nr. 1")));
        EXPECT_TRUE(TextPaginaPdf(Pdf, Info.Pagini).contains(QStringLiteral("Pagina nr. %1").arg(Pagini)) ||
                    TextPaginaPdf(Pdf, Info.Pagini - 1).contains(QStringLiteral("Pagina nr. %1").arg(Pagini)));
        if (Format == 2)
            PdfInImagini(Pdf, QStringLiteral("pdf_continuous"), 30);
    }
    EXPECT_TRUE(Mesaje_.Primite.empty());
    EXPECT_TRUE(Imprimante_->Fisiere.empty());
}

// "Tiparesc" 1 prints every page on a sheet of its own, each from a context of its own: all
// of them land in the one file. A printer installed stays the default; the page dialog
// sends the pages to the file instead.
TEST_F(DestinatiePdf, ContinuousSheetsOfTheirOwnLengthGoToTheFileChosenInThePageDialog) {
    QSettings Setari(QSettings::UserScope, QStringLiteral("Brevok"), QStringLiteral("Pondix 2000"));
    Setari.setValue(QStringLiteral("General/Tiparesc"), QStringLiteral("1"));
    Setari.setValue(QStringLiteral("General/NrLinii"), QStringLiteral("30"));
    Setari.setValue(QStringLiteral("TipDocument"), QStringLiteral("3"));
    Setari.sync();
    Imprimante_->Nume = QStringList{QStringLiteral("Matriciala")};
    Imprimante_->Curenta = 0;
    IncarcaBilantul();
    QStringList Lista;
    QString Oferita;
    int Pagini = 0;
    TDialogFisier Fisier;
    AlegeFormat(2);
    RaspundeFisier(QStringLiteral("foi"), Fisier);
    CandApare<TSelectPageToPrint>([&](TSelectPageToPrint& D) {
        for (int I = 0; I < D.PrinterBox->count(); ++I)
            Lista << D.PrinterBox->itemText(I);
        Oferita = D.Printer();
        Pagini = D.CheckListBox1->count();
        D.PrinterBox->setCurrentIndex(1);
        D.Button3->click();
    });
    TiparesteTabelul();
    EXPECT_EQ(Lista, (QStringList{"Matriciala", "Fisier PDF"}));
    EXPECT_EQ(Oferita, "Matriciala");
    for (const QString& F : Imprimante_->Fisiere)
        EXPECT_FALSE(QFile::exists(F)) << "printed on the printer: " << F.toStdString();
    const QString Pdf = Cale(QStringLiteral("foi.pdf"));
    const TInfoPdf Info = InfoPdf(Pdf);
    EXPECT_GE(Pagini, 2);
    EXPECT_EQ(Info.Pagini, Pagini);
    EXPECT_TRUE(TextPaginaPdf(Pdf, Pagini).contains(QStringLiteral("Pagina nr. %1").arg(Pagini)));
    // 210 mm paper across, each sheet as long as its table is wide (not the default 297 mm).
    EXPECT_NEAR(Info.Inaltime, 210 * PunctePeMm, 1.5);
    EXPECT_GT(std::abs(Info.Latime - 297 * PunctePeMm), 5);
}

// The form picture ("Tipareste "poza"") and the shipped print variant both reach a PDF
// through the preview's print dialog.
TEST_F(DestinatiePdf, ThePictureAndTheVariantGoThroughThePreviewToAPdf) {
    IncarcaBilantul();
    ASSERT_TRUE(Ecran_->RzBitBtn3M()->isEnabled());
    TDialogImprimare Imprimare;
    TDialogFisier Fisier;
    TiparesteDinPrevizualizare(Imprimare, QStringLiteral("poza"), Fisier);
    Ecran_->RzBitBtn3M()->trigger();
    EXPECT_EQ(Imprimare.Selectata, "Fisier PDF");
    const QString Poza = Cale(QStringLiteral("poza.pdf"));
    ASSERT_TRUE(QFile::exists(Poza));
    EXPECT_EQ(InfoPdf(Poza).Pagini, 2); // the balance sheet's two form pages
    EXPECT_TRUE(TextPaginaPdf(Poza, 1).contains(QStringLiteral("1.003")));
    PdfInImagini(Poza, QStringLiteral("pdf_poza"), 40);

    ScrieVariantaLivrata(Cale(QStringLiteral("ce_c_02.dxb")));
    BancaDeDate().CompileazaExpresie("{100101/CBI@CH/02/65020301@.}", "t", false)->SetValoare(2500 * Bani::Scala);
    TEcranKPVDoc Buget;
    Buget.SetMesaje(&Mesaje_);
    Buget.IncarcaTabel(Livrate_->Buget().PerSursa("02").EcranCheltuieli, std::make_unique<TDXBLink_CE_C>("02"));
    ASSERT_EQ(Buget.FisiereDXB().size(), 1u);
    TDialogImprimare ImprimareVarianta;
    TDialogFisier FisierVarianta;
    AlegeFormat(0);
    TiparesteDinPrevizualizare(ImprimareVarianta, QStringLiteral("varianta"), FisierVarianta);
    Buget.Altevariantepentrutiparit1()->actions().at(0)->trigger();
    const QString Pdf = Cale(QStringLiteral("varianta.pdf"));
    ASSERT_TRUE(QFile::exists(Pdf));
    EXPECT_TRUE(TextPaginaPdf(Pdf, 1).contains(QStringLiteral("CONTUL DE EXECUTIE A BUGETULUI LOCAL")));
    EXPECT_TRUE(TextPaginaPdf(Pdf, 1).contains(QStringLiteral("2.500")));
    EXPECT_TRUE(Mesaje_.Primite.empty());
}

} // namespace

} // namespace kpv

// The grid print dialog: the hook, the nine formats and their messages, the format
// remembered for the day (settings in a temporary folder, the clock set by the test), the
// continuous-paper formats through the installed interface, and the whole road of a
// trial-balance-sized grid to the preview and a PDF.
#include "print/IPrintContinuous.h"
#include "print/grid/TGenericGridPrint.h"
#include "print/preview/TImprimareRaport.h"
#include "print/preview/TVizualizareRaport.h"
#include "tests/print/PrintTestSupport.h"
#include "ui/controls/TNiceButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kpv {

namespace {

// The remembered choice's key, as the program opens it.
struct Cheie : QSettings {
    Cheie() : QSettings(QStringLiteral("Brevok SOFT"), QStringLiteral("GenericGridPrint")) {
        beginGroup(QStringLiteral("1"));
    }
};

class TContinuuFals : public IPrintContinuous {
public:
    void PrintContinuous(TVokVirtualGrid& Grid) override {
        Tiparite.push_back(&Grid);
        if (Eroare)
            throw std::runtime_error(Eroare);
    }
    std::vector<TVokVirtualGrid*> Tiparite;
    const char* Eroare = nullptr;
};

class TiparireGrila : public TMediuTest {
protected:
    void SetUp() override {
        TMediuTest::SetUp();
        MediuTiparire().Azi = [this] { return Azi_; };
        auto Fals = std::make_unique<TContinuuFals>();
        Continuu_ = Fals.get();
        InstaleazaPrintContinuous(std::move(Fals));
        InstaleazaGridPrint();
    }
    void TearDown() override {
        GridPrintHook() = nullptr;
        InstaleazaPrintContinuous(nullptr);
        TMediuTest::TearDown();
    }

    QString ZiText(const QDate& Zi) const { return QLocale().toString(Zi, QLocale::ShortFormat); }
    static QStringList Chei() { return Cheie().childKeys(); }

    // Prints Grid; Dialog acts on the dialog when it shows (null: it must not show).
    void Tipareste(TVokVirtualGrid& Grid, std::function<void(TGenericGridPrint&)> Dialog) {
        bool Aparut = false;
        if (Dialog)
            CandApare<TGenericGridPrint>([&Aparut, Dialog](TGenericGridPrint& D) {
                Aparut = true;
                Dialog(D);
            });
        Grid.Print();
        EXPECT_EQ(Aparut, bool(Dialog));
    }
    // The preview comes up next: Actiune, then it closes.
    void ApoiPrevizualizare(std::function<void(TVizualizareRaport&)> Actiune = nullptr) {
        CandApare<TVizualizareRaport>([this, Actiune](TVizualizareRaport& F) {
            ++Previzualizari_;
            UltimaHartie_ = F.Raport().Hartie;
            if (Actiune)
                Actiune(F);
            F.close();
        });
    }

    QDate Azi_{2006, 4, 15};
    TContinuuFals* Continuu_ = nullptr;
    int Previzualizari_ = 0;
    THartie UltimaHartie_ = THartie::A4;
};

TEST_F(TiparireGrila, DialogLooks) {
    TGenericGridPrint D;
    EXPECT_EQ(D.windowTitle(), "Printare si export de date");
    EXPECT_EQ(D.Label1()->text(), "Formatul in care tiparesc");
    const QStringList Formate = {"Format grafic A4",
                                 "Format grafic A3",
                                 "Format grafic A4 LUNG (pt. hartie continua)",
                                 "Format grafic A3 LUNG (pt. hartie continua)",
                                 "Format \"dot matrix\" A4",
                                 "Format \"dot matrix\" A3",
                                 "Export in format CSV (Fisier text cu separatori)",
                                 "Export in format XLS (Excel)",
                                 "Export in format XML (Extended Markup Language)"};
    ASSERT_EQ(D.RzComboBox1()->count(), 9);
    for (int I = 0; I < 9; ++I)
        EXPECT_EQ(D.RzComboBox1()->itemText(I), Formate[I]);
    EXPECT_EQ(D.RzComboBox1()->currentIndex(), 0);
    EXPECT_EQ(D.RzBitBtn1()->text(), "Ok");
    EXPECT_EQ(D.RzBitBtn2()->text(), "Renunt");
    EXPECT_EQ(D.RzCheckBox1()->text(), "Tine minte formatul (maine va intreba din nou)");
    EXPECT_FALSE(D.RzCheckBox1()->isChecked());
    EXPECT_FALSE(D.FormatDeAzi());
    D.show();
    D.grab().save(DosarImagini() + "/grid_print_dialog.png");
}

TEST_F(TiparireGrila, WithoutLinesNothingButTheMessageWhateverIsRemembered) {
    Cheie().setValue("zi", ZiText(Azi_));
    Cheie().setValue("idx", 1);
    TGrilaTest G({{"A"}, {"B"}}, 0);
    Tipareste(G.Grid, nullptr);
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text, "Tabelul nu contine nici un fel de date");
    EXPECT_EQ(Previzualizari_, 0);
    EXPECT_EQ(Cheie().value("idx").toInt(), 1);
}

TEST_F(TiparireGrila, OnlyTheGraphicAndContinuousFormatsPrint) {
    TGrilaTest G({{"A"}, {"B"}}, 3);
    Tipareste(G.Grid, [this](TGenericGridPrint& D) {
        for (int I = 4; I <= 8; ++I) {
            D.RzComboBox1()->setCurrentIndex(I);
            D.RzBitBtn1()->click();
        }
        D.RzComboBox1()->setCurrentIndex(-1);
        D.RzBitBtn1()->click();
        EXPECT_TRUE(D.isVisible());
        D.RzBitBtn2()->click();
    });
    ASSERT_EQ(Mesaje_.Primite.size(), 6u);
    for (int I = 0; I < 5; ++I)
        EXPECT_EQ(Mesaje_.Primite[I].Text, "Numai formatele A4 si A3 sunt valide!");
    EXPECT_EQ(Mesaje_.Primite[5].Text, "Selectati modul in care va fi generat raportul");
    EXPECT_TRUE(Chei().isEmpty());
    EXPECT_EQ(Previzualizari_, 0);
}

TEST_F(TiparireGrila, RememberedForTheDayThenAskedAgainTheNextDay) {
    TGrilaTest G({{"A"}, {"B"}}, 3);
    // Day 1: A3 with the box ticked.
    Tipareste(G.Grid, [this](TGenericGridPrint& D) {
        D.RzComboBox1()->setCurrentIndex(1);
        D.RzCheckBox1()->setChecked(true);
        ApoiPrevizualizare();
        D.RzBitBtn1()->click();
    });
    EXPECT_EQ(Previzualizari_, 1);
    EXPECT_EQ(UltimaHartie_, THartie::A3);
    EXPECT_EQ(Cheie().value("idx").toInt(), 1);
    EXPECT_EQ(Cheie().value("zi").toString(), ZiText(Azi_));

    // Same day: printed at once in A3, no dialog.
    ApoiPrevizualizare();
    Tipareste(G.Grid, nullptr);
    EXPECT_EQ(Previzualizari_, 2);
    EXPECT_EQ(UltimaHartie_, THartie::A3);

    // Next day: the dialog, its box ticked, item 0 selected; cleared, "Ok" forgets the day.
    Azi_ = Azi_.addDays(1);
    Tipareste(G.Grid, [this](TGenericGridPrint& D) {
        EXPECT_TRUE(D.RzCheckBox1()->isChecked());
        EXPECT_EQ(D.RzComboBox1()->currentIndex(), 0);
        EXPECT_FALSE(D.FormatDeAzi());
        D.RzCheckBox1()->setChecked(false);
        ApoiPrevizualizare();
        D.RzBitBtn1()->click();
    });
    EXPECT_EQ(UltimaHartie_, THartie::A4);
    EXPECT_FALSE(Cheie().contains("zi"));
    EXPECT_EQ(Cheie().value("idx").toInt(), 0);
    EXPECT_TRUE(Mesaje_.Primite.empty());
}

TEST_F(TiparireGrila, WideGridsGoToContinuousPaperEvenWhenAnotherFormatIsRemembered) {
    Cheie().setValue("zi", ZiText(Azi_));
    Cheie().setValue("idx", 1);
    std::vector<TColoanaTest> Douazeci(20, TColoanaTest{"C"});
    TGrilaTest Lata(Douazeci, 2);
    Tipareste(Lata.Grid, nullptr);
    ASSERT_EQ(Continuu_->Tiparite.size(), 1u);
    EXPECT_EQ(Continuu_->Tiparite[0], &Lata.Grid);
    EXPECT_EQ(Previzualizari_, 0);
    EXPECT_EQ(Cheie().value("idx").toInt(), 2);

    // Next day, 20 columns open the dialog on item 2; 19 columns on item 0.
    Azi_ = Azi_.addDays(1);
    Tipareste(Lata.Grid, [](TGenericGridPrint& D) {
        EXPECT_EQ(D.RzComboBox1()->currentIndex(), 2);
        D.RzBitBtn2()->click();
    });
    std::vector<TColoanaTest> Nouasprezece(19, TColoanaTest{"C"});
    TGrilaTest Ingusta(Nouasprezece, 2);
    Tipareste(Ingusta.Grid, [](TGenericGridPrint& D) {
        EXPECT_EQ(D.RzComboBox1()->currentIndex(), 0);
        // Format 3 prints exactly as format 2.
        D.RzComboBox1()->setCurrentIndex(3);
        D.RzBitBtn1()->click();
    });
    ASSERT_EQ(Continuu_->Tiparite.size(), 2u);
    EXPECT_EQ(Continuu_->Tiparite[1], &Ingusta.Grid);
    EXPECT_EQ(Cheie().value("idx").toInt(), 3);
}

TEST_F(TiparireGrila, AFailingPrintoutWritesNothingAndLeavesTheDialogOpen) {
    // A column too narrow for any font size.
    TGrilaTest G({{"A", 1}, {"B", 1000}, {"C", 1000}}, 2);
    Tipareste(G.Grid, [this](TGenericGridPrint& D) {
        D.RzCheckBox1()->setChecked(true);
        D.RzBitBtn1()->click();
        EXPECT_TRUE(D.isVisible());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(FisiereTemporare().isEmpty());
        Continuu_->Eroare = "Nu stiu extrage datele din tabel";
        D.RzComboBox1()->setCurrentIndex(2);
        D.RzBitBtn1()->click();
        EXPECT_TRUE(D.isVisible());
        D.RzBitBtn2()->click();
    });
    ASSERT_EQ(Mesaje_.Primite.size(), 2u);
    EXPECT_EQ(Mesaje_.Primite[0].Text, "Documentul nu se incadreaza in pagina, incercati un format mai mare");
    EXPECT_EQ(Mesaje_.Primite[0].Fel, TMessageKind::Error);
    EXPECT_EQ(Mesaje_.Primite[1].Text, "Nu stiu extrage datele din tabel");
    EXPECT_TRUE(Chei().isEmpty());
    EXPECT_EQ(Previzualizari_, 0);
}

TEST_F(TiparireGrila, ASkippedDialogWithAFailingPrintoutEndsTheCommand) {
    Cheie().setValue("zi", ZiText(Azi_));
    Cheie().setValue("idx", 0);
    TGrilaTest G({{"A", 1}, {"B", 1000}, {"C", 1000}}, 2);
    Tipareste(G.Grid, nullptr);
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text, "Documentul nu se incadreaza in pagina, incercati un format mai mare");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Cheie().value("zi").toString(), ZiText(Azi_));
}

// A trial balance: account, name, and eight amounts under four bands of debit and credit,
// with total lines and signatures.
TEST_F(TiparireGrila, TrialBalanceToThePreviewAndAPdf) {
    std::vector<TColoanaTest> Coloane = {{"Simbol cont", 60}, {"Denumirea contului", 260}};
    for (const char* Banda : {"Solduri initiale", "Rulaje curente", "Total sume", "Solduri finale"})
        for (const char* Parte : {"Debitoare", "Creditoare"})
            Coloane.push_back({Parte, 90, Banda, "", atCurrency});
    Coloane[2].Umbrela2 = Coloane[3].Umbrela2 = "la 1 ianuarie";
    TGrilaTest G(Coloane, 150);
    G.Text = [](int L, int C) {
        static const QStringList Nume = {
            "Capital subscris varsat", "Rezultatul reportat", "Furnizori de imobilizari si alte datorii pe termen lung",
            "Clienti incerti sau in litigiu", "Cheltuieli privind materialele consumabile"};
        return C == 0 ? QString::number(100 + L * 7) : Nume[L % Nume.size()];
    };
    G.Suma = [](int L, int C) { return int64_t((L * 7919 + C * 104729) % 90000000) * 10000 + (L % 3) * 100; };
    G.Grid.TitluMare = QStringLiteral("BALANTA DE VERIFICARE");
    G.Grid.TitluMic = QStringLiteral("la data de 31 martie 2006");
    G.Grid.TitluDreaptaSus = QStringLiteral("Anexa 1");
    G.Grid.AntetLinia1 = QStringLiteral("Unitatea: Scoala generala nr. 5");
    G.Grid.AntetLinia2 = QStringLiteral("Cod fiscal: 1234567");
    G.Grid.AntetLinia3 = QStringLiteral("Judetul: Cluj");
    G.Grid.InfoSemnaturi_func1 = QStringLiteral("Director");
    G.Grid.InfoSemnaturi_nume1 = QStringLiteral("Ion Popescu");
    G.Grid.InfoSemnaturi_func3 = QStringLiteral("Contabil sef");
    G.Grid.InfoSemnaturi_nume3 = QStringLiteral("Maria Ionescu");
    for (int L = 9; L < 150; L += 10) {
        G.Grid.Linii().Items(L)->FlagsFont = 0x01;
        G.Grid.Linii().Items(L)->CuloareBackground = TColor(0xCCFFFF);
    }

    QString Pdf;
    int Pagini = 0;
    Tipareste(G.Grid, [&](TGenericGridPrint& D) {
        ApoiPrevizualizare([&](TVizualizareRaport& F) {
            // The report file exists while the preview shows it; the cursor is back.
            EXPECT_EQ(FisiereTemporare(), QStringList{"GenericPrint_1.qrp"});
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
            Pagini = F.NrPagini();
            F.NiceButton6Click();
            ServeEvents(50);
            F.grab().save(DosarImagini() + "/trial_balance_preview.png");
            CandApare<TImprimareRaport>([](TImprimareRaport& P) {
                P.RadioButton(1)->click();
                P.RadioButton(4)->click();
                P.CheckBox1()->setChecked(false);
                P.BitBtn1()->click();
            });
            F.NiceButton1Click();
            ASSERT_FALSE(Tinta_->Fisiere.empty());
            Pdf = Tinta_->Fisiere.back();
        });
        D.RzBitBtn1()->click();
    });
    EXPECT_TRUE(FisiereTemporare().isEmpty());
    ASSERT_FALSE(Pdf.isEmpty());
    EXPECT_TRUE(Mesaje_.Primite.empty());

    // 150 rows take several pages, then the signatures.
    const TInfoPdf Info = InfoPdf(Pdf);
    EXPECT_GE(Pagini, 3);
    EXPECT_EQ(Info.Pagini, Pagini);
    EXPECT_NEAR(Info.Latime, 841.9, 1); // A4 landscape
    EXPECT_NEAR(Info.Inaltime, 595.3, 1);
    const QString Prima = TextPaginaPdf(Pdf, 1);
    EXPECT_TRUE(Prima.contains("BALANTA DE VERIFICARE"));
    EXPECT_TRUE(Prima.contains("Solduri initiale"));
    EXPECT_TRUE(Prima.contains("Capital subscris varsat"));
    // The signatures close the last page, or stand alone on an unnumbered one.
    const QString Ultima = TextPaginaPdf(Pdf, Pagini);
    EXPECT_TRUE(Ultima.contains("Director"));
    EXPECT_TRUE(Ultima.contains("Maria Ionescu"));
    const int Numerotate = Ultima.contains("Pagina ") ? Pagini : Pagini - 1;
    EXPECT_TRUE(Prima.contains(QStringLiteral("Pagina 1 / %1").arg(Numerotate)));
    EXPECT_TRUE(TextPaginaPdf(Pdf, Numerotate).contains(QStringLiteral("Pagina %1 / %1").arg(Numerotate)));
    const QString A2a = TextPaginaPdf(Pdf, 2);
    EXPECT_FALSE(A2a.contains("BALANTA DE VERIFICARE"));
    EXPECT_TRUE(A2a.contains("Rulaje curente"));
    EXPECT_TRUE(A2a.contains(QStringLiteral("Pagina 2 / %1").arg(Numerotate)));
    PdfInImagini(Pdf, "trial_balance", 90);
}

} // namespace

} // namespace kpv

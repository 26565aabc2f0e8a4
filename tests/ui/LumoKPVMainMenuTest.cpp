// The main window's menus: the path rules of the configurators' commands, the click proxy,
// and items freed by a refresh while their own command still runs.
#include "tests/ui/FereastraDeTest.h"

#include "ui/main/TMenuClickProxy.h"

#include <QDialog>
#include <QEventLoop>

#include <stdexcept>

namespace kpv {

using namespace fereastra_test;

namespace {

class MeniuPrincipal : public FereastraPrincipala {
protected:
    void SetUp() override {
        FereastraPrincipala::SetUp();
        Porneste();
    }
    // Registers a command as a configurator does.
    void Adauga(const std::string& Cale, std::function<void(QObject*)> Handler = {}, TUnitate* Unitate = nullptr,
                int Imagine = 1) {
        Fereastra_->AddConfiguratorMenuItem(Cale, Imagine, 1, 1, std::move(Handler), Unitate);
    }
    static QStringList Copii(const TElementMeniu& E) {
        QStringList Captiuni;
        for (int I = 0; I < E.Count(); ++I)
            Captiuni << E.Element(I).Caption;
        return Captiuni;
    }
};

TEST_F(MeniuPrincipal, SkeletonAndProfileVisibility) {
    EXPECT_EQ(MeniuriSus(), (QStringList{"Fisier", "Configurare", "Total unitati", "Ajutor"}));
    EXPECT_EQ(
        Copii(Fereastra_->MeniuFisier()),
        (QStringList{"Nou", "-", "Salveaza", "Salveaza cu numele", "-", "Deschide", "-", "Copiaza pe discheta",
                     "Transmite baza de date prin eMail", "-", "Exit", "Preluare situatii financiare din Bilvora 2006",
                     "Preluare situatii financiare din discheta pentru finante"}));
    EXPECT_EQ(Copii(Fereastra_->MeniuConfigurare()), (QStringList{"Adauga unitate", "Sterge unitate"}));
    // "Sterge unitate" deletes nothing and says so.
    Actiune("Configurare/Sterge unitate")->trigger();
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text,
              "Programul nu sterge unitati: o unitate adaugata ramane in situatia financiara.");
    // Not single-file, no centre mailbox: the Tag 1 commands show, the e-mail one does not.
    EXPECT_NE(Actiune("Fisier/Nou"), nullptr);
    EXPECT_NE(Actiune("Fisier/Deschide"), nullptr);
    EXPECT_EQ(Actiune("Fisier/Transmite baza de date prin eMail"), nullptr);

    struct Caz {
        bool Limitat;
        std::string Email;
        bool FisierVizibil;
        bool EmailVizibil;
    };
    for (const Caz& C : {Caz{true, "", false, false}, Caz{true, "centru@example.com", false, true},
                         Caz{false, "centru@example.com", true, true}}) {
        Profil_.LimitatFisier = C.Limitat;
        Profil_.EMAIL = C.Email;
        Porneste();
        SCOPED_TRACE(C.Email + (C.Limitat ? " limitat" : ""));
        for (const char* Comanda : {"Fisier/Nou", "Fisier/Salveaza", "Fisier/Salveaza cu numele", "Fisier/Deschide"})
            EXPECT_EQ(Actiune(Comanda) != nullptr, C.FisierVizibil) << Comanda;
        EXPECT_EQ(Actiune("Fisier/Transmite baza de date prin eMail") != nullptr, C.EmailVizibil);
        EXPECT_NE(Actiune("Fisier/Copiaza pe discheta"), nullptr);
        EXPECT_NE(Actiune("Fisier/Exit"), nullptr);
        // Three separators go with the Tag 1 commands.
        int Separatoare = 0;
        for (QAction* A : Fereastra_->MeniuDesenat("Fisier")->actions())
            Separatoare += A->isSeparator() ? 1 : 0;
        EXPECT_EQ(Separatoare, C.FisierVizibil ? 4 : 1);
    }
}

TEST_F(MeniuPrincipal, PathRules) {
    int Rulat = 0;
    Adauga("Singur");                                                // one piece: a menu, no command
    Adauga("CONFIGURARE/Comanda mea", [&](QObject*) { Rulat = 1; }); // the Configurare menu, any case
    Adauga("Unitatea A/-");
    Adauga("Unitatea A/-");                                    // "-" never matches: a second one
    Adauga("unitatea a/&Prima", [&](QObject*) { Rulat = 2; }); // case-insensitive top menu
    Adauga("Unitatea A/Prima", [&](QObject*) { Rulat = 3; });  // same path again: one item, later handler
    Adauga("Unitatea A//Gol");                                 // an empty piece is kept
    Adauga("Unitatea A/Ultima/");                              // an empty last piece is dropped
    Adauga("Totaluri speciale/Ceva", [](QObject*) {});

    const TElementMeniu& Radacina = Fereastra_->MainMenu1();
    EXPECT_EQ(Copii(Radacina), (QStringList{"&Fisier", "&Configurare", "Total unitati", "Singur", "Unitatea A",
                                            "Totaluri speciale", "&Ajutor"}));
    const TElementMeniu* Singur = Radacina.Cauta(u"singur");
    ASSERT_NE(Singur, nullptr);
    EXPECT_EQ(Singur->Count(), 0);
    EXPECT_FALSE(Singur->OnClick);
    EXPECT_EQ(Singur->IndexImagine, 18);
    EXPECT_EQ(Singur->Tag, TLumoKPVMain::TagConfigurator);
    EXPECT_EQ(Radacina.Cauta(u"Totaluri speciale")->IndexImagine, 19);
    EXPECT_EQ(Radacina.Cauta(u"Total unitati")->IndexImagine, 19);

    const TElementMeniu* A = Radacina.Cauta(u"Unitatea A");
    ASSERT_NE(A, nullptr);
    EXPECT_EQ(Copii(*A), (QStringList{"-", "-", "&Prima", "", "Ultima"}));
    EXPECT_EQ(Copii(A->Element(3)), QStringList{"Gol"});
    EXPECT_EQ(A->Element(3).IndexImagine, 15);
    EXPECT_EQ(Copii(Fereastra_->MeniuConfigurare()), (QStringList{"Adauga unitate", "Sterge unitate", "Comanda mea"}));

    Fereastra_->RebuildActionMenuBar();
    ASSERT_NE(Actiune("Unitatea A/Prima"), nullptr);
    Actiune("Unitatea A/Prima")->trigger();
    EXPECT_EQ(Rulat, 3);
    Actiune("Configurare/Comanda mea")->trigger();
    EXPECT_EQ(Rulat, 1);
    Pompeaza();
    // The queued refresh rebuilt the menus from the configurators: the test's commands are gone.
    EXPECT_EQ(Radacina.Cauta(u"Unitatea A"), nullptr);
    EXPECT_EQ(Copii(Fereastra_->MeniuConfigurare()), (QStringList{"Adauga unitate", "Sterge unitate"}));
}

TEST_F(MeniuPrincipal, ConfiguratorMenusStandBetweenConfigurareAndAjutor) {
    AdaugaUnitate("Scoala 1");
    AdaugaUnitate("Scoala 2");
    EXPECT_EQ(MeniuriSus(), (QStringList{"Fisier", "Configurare", "Scoala 1", "Scoala 2", "Total unitati", "Ajutor"}));
    EXPECT_NE(Actiune("Scoala 1/Balanta sintetica"), nullptr);
    EXPECT_NE(Actiune("Scoala 2/Fluxuri de trezorerie/Cod 03 - Trezorerie/Analitic"), nullptr);
    EXPECT_NE(Actiune("Total unitati/Cod 01 - Bilant"), nullptr);
    EXPECT_EQ(Fereastra_->LU()->count(), 2);
}

// A top menu's entries are drawn when the user first opens it, from the bar, and run
// their command like any other.
TEST_F(MeniuPrincipal, ATopMenuOpenedFromTheBarShowsItsEntries) {
    int Rulari = 0;
    Adauga("Scoala 1/Balanta sintetica", [&](QObject*) { ++Rulari; });
    Fereastra_->RebuildActionMenuBar();
    QMenu* Scoala = nullptr;
    for (QAction* A : Fereastra_->menuBar()->actions())
        if (A->menu() && A->text().remove(QLatin1Char('&')) == QLatin1String("Scoala 1"))
            Scoala = A->menu();
    ASSERT_NE(Scoala, nullptr);
    Scoala->popup(QPoint(0, 0));
    QStringList Intrari;
    for (QAction* A : Scoala->actions())
        Intrari << A->text().remove(QLatin1Char('&'));
    EXPECT_EQ(Intrari, QStringList{"Balanta sintetica"});
    ASSERT_FALSE(Scoala->actions().isEmpty());
    Scoala->actions().first()->trigger();
    EXPECT_EQ(Rulari, 1);
    Scoala->hide();
}

TEST_F(MeniuPrincipal, ProxyMakesItsUnitCurrentAndRestoresIt) {
    TUnitate& Unu = AdaugaUnitate("Unu");
    TUnitate& Doi = AdaugaUnitate("Doi");
    BancaDeDate().SetUnitateCurenta(&Unu);

    TUnitate* InTimpulComenzii = &Unu;
    Adauga(
        "Doi/Comanda", [&](QObject*) { InTimpulComenzii = BancaDeDate().UnitateCurenta(); }, &Doi);
    Adauga(
        "Doi/Esueaza",
        [&](QObject*) {
            InTimpulComenzii = BancaDeDate().UnitateCurenta();
            throw std::runtime_error("Comanda a esuat");
        },
        &Doi);
    Adauga(
        "Toate/Comanda", [&](QObject*) { InTimpulComenzii = BancaDeDate().UnitateCurenta(); }, nullptr);
    Fereastra_->RebuildActionMenuBar();

    Actiune("Doi/Comanda")->trigger();
    EXPECT_EQ(InTimpulComenzii, &Doi);
    EXPECT_EQ(BancaDeDate().UnitateCurenta(), &Unu);

    Actiune("Doi/Esueaza")->trigger();
    EXPECT_EQ(InTimpulComenzii, &Doi);
    EXPECT_EQ(BancaDeDate().UnitateCurenta(), &Unu);
    ASSERT_FALSE(Mesaje_.Primite.empty());
    EXPECT_EQ(Mesaje_.Primite.back().Text, "Comanda a esuat");
    EXPECT_EQ(Mesaje_.Primite.back().Fel, kpv::TMessageKind::Error);

    Actiune("Toate/Comanda")->trigger();
    EXPECT_EQ(InTimpulComenzii, nullptr);
    EXPECT_EQ(BancaDeDate().UnitateCurenta(), &Unu);

    // The refresh is queued: nothing was rebuilt during the commands, once after them.
    EXPECT_NE(Fereastra_->MainMenu1().Cauta(u"Toate"), nullptr);
    Pompeaza();
    EXPECT_EQ(Fereastra_->MainMenu1().Cauta(u"Toate"), nullptr);
    EXPECT_EQ(Fereastra_->LU()->currentRow(), 0);
}

// A command's modal dialog lets the queued refresh run, which takes away the command's own
// item, proxy and drawn entry; the command goes on using them until it returns. Under
// AddressSanitizer a use after free here is reported.
TEST_F(MeniuPrincipal, ItemsFreedByARefreshInsideTheirCommandStayValidUntilItReturns) {
    TUnitate& Unu = AdaugaUnitate("Unu");
    TUnitate& Doi = AdaugaUnitate("Doi");
    BancaDeDate().SetUnitateCurenta(&Unu);

    QObject* SenderDupa = nullptr;
    bool RefresulARulatInDialog = false;
    Adauga(
        "Doi/Dialog",
        [&](QObject* Sender) {
            QDialog Dialog(Fereastra_.get());
            QTimer::singleShot(20, &Dialog, &QDialog::accept);
            Dialog.exec(); // the posted refresh runs in here
            RefresulARulatInDialog = Fereastra_->MainMenu1().Cauta(u"Doi")->Cauta(u"Dialog") == nullptr;
            // A command that asks for a refresh itself, as the budget menu does.
            Fereastra_->RefreshUnitsAndMenus(false);
            SenderDupa = Sender;
            static_cast<QAction*>(Sender)->text(); // the drawn entry is still there
            EXPECT_EQ(BancaDeDate().UnitateCurenta(), &Doi);
        },
        &Doi);
    Fereastra_->RebuildActionMenuBar();
    QAction* Intrare = Actiune("Doi/Dialog");
    ASSERT_NE(Intrare, nullptr);
    QPointer<QAction> Urmarita = Intrare;

    Intrare->trigger();
    EXPECT_TRUE(RefresulARulatInDialog);
    EXPECT_EQ(SenderDupa, Intrare);
    EXPECT_EQ(BancaDeDate().UnitateCurenta(), &Unu);
    EXPECT_FALSE(Urmarita.isNull()); // kept until the command is over
    Pompeaza();
    EXPECT_TRUE(Urmarita.isNull()); // then freed, once
}

TEST_F(MeniuPrincipal, ClickingTheSelectedUnitChangesNothing) {
    TUnitate& Unu = AdaugaUnitate("Unu");
    AdaugaUnitate("Doi");
    Fereastra_->LU()->setCurrentRow(0);
    EXPECT_EQ(BancaDeDate().UnitateCurenta(), &Unu);
    auto* Ecran = Fereastra_->SuportEcran()->findChild<TEcranImplicitKPV*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(Ecran, nullptr);
    QList<TEcranKPV*> Inainte = Fereastra_->SuportEcran()->findChildren<TEcranKPV*>();
    Fereastra_->LUClick();
    EXPECT_EQ(Fereastra_->SuportEcran()->findChildren<TEcranKPV*>(), Inainte);
    EXPECT_EQ(BancaDeDate().UnitateCurenta(), &Unu);
}

// The unit list taking the keyboard (the window gets the keys back after a dialog) makes no
// unit current: only a choice in the list does.
TEST_F(MeniuPrincipal, TheUnitListTakingTheKeyboardChoosesNoUnit) {
    AdaugaUnitate("Unu");
    Fereastra_->RefreshUnitsAndMenus(false);
    ASSERT_EQ(BancaDeDate().UnitateCurenta(), nullptr);
    Fereastra_->show();
    Fereastra_->activateWindow();
    Fereastra_->LU()->setFocus(Qt::ActiveWindowFocusReason);
    Pompeaza();
    EXPECT_TRUE(Fereastra_->LU()->hasFocus());
    EXPECT_TRUE(Fereastra_->LU()->selectedItems().isEmpty());
    EXPECT_EQ(BancaDeDate().UnitateCurenta(), nullptr);
}

} // namespace

} // namespace kpv

// The splash window, the About box and pictures of the main window and its dialogs.
#include "tests/ui/FereastraDeTest.h"
#include "tests/ui/Poze.h"

#include "KpvVersion.h"
#include "core/filesystem/CEVersionInfo.h"
#include "ui/about/TDespreLumoKPV.h"
#include "ui/about/TLumoKPVSplashForm.h"
#include "ui/units/TAdaugaUnitateFiltrat.h"
#include "ui/units/TEdUnitate.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QUrl>

#include <chrono>

namespace kpv {

using namespace fereastra_test;

namespace {

// Records the URLs the desktop would open.
class TDeschideri : public QObject {
    Q_OBJECT
public:
    // QDesktopServices calls the handler by its name, so Deschide must stay a slot known to the
    // meta-object system; a rename has to be made in the string too.
    TDeschideri() {
        for (const char* Schema : {"https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(Schema), this, "Deschide");
    }
    // The handlers hold for the whole process, so each scheme taken in the constructor is given
    // back here.
    ~TDeschideri() override {
        for (const char* Schema : {"https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(Schema));
    }
    QList<QUrl> Adrese;

public slots:
    void Deschide(const QUrl& Adresa) { Adrese << Adresa; }
};

TEST(LumoKPVSplashForm, ShowsForItsTimeWithEventsServedAndTheMainWindowFreesIt) {
    bool Servit = false;
    // Fires only if events are dispatched, so Servit proves that ShowSplash serves them while it
    // waits out its 30 ms.
    QTimer::singleShot(0, [&Servit] { Servit = true; });
    kpv::ShowSplash(std::chrono::milliseconds(30));
    EXPECT_TRUE(Servit);
    // A QPointer turns null when its object is deleted, so the check after the main window is
    // built never touches a freed splash.
    QPointer<kpv::TLumoKPVSplashForm> Splash = kpv::SplashForm();
    ASSERT_FALSE(Splash.isNull());
    EXPECT_TRUE(Splash->isVisible());
    EXPECT_TRUE(Splash->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(Splash->windowFlags() & Qt::FramelessWindowHint);
    // The window is as large as its picture and the label sits in the corner, so no border shows
    // around it.
    EXPECT_EQ(Splash->size(), Splash->P()->pixmap().size());
    EXPECT_EQ(Splash->P()->pos(), QPoint(0, 0));
    EXPECT_GT(poze::Culori(poze::Poza(Splash, "splash")), 50);

    kpv::TResurseCoBrand Profil;
    Profil.LimitatFisier = false;
    // The splash has to be gone by the time this constructor returns; the window is not even
    // shown.
    kpv::TLumoKPVMain Fereastra(Profil);
    EXPECT_TRUE(Splash.isNull());
}

TEST(Despre, ShowsTheBuildVersionAndOpensTheLinksOnTheDesktop) {
    // Must exist before a link is activated, otherwise the desktop's own browser or mail program
    // would be asked to open it.
    TDeschideri Deschideri;
    kpv::TDespreLumoKPV Despre;
    EXPECT_EQ(Despre.windowTitle(), "Despre");
    EXPECT_EQ(Despre.Label7()->text(), KPV_VERSION_TEXT);
    EXPECT_EQ(Despre.Label7()->text().toStdString(), kpv::GetProgramVersion());
    QStringList Texte;
    for (const QLabel* L : Despre.findChildren<QLabel*>())
        Texte << L->text();
    EXPECT_TRUE(Texte.contains("Dare de seama contabila - Trim I - 2006"));
    EXPECT_TRUE(Texte.contains("Modalitati de contact:"));
    EXPECT_TRUE(Texte.contains("Versiune program:"));

    // Emitting the label's signal stands in for a click, so the dialog need not be visible yet.
    emit Despre.LegaturaWeb()->linkActivated(QString::fromLatin1(kpv::TDespreLumoKPV::AdresaWeb));
    emit Despre.LegaturaEmail()->linkActivated(QStringLiteral("mailto:") + kpv::TDespreLumoKPV::AdresaEmail);
    ASSERT_EQ(Deschideri.Adrese.size(), 2);
    EXPECT_EQ(Deschideri.Adrese[0], QUrl(QString::fromLatin1(kpv::TDespreLumoKPV::AdresaWeb)));
    EXPECT_EQ(Deschideri.Adrese[1].scheme(), "mailto");

    Despre.show();
    EXPECT_GT(poze::Culori(poze::Poza(&Despre, "despre")), 20);
}

class Poze : public FereastraPrincipala {};

TEST_F(Poze, MainWindowAndUnitDialogs) {
    Porneste();
    Fereastra_->resize(900, 520);
    Fereastra_->show();
    EXPECT_GT(poze::Culori(poze::Poza(Fereastra_.get(), "fereastra_noua")), 20);

    AdaugaUnitate("Scoala Gimnaziala nr. 1");
    AdaugaUnitate("Gradinita nr. 3");
    Fereastra_->RzSplitter1()->setSizes({133, 760});
    Fereastra_->LU()->setCurrentRow(0);
    QMenu* Meniu = Fereastra_->MeniuDesenat("Scoala Gimnaziala nr. 1");
    ASSERT_NE(Meniu, nullptr);
    const QRect Intrare = Fereastra_->menuBar()->actionGeometry(Meniu->menuAction());
    // Unlike exec, popup returns at once, so the test can go on with the menu open under its entry
    // in the menu bar.
    Meniu->popup(Fereastra_->menuBar()->mapToGlobal(Intrare.bottomLeft()));
    Pompeaza();
    // An open menu is a window of its own and is missing from this grab, so it is painted in
    // afterwards.
    QImage Compusa = Fereastra_->grab().toImage();
    {
        // The menu's position is in screen coordinates and is mapped into the window's. The block
        // ends the painter before the picture is saved.
        QPainter Pictor(&Compusa);
        Pictor.drawImage(Fereastra_->mapFromGlobal(Meniu->pos()), Meniu->grab().toImage());
    }
    poze::Salveaza(Compusa, "unitate_cu_meniu");
    EXPECT_GT(poze::Culori(Compusa), 20);
    Meniu->hide();

    kpv::TEdUnitate Editor(Fereastra_.get());
    // Fills the editor from the first unit; the fields set next replace its values for the picture
    // only, as nothing is stored back.
    Editor.DinUnitate(BancaDeDate().Unitati().Unitate(0));
    Editor.Edit2()->setText("4221736");
    Editor.Edit7()->setText("Ion Popescu");
    Editor.show();
    EXPECT_GT(poze::Culori(poze::Poza(&Editor, "unitate_editor")), 20);

    TMesajeDeTest Raspunsuri;
    // An entry is a code and a name separated by a tab. The text put in Edit1 is this entry's
    // code, so the picture is taken with a filter that fits it.
    std::vector<std::string> Lista{"4221736\tScoala Gimnaziala nr. 1"};
    kpv::TAdaugaUnitateFiltrat Filtrat(Lista, BancaDeDate(), Raspunsuri, {}, Fereastra_.get());
    Filtrat.Edit1()->setText("4221736");
    Filtrat.show();
    EXPECT_GT(poze::Culori(poze::Poza(&Filtrat, "unitate_filtrat")), 20);
}

} // namespace

} // namespace kpv

#include "ShellPicturesTest.moc"

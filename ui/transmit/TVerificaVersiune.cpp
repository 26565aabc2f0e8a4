/*
 * Runs the version check in the GUI thread: showing the dialog starts a one second timer, whose
 * slot calls Verifica(). That reads the announced version, downloads the installer into memory,
 * has it checked, writes it to the private folder and hands it to Lansator(). Progress callbacks
 * pump the event loop so the window keeps painting, and Ocupat_ keeps the events handled then from
 * closing the dialog or starting a second check. MesajActualizare_ is filled only for the
 * installer stage and tells HWork() when to show progress.
 */
#include "ui/transmit/TVerificaVersiune.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

#include "core/filesystem/CEVersionInfo.h"
#include "core/filesystem/FileSystem.h"
#include "core/interaction/DialogService.h"
#include "core/servicii/TServicii.h"
#include "core/text/TextFormat.h"
#include "net/DescarcareHttp.h"
#include "net/FisierVersiune.h"
#include "net/ProgresDescarcare.h"
#include "net/VerificareInstalator.h"
#include "ui/util/FormPlacement.h"

namespace kpv {

namespace {

// State kept with the services and not in the dialog, reached through Verificare(): the clock for
// measuring downloads and the replaceable launcher.
struct TVerificareProgram final : TServicii::TParte {
    QElapsedTimer Ceas;
    std::function<void(const QUrl&)> Lansator = [](const QUrl& Adresa) { QDesktopServices::openUrl(Adresa); };
};

TVerificareProgram& Verificare() { return Servicii().Parte<TVerificareProgram>(); }

// Starts the clock at first use, because elapsed() is undefined on a QElapsedTimer that was never
// started. Callers subtract two readings, so the moment it started does not matter.
QElapsedTimer& Ceas() {
    QElapsedTimer& C = Verificare().Ceas;
    if (!C.isValid())
        C.start();
    return C;
}

// Replaces the first "%s" only, so a template with two is filled by nested calls, the inner one
// first: "de la %s la %s" with 1 and then 2 gives "de la 1 la 2". A text without "%s" comes back
// unchanged.
std::string Inlocuieste(std::string Sablon, const std::string& Valoare) {
    const std::size_t P = Sablon.find("%s");
    if (P != std::string::npos)
        Sablon.replace(P, 2, Valoare);
    return Sablon;
}

// Deletes the installer an earlier check left in the private folder; what it did, as a
// sentence to add to the status (empty when there was nothing to delete).
std::string StergeInstalatorulVechi(const std::string& Dosar) {
    const QString Cale = QString::fromStdString(Dosar);
    const QFileInfo InfoDosar(Cale);
    // exists() follows links, so a link to a missing target reads as absent; isSymLink() keeps
    // such a link from passing for "nothing there".
    if (!InfoDosar.exists() && !InfoDosar.isSymLink())
        return {};
    const QFileInfo Vechi(Cale + QStringLiteral("/Setup.exe"));
    // Noted before the deletion, since afterwards it could not be told whether there had been a
    // file to report.
    const bool Exista = Vechi.exists() || Vechi.isSymLink();
    if (!StergeDinDosarPrivat(Dosar, "Setup.exe"))
        return " Dosarul \"" + Dosar + "\" nu este un dosar privat al programului: nu am sters nimic din el.";
    return Exista ? " Programul de instalare descarcat la o verificare anterioara a fost sters." : std::string();
}

} // namespace

// Returned by reference so that an assignment replaces the launcher. The link and the installer
// start both fetch it at the moment of use.
std::function<void(const QUrl&)>& TVerificaVersiune::Lansator() { return Verificare().Lansator; }

// Trailing slashes are dropped before the name is added: "/tmp/" and "/tmp" both give
// "/tmp/UpdateLumoKPV200601".
std::string TVerificaVersiune::DosarInstalator() {
    std::string Dosar = GetTempDir();
    while (!Dosar.empty() && Dosar.back() == '/')
        Dosar.pop_back();
    return Dosar + "/UpdateLumoKPV200601";
}

TVerificaVersiune::TVerificaVersiune(std::string BazaUpdate, IDialogService& Mesaje, QWidget* Parinte)
    : QDialog(Parinte, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), BazaUpdate_(std::move(BazaUpdate)),
      Mesaje_(Mesaje) {
    // File names are appended directly to this base, so it must end in "/": "x/update" becomes
    // "x/update/", then "x/update/setup.exe".
    if (BazaUpdate_.empty() || BazaUpdate_.back() != '/')
        BazaUpdate_ += '/';
    setWindowTitle(QStringLiteral("Verifica versiunea programului"));

    auto* Panou = new QFrame(this);
    Panou->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Label2_ = new QLabel(QStringLiteral("[ mesaj ]"), Panou);
    Label2_->setWordWrap(true);
    Label2_->setMinimumHeight(Label2_->fontMetrics().lineSpacing() * 4);
    Label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ProgressBar1_ = new QProgressBar(Panou);
    ProgressBar1_->setTextVisible(false);
    ProgressBar1_->hide();
    auto* InPanou = new QVBoxLayout(Panou);
    InPanou->addWidget(Label2_, 1);
    InPanou->addWidget(ProgressBar1_);

    const QString Adresa = QString::fromStdString(BazaUpdate_ + "setup.exe");
    // Escaped because the address is placed inside HTML, both as the link's target and as its
    // text. The click handler uses the unescaped copy it captured.
    RzURLLabel1_ = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(Adresa.toHtmlEscaped()), this);
    RzURLLabel1_->setTextFormat(Qt::RichText);
    RzURLLabel1_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(RzURLLabel1_, &QLabel::linkActivated, this, [Adresa] { Lansator()(QUrl(Adresa, QUrl::StrictMode)); });

    auto* Nota = new QLabel(QStringLiteral("Ultima versiune a programului poate fi obtinuta si pe CD de la "
                                           "Brevok SOFT, la telefon 0000 000 000 sau fax 0000 000 001."),
                            this);
    Nota->setWordWrap(true);

    RzBitBtn1_ = new QPushButton(QStringLiteral("Renunt"), this);
    connect(RzBitBtn1_, &QPushButton::clicked, this, &TVerificaVersiune::reject);
    auto* Butoane = new QHBoxLayout;
    Butoane->addStretch(1);
    Butoane->addWidget(RzBitBtn1_);

    auto* Asezare = new QVBoxLayout(this);
    Asezare->addWidget(new QLabel(QStringLiteral("Actiunea curenta:"), this));
    Asezare->addWidget(Panou, 1);
    Asezare->addSpacing(6);
    Asezare->addWidget(new QLabel(QStringLiteral("Exista probleme cu conexiunea la internet?"), this));
    Asezare->addWidget(new QLabel(QStringLiteral("Ultima versiune a programului se afla urmatoarea adresa:"), this));
    Asezare->addWidget(RzURLLabel1_);
    Asezare->addWidget(Nota);
    Asezare->addLayout(Butoane);
    resize(520, 300);

    Timer1_ = new QTimer(this);
    Timer1_->setInterval(1000);
    // Single shot: one check for each time the dialog is shown, not one every second.
    Timer1_->setSingleShot(true);
    connect(Timer1_, &QTimer::timeout, this, &TVerificaVersiune::Timer1Timer);
    CenterFormOnWorkArea(this);
}

TVerificaVersiune::~TVerificaVersiune() = default;

void TVerificaVersiune::showEvent(QShowEvent* Eveniment) {
    QDialog::showEvent(Eveniment);
    Timer1_->start();
}

// Ends with ResultCancel, where QDialog::reject() would give 0. While Ocupat_ is set the request
// is dropped, not remembered for later.
void TVerificaVersiune::reject() {
    if (!Ocupat_)
        done(ResultCancel);
}

// Any waiting event may run inside this call, including clicks and timers, so code that calls it
// must expect the dialog's slots to be entered again.
void TVerificaVersiune::Pompeaza() { QCoreApplication::processEvents(); }

// Pumps events after setting the text, as the label would otherwise not be repainted until the
// running check gives control back.
void TVerificaVersiune::Stare(const std::string& Text) {
    Label2_->setText(QStringLiteral("[ %1 ]").arg(QString::fromStdString(Text)));
    Pompeaza();
}

// Also called while the small version file downloads; the message is still empty then and nothing
// is shown.
void TVerificaVersiune::HWork(std::int64_t Primiti) {
    if (MesajActualizare_.empty())
        return;
    Primiti_ = Primiti;
    const double Trecut = double(Ceas().elapsed() - InceputMs_) / 1000.0;
    const std::string Text = TextProgres(MesajActualizare_, Primiti_, MarimeInstalator_, Trecut);
    // Counted in units of 10000 bytes, which keeps large sizes within the bar's int range: with
    // 25000000 bytes announced the range is 0 to 2500, and 5000000 received shows 500. Below 10000
    // bytes the range is 0 to 0, which Qt draws as a busy bar.
    ProgressBar1_->setRange(0, static_cast<int>(MarimeInstalator_ / 10000));
    // Capped at the announced size, since a value outside the range would be ignored by
    // QProgressBar.
    ProgressBar1_->setValue(static_cast<int>(std::min(Primiti_, MarimeInstalator_) / 10000));
    ProgressBar1_->setVisible(true);
    Stare(Text);
}

// Stopping the timer matters when this is called directly before the second has passed: the
// pending shot would start another check. Exceptions end here because they must not pass through
// Qt's event loop.
void TVerificaVersiune::Timer1Timer() {
    Timer1_->stop();
    try {
        Verifica();
    } catch (const std::exception& Eroare) {
        Mesaje_.Ask(Eroare.what(), TMessageKind::Error, ButtonOk);
    }
}

void TVerificaVersiune::Verifica() {
    if (Ocupat_)
        return;
    Ocupat_ = true;
    // Clears Ocupat_ on every way out, exceptions included; otherwise one failed download would
    // leave "Renunt" dead.
    struct TLiber {
        bool& Ocupat;
        ~TLiber() { Ocupat = false; }
    } Liber{Ocupat_};

    const std::string Versiune = GetProgramVersion();
    Stare(Inlocuieste("Compar versiunea curenta a programului (%s) cu versiunea disponibila pe Internet", Versiune));

    const QSettings Setari;
    TOptiuniDescarcare Optiuni;
    Optiuni.TimpConectareSecunde = Setari.value(QStringLiteral("update/connectSeconds"), 30).toInt();
    Optiuni.TimpLentSecunde = Setari.value(QStringLiteral("update/lowSpeedSeconds"), 60).toInt();
    // Shared by the version file and the installer downloads; HWork() tells them apart by
    // MesajActualizare_.
    Optiuni.Progres = [this](std::int64_t Primiti, std::int64_t) {
        HWork(Primiti);
        Pompeaza();
    };
    // The cap for the version file, set before the download; it is replaced below for the
    // installer.
    Optiuni.MaximOcteti = MaximVersiune;
    const TVersiuneAnuntata Anunt =
        CitesteFisierVersiune(DescarcaInMemorie(BazaUpdate_ + NumeFisierVersiune, Optiuni), Versiune);
    if (!Anunt.MaiNoua) {
        Mesaje_.Ask(
            "Aveti cea mai recenta versiune a programului pentru darea de seama. Nu este necesara o "
            "actualizare!",
            TMessageKind::Information, ButtonOk);
        // done() only hides the dialog and sets its result, so the return is still needed to skip
        // the download.
        done(ResultOk);
        return;
    }

    MesajActualizare_ = Inlocuieste(Inlocuieste("Actualizez programul de la versiunea %s la versiunea %s, va rugam "
                                                "asteptati. Aceasta operatiune poate dura pana la 20 minute, in "
                                                "functie de conexiunea dumneavoastra la Internet!",
                                                Versiune),
                                    Anunt.Versiune);
    // Empties the message on every exit, so that a later check does not show its version file as
    // installer progress.
    struct TUitaMesajul {
        std::string& Mesaj;
        ~TUitaMesajul() { Mesaj.clear(); }
    } Uita{MesajActualizare_};
    MarimeInstalator_ = Anunt.Marime;
    const std::int64_t Maxim =
        Setari.value(QStringLiteral("update/maxBytes"), QVariant::fromValue(MaximInstalatorImplicit)).toLongLong();
    // The announced size can lower the cap but not raise it: with a 64 MiB limit, 20 MiB announced
    // allows 20 MiB and 80 MiB announced allows 64 MiB. Without a usable number the limit alone
    // applies.
    Optiuni.MaximOcteti = Anunt.MarimeNumar && Anunt.Marime >= 0 ? std::min<std::int64_t>(Anunt.Marime, Maxim) : Maxim;
    Primiti_ = 0;
    Stare(MesajActualizare_);
    // Read after Stare(), so the time spent handling events there does not count in the elapsed
    // time.
    InceputMs_ = Ceas().elapsed();

    const QByteArray Instalator = DescarcaInMemorie(BazaUpdate_ + "setup.exe", Optiuni);
    // Shows the full size received, whatever the last progress callback reported.
    HWork(Instalator.size());

    TIncredereInstalator Incredere;
    Incredere.CheiePublica = Setari.value(QStringLiteral("update/publicKey")).toString().toStdString();
    Incredere.Sha256 = Setari.value(QStringLiteral("update/sha256")).toString().toStdString();
    QByteArray Semnatura;
    if (!Incredere.CheiePublica.empty()) {
        // Keeps the timeouts but takes its own cap and progress callback; the copied one would
        // show the signature's few bytes as the installer's progress.
        TOptiuniDescarcare OptiuniSemnatura = Optiuni;
        OptiuniSemnatura.MaximOcteti = 4096;
        OptiuniSemnatura.Progres = [this](std::int64_t, std::int64_t) { Pompeaza(); };
        try {
            Semnatura = DescarcaInMemorie(BazaUpdate_ + "setup.exe.sig", OptiuniSemnatura);
        } catch (const std::exception&) {
            // No signature is a failed check, told below like any other.
        }
    }

    // Whatever is deleted or written goes through the private folder, checked first.
    const std::string Dosar = DosarInstalator();
    if (!InstalatorDeIncredere(Instalator, Semnatura, Incredere)) {
        // The download stayed in memory; an installer of an earlier check is not left there
        // to be started by hand.
        Stare(std::string("Programul de instalare descarcat nu a putut fi verificat: ") +
              (Incredere.Configurata() ? "semnatura producatorului sau amprenta programului lipseste ori nu "
                                         "corespunde."
                                       : "nu este configurata nici cheia publica a producatorului, nici amprenta "
                                         "programului.") +
              " Nu a fost salvat si nu a fost pornit." + StergeInstalatorulVechi(Dosar));
        return;
    }
    const std::string Scris = ScrieInDosarPrivat(Dosar, "Setup.exe", Instalator);
    // The check above was made on the bytes in memory, while the launcher opens a file by its
    // path; the file is therefore compared with those bytes before it is started.
    if (!FisierPrivatNeschimbat(Scris, Instalator)) {
        Stare("Programul de instalare a fost verificat, dar fisierul \"" + Scris +
              "\" s-a schimbat inainte de pornire: " +
              (StergeDinDosarPrivat(Dosar, "Setup.exe") ? "a fost sters" : "nu a putut fi sters") +
              " si nu a fost pornit.");
        return;
    }
    Lansator()(QUrl::fromLocalFile(QString::fromStdString(Scris)));
    // Reached only after the launcher was called. The refusals above return without done(),
    // leaving their explanation on screen.
    done(ResultAbort);
}

} // namespace kpv

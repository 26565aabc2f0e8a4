#include "ui/transmit/TVerificaVersiune.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

#include "core/files/CEVersionInfo.h"
#include "core/files/FileSystem.h"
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

struct TVerificareProgram final : TServicii::TParte {
    QElapsedTimer Ceas;
    std::function<void(const QUrl&)> Lansator = [](const QUrl& Adresa) { QDesktopServices::openUrl(Adresa); };
};

TVerificareProgram& Verificare() { return Servicii().Parte<TVerificareProgram>(); }

QElapsedTimer& Ceas() {
    QElapsedTimer& C = Verificare().Ceas;
    if (!C.isValid())
        C.start();
    return C;
}

std::string Inlocuieste(std::string Sablon, const std::string& Valoare) {
    const std::size_t P = Sablon.find("%s");
    if (P != std::string::npos)
        Sablon.replace(P, 2, Valoare);
    return Sablon;
}

} // namespace

std::function<void(const QUrl&)>& TVerificaVersiune::Lansator() { return Verificare().Lansator; }

std::string TVerificaVersiune::DosarInstalator() {
    std::string Dosar = GetTempDir();
    while (!Dosar.empty() && Dosar.back() == '/')
        Dosar.pop_back();
    return Dosar + "/UpdateLumoKPV200601";
}

TVerificaVersiune::TVerificaVersiune(std::string BazaUpdate, IDialogService& Mesaje, QWidget* Parinte)
    : QDialog(Parinte, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), BazaUpdate_(std::move(BazaUpdate)),
      Mesaje_(Mesaje) {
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
    Timer1_->setSingleShot(true);
    connect(Timer1_, &QTimer::timeout, this, &TVerificaVersiune::Timer1Timer);
    CenterFormOnWorkArea(this);
}

TVerificaVersiune::~TVerificaVersiune() = default;

void TVerificaVersiune::showEvent(QShowEvent* Eveniment) {
    QDialog::showEvent(Eveniment);
    Timer1_->start();
}

void TVerificaVersiune::reject() {
    if (!Ocupat_)
        done(ResultCancel);
}

void TVerificaVersiune::Pompeaza() { QCoreApplication::processEvents(); }

void TVerificaVersiune::Stare(const std::string& Text) {
    Label2_->setText(QStringLiteral("[ %1 ]").arg(QString::fromStdString(Text)));
    Pompeaza();
}

void TVerificaVersiune::HWork(std::int64_t Primiti) {
    if (MesajActualizare_.empty())
        return;
    Primiti_ = Primiti;
    const double Trecut = double(Ceas().elapsed() - InceputMs_) / 1000.0;
    const std::string Text = TextProgres(MesajActualizare_, Primiti_, MarimeInstalator_, Trecut);
    ProgressBar1_->setRange(0, static_cast<int>(MarimeInstalator_ / 10000));
    ProgressBar1_->setValue(static_cast<int>(std::min(Primiti_, MarimeInstalator_) / 10000));
    ProgressBar1_->setVisible(true);
    Stare(Text);
}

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
    Optiuni.Progres = [this](std::int64_t Primiti, std::int64_t) {
        HWork(Primiti);
        Pompeaza();
    };
    Optiuni.MaximOcteti = MaximVersiune;
    const TVersiuneAnuntata Anunt =
        CitesteFisierVersiune(DescarcaInMemorie(BazaUpdate_ + NumeFisierVersiune, Optiuni), Versiune);
    if (!Anunt.MaiNoua) {
        Mesaje_.Ask(
            "Aveti cea mai recenta versiune a programului pentru darea de seama. Nu este necesara o "
            "actualizare!",
            TMessageKind::Information, ButtonOk);
        done(ResultOk);
        return;
    }

    MesajActualizare_ = Inlocuieste(Inlocuieste("Actualizez programul de la versiunea %s la versiunea %s, va rugam "
                                                "asteptati. Aceasta operatiune poate dura pana la 20 minute, in "
                                                "functie de conexiunea dumneavoastra la Internet!",
                                                Versiune),
                                    Anunt.Versiune);
    struct TUitaMesajul {
        std::string& Mesaj;
        ~TUitaMesajul() { Mesaj.clear(); }
    } Uita{MesajActualizare_};
    MarimeInstalator_ = Anunt.Marime;
    const std::int64_t Maxim =
        Setari.value(QStringLiteral("update/maxBytes"), QVariant::fromValue(MaximInstalatorImplicit)).toLongLong();
    Optiuni.MaximOcteti = Anunt.MarimeNumar && Anunt.Marime >= 0 ? std::min<std::int64_t>(Anunt.Marime, Maxim) : Maxim;
    Primiti_ = 0;
    Stare(MesajActualizare_);
    InceputMs_ = Ceas().elapsed();

    const QByteArray Instalator = DescarcaInMemorie(BazaUpdate_ + "setup.exe", Optiuni);
    HWork(Instalator.size());

    TIncredereInstalator Incredere;
    Incredere.CheiePublica = Setari.value(QStringLiteral("update/publicKey")).toString().toStdString();
    Incredere.Sha256 = Setari.value(QStringLiteral("update/sha256")).toString().toStdString();
    QByteArray Semnatura;
    if (!Incredere.CheiePublica.empty()) {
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
    std::string Scris;
    if (InstalatorDeIncredere(Instalator, Semnatura, Incredere)) {
        Scris = ScrieInDosarPrivat(Dosar, "Setup.exe", Instalator);
        if (!FisierPrivatNeschimbat(Scris, Instalator)) {
            StergeDinDosarPrivat(Dosar, "Setup.exe");
            Scris.clear();
        }
    } else {
        // An installer of an earlier check is not left there to be started by hand.
        StergeDinDosarPrivat(Dosar, "Setup.exe");
    }
    if (Scris.empty()) {
        Stare(Incredere.Configurata()
                  ? "Programul de instalare descarcat nu a putut fi verificat: semnatura producatorului sau "
                    "amprenta programului lipseste ori nu corespunde. Fisierul a fost sters si nu a fost pornit."
                  : "Programul de instalare descarcat nu a putut fi verificat: nu este configurata nici cheia "
                    "publica a producatorului, nici amprenta programului. Fisierul a fost sters si nu a fost "
                    "pornit.");
        return;
    }
    Lansator()(QUrl::fromLocalFile(QString::fromStdString(Scris)));
    done(ResultAbort);
}

} // namespace kpv

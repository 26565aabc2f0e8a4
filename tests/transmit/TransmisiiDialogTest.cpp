// The transmission dialogs and the version check, through the main window's commands,
// against real SMTP and HTTP peers on 127.0.0.1; pictures of the dialogs for a person.
#include "tests/transmit/ServereDeTest.h"
#include "tests/ui/FereastraDeTest.h"

#include "core/cells/Currency.h"
#include "core/filesystem/CEVersionInfo.h"
#include "core/filesystem/FileSystem.h"
#include "core/filesystem/TFisierParola.h"
#include "core/text/TextFormat.h"
#include "net/TVokMailMessage.h"
#include "ui/main/CarligeLumoKPV.h"
#include "ui/transmit/TTransmiteBazaDeDateLaCentru.h"
#include "ui/transmit/TTransmiteMesajVOK.h"
#include "ui/transmit/TVerificaVersiune.h"
#include "ui/transmit/Transmisii.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDate>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace kpv {

using namespace fereastra_test;
using namespace servere_test;

namespace {

// The login name the SMTP peer accepts, and also the address the tests expect inside the From
// header of the sent messages.
constexpr const char* Utilizator = "expeditor@brevok.test";
// Given both to the peer and to the program's mail password file, so the two sides agree. The
// failed send test also searches the error text for it, since it must not be shown there.
constexpr const char* Parola = "Parola-Contului-9";

// Inflates a zlib stream. The stream does not carry its inflated size, so a 64 MiB buffer is set
// aside first. Lungime goes in as the room available and comes out as the bytes written, to which
// the buffer is then cut. Content larger than the buffer fails the expectation.
QByteArray Dezarhiveaza(const QByteArray& Z) {
    QByteArray Iesire(64 * 1024 * 1024, Qt::Uninitialized);
    uLongf Lungime = static_cast<uLongf>(Iesire.size());
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(Iesire.data()), &Lungime,
                         reinterpret_cast<const Bytef*>(Z.constData()), static_cast<uLong>(Z.size())),
              Z_OK);
    Iesire.resize(static_cast<qsizetype>(Lungime));
    return Iesire;
}

// Shows the widget, lets pending events paint it and saves a PNG under
// KPV_TEST_OUTPUT_DIR/transmit. The widget stays visible afterwards.
void Poza(QWidget& W, const QString& Nume) {
    W.show();
    Pompeaza();
    const QString Dosar = QStringLiteral(KPV_TEST_OUTPUT_DIR "/transmit");
    QDir().mkpath(Dosar);
    const QImage Imagine = W.grab().toImage();
    EXPECT_TRUE(Imagine.save(Dosar + "/" + Nume + ".png"));
    // Samples every third pixel in both directions. More than 4 distinct colours are required, so
    // a window that was never painted fails the test instead of leaving a useless picture.
    QSet<QRgb> Culori;
    for (int Y = 0; Y < Imagine.height(); Y += 3)
        for (int X = 0; X < Imagine.width(); X += 3)
            Culori.insert(Imagine.pixel(X, Y));
    EXPECT_GT(Culori.size(), 4) << Nume.toStdString() << " is blank";
}

// Main window fixture for the transmission commands. A test opens the window, prepares a document,
// starts the SMTP peer, registers what to do when a modal dialog appears and only then runs the
// menu command. Mesaje_ collects the messages shown and Raspunsuri holds the answers to give them.
class Transmisii : public FereastraPrincipala {
protected:
    // The base fixture comes first because the folder and the profile used here belong to it.
    // EMAIL is set after the transmissions are installed, yet the centre test expects it as
    // recipient, so a send has to see the profile as it is at that moment.
    void SetUp() override {
        FereastraPrincipala::SetUp();
        kpv::SetTempDir(Cale("temp"));
        kpv::InstaleazaTransmisiile(Profil_);
        Profil_.EMAIL = "centru@primarie.test";
        kpv::FisierParolaMail().Scrie(Parola);
    }
    // The hooks and the temporary folder are process-wide, so they are put back before the base
    // fixture goes. Otherwise the next test would start with hooks installed for this fixture's
    // profile.
    void TearDown() override {
        kpv::CarligeLumoKPV() = {};
        kpv::SetTempDir({});
        FereastraPrincipala::TearDown();
    }
    QString Inregistrari() const { return Dosar_.filePath("smtp"); }
    // Starts the recording peer and points the mail settings at it. The port is known only once
    // the peer has printed it, so the settings are written afterwards. A test that wants a
    // different port must override it after this call.
    void PornesteSmtp() {
        // The namespace is spelled out because this method hides the free function of the same
        // name.
        ASSERT_EQ(servere_test::PornesteSmtp(Smtp_, Inregistrari(), Utilizator, Parola), "");
        QSettings S;
        S.setValue("mail/host", "127.0.0.1");
        S.setValue("mail/port", Smtp_.Port());
        S.setValue("mail/user", Utilizator);
        S.setValue("mail/makerAddress", "suport@brevok.test");
        S.setValue("mail/timeoutSeconds", 20);
        // The peer offers no STARTTLS; the sender's own tests cover the TLS rule.
        S.setValue("mail/allowPlainLogin", true);
    }
    // Finds the menu element by its path and executes it as the user would. It hides the command
    // runner of the same name in ServereDeTest.h. Handlers given to CandApareModal must be
    // registered before this call, since the dialog comes and goes while the command runs.
    void Ruleaza(const QString& CaleMeniu) {
        kpv::TElementMeniu* E = Element(CaleMeniu);
        ASSERT_NE(E, nullptr) << CaleMeniu.toStdString();
        Fereastra_->Executa(*E);
        Pompeaza();
    }
    // A saved statement with one unit, then an edit that is not saved yet.
    void SituatieSalvata() {
        // The director's name is changed after the save, so at first it exists only in memory. A
        // sent file that contains it therefore shows that the send saved the document first. The
        // modified flag is set by hand to make the document count as changed.
        TUnitate& Unu = AdaugaUnitate("Scoala Unu");
        FisierDeSalvat_ = Cale("situatii.kpv106");
        ASSERT_TRUE(Fereastra_->SaveDocumentAs());
        Unu.Director = "Ion Popescu";
        BancaDeDate().SetModificat(true);
    }
    TServer Smtp_;
};

// ---- Centre transmission

TEST_F(Transmisii, CentreGetsTheSavedStatementWithTheLastEdit) {
    Porneste();
    SituatieSalvata();
    PornesteSmtp();
    // Only the dialog handler overwrites this, so a dialog that never appeared fails the ResultOk
    // check below.
    int Rezultat = -1;
    // The handler is registered before the command and copies the result out, because the dialog
    // can be examined only while it is up.
    CandApareModal<TTransmiteBazaDeDateLaCentru>([&](TTransmiteBazaDeDateLaCentru& D) {
        Poza(D, "transmite_baza_de_date");
        D.RzBitBtn1()->click();
        Rezultat = D.result();
    });
    Ruleaza("Fisier/Transmite baza de date prin eMail");
    EXPECT_EQ(Rezultat, kpv::ResultOk);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is taken away";
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text,
              "Mesajul a fost transmis si este deja disponibil la primarie.\r\n"
              "Va rugam verificati telefonic receptia datelor!");

    ASSERT_EQ(NumarMesaje(Inregistrari()), 1);
    const QJsonObject R = Mesaj(Inregistrari(), 1);
    // The recipient the peer took during the SMTP dialogue is checked apart from the To header, as
    // the two are separate in a message and could differ.
    EXPECT_EQ(R["catre"].toArray(), QJsonArray{"centru@primarie.test"});
    EXPECT_EQ(R["mecanism"].toString(), "LOGIN");
    const QJsonObject A = R["antete"].toObject();
    EXPECT_EQ(A["Subject"].toString(), "LumoKPV - Transmisie baza de date catre centru");
    EXPECT_EQ(A["To"].toString(), "Centru <centru@primarie.test>");
    EXPECT_EQ(A["From"].toString(), QStringLiteral("Client Anonim Brevok SOFT <%1>").arg(Utilizator));
    EXPECT_EQ(R["text"].toString().trimmed(), QString::fromStdString(kpv::FormatDateLongRo(QDate::currentDate())));

    const QJsonArray Atasate = R["atasamente"].toArray();
    ASSERT_EQ(Atasate.size(), 1);
    EXPECT_EQ(Atasate[0].toObject()["nume"].toString(), "situatii.kpv106.z");
    const QByteArray Z = QByteArray::fromBase64(Atasate[0].toObject()["date"].toString().toLatin1());
    // These two bytes open a zlib stream with a 32 KiB window written at the highest compression
    // level.
    EXPECT_EQ(Z.left(2), QByteArray::fromHex("78DA"));
    const QByteArray Salvat = Citeste(Dosar_.filePath("situatii.kpv106"));
    // The attachment inflates to exactly the bytes now on disk, so it was made after the save and
    // not from an earlier state of the file.
    EXPECT_EQ(Dezarhiveaza(Z), Salvat);
    // The file is loaded into a separate object, so the check reads what reached the disk and not
    // the document still open in the window. Together with the comparison above, it shows that the
    // peer got the last edit too.
    TBancaDeDate Primita;
    Primita.IncarcaDinFisier(Cale("situatii.kpv106"));
    ASSERT_EQ(Primita.Unitati().Count(), 1);
    EXPECT_EQ(Primita.Unitati().Unitate(0).Director, "Ion Popescu");
    EXPECT_FALSE(BancaDeDate().Modificat());
    EXPECT_FALSE(QDir(Dosar_.filePath("1zi")).isEmpty()) << "backups made before the send";
    // The archive is only a step on the way to the message and must not stay beside the statement.
    EXPECT_FALSE(QFileInfo::exists(Dosar_.filePath("situatii.kpv106.z")));
}

// With the peer running but the port changed, the connection is the only step that fails. The
// error has to be shown once, without the password, and the user must be able to try again or give
// up.
TEST_F(Transmisii, FailedSendIsShownAndTheDialogStaysOpen) {
    Porneste();
    SituatieSalvata();
    PornesteSmtp();
    QSettings().setValue("mail/port", 1); // nobody listens there
    bool Deschis = false;
    CandApareModal<TTransmiteBazaDeDateLaCentru>([&](TTransmiteBazaDeDateLaCentru& D) {
        D.RzBitBtn1()->click();
        // A result of 0 means the dialog has not been accepted or rejected. It is read before the
        // second button is clicked, since that click closes the dialog.
        Deschis = D.isVisible() && D.result() == 0;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        D.RzBitBtn2()->click();
    });
    Ruleaza("Fisier/Transmite baza de date prin eMail");
    EXPECT_TRUE(Deschis);
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Fel, kpv::TMessageKind::Error);
    EXPECT_EQ(Mesaje_.Primite[0].Text.find(Parola), std::string::npos);
    EXPECT_FALSE(Mesaje_.AIntrebat("Mesajul a fost transmis"));
    // Backups and the save happened before the send failed.
    EXPECT_FALSE(BancaDeDate().Modificat());
}

// The document has a unit but no file name, so there is nothing on disk to attach. The first
// button must only give the message, and the second then closes the dialog so that the menu
// command can return.
TEST_F(Transmisii, StatementNeverSavedIsNotSent) {
    Porneste();
    AdaugaUnitate("Nesalvata");
    PornesteSmtp();
    CandApareModal<TTransmiteBazaDeDateLaCentru>([&](TTransmiteBazaDeDateLaCentru& D) {
        D.RzBitBtn1()->click();
        D.RzBitBtn2()->click();
    });
    Ruleaza("Fisier/Transmite baza de date prin eMail");
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text, "Va rugam salvati fisierul inainte de a transmite mesajul!");
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("10minute"))) << "no backup folder beside the program";
    // The peer's log is checked because an empty list of messages would not be enough: a
    // connection dropped before the message was handed over would also record none.
    EXPECT_FALSE(Jurnal(Inregistrari()).contains("CONECTARE"));
}

// A document with a broken correlation raises a question before the dialog. After the answer No,
// neither the dialog nor a connection may follow.
TEST_F(Transmisii, NoToTheCorrelationQuestionSendsNothing) {
    Porneste();
    SituatieSalvata();
    PornesteSmtp();
    TUnitate& Unu = BancaDeDate().Unitati().Unitate(0);
    // The expression names no unit, so the current unit is set just for this step and cleared
    // again. Putting 100 in this single cell, with nothing to match it elsewhere, is enough to
    // bring up the correlation question.
    BancaDeDate().SetUnitateCurenta(&Unu);
    BancaDeDate().CompileazaExpresie("{5121/SID@BALANTA@.}", "Test", false)->SetValoare(Bani::DinUnitati(100));
    BancaDeDate().SetUnitateCurenta(nullptr);
    bool Aparut = false;
    CandApareModal<TTransmiteBazaDeDateLaCentru>([&](TTransmiteBazaDeDateLaCentru& D) {
        Aparut = true;
        // Runs only if the dialog appears against expectation. Rejecting it lets the test go on
        // and fail on Aparut instead of waiting in the dialog.
        D.reject();
    });
    Mesaje_.Raspunsuri = {kpv::ResultNo};
    Ruleaza("Fisier/Transmite baza de date prin eMail");
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // beginning of the text.
    EXPECT_EQ(Mesaje_.Primite[0].Text.rfind("Exista erori la corelatii!", 0), 0u);
    EXPECT_EQ(Mesaje_.Primite[0].Butoane, unsigned(kpv::ButtonYes | kpv::ButtonNo));
    EXPECT_FALSE(Aparut);
    EXPECT_EQ(NumarMesaje(Inregistrari()), 0);
    EXPECT_FALSE(Jurnal(Inregistrari()).contains("CONECTARE"));
}

// ---- Message to the maker

TEST_F(Transmisii, MessageToTheMakerWithTheStatement) {
    Porneste();
    SituatieSalvata();
    PornesteSmtp();
    CandApareModal<TTransmiteMesajVOK>([&](TTransmiteMesajVOK& D) {
        EXPECT_TRUE(D.RzCheckBox1()->isChecked());
        // A subject of spaces alone must count as empty and become "(fara subiect)". The
        // institution's name has letters outside ASCII, so the From header and the text also check
        // that the encoding survives the trip.
        D.RzEdit1()->setText("   ");
        D.RzEdit2()->setText("Primăria Comunei Vâlcele");
        D.RzEdit3()->setText("Maria Ionescu");
        D.RzEdit4()->setText("0238 000 111");
        D.Memo1()->setPlainText("Nu reusim sa rotunjim.\nVa multumim!\n\n");
        Poza(D, "transmite_un_mesaj");
        D.RzBitBtn1()->click();
    });
    Ruleaza("Ajutor/Transmite un mesaj catre Brevok SOFT");
    ASSERT_EQ(NumarMesaje(Inregistrari()), 1);
    EXPECT_TRUE(Mesaje_.AIntrebat("Mesajul a fost transmis cu succes si cel mai probabil va fi receptionat"));
    const QJsonObject R = Mesaj(Inregistrari(), 1);
    EXPECT_EQ(R["catre"].toArray(), QJsonArray{"suport@brevok.test"});
    const QJsonObject A = R["antete"].toObject();
    EXPECT_EQ(A["Subject"].toString(), "(fara subiect)");
    EXPECT_EQ(A["From"].toString(), QStringLiteral("Primăria Comunei Vâlcele <%1>").arg(Utilizator));
    EXPECT_EQ(A["To"].toString(), "Brevok SOFT <suport@brevok.test>");
    // Carriage returns are removed so that the comparison does not depend on the line ending used
    // in transport. The filled fields come first, one per line, followed by the memo without its
    // trailing empty lines.
    EXPECT_EQ(R["text"].toString().remove('\r'),
              "Denumirea institutiei=Primăria Comunei Vâlcele\n"
              "Nume persoana de contact=Maria Ionescu\n"
              "Telefon contact=0238 000 111\n"
              "Nu reusim sa rotunjim.\nVa multumim!");
    const QJsonArray Atasate = R["atasamente"].toArray();
    ASSERT_EQ(Atasate.size(), 1);
    EXPECT_EQ(Dezarhiveaza(QByteArray::fromBase64(Atasate[0].toObject()["date"].toString().toLatin1())),
              Citeste(Dosar_.filePath("situatii.kpv106")));
    EXPECT_FALSE(BancaDeDate().Modificat()) << "saved before it was attached";
}

// The same dialog object is used for two attempts. The first asks for the attachment and is
// refused because the document has no file. The second, with the box cleared, goes through, which
// shows that a refusal leaves the dialog usable.
TEST_F(Transmisii, MessageWithoutFileNameOrWithoutTheStatement) {
    Porneste();
    AdaugaUnitate("Nesalvata");
    PornesteSmtp();
    TTransmiteMesajVOK D(Mesaje_, Fereastra_.get());
    D.RzEdit1()->setText("  Intrebare ");
    D.RzBitBtn1Click();
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text, "Va rugam salvati fisierul inainte de a transmite mesajul!");
    EXPECT_EQ(NumarMesaje(Inregistrari()), 0);
    EXPECT_EQ(D.result(), 0);

    D.RzCheckBox1()->setChecked(false);
    D.RzBitBtn1Click();
    ASSERT_EQ(NumarMesaje(Inregistrari()), 1);
    const QJsonObject R = Mesaj(Inregistrari(), 1);
    EXPECT_EQ(R["antete"].toObject()["Subject"].toString(), "Intrebare");
    // The institution field was left empty, so the sender gets the generic name instead of an
    // empty one.
    EXPECT_EQ(R["antete"].toObject()["From"].toString(),
              QStringLiteral("Client Anonim Brevok SOFT <%1>").arg(Utilizator));
    EXPECT_TRUE(R["atasamente"].toArray().isEmpty());
    EXPECT_EQ(D.result(), kpv::ResultOk);
}

// ---- Version check

class Versiune : public Transmisii {
protected:
    // Publishes a signed installer over HTTP and replaces the launcher with a recorder, so the
    // tests see what would be started without starting it. The installer has to be written before
    // it is signed, and the base address can be built only once the server has told its port.
    void SetUp() override {
        Transmisii::SetUp();
        QDir().mkpath(Dosar_.filePath("www"));
        // This makes 3145745 bytes, which is a multiple of neither 1024 nor 10000, so the kilobyte
        // and progress figures in the tests come from real integer division.
        Instalator_.resize(3 * 1024 * 1024 + 17);
        // A fixed seed gives the same bytes on every run.
        QRandomGenerator Generator(2006);
        for (char& C : Instalator_)
            C = char(Generator.bounded(256));
        Scrie(Dosar_.filePath("www/setup.exe"), Instalator_);
        Cheie_ = FaCheieEd25519(Dosar_.path(), "producator");
        Scrie(Dosar_.filePath("www/setup.exe.sig"),
              Semneaza(Dosar_.filePath("producator.pem"), Dosar_.filePath("www/setup.exe")));
        ASSERT_EQ(PornesteHttp(Http_, Dosar_.filePath("www")), "");
        Baza_ = "http://127.0.0.1:" + std::to_string(Http_.Port()) + "/";
        QSettings().setValue("update/baseUrl", QString::fromStdString(Baza_));
        kpv::TVerificaVersiune::Lansator() = [this](const QUrl& Adresa) { Lansate_.push_back(Adresa); };
    }
    // The first line of the file is the version and the second is the installer's size in bytes.
    void FisierVersiune(const QByteArray& Text) { Scrie(Dosar_.filePath("www/versiune_kpv_2006_1.txt"), Text); }
    static QByteArray MaiNoua() {
        kpv::TVersionParts P{};
        kpv::ParseVersion(kpv::GetProgramVersion(), P);
        return QByteArray::number(P[0]) + "." + QByteArray::number(P[1] + 1) + ".0.0";
    }
    // SHA-256 of the original installer as 64 lowercase hex digits. It is taken from memory, so it
    // stays the same when a test serves other bytes.
    std::string Amprenta() const {
        return QCryptographicHash::hash(Instalator_, QCryptographicHash::Sha256).toHex().toStdString();
    }
    // A verifiable newer version on the server and a main window with unsaved changes.
    void FereastraModificataSiVersiuneNoua() {
        // The size is the true one and the digest matches, so the check succeeds without a public
        // key. Raspunsuri must be filled before the command runs, because the unsaved changes
        // bring up a question.
        FisierVersiune(MaiNoua() + "\n" + QByteArray::number(Instalator_.size()) + "\n");
        QSettings().setValue("update/sha256", QString::fromStdString(Amprenta()));
        Porneste();
        Fereastra_->show();
        AdaugaUnitate("Modificata");
        BancaDeDate().SetModificat(true);
    }
    std::string CaleInstalator() const { return TVerificaVersiune::DosarInstalator() + "/Setup.exe"; }
    QString Stare(TVerificaVersiune& D) const { return D.Label2()->text(); }

    QByteArray Instalator_;
    std::string Cheie_;
    std::string Baza_;
    TServer Http_;
    std::vector<QUrl> Lansate_;
};

// One text repeats the running version with CRLF endings, the other is older and padded with
// spaces. Both have to be understood despite the blanks, and neither may lead to a download.
TEST_F(Versiune, SameOrOlderVersionIsUpToDate) {
    for (const QByteArray& Text :
         {QByteArray::fromStdString(kpv::GetProgramVersion()) + "\r\n3145745\r\n", QByteArray(" 0.9.9.9 \n100\n")}) {
        FisierVersiune(Text);
        Mesaje_.Primite.clear();
        TVerificaVersiune D(Baza_, Mesaje_);
        // Calls the timer's handler directly. The whole check runs inside this call, so the result
        // can be read on the next line.
        D.Timer1Timer();
        EXPECT_EQ(D.result(), kpv::ResultOk) << Text.toStdString();
        ASSERT_EQ(Mesaje_.Primite.size(), 1u);
        EXPECT_EQ(Mesaje_.Primite[0].Text,
                  "Aveti cea mai recenta versiune a programului pentru darea de seama. Nu "
                  "este necesara o actualizare!");
        EXPECT_TRUE(Lansate_.empty());
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(CaleInstalator())));
    }
}

// The full path of a successful update: compare, download, verify by signature, save in the
// private folder and launch. The third line of the version file must be ignored.
TEST_F(Versiune, NewerVersionWithAGoodSignatureStartsThePrivateCopy) {
    FisierVersiune(MaiNoua() + "\r\n" + QByteArray::number(Instalator_.size()) + "\r\nignorat\r\n");
    QSettings().setValue("update/publicKey", QString::fromStdString(Cheie_));
    TVerificaVersiune D(Baza_, Mesaje_);
    EXPECT_TRUE(D.RzURLLabel1()->text().contains(QString::fromStdString(Baza_ + "setup.exe")));
    D.show();
    // The timer is stopped so that the check runs once, from the explicit call below, and not a
    // second time when events are processed.
    D.Timer1()->stop();
    // Replaces the fixture's recorder to take the picture as well, at the moment when the download
    // is complete and the dialog still shows its final figures.
    kpv::TVerificaVersiune::Lansator() = [&](const QUrl& Adresa) {
        Lansate_.push_back(Adresa);
        Poza(D, "verifica_versiunea_descarcat");
    };
    D.Timer1Timer();
    EXPECT_TRUE(Mesaje_.Primite.empty()) << Mesaje_.Primite[0].Text;
    // Abort is how the dialog asks the main window to close for the installer, unlike Ok, which
    // reports that nothing needs to be done.
    EXPECT_EQ(D.result(), kpv::ResultAbort);
    ASSERT_EQ(Lansate_.size(), 1u);
    EXPECT_EQ(Lansate_[0].toLocalFile().toStdString(), CaleInstalator());
    EXPECT_EQ(Citeste(QString::fromStdString(CaleInstalator())), Instalator_);
    // lstat describes the name itself, so a link put there would not pass for the folder it points
    // to. Mode 0700 leaves the folder to its owner alone.
    struct stat St {};
    ASSERT_EQ(::lstat(TVerificaVersiune::DosarInstalator().c_str(), &St), 0);
    EXPECT_EQ(St.st_mode & 0777, 0700u);
    EXPECT_TRUE(Stare(D).startsWith("[ Actualizez programul de la versiunea " +
                                    QString::fromStdString(kpv::GetProgramVersion()) + " la versiunea " + MaiNoua()));
    // With 3145745 bytes both figures are 3072 kb, as the 17 bytes left over are dropped by the
    // division.
    EXPECT_TRUE(Stare(D).contains(QStringLiteral(": Am copiat %1 kb din total= %1 kb").arg(Instalator_.size() / 1024)));
    // One step stands for 10000 bytes, so the bar has 314 steps and must end on the last one.
    EXPECT_EQ(D.ProgressBar1()->maximum(), Instalator_.size() / 10000);
    EXPECT_EQ(D.ProgressBar1()->value(), Instalator_.size() / 10000);
}

// Each case breaks the verification in a different way or leaves it unconfigured. The outcome must
// be the same: nothing saved, nothing started, the older installer deleted and the dialog open
// with the reason.
TEST_F(Versiune, AnInstallerThatDoesNotVerifyIsNeitherKeptNorStarted) {
    const std::string AltaCheie = FaCheieEd25519(Dosar_.path(), "altcineva");
    QByteArray Schimbat = Instalator_;
    // Flips one bit and keeps the length, so the size check cannot notice it and only the
    // signature or the digest can.
    Schimbat[123456] = char(Schimbat[123456] ^ 0x40);
    // Servit is what the server offers as setup.exe and CuSemnatura tells whether the signature is
    // offered too. Cheie and Amprenta go into the settings, where an empty text means not
    // configured. Motiv is the part of the status expected.
    struct Caz {
        const char* Nume;
        QByteArray Servit;
        bool CuSemnatura;
        std::string Cheie;
        std::string Amprenta;
        const char* Motiv;
    } Cazuri[] = {
        {"changed byte", Schimbat, true, Cheie_, "", "lipseste ori nu corespunde"},
        {"no signature file", Instalator_, false, Cheie_, "", "lipseste ori nu corespunde"},
        {"wrong key", Instalator_, true, AltaCheie, "", "lipseste ori nu corespunde"},
        {"pinned digest of another file", Schimbat, false, "", Amprenta(), "lipseste ori nu corespunde"},
        {"nothing configured", Instalator_, true, "", "", "nu este configurata nici cheia publica"},
    };
    // Read before the loop, because each round deletes the file from the server's folder.
    const QByteArray Semnatura = Citeste(Dosar_.filePath("www/setup.exe.sig"));
    FisierVersiune(MaiNoua() + "\n" + QByteArray::number(Instalator_.size()) + "\n");
    for (const Caz& C : Cazuri) {
        Scrie(Dosar_.filePath("www/setup.exe"), C.Servit);
        QFile::remove(Dosar_.filePath("www/setup.exe.sig"));
        if (C.CuSemnatura)
            Scrie(Dosar_.filePath("www/setup.exe.sig"), Semnatura);
        // Both settings are written in every round, even when empty, so that no value is carried
        // over from the case before.
        QSettings().setValue("update/publicKey", QString::fromStdString(C.Cheie));
        QSettings().setValue("update/sha256", QString::fromStdString(C.Amprenta));
        // An installer of an earlier check is not left behind either.
        kpv::MakePrivateFolder(TVerificaVersiune::DosarInstalator());
        Scrie(QString::fromStdString(CaleInstalator()), "vechi");

        TVerificaVersiune D(Baza_, Mesaje_);
        D.show();
        D.Timer1()->stop();
        D.Timer1Timer();
        EXPECT_TRUE(Lansate_.empty()) << C.Nume;
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(CaleInstalator()))) << C.Nume;
        EXPECT_EQ(D.result(), 0) << C.Nume;
        EXPECT_TRUE(D.isVisible()) << C.Nume;
        // The dialog refuses to close while it is busy, so this has to be false again for the
        // click at the end of the round to work.
        EXPECT_FALSE(D.Ocupat());
        EXPECT_TRUE(Stare(D).startsWith("[ Programul de instalare descarcat nu a putut fi verificat")) << C.Nume;
        EXPECT_TRUE(Stare(D).contains(C.Motiv)) << C.Nume << ": " << Stare(D).toStdString();
        // It says what happened: the download was not kept, the earlier one was deleted.
        EXPECT_TRUE(Stare(D).contains("Nu a fost salvat si nu a fost pornit.")) << Stare(D).toStdString();
        EXPECT_TRUE(Stare(D).contains("Programul de instalare descarcat la o verificare anterioara a fost sters."))
            << Stare(D).toStdString();
        EXPECT_TRUE(D.RzURLLabel1()->text().contains(QString::fromStdString(Baza_ + "setup.exe")));
        EXPECT_TRUE(Mesaje_.Primite.empty()) << C.Nume;
        if (std::string(C.Nume) == "nothing configured")
            Poza(D, "verifica_versiunea_neverificat");
        D.RzBitBtn1()->click();
        EXPECT_EQ(D.result(), kpv::ResultCancel) << "Renunt closes it once the check has ended";
    }
}

// A link planted at the private folder's name: the folder is checked before anything is
// deleted or written in it, so a file in the link's target stays, whether the installer
// verifies (the refusal is shown) or not; nothing starts.
TEST_F(Versiune, ALinkPlantedAtThePrivateFolderLeavesItsTargetAlone) {
    const QString Tinta = QString::fromStdString(Cale("tinta"));
    QDir().mkpath(Tinta);
    Scrie(Tinta + "/Setup.exe", "al altcuiva");
    ASSERT_EQ(::symlink(QFile::encodeName(Tinta).constData(),
                        QFile::encodeName(QString::fromStdString(TVerificaVersiune::DosarInstalator())).constData()),
              0);
    FisierVersiune(MaiNoua() + "\n" + QByteArray::number(Instalator_.size()) + "\n");
    for (const bool Verificabil : {true, false}) {
        // The first round pins the real digest and reaches the saving step. The second pins one
        // that does not match, so it would reach the deletion of an older installer. Both steps
        // have to respect the link.
        QSettings().setValue("update/sha256", QString::fromStdString(Verificabil ? Amprenta() : std::string(64, '0')));
        Mesaje_.Primite.clear();
        TVerificaVersiune D(Baza_, Mesaje_);
        D.Timer1Timer();
        EXPECT_EQ(Citeste(Tinta + "/Setup.exe"), "al altcuiva") << Verificabil;
        // Hidden entries are listed too, so a temporary file left in the target under a dotted
        // name would also be noticed.
        EXPECT_EQ(QDir(Tinta).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                  QStringList{"Setup.exe"});
        EXPECT_TRUE(Lansate_.empty());
        EXPECT_EQ(D.result(), 0);
        // The two refusals are reported in different places: a message box when a verified
        // installer cannot be saved, and the status line when the verification itself failed.
        if (Verificabil) {
            ASSERT_EQ(Mesaje_.Primite.size(), 1u);
            EXPECT_NE(Mesaje_.Primite[0].Text.find("nu este un dosar privat"), std::string::npos)
                << Mesaje_.Primite[0].Text;
        } else {
            EXPECT_TRUE(Mesaje_.Primite.empty());
            // Nothing was deleted, and the status says so rather than that a file was.
            EXPECT_EQ(Stare(D).toStdString(),
                      "[ Programul de instalare descarcat nu a putut fi verificat: semnatura producatorului sau "
                      "amprenta programului lipseste ori nu corespunde. Nu a fost salvat si nu a fost pornit. "
                      "Dosarul \"" +
                          TVerificaVersiune::DosarInstalator() +
                          "\" nu este un dosar privat al programului: nu am sters nimic din el. ]");
            D.show();
            Poza(D, "verifica_versiunea_dosar_legatura");
        }
    }
    // The link must still be there: the program may neither remove it nor replace it with a folder
    // of its own.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(TVerificaVersiune::DosarInstalator())).isSymLink());
}

// With no installer of an earlier check, the status says only that the download was
// neither kept nor started.
TEST_F(Versiune, AnUnverifiedInstallerWithNothingToDeleteSaysSo) {
    FisierVersiune(MaiNoua() + "\n" + QByteArray::number(Instalator_.size()) + "\n");
    // The first round runs with no private folder and the second with an empty one. The order
    // matters, since the folder made in the second round would still be there for a later one.
    for (const bool CuDosar : {false, true}) {
        if (CuDosar)
            kpv::MakePrivateFolder(TVerificaVersiune::DosarInstalator());
        TVerificaVersiune D(Baza_, Mesaje_);
        D.Timer1Timer();
        EXPECT_EQ(Stare(D).toStdString(),
                  "[ Programul de instalare descarcat nu a putut fi verificat: nu este configurata nici cheia "
                  "publica a producatorului, nici amprenta programului. Nu a fost salvat si nu a fost pornit. ]")
            << CuDosar;
        EXPECT_TRUE(Lansate_.empty());
    }
}

// With no public key set and no signature on the server, the matching digest has to carry the
// verification by itself.
TEST_F(Versiune, PinnedDigestAloneIsEnough) {
    FisierVersiune(MaiNoua() + "\n" + QByteArray::number(Instalator_.size()) + "\n");
    QSettings().setValue("update/sha256", QString::fromStdString(Amprenta()));
    QFile::remove(Dosar_.filePath("www/setup.exe.sig"));
    TVerificaVersiune D(Baza_, Mesaje_);
    D.Timer1Timer();
    EXPECT_EQ(D.result(), kpv::ResultAbort);
    ASSERT_EQ(Lansate_.size(), 1u);
    EXPECT_EQ(Citeste(Lansate_[0].toLocalFile()), Instalator_);
}

// An unreadable size falls back to 1024 bytes for display only. It gives 1024 / 10000 = 0 progress
// steps and a total of 1 kb, but it does not limit the download, so the installer of about 3 MiB
// still arrives whole.
TEST_F(Versiune, SizeLineThatIsNoNumberCountsAs1024Bytes) {
    FisierVersiune(MaiNoua() + "\nnu stiu\n");
    QSettings().setValue("update/sha256", QString::fromStdString(Amprenta()));
    TVerificaVersiune D(Baza_, Mesaje_);
    D.Timer1Timer();
    EXPECT_EQ(D.result(), kpv::ResultAbort);
    EXPECT_EQ(D.ProgressBar1()->maximum(), 0);
    EXPECT_TRUE(Stare(D).contains("din total= 1 kb")) << Stare(D).toStdString();
    // The cap of the settings still holds.
    QSettings().setValue("update/maxBytes", 1024 * 1024);
    Lansate_.clear();
    // The limit of 1048576 bytes is below the 3145745 served, so this second check has to stop
    // with an error. The first one showed no message, which is why exactly one is expected.
    TVerificaVersiune Mic(Baza_, Mesaje_);
    Mic.Timer1Timer();
    EXPECT_TRUE(Lansate_.empty());
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_NE(Mesaje_.Primite[0].Text.find("depaseste 1048576 octeti"), std::string::npos) << Mesaje_.Primite[0].Text;
}

// Each bad version file has to end in one error message with the dialog open and nothing started.
// An announced size that can be read acts as a limit: 1000 bytes stop the larger installer. In the
// last case the 65536 spaces come on top of the text, so the file passes its own limit.
TEST_F(Versiune, FailuresAreShownAndTheDialogStaysOpen) {
    struct Caz {
        const char* Nume;
        QByteArray Versiune; // empty: no version file
        std::string Asteptat;
    } Cazuri[] = {
        {"no version file", {}, "HTTP 404"},
        {"malformed version", "1.x.0.0\n100\n", "1.x.0.0 nu este un numar de versiune valid"},
        {"one line only", MaiNoua() + "\n", "nu contine dimensiunea programului de instalare"},
        {"announced size below the real one", MaiNoua() + "\n1000\n", "depaseste 1000 octeti"},
        {"version file over 64 KiB", MaiNoua() + "\n1000\n" + QByteArray(64 * 1024, ' '), "depaseste 65536 octeti"},
    };
    QSettings().setValue("update/sha256", QString::fromStdString(Amprenta()));
    for (const Caz& C : Cazuri) {
        // Removed in each round, so the case without a version file really gets a 404 and not the
        // file of another case.
        QFile::remove(Dosar_.filePath("www/versiune_kpv_2006_1.txt"));
        if (!C.Versiune.isEmpty())
            FisierVersiune(C.Versiune);
        Mesaje_.Primite.clear();
        TVerificaVersiune D(Baza_, Mesaje_);
        D.Timer1Timer();
        EXPECT_EQ(D.result(), 0) << C.Nume;
        EXPECT_FALSE(D.Ocupat());
        ASSERT_EQ(Mesaje_.Primite.size(), 1u) << C.Nume;
        EXPECT_EQ(Mesaje_.Primite[0].Fel, kpv::TMessageKind::Error);
        EXPECT_NE(Mesaje_.Primite[0].Text.find(C.Asteptat), std::string::npos)
            << C.Nume << ": " << Mesaje_.Primite[0].Text;
        EXPECT_TRUE(Lansate_.empty());
    }
}

// The peer promises 5000 bytes and then falls silent, so the check hangs in its first download
// until the low speed limit of 2 seconds ends it. Until then the dialog must stay responsive but
// refuse to close.
TEST_F(Versiune, StalledPeerWhileRenuntAndEscapeAreIgnored) {
    TServer Tacut;
    ASSERT_EQ(PornesteTacut(Tacut, Dosar_.filePath("tacut"), "HTTP/1.0 200 OK\\r\\nContent-Length: 5000\\r\\n\\r\\n"),
              "");
    QSettings().setValue("update/lowSpeedSeconds", 2);
    TVerificaVersiune D("http://127.0.0.1:" + std::to_string(Tacut.Port()), Mesaje_);
    D.show();
    D.Timer1()->stop();
    bool Incercat = false;
    // Fires 300 ms into the check, well before the 2 second limit, and only if the check processes
    // events while it waits. It tries the three ways out in turn: the button, the Escape key and a
    // direct reject.
    QTimer::singleShot(300, &D, [&] {
        EXPECT_TRUE(D.Ocupat());
        Poza(D, "verifica_versiunea_in_lucru");
        D.RzBitBtn1()->click();
        QKeyEvent Escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&D, &Escape);
        D.reject();
        Incercat = true;
    });
    D.Timer1Timer();
    EXPECT_TRUE(Incercat) << "events were processed while the peer was silent";
    EXPECT_TRUE(D.isVisible());
    EXPECT_EQ(D.result(), 0);
    ASSERT_EQ(Mesaje_.Primite.size(), 1u);
    EXPECT_EQ(Mesaje_.Primite[0].Text.rfind("Nu am putut descarca http://127.0.0.1:", 0), 0u)
        << Mesaje_.Primite[0].Text;
    // The status still shows the comparison step, so the check never got past the version file.
    EXPECT_TRUE(Stare(D).startsWith("[ Compar versiunea curenta a programului (" +
                                    QString::fromStdString(kpv::GetProgramVersion()) + ")"));
}

// The close question is asked twice: once before the check, and again when the abort makes the
// main window close. Answering No both times discards the changes and lets the window go.
TEST_F(Versiune, AbortClosesTheMainWindowAfterItsCloseQuery) {
    FereastraModificataSiVersiuneNoua();
    // No to saving before the check, No again at the close that follows the abort.
    Mesaje_.Raspunsuri = {kpv::ResultNo, kpv::ResultNo};
    Ruleaza("Ajutor/Exista o versiune mai noua a programului?");
    ASSERT_EQ(Lansate_.size(), 1u);
    ASSERT_EQ(Mesaje_.Primite.size(), 2u);
    for (const TMesajPrimit& M : Mesaje_.Primite)
        EXPECT_EQ(M.Text.rfind("Documentul a fost modificat.", 0), 0u) << M.Text;
    EXPECT_FALSE(Fereastra_->isVisible());
}

// Cancel at the question before the check stops the command there, so nothing is launched and the
// window stays open with its changes.
TEST_F(Versiune, CancelAtTheFirstCloseQueryRunsNoCheck) {
    FereastraModificataSiVersiuneNoua();
    Mesaje_.Raspunsuri = {kpv::ResultCancel};
    Ruleaza("Ajutor/Exista o versiune mai noua a programului?");
    EXPECT_TRUE(Lansate_.empty());
    EXPECT_TRUE(Fereastra_->isVisible());
}

} // namespace

} // namespace kpv

#include "print/export/TExportInLotDBF.h"

#include "core/interaction/DialogService.h"
#include "print/export/ArataExportInLotDBF.h"
#include "print/lot/TExportLOT.h"
#include "ui/util/FormPlacement.h"
#include "ui/util/TCursorAsteptare.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kpv {

namespace {

QString RuleazaOpenDialog1(TExportInLotDBF& Dialog) {
    const std::unique_ptr<QFileDialog> Alegere = Dialog.OpenDialog1();
    if (Alegere->exec() != QDialog::Accepted || Alegere->selectedFiles().isEmpty())
        return {};
    return Alegere->selectedFiles().constFirst();
}

} // namespace

TExportInLotDBF::TExportInLotDBF(TBancaDeDate& Banca, IDialogService& Mesaje, QWidget* Parinte)
    : QDialog(Parinte), AlegeFisier(RuleazaOpenDialog1), Banca_(Banca), Mesaje_(Mesaje) {
    setWindowTitle(QStringLiteral("Export in programul de la finante"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    Label1_ = new QLabel(QStringLiteral("Export in fisier DBF"), this);
    QFont Titlu(QStringLiteral("Arial"));
    Titlu.setPointSize(12);
    Titlu.setBold(true);
    Label1_->setFont(Titlu);
    Label1_->setStyleSheet(QStringLiteral("color: #800000;"));
    Label2_ =
        new QLabel(QStringLiteral("Va rugam indicati calea catre fisierul DBF in care voi exporta datele."), this);
    Label2_->setWordWrap(true);
    Label3_ = new QLabel(QStringLiteral("Numele fisierului:"), this);
    Edit1_ = new QLineEdit(this);
    Label3_->setBuddy(Edit1_);
    RzBitBtn1_ = new QPushButton(QStringLiteral("cauta"), this);
    RzBitBtn2_ = new QPushButton(QStringLiteral("Ok"), this);
    RzBitBtn3_ = new QPushButton(QStringLiteral("Renunt"), this);
    // Enter in the file's name exports; "cauta" beside it is pressed only when it has the focus.
    RzBitBtn2_->setDefault(true);

    auto* Fisier = new QHBoxLayout;
    Fisier->addWidget(Edit1_, 1);
    Fisier->addWidget(RzBitBtn1_);
    auto* Butoane = new QHBoxLayout;
    Butoane->addStretch();
    Butoane->addWidget(RzBitBtn2_);
    Butoane->addWidget(RzBitBtn3_);
    auto* Asezare = new QVBoxLayout(this);
    Asezare->addWidget(Label1_);
    Asezare->addWidget(Label2_);
    Asezare->addSpacing(8);
    Asezare->addWidget(Label3_);
    Asezare->addLayout(Fisier);
    Asezare->addStretch();
    Asezare->addLayout(Butoane);

    connect(RzBitBtn1_, &QPushButton::clicked, this, &TExportInLotDBF::RzBitBtn1Click);
    connect(RzBitBtn2_, &QPushButton::clicked, this, &TExportInLotDBF::RzBitBtn2Click);
    connect(RzBitBtn3_, &QPushButton::clicked, this, &TExportInLotDBF::RzBitBtn3Click);

    setFixedSize(480, 190);
    CenterFormOnWorkArea(this);
}

TExportInLotDBF::~TExportInLotDBF() = default;

std::unique_ptr<QFileDialog> TExportInLotDBF::OpenDialog1() {
    auto Alegere = std::make_unique<QFileDialog>(this);
    Alegere->setAcceptMode(QFileDialog::AcceptOpen);
    Alegere->setFileMode(QFileDialog::ExistingFile);
    // Linux tells the two cases apart.
    Alegere->setNameFilter(QStringLiteral("Baze de date DBF (*.dbf *.DBF)"));
    Alegere->setDefaultSuffix(QStringLiteral("DBF"));
    Alegere->setDirectory(QDir::homePath());
    return Alegere;
}

void TExportInLotDBF::RzBitBtn1Click() {
    const QString Cale = AlegeFisier ? AlegeFisier(*this) : QString();
    if (!Cale.isEmpty())
        Edit1_->setText(QDir::toNativeSeparators(QFileInfo(Cale).absoluteFilePath()));
}

void TExportInLotDBF::RzBitBtn2Click() {
    try {
        const TCursorAsteptare Cursor;
        TExportLOT Export(Banca_, Mesaje_);
        Export.Exporta(QFile::encodeName(Edit1_->text()).toStdString());
    } catch (const std::exception& Eroare) {
        Mesaje_.Ask(Eroare.what(), TMessageKind::Error, ButtonOk);
    }
}

void TExportInLotDBF::RzBitBtn3Click() { done(ResultCancel); }

void ArataExportInLotDBF(QWidget* Parinte, TBancaDeDate& Banca, IDialogService& Mesaje) {
    TExportInLotDBF Dialog(Banca, Mesaje, Parinte);
    Dialog.exec();
}

} // namespace kpv

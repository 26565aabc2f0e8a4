#include "print/continuous/TSelectPageToPrint.h"

#include "core/text/TextFormat.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kpv {

namespace {

QString Decoded(const char* Text) { return QString::fromStdString(DecodeDiacritics(Text)); }

} // namespace

TSelectPageToPrint::TSelectPageToPrint(QWidget* Parent) : QDialog(Parent) {
    setWindowTitle(QStringLiteral("Tiparire state de plata"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Label1 = new QLabel(Decoded("Selecta@ti paginile care vor fi tip@arite:"), this);
    CheckListBox1 = new QListWidget(this);
    PrinterLabel = new QLabel(QStringLiteral("Imprimanta:"), this);
    PrinterBox = new QComboBox(this);
    PrinterLabel->setBuddy(PrinterBox);
    Button1 = new QPushButton(Decoded("Selecteaz@a toate paginile"), this);
    Button2 = new QPushButton(Decoded("Inverseaz@a selec@tia"), this);
    Button3 = new QPushButton(Decoded("Tip@are@ste"), this);
    Button4 = new QPushButton(Decoded("Renun@t"), this);
    Button3->setDefault(true);

    auto* Buttons = new QVBoxLayout;
    for (QPushButton* b : {Button1, Button2})
        Buttons->addWidget(b);
    Buttons->addStretch();
    for (QPushButton* b : {Button3, Button4})
        Buttons->addWidget(b);
    auto* Body = new QHBoxLayout;
    Body->addWidget(CheckListBox1, 1);
    Body->addLayout(Buttons);
    auto* Printer = new QHBoxLayout;
    Printer->addWidget(PrinterLabel);
    Printer->addWidget(PrinterBox, 1);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Label1);
    Layout->addLayout(Body);
    Layout->addLayout(Printer);

    connect(Button1, &QPushButton::clicked, this, &TSelectPageToPrint::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TSelectPageToPrint::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TSelectPageToPrint::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TSelectPageToPrint::Button4Click);
    resize(440, 300);
    if (const QScreen* Screen = QGuiApplication::primaryScreen())
        move(Screen->availableGeometry().center() - rect().center());
}

void TSelectPageToPrint::SetPages(int Count) {
    CheckListBox1->clear();
    for (int I = 1; I <= Count; ++I) {
        auto* Item = new QListWidgetItem(QStringLiteral("Pagina ") + QString::number(I), CheckListBox1);
        Item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        Item->setCheckState(Qt::Checked);
    }
}

std::vector<bool> TSelectPageToPrint::Ticked() const {
    std::vector<bool> Ticked;
    for (int I = 0; I < CheckListBox1->count(); ++I)
        Ticked.push_back(CheckListBox1->item(I)->checkState() == Qt::Checked);
    return Ticked;
}

void TSelectPageToPrint::SetPrinters(const QStringList& Printers, const QString& Chosen) {
    PrinterBox->clear();
    PrinterBox->addItems(Printers);
    PrinterBox->setCurrentIndex(static_cast<int>(Printers.indexOf(Chosen)));
}

QString TSelectPageToPrint::Printer() const { return PrinterBox->currentText(); }

void TSelectPageToPrint::Button1Click() {
    for (int I = 0; I < CheckListBox1->count(); ++I)
        CheckListBox1->item(I)->setCheckState(Qt::Checked);
}

void TSelectPageToPrint::Button2Click() {
    for (int I = 0; I < CheckListBox1->count(); ++I) {
        QListWidgetItem* Item = CheckListBox1->item(I);
        Item->setCheckState(Item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void TSelectPageToPrint::Button3Click() {
    Cancelled_ = false;
    close();
}

void TSelectPageToPrint::Button4Click() {
    Cancelled_ = true;
    close();
}

bool TSelectPageChooser::ChoosePages(std::vector<bool>& Ticked, TDestination& Destination) {
    TSelectPageToPrint Dialog;
    Dialog.SetPages(static_cast<int>(Ticked.size()));
    Dialog.SetPrinters(Destination.Printers, Destination.Printer);
    Dialog.exec();
    if (Dialog.Cancelled())
        return false;
    Ticked = Dialog.Ticked();
    Destination.Printer = Dialog.Printer();
    return true;
}

} // namespace kpv

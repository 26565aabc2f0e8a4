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

namespace kpv::print {

namespace {

QString Decoded(const char* text) { return QString::fromStdString(DecodeDiacritics(text)); }

} // namespace

TSelectPageToPrint::TSelectPageToPrint(QWidget* parent) : QDialog(parent) {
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

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Button1, Button2})
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {Button3, Button4})
        buttons->addWidget(b);
    auto* body = new QHBoxLayout;
    body->addWidget(CheckListBox1, 1);
    body->addLayout(buttons);
    auto* printer = new QHBoxLayout;
    printer->addWidget(PrinterLabel);
    printer->addWidget(PrinterBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(body);
    layout->addLayout(printer);

    connect(Button1, &QPushButton::clicked, this, &TSelectPageToPrint::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TSelectPageToPrint::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TSelectPageToPrint::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TSelectPageToPrint::Button4Click);
    resize(440, 300);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TSelectPageToPrint::SetPages(int count) {
    CheckListBox1->clear();
    for (int i = 1; i <= count; ++i) {
        auto* item = new QListWidgetItem(QStringLiteral("Pagina ") + QString::number(i), CheckListBox1);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Checked);
    }
}

std::vector<bool> TSelectPageToPrint::Ticked() const {
    std::vector<bool> ticked;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        ticked.push_back(CheckListBox1->item(i)->checkState() == Qt::Checked);
    return ticked;
}

void TSelectPageToPrint::SetPrinters(const QStringList& printers, const QString& chosen) {
    PrinterBox->clear();
    PrinterBox->addItems(printers);
    PrinterBox->setCurrentIndex(static_cast<int>(printers.indexOf(chosen)));
}

QString TSelectPageToPrint::Printer() const { return PrinterBox->currentText(); }

void TSelectPageToPrint::Button1Click() {
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(Qt::Checked);
}

void TSelectPageToPrint::Button2Click() {
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        QListWidgetItem* item = CheckListBox1->item(i);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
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

bool TSelectPageChooser::ChoosePages(std::vector<bool>& ticked, TDestination& destination) {
    TSelectPageToPrint dialog;
    dialog.SetPages(static_cast<int>(ticked.size()));
    dialog.SetPrinters(destination.Printers, destination.Printer);
    dialog.exec();
    if (dialog.Cancelled())
        return false;
    ticked = dialog.Ticked();
    destination.Printer = dialog.Printer();
    return true;
}

} // namespace kpv::print

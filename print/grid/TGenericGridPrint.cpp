/*
 * Lets the user pick a print format for a grid and carries out the printout. The position in the
 * format list drives everything: it selects the route in the Ok handler and is the number stored
 * in the settings. Creation builds the widgets and reads the remembered choice, Execute attaches
 * the grid and may change the format, then Ok runs either by click or directly from ShowModal.
 * Grid_ is set only in Execute, so the printing methods depend on that call coming first.
 */
#include "print/grid/TGenericGridPrint.h"

#include "core/interaction/DialogService.h"
#include "print/IPrintContinuous.h"
#include "print/preview/MediuTiparire.h"
#include "print/grid/MachetaGrafica.h"
#include "print/preview/TVizualizareRaport.h"
#include "print/report/FisierRaport.h"
#include "print/report/TFisierRaportTemporar.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/util/FormPlacement.h"
#include "ui/util/TCursorAsteptare.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace kpv {

namespace {

// Position of the entry in Formate; it must move with that list.
constexpr int FormatLungA4 = 2;
constexpr int ColoaneLat = 20; // from this many columns a grid prints on continuous paper

// The order is part of the stored settings and of RzBitBtn1Click: 0 and 1 print graphically, 2 and
// 3 go to continuous paper, and 4 to 8 are refused with a message.
const char* const Formate[] = {
    "Format grafic A4",
    "Format grafic A3",
    "Format grafic A4 LUNG (pt. hartie continua)",
    "Format grafic A3 LUNG (pt. hartie continua)",
    "Format \"dot matrix\" A4",
    "Format \"dot matrix\" A3",
    "Export in format CSV (Fisier text cu separatori)",
    "Export in format XLS (Excel)",
    "Export in format XML (Extended Markup Language)",
};

const QString CheieIdx = QStringLiteral("idx");
const QString CheieZi = QStringLiteral("zi");

// The remembered choice's key.
class TCheieFormat : public QSettings {
public:
    // The group is opened here, so callers use the bare keys.
    TCheieFormat() : QSettings(QStringLiteral("Brevok SOFT"), QStringLiteral("GenericGridPrint")) {
        beginGroup(QStringLiteral("1"));
    }
};

QString TextZi(const QDate& Zi) { return QLocale().toString(Zi, QLocale::ShortFormat); }

void Mesaj(const char* Text, TMessageKind Fel = TMessageKind::Information) {
    MesajeTiparire().Ask(Text, Fel, ButtonOk);
}

} // namespace

TGenericGridPrint::TGenericGridPrint(QWidget* Parinte)
    : QDialog(Parinte, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Printare si export de date"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    Label1_ = new QLabel(QStringLiteral("Formatul in care tiparesc"), this);
    RzComboBox1_ = new QComboBox(this);
    for (const char* Format : Formate)
        RzComboBox1_->addItem(QString::fromLatin1(Format));
    RzComboBox1_->setCurrentIndex(0);
    RzBitBtn1_ = new QPushButton(QStringLiteral("Ok"), this);
    RzBitBtn1_->setDefault(true);
    RzBitBtn2_ = new QPushButton(QStringLiteral("Renunt"), this);
    RzCheckBox1_ = new QCheckBox(QStringLiteral("Tine minte formatul (maine va intreba din nou)"), this);
    connect(RzBitBtn1_, &QPushButton::clicked, this, &TGenericGridPrint::RzBitBtn1Click);
    connect(RzBitBtn2_, &QPushButton::clicked, this, &TGenericGridPrint::RzBitBtn2Click);

    auto* Forma = new QVBoxLayout(this);
    Forma->addWidget(Label1_);
    Forma->addWidget(RzComboBox1_);
    Forma->addWidget(RzCheckBox1_);
    auto* Butoane = new QHBoxLayout;
    Butoane->addStretch();
    Butoane->addWidget(RzBitBtn1_);
    Butoane->addWidget(RzBitBtn2_);
    Forma->addLayout(Butoane);
    Forma->setSizeConstraint(QLayout::SetFixedSize);

    // Comes last because it changes the combo box and check box created above.
    FormCreate();
}

void TGenericGridPrint::FormCreate() {
    adjustSize();
    CenterFormOnWorkArea(this);
    TCheieFormat Cheie;
    FormatDeAzi_ = false;
    // Without a stored day the format number is ignored, even if one is present.
    if (!Cheie.contains(CheieZi))
        return;
    // An older day still ticks the box, but only today's day brings the format back.
    RzCheckBox1_->setChecked(true);
    if (Cheie.value(CheieZi).toString() == TextZi(AziTiparire())) {
        FormatDeAzi_ = true;
        RzComboBox1_->setCurrentIndex(Cheie.value(CheieIdx).toInt());
    }
}

void TGenericGridPrint::Execute(TVokVirtualGrid& Grid) {
    Grid_ = &Grid;
    // Runs after the constructor has read the settings, so for a wide grid this choice replaces
    // the remembered one.
    if (Grid.Coloane().Count() >= ColoaneLat)
        RzComboBox1_->setCurrentIndex(FormatLungA4);
    if (Grid.Linii().Count() == 0) {
        Mesaj("Tabelul nu contine nici un fel de date");
        return;
    }
    ShowModal();
}

int TGenericGridPrint::ShowModal() {
    if (!FormatDeAzi_)
        return exec();
    // The dialog is never shown here; result() is Accepted only if the handler reached accept().
    RzBitBtn1Click();
    return result();
}

void TGenericGridPrint::RzBitBtn1Click() {
    const int Index = RzComboBox1_->currentIndex();
    if (Index < 0) {
        Mesaj("Selectati modul in care va fi generat raportul");
        return;
    }
    if (Index > 3) {
        Mesaj("Numai formatele A4 si A3 sunt valide!");
        return;
    }
    // Printing comes before the settings are written, so an exception leaves the earlier choice
    // untouched.
    try {
        if (Index == 0)
            PrintGraphic(THartie::A4);
        else if (Index == 1)
            PrintGraphic(THartie::A3);
        else
            PrintContinuous();
    } catch (const std::exception& Eroare) {
        MesajeTiparire().Ask(Eroare.what(), TMessageKind::Error, ButtonOk);
        return;
    }
    TCheieFormat Cheie;
    Cheie.setValue(CheieIdx, Index);
    // The format number is stored either way; the day decides whether FormCreate will use it.
    if (RzCheckBox1_->isChecked())
        Cheie.setValue(CheieZi, TextZi(AziTiparire()));
    else
        Cheie.remove(CheieZi);
    accept();
}

void TGenericGridPrint::RzBitBtn2Click() { reject(); }

void TGenericGridPrint::PrintGraphic(THartie Hartie) {
    // The file goes on every way out; the report is freed once saved.
    const TFisierRaportTemporar Fisier;
    {
        // The inner block ends before the preview opens, which restores the cursor first. Fisier
        // is declared before the preview and therefore outlives it.
        const TCursorAsteptare Cursor;
        SalveazaRaport(MacheteazaGrila(*Grid_, Hartie, MasuratorTiparire()), Fisier.Nume());
    }
    TVizualizareRaport Vizualizare(this);
    Vizualizare.AfiseazaRaport(Fisier.Nume());
}

void TGenericGridPrint::PrintContinuous() {
    if (IPrintContinuous* Tiparire = GetPrintContinuous())
        Tiparire->PrintContinuous(*Grid_);
}

// A new dialog per call, so the settings are read again at each printout.
void PrintVirtualGrid(TVokVirtualGrid& Grid) {
    TGenericGridPrint Dialog(Grid.window());
    Dialog.Execute(Grid);
}

void InstaleazaGridPrint() { GridPrintHook() = &PrintVirtualGrid; }

} // namespace kpv

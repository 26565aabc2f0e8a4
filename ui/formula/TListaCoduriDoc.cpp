/*
 * Shows line codes and their texts in a read-only grid that can be printed. The constructor sets
 * up the columns and handlers; lines come later through AdaugaLinie, and the grid reads them back
 * through OnGetCellValue when it needs a cell. The dialog keeps no list of its own: the grid's
 * lines are the data.
 */
#include "ui/formula/TListaCoduriDoc.h"

#include "core/interaction/DialogService.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/controls/grid/VokEventGuard.h"
#include "ui/formula/StilButoane.h"
#include "ui/util/FormPlacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kpv {

TListaCoduriDoc::TListaCoduriDoc(QWidget* Parinte) : QDialog(Parinte) {
    setWindowTitle(QStringLiteral("Lista cu codurile disponibile pentru acest document"));
    resize(620, 520);

    auto* Titlu = new QLabel(QStringLiteral("Lista cu codurile liniilor:"), this);
    QFont Font(QStringLiteral("Arial"));
    Font.setPixelSize(16);
    Font.setBold(true);
    Titlu->setFont(Font);
    Titlu->setStyleSheet(QStringLiteral("color: #800000;"));
    RzBitBtn2_ = new QPushButton(QStringLiteral("Tipareste"), this);
    RzBitBtn1_ = new QPushButton(QStringLiteral("Ok"), this);
    AplicaStilButon(RzBitBtn1_);
    AplicaStilButon(RzBitBtn2_);
    RzBitBtn1_->setDefault(true);

    G_ = new TVokVirtualGrid(this);
    G_->BeginUpdate();
    // The two columns differ in name and width only; their order here gives the indexes 0 and 1
    // that OnGetCellValue tests.
    for (const auto& [Nume, Latime] :
         {std::pair{QStringLiteral("Cod linie"), 128}, std::pair{QStringLiteral("Text din linie"), 400}}) {
        TVokVirtualGridColumn* Coloana = G_->Coloane().Add();
        Coloana->SetNumeColoana(Nume);
        Coloana->SetTipDeDate(atString);
        Coloana->SetWidth(Latime);
        Coloana->SetAliniereTextInHeader(Qt::AlignHCenter);
    }
    G_->EndUpdate();
    G_->OnGetCellValue = [](TVokVirtualGridLine* Obj, int Coloana, TVokValoareDate& V) {
        // Unchecked cast: the lines must be TLinieTabel, the type AdaugaLinie adds.
        const auto* Linie = static_cast<const TLinieTabel*>(Obj);
        V.SetString(Coloana == 0 ? Linie->Cod : Coloana == 1 ? Linie->Text : QStringLiteral("??"));
    };
    G_->OnPotEdita = [](TVokVirtualGridLine*, int, bool& PotEdita) { PotEdita = false; };
    G_->setFocus(); // the list, not the print button above it

    auto* Sus = new QHBoxLayout;
    Sus->addWidget(Titlu);
    Sus->addStretch();
    Sus->addWidget(RzBitBtn2_);
    auto* Jos = new QHBoxLayout;
    Jos->addStretch();
    Jos->addWidget(RzBitBtn1_);
    auto* Asezare = new QVBoxLayout(this);
    Asezare->addLayout(Sus);
    Asezare->addWidget(G_, 1);
    Asezare->addLayout(Jos);

    // This class does not override reject(), so leaving by Esc or the close box ends with Qt's
    // Rejected (0) and not ResultOk.
    connect(RzBitBtn1_, &QPushButton::clicked, this, [this] { done(ResultOk); });
    // Printing does not call done(), so the dialog stays open for reading or another print.
    connect(RzBitBtn2_, &QPushButton::clicked, this, [this] { VokRunGuarded([&] { G_->Print(); }); });

    CenterFormOnWorkArea(this);
}

TListaCoduriDoc::~TListaCoduriDoc() = default;

// Does not look for a code already present: two calls with the same code add two lines.
void TListaCoduriDoc::AdaugaLinie(const QString& Cod, const QString& Text) {
    G_->Linii().AddNew<TLinieTabel>(Cod, Text);
}

} // namespace kpv

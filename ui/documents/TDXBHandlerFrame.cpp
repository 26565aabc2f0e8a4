/*
 * Shows an evaluated document in a read-only grid and prints it, with the formula problems listed
 * on a second tab. Loading hands the document to the evaluator, then rebuilds the grid's columns
 * and lines from it, fills in headings and signatures, and refreshes the problem list. The grid
 * holds no cell text of its own: its callbacks ask the evaluator for text and work out fonts
 * whenever a cell is needed. Printing first consults the evaluator's problems and may stop at the
 * user's answer.
 */
#include "ui/documents/TDXBHandlerFrame.h"

#include "ui/controls/grid/ActualizareGrila.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/controls/grid/VokEventGuard.h"
#include "ui/controls/grid/ActualizareGrila.h"
#include "ui/controls/grid/AntetGrila.h"
#include "ui/util/TextQt.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace kpv;
using namespace kpv::controls;

namespace {

// A grid line of the variant: the document row it shows.
class TLinieTabelDXB : public TVokVirtualGridLine {
public:
    // The line refers to the document's row without copying it, so the row must outlive the line.
    TLinieTabelDXB(TVokVirtualGridList* Lista, const TLinieDXB& Linie) : TVokVirtualGridLine(Lista), Linie(Linie) {}
    const TLinieDXB& Linie;
};

// The cast is unchecked and relies on Afiseaza filling the grid with TLinieTabelDXB lines only.
const TLinieDXB& LinieDXB(const TVokVirtualGridLine* Obj) { return static_cast<const TLinieTabelDXB*>(Obj)->Linie; }

// Turns a document font into a grid font, holding the size within 1..200: a size of 0 becomes 1
// and 5000 becomes 200.
TFontVokCuloriColoana FontGrila(const TFontDXB& Font) {
    TFontVokCuloriColoana F;
    F.Name = Text(Font.Nume);
    // A size from a damaged file must not reach the font engine.
    F.Size = std::clamp(Font.Dimensiune, 1, 200);
    F.Bold = Font.Bold;
    F.Italic = Font.Italic;
    F.Color = Font.Culoare;
    return F;
}

} // namespace

TDXBHandlerFrame::TDXBHandlerFrame(QWidget* Parinte) : QWidget(Parinte) {
    auto* RzPanel1 = new QWidget(this);
    RzPanel1->setFixedHeight(35);
    RzBitBtn1_ = new QPushButton(QStringLiteral("Tipareste"), RzPanel1);
    // An exception from printing is reported by the guard instead of leaving the slot; the answer
    // of Tipareste is not used here.
    connect(RzBitBtn1_, &QPushButton::clicked, this, [this] { VokRunGuarded([&] { Tipareste(); }); });
    auto* AsezarePanou = new QHBoxLayout(RzPanel1);
    AsezarePanou->setContentsMargins(4, 4, 4, 4);
    AsezarePanou->addWidget(RzBitBtn1_);
    AsezarePanou->addStretch();

    RzPageControl1_ = new QTabWidget(this);
    G_ = new TVokVirtualGrid;
    G_->SetHeaderHeight(48);
    G_->SetNrColoaneFixe(0);
    G_->OnGetCellValue = [this](TVokVirtualGridLine* Obj, int Coloana, TVokValoareDate& V) {
        V.SetString(Text(Evaluator_.TextCelula(LinieDXB(Obj), Coloana)));
    };
    G_->OnPotEdita = [](TVokVirtualGridLine*, int, bool& PotEdita) { PotEdita = false; };
    // Formats are layered: the defaults first, then the column's format, then the row's, so the
    // row has the last word where both set the same property. The alignment worked out here is
    // dropped, because only the font is passed back.
    G_->OnFormatCell = [this](TVokVirtualGridLine* Obj, int Coloana, TColor&, TFontVokCuloriColoana& Font) {
        TFontDXB F;
        TAliniereDXB Aliniere;
        TSpecificatiiFormatDXB::FontImplicit(F, Aliniere);
        Evaluator_.Document().Coloane.Coloana(Coloana).Format.AplicaPeFont(F, Aliniere);
        LinieDXB(Obj).Format.AplicaPeFont(F, Aliniere);
        Font = FontGrila(F);
    };
    RzPageControl1_->addTab(G_, QStringLiteral("Document"));
    ERR_ = new QPlainTextEdit;
    ERR_->setReadOnly(true);
    ERR_->setFrameShape(QFrame::NoFrame);
    ERR_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RzPageControl1_->addTab(ERR_, QStringLiteral("Probleme"));

    auto* Asezare = new QVBoxLayout(this);
    Asezare->setContentsMargins(0, 0, 0, 0);
    Asezare->addWidget(RzPanel1);
    Asezare->addWidget(RzPageControl1_, 1);
}

TDXBHandlerFrame::~TDXBHandlerFrame() = default;

void TDXBHandlerFrame::IncarcaDocument(const TDocParams& Parametri, const std::string& NumeFisier) {
    // The file is read into a new document first, so a read error leaves the evaluator and the
    // grid as they were.
    auto Document = std::make_unique<TDocumentFormatDXB>();
    Document->IncarcaDinFisier(NumeFisier);
    IncarcaDocument(Parametri, std::move(Document));
}

void TDXBHandlerFrame::IncarcaDocument(const TDocParams& Parametri, std::unique_ptr<TDocumentFormatDXB> Document) {
    // Evaluation must come first, since Afiseaza takes both the document and the rows to show from
    // the evaluator.
    Evaluator_.Evalueaza(Parametri, std::move(Document));
    Afiseaza(Parametri);
}

void TDXBHandlerFrame::Afiseaza(const TDocParams& Parametri) {
    const TDocumentFormatDXB& D = Evaluator_.Document();
    {
        // The update object lives only for this block, so it is gone before the headings are
        // copied below.
        const TActualizareGrila Actualizare(*G_);
        G_->Linii().Clear();
        G_->Coloane().Clear();
        for (const TColoanaDXB& Def : D.Coloane) {
            TVokVirtualGridColumn* Coloana = G_->Coloane().Add();
            Coloana->SetNumeColoana(Text(Def.Titlu));
            Coloana->SetUmbrela1(Text(Def.Umbrela1));
            Coloana->SetUmbrela2(Text(Def.Umbrela2));
            Coloana->SetWidth(Def.Latime);
            Coloana->SetTipDeDate(atString);
            Coloana->AllowMultiLineGridPrint = Def.MultiLinie;
            // Alignment is set once per column from the defaults and the column's own format; row
            // formats play no part in it. Anything other than Dreapta is shown left-aligned.
            TFontDXB Font;
            TAliniereDXB Aliniere;
            TSpecificatiiFormatDXB::FontImplicit(Font, Aliniere);
            Def.Format.AplicaPeFont(Font, Aliniere);
            Coloana->Stil(1).SetAliniere(Aliniere == TAliniereDXB::Dreapta ? Qt::AlignRight : Qt::AlignLeft);
        }
        // Only the rows the evaluator selects for display become lines, in the order it gives
        // them.
        for (const TLinieDXB* Linie : Evaluator_.LiniiAfisate())
            G_->Linii().AddNew<TLinieTabelDXB>(*Linie);
    }
    // Headings and signatures may contain parameters, so each text goes through substitution
    // before it reaches the grid.
    const auto Parametru = [&](const std::string& T) { return Text(Parametri.SubstituieParametri(T)); };
    CopiazaAntetulSiTitlurile(*G_, D, Parametru);
    G_->InfoSemnaturi_func1 = Parametru(D.Semnatura1Functie);
    G_->InfoSemnaturi_func2 = Parametru(D.Semnatura2Functie);
    G_->InfoSemnaturi_func3 = Parametru(D.Semnatura3Functie);
    G_->InfoSemnaturi_nume1 = Parametru(D.Semnatura1Nume);
    G_->InfoSemnaturi_nume2 = Parametru(D.Semnatura2Nume);
    G_->InfoSemnaturi_nume3 = Parametru(D.Semnatura3Nume);
    G_->PrintPortrait = D.PrintPortrait;
    ActualizeazaMemo();
}

void TDXBHandlerFrame::AdaugaProblema(const std::string& Text, bool Unic) {
    Evaluator_.AdaugaProblema(Text, Unic);
    // The list is rebuilt at once because Tipareste shows the memo's text as the list of problems.
    ActualizeazaMemo();
}

// Rewrites the whole memo from the evaluator's list, one problem per line. Without problems the
// tab bar is hidden, which leaves no tab to click for the empty page. The document page is brought
// to the front on every refresh, even if the user was reading the problems.
void TDXBHandlerFrame::ActualizeazaMemo() {
    QStringList Linii;
    for (const std::string& Linie : Evaluator_.Probleme())
        Linii << Text(Linie);
    ERR_->setPlainText(Linii.join(QLatin1Char('\n')));
    const bool Probleme = Evaluator_.AreProbleme();
    RzPageControl1_->tabBar()->setVisible(Probleme);
    RzPageControl1_->setCurrentIndex(0);
}

// The evaluator decides whether to ask, while the question shows the memo's text. False means only
// that the user declined; once Print returns, the result is true.
bool TDXBHandlerFrame::Tipareste() {
    if (Evaluator_.AreProbleme()) {
        const QString Probleme = ERR_->toPlainText();
        const bool DaTiparesc = ConfirmaProbleme ? ConfirmaProbleme(Probleme) : IntreabaProblemeDXB(this, Probleme);
        if (!DaTiparesc)
            return false;
    }
    G_->Print();
    return true;
}

// Runs a modal dialog and returns true only when it is accepted; closing it by Escape or the
// window button counts as a refusal. The widgets are children of the local dialog and are
// destroyed with it.
bool IntreabaProblemeDXB(QWidget* Parinte, const QString& Probleme) {
    QDialog Dialog(Parinte);
    Dialog.setWindowTitle(QStringLiteral("Probleme"));
    auto* Eticheta = new QLabel(QStringLiteral("Unele formule ale documentului nu au putut fi analizate sau "
                                               "calculate (o valoare necalculata apare ca -1.234):"),
                                &Dialog);
    Eticheta->setWordWrap(true);
    auto* Memo = new QPlainTextEdit(Probleme, &Dialog);
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* Butoane = new QDialogButtonBox(&Dialog);
    QPushButton* Oricum = Butoane->addButton(QStringLiteral("Tipareste oricum"), QDialogButtonBox::AcceptRole);
    Butoane->addButton(QStringLiteral("Renunt"), QDialogButtonBox::RejectRole);
    QObject::connect(Butoane, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
    QObject::connect(Butoane, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
    // The object name lets code find this button without depending on its caption.
    Oricum->setObjectName(QStringLiteral("TiparesteOricum"));
    auto* Asezare = new QVBoxLayout(&Dialog);
    Asezare->addWidget(Eticheta);
    Asezare->addWidget(Memo, 1);
    Asezare->addWidget(Butoane);
    Dialog.resize(640, 360);
    return Dialog.exec() == QDialog::Accepted;
}

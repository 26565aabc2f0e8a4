/*
 * Shows a computed cell as a result label above a two-column grid of its terms. AfiseazaFormula
 * keeps the cell, asks it for its references and turns them into lines; the grid then pulls texts
 * and values through the handlers set in the constructor, so values are read from the cells on
 * request and not stored in the lines. An edit goes straight to the term's cell, after which the
 * label is computed again. A line with a null cell is a sign: it reads as zero and cannot be
 * edited.
 */
#include "ui/formula/TFrameInfoFormula.h"

#include "core/formula/TListaReferinta.h"
#include "core/cells/TextBani.h"
#include "ui/controls/grid/ActualizareGrila.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/util/CelulaEditabila.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <stdexcept>

namespace kpv {

namespace {

// The cast is unchecked: it holds because AfiseazaFormula fills the grid with TLinieInfoFormula
// lines, so no other line type may be added.
const TLinieInfoFormula* Linie(const TVokVirtualGridLine* Obj) { return static_cast<const TLinieInfoFormula*>(Obj); }

// A formula that cannot be computed is the one most worth explaining: its result shows
// the error and its terms are still listed.
QString Rezultat(const ICelulaDate& Celula) {
    try {
        return QString::fromStdString(Bani::Text(Celula.Valoare()));
    } catch (const std::exception&) {
        return QStringLiteral("#EROARE");
    }
}

} // namespace

TFrameInfoFormula::TFrameInfoFormula(QWidget* Parinte) : QWidget(Parinte) {
    auto* Panel1 = new QWidget(this);
    Panel1->setFixedHeight(27);
    auto* Label1 = new QLabel(QStringLiteral("Rezultatul formulei:"), Panel1);
    Label2_ = new QLabel(Panel1);
    QFont Font(QStringLiteral("Arial"));
    Font.setBold(true);
    Label2_->setFont(Font);
    Label2_->setStyleSheet(QStringLiteral("color: #800000;"));
    auto* Sus = new QHBoxLayout(Panel1);
    Sus->setContentsMargins(4, 2, 4, 2);
    Sus->addWidget(Label1);
    Sus->addWidget(Label2_);
    Sus->addStretch();

    G_ = new TVokVirtualGrid(this);
    G_->BeginUpdate();
    G_->SetNrColoaneFixe(0);
    TVokVirtualGridColumn* Descriere = G_->Coloane().Add();
    Descriere->SetNumeColoana(QStringLiteral("Descriere"));
    Descriere->SetTipDeDate(atString);
    Descriere->SetWidth(150);
    Descriere->SetAliniereTextInHeader(Qt::AlignHCenter);
    TVokVirtualGridColumn* Valoare = G_->Coloane().Add();
    Valoare->SetNumeColoana(QStringLiteral("Valoare"));
    Valoare->SetTipDeDate(atCurrency);
    Valoare->SetWidth(100);
    Valoare->SetAliniereTextInHeader(Qt::AlignHCenter);
    Valoare->Stil(1).SetAliniere(Qt::AlignRight);
    G_->EndUpdate();
    G_->SetHeaderHeight(48);

    // Reading and showing a value are two handlers joined by CitireEsuata_: this one records
    // whether the read failed, OnCustomText turns that into text. The flag describes the last cell
    // read, so the text must be asked for before another value is read.
    G_->OnGetCellValue = [this](TVokVirtualGridLine* Obj, int Coloana, TVokValoareDate& V) {
        const TLinieInfoFormula* L = Linie(Obj);
        // Cleared before the column is looked at, so that a failure from an earlier cell cannot
        // mark this one.
        CitireEsuata_ = false;
        if (Coloana == 0) {
            V.SetString(L->Text);
            return;
        }
        try {
            V.SetCurrency(L->Celula ? L->Celula->Valoare() : 0);
        } catch (...) {
            CitireEsuata_ = true;
            // A failed read still sets a currency value, because OnCustomText tests for that type
            // before it writes the error text.
            V.SetCurrency(0);
        }
    };
    G_->OnCustomText = [this](TVokVirtualGridLine*, const TVokValoareDate& V, int, QString& Text) {
        if (V.Tip() == atCurrency && CitireEsuata_)
            Text = QStringLiteral("#EROARE");
    };
    G_->OnPotEdita = [this](TVokVirtualGridLine* Obj, int Coloana, bool& PotEdita) {
        PotEdita = GPotEdita(Obj, Coloana);
    };
    G_->OnFormatCell = [this](TVokVirtualGridLine* Obj, int Coloana, TColor& BkColor, TFontVokCuloriColoana&) {
        if (!GPotEdita(Obj, Coloana))
            BkColor = CuloareNeeditabila;
    };
    G_->OnSetCellValue = [this](TVokVirtualGridLine* Obj, int Coloana, const TVokValoareDate& V) {
        // The same test as in OnPotEdita; it also guarantees that Celula is not null in the next
        // step.
        if (!GPotEdita(Obj, Coloana))
            return;
        Linie(Obj)->Celula->SetValoare(V.GetCurrency());
        // Reached only if SetValoare did not throw; the result is read again because the changed
        // term may feed it.
        Label2_->setText(Rezultat(*Celula_));
    };

    auto* Asezare = new QVBoxLayout(this);
    Asezare->setContentsMargins(0, 0, 0, 0);
    Asezare->setSpacing(0);
    Asezare->addWidget(Panel1);
    Asezare->addWidget(G_, 1);
}

TFrameInfoFormula::~TFrameInfoFormula() = default;

bool TFrameInfoFormula::GPotEdita(const TVokVirtualGridLine* Obj, int Coloana) const {
    const PCelulaDate& Celula = Linie(Obj)->Celula;
    return Coloana == 1 && Celula && Celula->EsteEditabila();
}

void TFrameInfoFormula::AfiseazaFormula(PCelulaDate Celula) {
    // The cell must not be null: it is dereferenced at once, and again after an edit.
    Celula_ = std::move(Celula);
    Label2_->setText(Rezultat(*Celula_));

    // Lives to the end of the method, also when the loop throws, so that clearing and refilling
    // fall inside one grid update.
    const TActualizareGrila Actualizare(*G_);
    G_->Linii().Clear();

    TListaReferinta Lista;
    Celula_->ConstruiesteReferinte(Lista, 0, 2);
    Lista.Normalizeaza();
    const auto Descriere = [](const PCelulaDate& C) { return C ? C->Descriere() : std::string(); };
    for (int I = 0; I < Lista.Numar(); ++I) {
        TElementReferinta& Element = Lista.Element(I);
        if (const auto* Pointer = dynamic_cast<const TPointerCelula*>(&Element)) {
            // A single term joins sign and description directly, while a member of a series gets a
            // space between: "+" and "Cod 10" give "+Cod 10" here and "+ Cod 10" below.
            G_->Linii().AddNew<TLinieInfoFormula>(QString::fromStdString(Pointer->Semn + Descriere(Pointer->Celula)),
                                                  Pointer->Celula);
        } else if (const auto* Semn = dynamic_cast<const TSemnGrafic*>(&Element)) {
            G_->Linii().AddNew<TLinieInfoFormula>(QString::fromStdString(Semn->Text), nullptr);
        } else if (const auto* Serie = dynamic_cast<const TSerieSuma*>(&Element)) {
            for (int K = 0; K < Serie->Numar(); ++K) {
                const TPointerCelula& Membru = Serie->Element(K);
                G_->Linii().AddNew<TLinieInfoFormula>(
                    QString::fromStdString(Membru.Semn + " " + Descriere(Membru.Celula)), Membru.Celula);
            }
        } else {
            throw std::runtime_error("Nu cunosc elementul " + NumeClasa(Element));
        }
    }
}

void TFrameInfoFormula::Reimprospateaza() {
    if (Celula_)
        Label2_->setText(Rezultat(*Celula_));
    G_->InvalidateGrid();
}

PCelulaDate TFrameInfoFormula::CelulaSelectata() const {
    const int Rand = G_->Row();
    if (Rand < 1 || Rand > G_->Linii().Count())
        return nullptr;
    return Linie(G_->Linii().Items(Rand - 1))->Celula;
}

} // namespace kpv

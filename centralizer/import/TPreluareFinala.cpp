/*
 * Shows the result of TAnalizaPreluare as a list with tick boxes and files what the user leaves
 * ticked. Analizeaza must run before the dialog is of use: it fills the list, and each item
 * remembers the index of its line in Analiza_. RzBitBtn1Click goes back through that index to file
 * the lines, gathers the failures and either closes the dialog or reports them. Raport joins the
 * way the dialog was closed with the state of each collected file.
 */
#include "centralizer/import/TPreluareFinala.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/util/TCursorAsteptare.h"
#include "centralizer/dialogs/ArataDialog.h"
#include "ui/util/FormPlacement.h"

namespace kpv {

namespace {
// Item data role holding the line's index in Analiza_.Linii(), as an int.
constexpr int RolLiniePreluare = Qt::UserRole;
}

TPreluareFinala::TPreluareFinala(QWidget* Parinte, IDialogService* Mesaje, std::string Baza)
    : QDialog(Parinte), Analiza_(std::move(Baza)), Mesaje_(this, Mesaje), Azi_([] { return QDate::currentDate(); }) {
    PregatesteDialog(*this, QStringLiteral("Preluare finala"), 632, 281);

    QLabel* Label1 = EtichetaTitlu(QStringLiteral("Preluarea situatiilor pe coduri fiscale"), this);
    auto* Label2 = new QLabel(QStringLiteral("Am identificat date pentru urmtoarele unitati:"), this);
    CK_ = new QListWidget(this);
    auto* Label3 =
        new QLabel(QStringLiteral("Va rugam bifati unitatile pentru care voi efectua preluarea datelor."), this);
    RzBitBtn1_ = new QPushButton(QStringLiteral("Ok"), this);
    RzBitBtn2_ = new QPushButton(QStringLiteral("Renunt"), this);
    RzBitBtn1_->setDefault(true);

    auto* Butoane = new QHBoxLayout;
    Butoane->addWidget(Label3, 1);
    Butoane->addWidget(RzBitBtn1_);
    Butoane->addWidget(RzBitBtn2_);
    auto* Forma = new QVBoxLayout(this);
    Forma->setContentsMargins(10, 8, 10, 8);
    Forma->addWidget(Label1);
    Forma->addWidget(Label2);
    Forma->addWidget(CK_, 1);
    Forma->addLayout(Butoane);

    connect(RzBitBtn1_, &QPushButton::clicked, this, &TPreluareFinala::RzBitBtn1Click);
    connect(RzBitBtn2_, &QPushButton::clicked, this, &QDialog::reject);
    CenterFormOnWorkArea(this);
}

TPreluareFinala::~TPreluareFinala() = default;

// Can be called again: the list is cleared and rebuilt from the new lines, so the stored indexes
// match the current Linii().
void TPreluareFinala::Analizeaza(const std::string& Dosar, const TSurseFisiere& Surse) {
    TCursorAsteptare Cursor;
    Analiza_.Analizeaza(Dosar, Surse);
    CK_->clear();
    const std::vector<TLiniePreluare>& Linii = Analiza_.Linii();
    for (std::size_t K = 0; K < Linii.size(); ++K) {
        auto* Item = new QListWidgetItem(QString::fromStdString(Linii[K].Text), CK_);
        Item->setData(RolLiniePreluare, static_cast<int>(K));
        if (Linii[K].Bifabila) {
            Item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            Item->setCheckState(Linii[K].BifataInitial ? Qt::Checked : Qt::Unchecked);
        } else {
            // Without flags the item is greyed and cannot be selected or ticked, yet its text with
            // the outcome of the checks stays readable. RzBitBtn1Click relies on the missing
            // checkable flag to pass over it.
            Item->setFlags(Qt::NoItemFlags);
            Item->setCheckState(Qt::Unchecked);
        }
    }
}

TRaportPreluareFinala TPreluareFinala::AnalizeazaSiArata(const std::string& Dosar, const TSurseFisiere& Surse) {
    Analizeaza(Dosar, Surse);
    exec();
    return Raport();
}

// result() is meaningful once the dialog has closed; before that it is 0, the same value as
// QDialog::Rejected.
TRaportPreluareFinala TPreluareFinala::Raport() const { return {result(), Analiza_.Raport()}; }

void TPreluareFinala::RzBitBtn1Click() {
    // The lines that failed, by error, in the order the errors came: one box for them all (a
    // full disk fails every line alike).
    std::vector<std::pair<std::string, std::vector<std::string>>> Esecuri;
    {
        // The inner block ends the hourglass before the error box below is opened.
        TCursorAsteptare Cursor;
        for (int K = 0; K < CK_->count(); ++K) {
            QListWidgetItem* Item = CK_->item(K);
            if (!(Item->flags() & Qt::ItemIsUserCheckable) || Item->checkState() != Qt::Checked)
                continue;
            // The try is inside the loop so that one failing line does not stop the ones after it.
            // Only an exception counts as a failure here; a result other than Preluata leaves the
            // line ticked and adds nothing to Esecuri.
            try {
                if (Analiza_.PreiaLinia(Item->data(RolLiniePreluare).toInt(), Mesaje_, Azi_()) ==
                    TAnalizaPreluare::TRezultatLinie::Preluata) {
                    // Filed: a second "Ok" must not file it again.
                    Item->setCheckState(Qt::Unchecked);
                    Item->setFlags(Qt::NoItemFlags);
                }
            } catch (const std::exception& Eroare) {
                const TLiniePreluare& Linie =
                    Analiza_.Linii()[static_cast<std::size_t>(Item->data(RolLiniePreluare).toInt())];
                // Errors are grouped by their exact text. A linear search over a vector keeps them
                // in order of first appearance, which a map keyed by the text would not.
                auto Acelasi = std::find_if(Esecuri.begin(), Esecuri.end(),
                                            [&](const auto& E) { return E.first == Eroare.what(); });
                if (Acelasi == Esecuri.end())
                    Acelasi = Esecuri.insert(Esecuri.end(), {Eroare.what(), {}});
                Acelasi->second.push_back(Linie.CodFiscal + " - " + Linie.Denumire);
            }
        }
    }
    // Also true when nothing was ticked, so "Ok" then simply closes the dialog as accepted.
    if (Esecuri.empty()) {
        accept();
        return;
    }
    std::string Text;
    for (const auto& [Eroare, Unitati] : Esecuri) {
        if (!Text.empty())
            Text += "\n\n";
        Text += Eroare;
        // A single error that stopped a single unit is shown alone, without naming the unit. If
        // one error stopped three units, its text is followed by "Nepreluate din acest motiv (3):
        // " and the three joined by "; ". With two different errors both get such a line, with an
        // empty line between them.
        if (Esecuri.size() > 1 || Unitati.size() > 1) {
            Text += "\nNepreluate din acest motiv (" + std::to_string(Unitati.size()) + "): ";
            for (std::size_t U = 0; U < Unitati.size(); ++U)
                Text += (U ? "; " : "") + Unitati[U];
        }
    }
    Mesaje_.Ask(Text, TMessageKind::Error, ButtonOk);
}

} // namespace kpv

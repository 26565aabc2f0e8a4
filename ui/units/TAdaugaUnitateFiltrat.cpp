/*
 * Implements the dialog that turns a typed fiscal code into a unit of the statement. The
 * constructor builds the form and connects the buttons; Ok looks the code up in the list, checks
 * the bank's units for a duplicate, and only then adds the unit. The list, the bank and the
 * message service are held by reference and read at each click.
 */
#include "ui/units/TAdaugaUnitateFiltrat.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

#include "core/bank/TBancaDeDate.h"
#include "core/interaction/DialogService.h"
#include "ui/units/UnitateNoua.h"
#include "ui/util/FormPlacement.h"

namespace kpv {

namespace {

const char* const MesajNegasit =
    "Codul fiscal introdus nu apare in lista interna cu codurile fiscale valide. Va rugam corectati codul fiscal "
    "introdus.\r\nDaca codul fical introdus este corect va rugam luati legatura cu ordonatorul principal de credite "
    "pentru a remedia aceasta situatie.";
const char* const MesajDuplicat =
    "Exista deja o unitate inregistrata cu acest cod fiscal.\r\nVa rugam introduceti un alt cod fiscal!";

// The unit name of the last line whose fiscal code (the text before its first TAB) is
// exactly CodFiscal; a line without a TAB names no code.
std::optional<std::string> DenumireDinLista(const std::vector<std::string>& Lista, const std::string& CodFiscal) {
    // Later matches overwrite earlier ones. With the lines "12<TAB>A", "123<TAB>B" and "12<TAB>C",
    // the code "12" gives "C"; "123" does not match, because the whole text before the TAB is
    // compared.
    std::optional<std::string> Gasit;
    for (const std::string& Linie : Lista) {
        const auto Tab = Linie.find('\t');
        if (Tab != std::string::npos && Linie.compare(0, Tab, CodFiscal) == 0 && !CodFiscal.empty())
            Gasit = Linie.substr(Tab + 1);
    }
    return Gasit;
}

} // namespace

TAdaugaUnitateFiltrat::TAdaugaUnitateFiltrat(const std::vector<std::string>& Lista, TBancaDeDate& Banca,
                                             IDialogService& Mesaje, std::function<void()> Reimprospateaza,
                                             QWidget* Parinte)
    : QDialog(Parinte, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Lista_(Lista), Banca_(Banca),
      Mesaje_(Mesaje), Reimprospateaza_(std::move(Reimprospateaza)) {
    setWindowTitle(QStringLiteral("Adauga unitate"));
    auto* Titlu = new QLabel(QStringLiteral("Adauga unitate"), this);
    QFont Font = Titlu->font();
    Font.setBold(true);
    Font.setPointSizeF(Font.pointSizeF() * 1.4);
    Titlu->setFont(Font);

    Edit1_ = new QLineEdit(this);
    Edit1_->setObjectName(QStringLiteral("Edit1"));
    Edit1_->setMinimumWidth(200);
    RzBitBtn1_ = new QPushButton(QStringLiteral("Ok"), this);
    RzBitBtn1_->setDefault(true);
    Renunt_ = new QPushButton(QStringLiteral("Renunt"), this);
    connect(RzBitBtn1_, &QPushButton::clicked, this, &TAdaugaUnitateFiltrat::RzBitBtn1Click);
    connect(Renunt_, &QPushButton::clicked, this, &QDialog::reject);

    auto* Asezare = new QVBoxLayout(this);
    Asezare->addWidget(Titlu);
    auto* Cod = new QHBoxLayout;
    Cod->addWidget(new QLabel(QStringLiteral("Cod fiscal:"), this));
    Cod->addWidget(Edit1_, 1);
    Asezare->addLayout(Cod);
    auto* Butoane = new QHBoxLayout;
    Butoane->addStretch(1);
    Butoane->addWidget(RzBitBtn1_);
    Butoane->addWidget(Renunt_);
    Asezare->addLayout(Butoane);
    // The size has to be settled before centring, which works from the window's current frame
    // size.
    adjustSize();
    CenterFormOnWorkArea(this);
}

void TAdaugaUnitateFiltrat::RzBitBtn1Click() {
    const std::string CodFiscal = Edit1_->text().toStdString();
    const std::optional<std::string> Denumire = DenumireDinLista(Lista_, CodFiscal);
    // This check comes first, so a code that is not in the list gets this warning even when the
    // statement already has it.
    if (!Denumire) {
        Mesaje_.Ask(MesajNegasit, TMessageKind::Warning, ButtonOk);
        return;
    }
    for (const TUnitate& Unitate : Banca_.Unitati()) {
        if (Unitate.CodFiscal == CodFiscal) {
            Mesaje_.Ask(MesajDuplicat, TMessageKind::Warning, ButtonOk);
            return;
        }
    }
    // Capturing by reference is fine here: the callback runs inside AdaugaUnitateNoua, while both
    // locals are alive.
    AdaugaUnitateNoua(Banca_, [&](TUnitate& Unitate) {
        Unitate.Denumire = *Denumire;
        Unitate.CodFiscal = CodFiscal;
    });
    // Calling an empty std::function would throw, so a caller may pass none. The refresh runs
    // after the unit is in the bank and before the dialog closes.
    if (Reimprospateaza_)
        Reimprospateaza_();
    accept();
}

} // namespace kpv

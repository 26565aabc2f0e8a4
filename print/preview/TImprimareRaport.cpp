/*
 * Builds the print dialog and answers from its widgets what the user chose. Instanta makes the
 * object on demand and keeps it behind a QPointer among the program's services; the constructor
 * lays out the controls and fills the printer list. No choice is stored apart from the widgets:
 * Selectie, A3 and Imprimanta read them at the moment of the call, so a caller asks after exec has
 * returned Accepted. A click on one of the first three radio buttons runs RadioButton1Click, which
 * enables or disables the interval fields, and OK runs BitBtn1Click, which accepts after its
 * checks pass.
 */
#include "print/preview/TImprimareRaport.h"

#include "core/interaction/DialogService.h"
#include "core/servicii/TServicii.h"
#include "core/text/TextFormat.h"
#include "print/preview/MediuTiparire.h"
#include "print/preview/ITintaTiparire.h"
#include "ui/controls/TVOKEdit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace kpv {
namespace {

// Captions write Romanian letters as '@' and a letter; the decoded bytes must be UTF-8, because
// fromStdString reads them so.
QString Decodat(const char* Text) { return QString::fromStdString(DecodeDiacritics(Text)); }

// The QPointer turns null by itself when the dialog is deleted, by whatever path, so Instanta can
// test it without a flag of its own.
struct TDialogImprimare final : TServicii::TParte {
    QPointer<TImprimareRaport> Dialog;
};

// Returns a reference, so that the assignment in Instanta changes the stored pointer itself.
QPointer<TImprimareRaport>& Unica() { return Servicii().Parte<TDialogImprimare>().Dialog; }

// The picture at the dialog's left: a printer with a sheet coming out.
QPixmap ImagineImprimanta() {
    QPixmap Imagine(96, 300);
    Imagine.fill(QColor(0x1E, 0x3C, 0x78));
    QPainter P(&Imagine);
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(Qt::NoPen);
    P.setBrush(Qt::white);
    // Painting order makes the picture: the body (y 100 to 134) covers the foot of the upper
    // sheet, and the lower sheet, from y 128, covers the foot of the body.
    P.drawRect(28, 60, 40, 50);
    P.setBrush(QColor(0xC8, 0xC8, 0xD2));
    P.drawRoundedRect(14, 100, 68, 34, 4, 4);
    P.setBrush(Qt::white);
    P.drawRect(28, 128, 40, 44);
    P.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    // Five lines of "text", at y 138, 145, 152, 159 and 166, inside the sheet that ends at 172.
    for (int Y = 138; Y < 168; Y += 7)
        P.drawLine(33, Y, 63, Y);
    return Imagine;
}

// Clamps instead of casting: 3000000000 becomes 2147483647, where a bare cast would usually give a
// negative number and BitBtn1Click would complain about a page below 1.
int CaInt(int64_t Valoare) {
    return static_cast<int>(
        std::clamp<int64_t>(Valoare, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

// The static's initializer runs once per process, so a dialog made again after Elibereaza does not
// register the routine twice.
TImprimareRaport& TImprimareRaport::Instanta() {
    if (!Unica()) {
        Unica() = new TImprimareRaport();
        // Widgets must go before the application; a kept dialog goes with it.
        static const bool Inregistrat = (qAddPostRoutine(&TImprimareRaport::Elibereaza), true);
        Q_UNUSED(Inregistrat);
    }
    return *Unica();
}

// Deleting a null pointer does nothing, so this may run without a dialog, or twice: by hand and
// again when the application ends.
void TImprimareRaport::Elibereaza() { delete Unica().data(); }

TImprimareRaport::TImprimareRaport(QWidget* Parinte)
    : QDialog(Parinte, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Imprimare raport"));
    setFont(QFont(QStringLiteral("Arial"), 9));

    // Labels 2 and 3 belong to the interval fields and keep the palette's colour, since
    // RadioButton1Click enables and disables them.
    for (int I = 0; I < 6; ++I) {
        Etichete_[I] = new QLabel(this);
        if (I != 2 && I != 3)
            Etichete_[I]->setStyleSheet(QStringLiteral("color: navy;"));
    }
    Etichete_[0]->setText(Decodat("Selecta@ti imprimanta pe care dori@ti s@a lista@ti:"));
    Etichete_[1]->setText(Decodat("Selecta@ti por@tiunea din document pe care dori@ti s@a o lista@ti"));
    Etichete_[2]->setText(QStringLiteral("De la pagina"));
    Etichete_[3]->setText(QStringLiteral("la pagina"));
    Etichete_[4]->setText(Decodat("Din sec@tiunea selectat@a, care pagini urmeaz@a s@a fie listate?"));
    Etichete_[5]->setText(QStringLiteral("Doriti sa tipariti in format extins A3?"));

    ListView1_ = new QTreeWidget(this);
    ListView1_->setRootIsDecorated(false);
    ListView1_->setHeaderLabels({QStringLiteral("Denumirea imprimantei")});
    ListView1_->header()->setStretchLastSection(false);
    ListView1_->setColumnWidth(0, 350);
    ListView1_->setMinimumWidth(380);
    ListView1_->setFixedHeight(110);

    static const char* const Texte[6] = {"Intreg documentul",
                                         "Pagina curenta",
                                         "Intervalul mentionat mai jos",
                                         "Toate paginile din interval",
                                         "Numai paginile cu numar IMPAR",
                                         "Numai paginile cu numar PAR"};
    // Radio buttons with the same parent exclude one another by default; two groups let one of the
    // first three and one of the last three be checked together.
    auto* Portiune = new QButtonGroup(this);
    auto* Paritate = new QButtonGroup(this);
    for (int I = 0; I < 6; ++I) {
        Radio_[I] = new QRadioButton(QString::fromLatin1(Texte[I]), this);
        (I < 3 ? Portiune : Paritate)->addButton(Radio_[I]);
    }
    Radio_[0]->setChecked(true);
    Radio_[3]->setChecked(true);
    for (int I = 0; I < 3; ++I)
        connect(Radio_[I], &QRadioButton::clicked, this, &TImprimareRaport::RadioButton1Click);

    VOKEdit1_ = new TVOKEdit(this);
    VOKEdit2_ = new TVOKEdit(this);
    for (TVOKEdit* Camp : {VOKEdit1_, VOKEdit2_}) {
        // Whole numbers, starting at 0 and 0: an interval left unfilled is refused by
        // BitBtn1Click, as its first page is below 1.
        Camp->SetZecimale(0);
        Camp->setText(QStringLiteral("0"));
        Camp->setFixedWidth(70);
    }

    CheckBox1_ = new QCheckBox(QStringLiteral("Tiparesc in format extins A3"), this);
    BitBtn1_ = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1_->setDefault(true);
    BitBtn2_ = new QPushButton(Decodat("Renun@t"), this);
    // OK is not connected to accept directly, so that wrong input keeps the dialog open.
    connect(BitBtn1_, &QPushButton::clicked, this, &TImprimareRaport::BitBtn1Click);
    connect(BitBtn2_, &QPushButton::clicked, this, &QDialog::reject);

    auto* Image2 = new QLabel(this);
    Image2->setPixmap(ImagineImprimanta());
    Image2->setScaledContents(true);
    Image2->setFixedWidth(96);

    auto* Dreapta = new QVBoxLayout;
    Dreapta->addWidget(Etichete_[0]);
    Dreapta->addWidget(ListView1_);
    Dreapta->addSpacing(6);
    Dreapta->addWidget(Etichete_[1]);
    for (int I = 0; I < 3; ++I)
        Dreapta->addWidget(Radio_[I]);
    auto* Interval = new QHBoxLayout;
    Interval->addSpacing(20);
    Interval->addWidget(Etichete_[2]);
    Interval->addWidget(VOKEdit1_);
    Interval->addWidget(Etichete_[3]);
    Interval->addWidget(VOKEdit2_);
    Interval->addStretch();
    Dreapta->addLayout(Interval);
    Dreapta->addSpacing(6);
    Dreapta->addWidget(Etichete_[4]);
    for (int I = 3; I < 6; ++I)
        Dreapta->addWidget(Radio_[I]);
    Dreapta->addSpacing(6);
    Dreapta->addWidget(Etichete_[5]);
    Dreapta->addWidget(CheckBox1_);
    Dreapta->addSpacing(8);
    auto* Butoane = new QHBoxLayout;
    Butoane->addStretch();
    Butoane->addWidget(BitBtn1_);
    Butoane->addWidget(BitBtn2_);
    Dreapta->addLayout(Butoane);

    auto* Forma = new QHBoxLayout(this);
    Forma->addWidget(Image2);
    Forma->addLayout(Dreapta);
    // The dialog takes the size its layout asks for and the user cannot resize it.
    Forma->setSizeConstraint(QLayout::SetFixedSize);

    // Rows follow the order of Imprimante(), and ImprimantaCurenta() is used as a row number.
    // Sorting the list would break that match. An index outside the list leaves no printer
    // selected, and OK then asks for one.
    ITintaTiparire& Tinta = TintaTiparire();
    for (const QString& Nume : Tinta.Imprimante())
        new QTreeWidgetItem(ListView1_, {Nume});
    const int Curenta = Tinta.ImprimantaCurenta();
    if (Curenta >= 0 && Curenta < ListView1_->topLevelItemCount())
        ListView1_->setCurrentItem(ListView1_->topLevelItem(Curenta));

    // setChecked does not emit clicked, so the interval fields get their first state here. Other
    // code that checks a radio button by setChecked must make this call too.
    RadioButton1Click();
    adjustSize();
    if (const QScreen* Ecran = QGuiApplication::primaryScreen()) {
        const QRect Zona = Ecran->availableGeometry();
        move(Zona.left() + (Zona.width() - frameGeometry().width()) / 2,
             Zona.top() + (Zona.height() - frameGeometry().height()) / 2);
    }
}

void TImprimareRaport::RadioButton1Click() {
    const bool Interval = Radio_[2]->isChecked();
    for (QWidget* W : std::initializer_list<QWidget*>{Etichete_[2], Etichete_[3], VOKEdit1_, VOKEdit2_})
        W->setEnabled(Interval);
}

// The first failed check decides the message: 0 to 3 stops at the first page, 5 to 3 at the last.
// The numbers are looked at when the interval is chosen, not otherwise. The dialog does not know
// the report, so a last page beyond its end passes.
void TImprimareRaport::BitBtn1Click() {
    const TSelectiePagini S = Selectie();
    const char* Eroare = nullptr;
    if (S.Portiune == TPortiune::Interval && S.DeLa < 1)
        Eroare = "Numarul pentru prima pagina nu poate fi mai mic de 1.";
    else if (S.Portiune == TPortiune::Interval && S.PanaLa < S.DeLa)
        Eroare = "Numarul ultimei pagini trebuie sa fie mai mare decat numarul primei pagini";
    else if (Imprimanta() < 0)
        Eroare = "Nu ati selectat imprimanta pe care doriti sa listati";
    if (Eroare) {
        MesajeTiparire().Ask(Eroare, TMessageKind::Error, ButtonOk);
        return;
    }
    accept();
}

// DeLa and PanaLa are filled in whatever the portion, so a reader must look at Portiune before
// using them. Radio buttons 0 and 3 are the fallbacks of the two chains.
TSelectiePagini TImprimareRaport::Selectie() const {
    TSelectiePagini S;
    S.Portiune = Radio_[1]->isChecked()   ? TPortiune::PaginaCurenta
                 : Radio_[2]->isChecked() ? TPortiune::Interval
                                          : TPortiune::IntregDocumentul;
    S.Paritate = Radio_[4]->isChecked()   ? TParitate::Impare
                 : Radio_[5]->isChecked() ? TParitate::Pare
                                          : TParitate::Toate;
    S.DeLa = CaInt(VOKEdit1_->IntValue());
    S.PanaLa = CaInt(VOKEdit2_->IntValue());
    return S;
}

bool TImprimareRaport::A3() const { return CheckBox1_->isChecked(); }

int TImprimareRaport::Imprimanta() const {
    QTreeWidgetItem* Item = ListView1_->currentItem();
    // An item can be current without being selected; such an item does not count as a choice.
    return Item && Item->isSelected() ? ListView1_->indexOfTopLevelItem(Item) : -1;
}

QString TImprimareRaport::NumeImprimanta() const {
    const int Index = Imprimanta();
    return Index < 0 ? QString() : ListView1_->topLevelItem(Index)->text(0);
}

} // namespace kpv

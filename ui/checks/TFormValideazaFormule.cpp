/*
 * Runs the balance checks one at a time from a timer, so that the window can show each result as
 * it comes. Validare_ does the evaluating and reports changes through LaSchimbare, which redraws
 * one row, the summary and the progress bar. Timer1Timer and the Ok button share the InLucru flag,
 * because events are processed in the middle of a check and either could otherwise start inside
 * the other. Ok finishes the checks still waiting, passes the number of errors to Scriere_ and
 * closes the dialog.
 */
#include "ui/checks/TFormValideazaFormule.h"

#include "core/params/ParametriPI.h"
#include "ui/util/AsezareInBenzi.h"
#include "ui/util/QtDialogService.h"
#include "ui/util/TCursorAsteptare.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>

namespace kpv {

namespace {

// Holds the state's number beside the icon, since a QIcon cannot be compared; IndexIcon reads it
// back.
constexpr int RolIcon = Qt::UserRole;

// The five list icons, by TStareCorelatie: holds, fails, being evaluated, waiting, raised.
const std::array<QIcon, 5>& Iconite() {
    // Built once, on the first call, which must come after the application object exists because
    // pixmaps are drawn.
    static const std::array<QIcon, 5> Lista = [] {
        struct Desen {
            QColor Culoare;
            const char* Semn;
        };
        const Desen Desene[5] = {{QColor(0, 128, 0), "\u2713"},
                                 {QColor(192, 0, 0), "\u2715"},
                                 {QColor(0, 96, 192), "\u2026"},
                                 {QColor(160, 160, 160), ""},
                                 {QColor(224, 128, 0), "!"}};
        std::array<QIcon, 5> Rezultat;
        for (std::size_t I = 0; I < Rezultat.size(); ++I) {
            QPixmap Imagine(16, 16);
            Imagine.fill(Qt::transparent);
            QPainter Pictor(&Imagine);
            Pictor.setRenderHint(QPainter::Antialiasing);
            Pictor.setPen(Qt::NoPen);
            Pictor.setBrush(Desene[I].Culoare);
            Pictor.drawEllipse(1, 1, 14, 14);
            Pictor.setPen(Qt::white);
            QFont Font = Pictor.font();
            Font.setPixelSize(11);
            Font.setBold(true);
            Pictor.setFont(Font);
            Pictor.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromUtf8(Desene[I].Semn));
            // The painter has to finish before the pixmap is copied into the icon.
            Pictor.end();
            Rezultat[I] = QIcon(Imagine);
        }
        return Rezultat;
    }();
    return Lista;
}

// Sets a flag for one scope, also when the scope is left by an exception.
class TInLucru {
public:
    explicit TInLucru(TValideazaFormule& Validare) : Validare_(Validare) { Validare_.SetInLucru(true); }
    // Clears the flag instead of restoring an earlier value, so scopes must not be nested: both
    // users test InLucru before they make one.
    ~TInLucru() { Validare_.SetInLucru(false); }
    TInLucru(const TInLucru&) = delete;
    TInLucru& operator=(const TInLucru&) = delete;

private:
    TValideazaFormule& Validare_;
};

} // namespace

// Scriere_ starts with the writer for the program's own parameters; SetScriereRezultat can replace
// it before Ok is pressed.
TFormValideazaFormule::TFormValideazaFormule(QWidget* Parinte, TBancaDeDate* Banca)
    : QDialog(Parinte), Validare_(Banca),
      Scriere_([](int NumarErori) { return ScrieRezultatValidareInPI(NumarErori); }) {
    setWindowTitle(QStringLiteral("Valideaza bilant"));
    resize(578, 479);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    auto* Panel1 = new QWidget(this);
    Panel1->setFixedHeight(47);
    auto* Sus = new QVBoxLayout(Panel1);
    Sus->setContentsMargins(12, 6, 12, 4);
    Label1_ = new QLabel(QStringLiteral("Validez urmatoarele corelatii din bilant"), Panel1);
    Label1_->setFont(QFont(QStringLiteral("Arial"), 10));
    Label1_->setStyleSheet(QStringLiteral("color: #800000;"));
    Label2_ = new QLabel(QString::fromStdString(Validare_.Sumar()), Panel1);
    Sus->addWidget(Label1_);
    Sus->addWidget(Label2_);

    V_ = new QTreeWidget(this);
    V_->setColumnCount(1);
    V_->setHeaderLabels({QStringLiteral("Denumire / mesaj")});
    V_->header()->resizeSection(0, 500);
    V_->setRootIsDecorated(false);
    V_->setUniformRowHeights(true);
    V_->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* Panel2 = new QWidget(this);
    Panel2->setFixedHeight(57);
    auto* Jos = new QVBoxLayout(Panel2);
    Jos->setContentsMargins(12, 4, 12, 6);
    ProgressBar1_ = new QProgressBar(Panel2);
    ProgressBar1_->setFixedWidth(537);
    ProgressBar1_->setRange(0, Validare_.NumarFormule());
    ProgressBar1_->setValue(0);
    RzBitBtn1_ = new QPushButton(QStringLiteral("Ok"), Panel2);
    RzBitBtn1_->setDefault(true);
    Jos->addWidget(ProgressBar1_, 0, Qt::AlignHCenter);
    Jos->addWidget(RzBitBtn1_, 0, Qt::AlignHCenter);

    AsazaInBenzi(*this, Panel1, V_, 12, Panel2);

    const auto& Icon = Iconite();
    for (int I = 0; I < Validare_.NumarFormule(); ++I) {
        auto* Item = new QTreeWidgetItem(V_);
        Item->setText(0, QString::fromStdString(Validare_.Rezultat(I).Text));
        Item->setIcon(0, Icon[static_cast<std::size_t>(TStareCorelatie::Asteapta)]);
        Item->setData(0, RolIcon, static_cast<int>(TStareCorelatie::Asteapta));
    }
    // Set after the rows, labels and progress bar exist, because the callback uses them all.
    Validare_.LaSchimbare = [this](int Index) { ArataRezultatul(Index); };

    connect(RzBitBtn1_, &QPushButton::clicked, this, &TFormValideazaFormule::RzBitBtn1Click);
    Timer1_ = new QTimer(this);
    // Each tick runs one check, so 30 checks take at least about 3 seconds unless Ok is pressed
    // earlier.
    Timer1_->setInterval(100);
    connect(Timer1_, &QTimer::timeout, this, &TFormValideazaFormule::Timer1Timer);
    Timer1_->start();
}

// The callback holds this; it is removed first so that Validare_ cannot call into a form that is
// being destroyed.
TFormValideazaFormule::~TFormValideazaFormule() { Validare_.LaSchimbare = nullptr; }

void TFormValideazaFormule::SetScriereRezultat(std::function<bool(int)> Scriere) { Scriere_ = std::move(Scriere); }

void TFormValideazaFormule::SetMesaje(IDialogService* Mesaje) { Mesaje_ = Mesaje; }

// The message box service is made only when no other was set and a message is really needed.
IDialogService& TFormValideazaFormule::Mesaje() {
    if (Mesaje_)
        return *Mesaje_;
    if (!MesajeImplicite_)
        MesajeImplicite_ = std::make_unique<TQtDialogService>(this);
    return *MesajeImplicite_;
}

int TFormValideazaFormule::IndexIcon(const QTreeWidgetItem& Item) { return Item.data(0, RolIcon).toInt(); }

void TFormValideazaFormule::ArataRezultatul(int Index) {
    QTreeWidgetItem* Item = V_->topLevelItem(Index);
    if (!Item)
        return;
    const TRezultatCorelatie& Rezultat = Validare_.Rezultat(Index);
    const int Icon = static_cast<int>(Rezultat.Stare);
    Item->setText(0, QString::fromStdString(Rezultat.Text));
    Item->setIcon(0, Iconite()[static_cast<std::size_t>(Icon)]);
    Item->setData(0, RolIcon, Icon);
    V_->scrollToItem(Item);
    Label2_->setText(QString::fromStdString(Validare_.Sumar()));
    ProgressBar1_->setRange(0, Validare_.NumarFormule());
    ProgressBar1_->setValue(Validare_.PozitieProgres());
}

void TFormValideazaFormule::Timer1Timer() {
    // processEvents below can deliver another tick, or run while Ok is still working; such a tick
    // does nothing and the next one tries again.
    if (Validare_.InLucru())
        return;
    {
        const TInLucru InLucru(Validare_);
        // Reached one tick after the last check, or at the first tick when there are no formulas.
        // With three formulas, ticks 1 to 3 run checks 0 to 2, the third also shows the first
        // error, and the fourth stops the timer.
        if (IndexUrmator_ >= Validare_.NumarFormule()) {
            Timer1_->stop();
            return;
        }
        Validare_.MarcheazaInEvaluare(IndexUrmator_);
        // Lets the row be painted as being evaluated before the check holds up the window; the
        // second call below does the same for the result.
        QCoreApplication::processEvents();
        Validare_.VerificaFormula(IndexUrmator_);
        QCoreApplication::processEvents();
        ++IndexUrmator_;
        if (IndexUrmator_ == Validare_.NumarFormule())
            ArataPrimaEroare();
    }
    // Stands outside the block above, so the flag is already cleared. Inside it, RzBitBtn1Click
    // would find InLucru set and only postpone the click again.
    if (OkAmanat_) {
        OkAmanat_ = false;
        RzBitBtn1Click();
    }
}

// Selects the first row that failed or raised an error and centres it, since the scrolling during
// the run left the view at the last row. When all checks hold, nothing is selected.
void TFormValideazaFormule::ArataPrimaEroare() {
    for (int I = 0; I < V_->topLevelItemCount(); ++I) {
        QTreeWidgetItem* Item = V_->topLevelItem(I);
        const int Icon = IndexIcon(*Item);
        if (Icon != static_cast<int>(TStareCorelatie::Incalcata) && Icon != static_cast<int>(TStareCorelatie::Eroare))
            continue;
        V_->setCurrentItem(Item);
        V_->scrollToItem(Item, QAbstractItemView::PositionAtCenter);
        return;
    }
}

void TFormValideazaFormule::RzBitBtn1Click() {
    if (Validare_.InLucru()) {
        // Not lost: on a slow machine most clicks land while a check is evaluated.
        OkAmanat_ = true;
        return;
    }
    // Stays set until the method returns, so a tick or a second click that arrives during the
    // remaining checks or the message box starts nothing.
    const TInLucru InLucru(Validare_);
    Timer1_->stop();
    // The outcome must cover every check: those the timer has not reached yet run now.
    if (!Validare_.ToateEvaluate()) {
        const TCursorAsteptare Cursor;
        Validare_.VerificaNeevaluate();
    }
    // Moves the timer's position to the end, so that no check is run twice.
    IndexUrmator_ = Validare_.NumarFormule();

    // An error while writing is shown to the user, but the dialog still closes as accepted.
    try {
        if (Scriere_)
            Scriere_(Validare_.NumarErori());
    } catch (const std::exception& Eroare) {
        Mesaje().Ask(Eroare.what(), TMessageKind::Error, ButtonOk);
    }
    done(QDialog::Accepted);
}

} // namespace kpv

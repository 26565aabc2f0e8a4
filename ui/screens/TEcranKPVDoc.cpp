/*
 * Builds a table screen, a button bar above a grid, and hands its work to separate parts for cell
 * binding, clipboard, printing, DXB variants, formula explanations and developer commands. The
 * constructor creates the widgets first and the parts second, since the parts keep references to
 * the grid and buttons. IncarcaTabel then fills the screen with a table. A menu click goes through
 * a guarded connection to a screen method, which forwards it to the part in charge; the parts ask
 * their questions through Mesaje().
 */
#include "ui/screens/TEcranKPVDoc.h"

#include "config/framework/IFereastraPrincipala.h"
#include "core/doclink/TDXBLink.h"
#include "core/servicii/TServicii.h"
#include "ui/controls/grid/TVokVirtualGrid.h"
#include "ui/controls/grid/VokEventGuard.h"
#include "ui/screens/TComenziClipboard.h"
#include "ui/screens/TComenziDezvoltator.h"
#include "ui/screens/TComenziTiparire.h"
#include "ui/screens/TExplicatieFormula.h"
#include "ui/screens/TVarianteDXB.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kpv {

namespace {

// Holds the picture print function in the services object, so one registration serves every table
// screen. While it is empty, the picture print does nothing.
struct TTiparirePoza final : TServicii::TParte {
    std::function<void(TEcranKPVDoc& Ecran)> Tipareste;
};

// Enter on a menu button opens its menu, as Space does: a keyboard user presses the button
// that has the focus with either.
class TEnterDeschideMeniul final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* Obiect, QEvent* Eveniment) override {
        if (Eveniment->type() != QEvent::KeyPress)
            return false;
        const int Tasta = static_cast<QKeyEvent*>(Eveniment)->key();
        // Key_Enter is the keypad's key, Key_Return the main one.
        if (Tasta != Qt::Key_Return && Tasta != Qt::Key_Enter)
            return false;
        // The cast relies on this filter being installed on tool buttons only, as ButonMeniu does.
        static_cast<QToolButton*>(Obiect)->showMenu();
        // The key counts as handled and does not reach the button.
        return true;
    }
};

QToolButton* ButonMeniu(const QString& Titlu, QMenu* Meniu, QWidget* Parinte) {
    auto* Buton = new QToolButton(Parinte);
    // The button is the filter's parent, so the filter lives exactly as long as it is needed.
    Buton->installEventFilter(new TEnterDeschideMeniul(Buton));
    Buton->setText(Titlu);
    Buton->setMenu(Meniu);
    // A click opens the menu at once; the button has no action of its own.
    Buton->setPopupMode(QToolButton::InstantPopup);
    // A default that callers with an icon change afterwards.
    Buton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return Buton;
}

// Runs a part's command from a menu item, its error to the grid's exception handler.
void LaClic(QAction* Element, QObject* Context, std::function<void()> Comanda) {
    // Context ends the connection when it is destroyed. The guard matters because commands report
    // failure by throwing, and an exception must not travel through Qt's signal delivery.
    QObject::connect(Element, &QAction::triggered, Context,
                     [Comanda = std::move(Comanda)] { VokRunGuarded([&] { Comanda(); }); });
}

} // namespace

// Returns a reference, so the same call serves to set the function and to use it.
std::function<void(TEcranKPVDoc& Ecran)>& PicturePrintHook() { return Servicii().Parte<TTiparirePoza>().Tipareste; }

TEcranKPVDoc::TEcranKPVDoc(QWidget* Parinte) : TEcranKPV(Parinte), MesajeImplicite_(this) {
    // Must come before CableazaPartile, which dereferences the grid and connects the actions
    // created here.
    ConstruiesteInterfata();
    CableazaPartile();
}

// The grid goes first, with an editor that may still be open, while the parts that answer
// its events are there.
TEcranKPVDoc::~TEcranKPVDoc() { delete G_; }

void TEcranKPVDoc::ConstruiesteInterfata() {
    PopupMenu1_ = new QMenu(this);
    TiparesteToate_ = PopupMenu1_->addAction(QStringLiteral("Tipareste toate liniile"));
    TiparesteFaraZero_ = PopupMenu1_->addAction(QStringLiteral("Tipareste numai liniile fara zero"));
    RzBitBtn3M_ = PopupMenu1_->addAction(QStringLiteral("Tipareste \"poza\""));
    // Stays disabled until Pregateste finds the table's picture file.
    RzBitBtn3M_->setEnabled(false);
    // The separator and the submenu are kept because TVarianteDXB receives both.
    N4_ = PopupMenu1_->addSeparator();
    AlteVariante_ = PopupMenu1_->addMenu(QStringLiteral("Alte variante pentru tiparit"));

    PopComenziCopyPaste_ = new QMenu(this);
    CopiazaIn_ = PopComenziCopyPaste_->addAction(QStringLiteral("Copiaza in clipboard"));
    CopiazaDin_ = PopComenziCopyPaste_->addAction(QStringLiteral("Copiaza din clipboard"));
    CopiazaCumular_ = PopComenziCopyPaste_->addAction(QStringLiteral("Copiaza din clipboard CUMULAR"));
    Sterge_ = PopComenziCopyPaste_->addAction(QStringLiteral("Sterge datele din tabel"));
    QMenu* Dxb = PopComenziCopyPaste_->addMenu(QStringLiteral("Operatiuni \"DXB\""));
    ListaFunctii_ = Dxb->addAction(QStringLiteral("Lista cu functiile disponibile"));
    ListaCoduri_ = Dxb->addAction(QStringLiteral("Lista cu codurile disponibile pt tabelul curent"));

    PopComenziVok_ = new QMenu(this);
    ExportaDefinitia_ = PopComenziVok_->addAction(QStringLiteral("Exporta definitia tabelului"));
    PozaDinTemp_ = PopComenziVok_->addAction(QStringLiteral("Tipareste \"poza\" cu poza din \"C:\\Temp\\..bin\""));
    NumeleCelulei_ = PopComenziVok_->addAction(QStringLiteral("Numele celulei"));

    auto* Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(31);
    RzMenuButton3_ = ButonMeniu(QStringLiteral("Tipareste"), PopupMenu1_, Panel1);
    RzMenuButton3_->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    RzMenuButton3_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    RzBitBtn4_ = new QPushButton(QStringLiteral("Explicatii formula"), Panel1);
    RzBitBtn4_->setEnabled(false);
    // A click on this button leaves the keyboard focus in the grid, with the cell whose formula is
    // being asked about.
    RzBitBtn4_->setFocusPolicy(Qt::NoFocus);
    // A developer's menu that the shipped program keeps hidden.
    RzMenuButton1_ = ButonMeniu(QStringLiteral("Comenzi VOK"), PopComenziVok_, Panel1);
    RzMenuButton1_->setVisible(false);
    auto* Panel2 = new QWidget(Panel1);
    RzMenuButton2_ = ButonMeniu(QString(), PopComenziCopyPaste_, Panel2);
    RzMenuButton2_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    RzMenuButton2_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    RzMenuButton2_->setToolTip(QStringLiteral("Copiaza, preia sau sterge datele tabelului"));
    auto* Asezare2 = new QHBoxLayout(Panel2);
    Asezare2->setContentsMargins(0, 0, 0, 0);
    Asezare2->addWidget(RzMenuButton2_);

    auto* Asezare1 = new QHBoxLayout(Panel1);
    Asezare1->setContentsMargins(2, 2, 2, 2);
    Asezare1->addWidget(RzMenuButton3_);
    Asezare1->addWidget(RzBitBtn4_);
    Asezare1->addWidget(RzMenuButton1_);
    // The stretch pushes the clipboard button to the right edge.
    Asezare1->addStretch();
    Asezare1->addWidget(Panel2);

    G_ = new TVokVirtualGrid(this);
    G_->SetHeaderHeight(48);

    auto* Asezare = new QVBoxLayout(this);
    Asezare->setContentsMargins(0, 0, 0, 0);
    Asezare->setSpacing(0);
    Asezare->addWidget(Panel1);
    // The grid takes all the height that the fixed button bar leaves.
    Asezare->addWidget(G_, 1);
}

void TEcranKPVDoc::CableazaPartile() {
    // Calls Mesaje() at each use instead of keeping its result, so a service set later through
    // SetMesaje reaches parts that already exist.
    const auto Mesaje = [this]() -> IDialogService& { return this->Mesaje(); };
    // Created first, because the clipboard, print, developer and explanation parts keep a
    // reference to it.
    Legare_ = std::make_unique<TLegareCelule>(*G_);
    Clipboard_ = std::make_unique<TComenziClipboard>(*G_, *Legare_, Mesaje);
    // The address of IntreabaFormatPoza is passed, not its value, so an answer set on the screen
    // later is still seen. The hook is likewise looked up at each print.
    Tiparire_ = std::make_unique<TComenziTiparire>(
        *G_, *Legare_, TComenziTiparire::TLegaturi{RzBitBtn3M_, this, Mesaje, &IntreabaFormatPoza, [this] {
                                                       if (PicturePrintHook())
                                                           PicturePrintHook()(*this);
                                                   }});
    Variante_ = std::make_unique<TVarianteDXB>(
        *G_, TVarianteDXB::TLegaturi{AlteVariante_, N4_, this, &ConfirmaProblemeDXB, &ArataDialog});
    // Needs Tiparire_ to exist already, as it prints the temporary picture through it.
    Dezvoltator_ = std::make_unique<TComenziDezvoltator>(*Legare_, *Tiparire_, Mesaje);
    Explicatie_ = std::make_unique<TExplicatieFormula>(*G_, *Legare_, *RzBitBtn4_, *this, Mesaje);

    // The actions call the screen's own methods rather than the parts, so a click and a direct
    // call take the same path.
    LaClic(CopiazaIn_, this, [this] { CopiazaInClipboard(); });
    LaClic(CopiazaDin_, this, [this] { CopiazaDinClipboard(false); });
    LaClic(CopiazaCumular_, this, [this] { CopiazaDinClipboard(true); });
    LaClic(Sterge_, this, [this] { StergeDateleDinTabel(); });
    LaClic(TiparesteToate_, this, [this] { RzBitBtn1Click(); });
    LaClic(TiparesteFaraZero_, this, [this] { RzBitBtn2Click(); });
    LaClic(RzBitBtn3M_, this, [this] { RzBitBtn3Click(); });
    LaClic(ListaFunctii_, this, [this] { Listacufunctiiledisponibile1Click(); });
    LaClic(ListaCoduri_, this, [this] { Listacucoduriledisponibilepttabelulcurent1Click(); });
    LaClic(ExportaDefinitia_, this, [this] { Exportadefinitiatabelului1Click(); });
    LaClic(PozaDinTemp_, this, [this] { iparestepozacupozadinCTempbin1Click(); });
    LaClic(NumeleCelulei_, this, [this] { Numelecelulei1Click(); });
    connect(RzBitBtn4_, &QPushButton::clicked, this, [this] { VokRunGuarded([&] { ExplicaFormula(); }); });
    // Each key release runs the Timer1Timer step directly.
    G_->OnKeyUp = [this](int&, Qt::KeyboardModifiers) { Timer1Timer(); };
}

// Loads a table in a fixed order. The link goes to Variante_, which owns it from then on; the
// fixed columns are reset so that the previous table's count does not carry over; Pregateste sets
// titles and signatures; Construieste builds the lines. The focus comes last because it needs
// those lines.
void TEcranKPVDoc::IncarcaTabel(const TTabelGUI& Definitie, std::unique_ptr<TDXBLink> Link) {
    Variante_->Incarca(std::move(Link));
    G_->SetNrColoaneFixe(0);
    Tiparire_->Pregateste(Definitie);
    Legare_->Construieste(Definitie);
    FocuseazaPrimaCelula();
}

void TEcranKPVDoc::FocuseazaPrimaCelula() {
    if (G_->Linii().Count() == 0)
        return;
    // Starts from the first column that is not fixed, in row 1; these values stand if
    // PrimaCelulaEditabila leaves them unchanged.
    int Coloana = G_->FixedCols(), Rand = 1;
    Legare_->PrimaCelulaEditabila(Coloana, Rand);
    // The last argument is false because scrolling waits for PrimesteFocusul.
    G_->MoveCurrent(Coloana, Rand, true, false);
}

void TEcranKPVDoc::PrimesteFocusul() {
    // Scrolled only now: before the screen is shown the grid does not know its size.
    if (G_->Linii().Count() > 0)
        G_->MoveCurrent(G_->Col(), G_->Row(), true, true);
    // An empty grid takes the focus too.
    G_->setFocus(Qt::OtherFocusReason);
}

void TEcranKPVDoc::DezlegaCelulele() {
    TEcranKPV::DezlegaCelulele();
    // The cells are held by Legare_, so dropping them there is enough; the grid and the parts stay
    // in place.
    Legare_->DezlegaCelulele();
}

void TEcranKPVDoc::ArataValorileNoi() {
    // Comes before the repaint, since whether the table is whole decides how its amounts are
    // drawn.
    VerificaUnitatiIntregi();
    G_->InvalidateGrid();
}

// The service is only pointed to and must outlive its use here; null brings back the fallbacks in
// Mesaje().
void TEcranKPVDoc::SetMesaje(IDialogService* Mesaje) { Mesaje_ = Mesaje; }

IDialogService& TEcranKPVDoc::Mesaje() {
    // A service set on this screen wins, then the main window's, then the screen's own, so a
    // screen without a main window can still ask.
    if (Mesaje_)
        return *Mesaje_;
    if (IFereastraPrincipala* Fereastra = FereastraPrincipala())
        return Fereastra->Mesaje();
    return MesajeImplicite_;
}

// ---- the commands, by the names the screen gives them --------------------------------------

bool TEcranKPVDoc::CelulaCurenta(TLinieEcranKPV*& Linie, int& Coloana) const {
    return Explicatie_->CelulaCurenta(Linie, Coloana);
}
void TEcranKPVDoc::ExplicaFormula() { Explicatie_->ExplicaFormula(); }
void TEcranKPVDoc::Timer1Timer() { Explicatie_->Timer1Timer(); }
QTimer* TEcranKPVDoc::Timer1() const { return Explicatie_->Timer1(); }

void TEcranKPVDoc::CopiazaInClipboard() { Clipboard_->CopiazaInClipboard(); }
void TEcranKPVDoc::CopiazaDinClipboard(bool Cumular) { Clipboard_->CopiazaDinClipboard(Cumular); }
void TEcranKPVDoc::StergeDateleDinTabel() { Clipboard_->StergeDateleDinTabel(); }

// With the picture item enabled, this command and the next first ask whether to print the picture
// or the table; RzBitBtn3Click goes to the picture without that question.
void TEcranKPVDoc::RzBitBtn1Click() { Tiparire_->TiparesteToateLiniile(); }
void TEcranKPVDoc::RzBitBtn2Click() { Tiparire_->TiparesteLiniileFaraZero(); }
void TEcranKPVDoc::RzBitBtn3Click() { Tiparire_->TiparestePoza(); }
QString TEcranKPVDoc::TextOverlay(const std::string& Text) const { return Tiparire_->TextOverlay(Text); }
const std::string& TEcranKPVDoc::FisierPoza() const { return Tiparire_->FisierPoza(); }
int TEcranKPVDoc::AjustareFont() const { return Tiparire_->AjustareFont(); }
const std::string& TEcranKPVDoc::DenumireCf() const { return Tiparire_->DenumireCf(); }

void TEcranKPVDoc::TiparesteVariantaDXB(int Index) { Variante_->TiparesteVarianta(Index); }
bool TEcranKPVDoc::CautaFunctieDXB(const std::string& Nume, TProcFunctieDXB& Functie) {
    return Variante_->CautaFunctieDXB(Nume, Functie);
}
void TEcranKPVDoc::FunctiaLnCod(const std::vector<TValoareDXB>& Argumente, Currency& Rezultat) {
    Variante_->FunctiaLnCod(Argumente, Rezultat);
}
void TEcranKPVDoc::Listacufunctiiledisponibile1Click() { Variante_->ArataListaFunctiilor(); }
void TEcranKPVDoc::Listacucoduriledisponibilepttabelulcurent1Click() { Variante_->ArataListaCodurilor(); }
const std::vector<std::string>& TEcranKPVDoc::FisiereDXB() const { return Variante_->FisiereDXB(); }
// A borrowed pointer: Variante_ owns the link, and loading another table may replace it.
TDXBLink* TEcranKPVDoc::Link() const { return Variante_->Link(); }

// Throws for a table without lines or without codes; from the menu, the guard in LaClic receives
// the error.
void TEcranKPVDoc::Exportadefinitiatabelului1Click() { Dezvoltator_->ExportaDefinitiaTabelului(); }
// The table's own picture path is in force again once this returns.
void TEcranKPVDoc::iparestepozacupozadinCTempbin1Click() { Dezvoltator_->TiparestePozaDinTemp(); }
// Lists the bank's tables, so it does not depend on the table shown here.
void TEcranKPVDoc::Numelecelulei1Click() { Dezvoltator_->NumeleCelulei(); }

} // namespace kpv

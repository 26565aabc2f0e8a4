/*
 * Shows a loaded report page by page and turns buttons and keys into paging, zoom and print
 * commands. The window holds the state (report, page, zoom); TPaginaPrevizualizata keeps no copy
 * and reads it through a reference when it paints. Paging and zooming go through ArataPagina and
 * SetZoom, which bring the new value into range and then refresh the sheet. The scroll area and
 * the sheet live while AfiseazaRaport runs, so the commands that touch them test for null first.
 * Pages count from 1 in the window and from 0 in DeseneazaPagina.
 */
#include "print/preview/TVizualizareRaport.h"

#include "core/interaction/DialogService.h"
#include "core/text/TextFormat.h"
#include "print/preview/MediuTiparire.h"
#include "print/preview/TImprimareRaport.h"
#include "print/preview/TiparireRaport.h"
#include "print/report/DesenatorRaport.h"
#include "print/report/FisierRaport.h"
#include "ui/controls/TNiceButton.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kpv {

namespace {

constexpr int Margine = 10; // grey around the sheet
// Percentage points added or taken away, not a factor.
constexpr int PasZoom = 25;
// Without a floor, one step down from 25 would give zoom 0 and a sheet of no size.
constexpr int ZoomMinim = 10;

QString TextDecodat(const char* Text) { return QString::fromStdString(DecodeDiacritics(Text)); }

// The glyphs of the paging buttons: a triangle pointing left or right, with a bar for the
// first and last page.
QPixmap Sageata(bool Dreapta, bool Bara) {
    QPixmap Imagine(14, 12);
    Imagine.fill(Qt::transparent);
    QPainter P(&Imagine);
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(0x20, 0x20, 0x60));
    // The triangle is 9 wide and moves over to leave room for the bar. Pointing right it spans x 1
    // to 10, or 3 to 12 with the bar at 12; pointing left, 13 - x mirrors it in the 14 pixel
    // picture, so with a bar it spans 10 to 1.
    const int X0 = Bara ? 3 : 1;
    const QPolygon Triunghi = Dreapta ? QPolygon({QPoint(X0, 1), QPoint(X0 + 9, 6), QPoint(X0, 11)})
                                      : QPolygon({QPoint(13 - X0, 1), QPoint(4 - X0, 6), QPoint(13 - X0, 11)});
    P.drawPolygon(Triunghi);
    if (Bara)
        P.drawRect(Dreapta ? QRect(12, 1, 2, 11) : QRect(0, 1, 2, 11));
    return Imagine;
}

} // namespace

// The preview control: the current page on its sheet at the window's zoom.
class TPaginaPrevizualizata : public QWidget {
public:
    // Keeps a reference, so the window must outlive this widget; AfiseazaRaport deletes it before
    // returning.
    explicit TPaginaPrevizualizata(const TVizualizareRaport& Fereastra) : Fereastra_(Fereastra) {}

    // The sheet without its margins: a layout of 1000 x 1400 at zoom 75 gives 750 x 1050.
    QSize MarimeFoaie() const {
        const QSize Pagina = Fereastra_.Raport().Marime();
        return QSize(static_cast<int>(std::lround(Pagina.width() * Fereastra_.Zoom() / 100.0)),
                     static_cast<int>(std::lround(Pagina.height() * Fereastra_.Zoom() / 100.0)));
    }
    // SetZoom uses this as the widget's real size, so the margins scroll with the sheet: 750 x
    // 1050 becomes 770 x 1070.
    QSize sizeHint() const override { return MarimeFoaie() + QSize(2 * Margine, 2 * Margine); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter P(this);
        P.fillRect(rect(), palette().dark());
        // Centred across when the widget is wider than it needs, but at least Margine from the
        // left edge.
        const QRect Foaie(QPoint(std::max(Margine, (width() - MarimeFoaie().width()) / 2), Margine), MarimeFoaie());
        // The shadow is painted first and the sheet over it, which leaves 3 pixels showing at the
        // right and bottom.
        P.fillRect(Foaie.translated(3, 3), QColor(0x40, 0x40, 0x40));
        P.fillRect(Foaie, Qt::white);
        // Without pages PaginaCurenta() is 0 and the index -1, which DeseneazaPagina ignores: the
        // sheet stays blank.
        DeseneazaPagina(P, Fereastra_.Raport(), Fereastra_.PaginaCurenta() - 1, QRectF(Foaie));
    }

private:
    const TVizualizareRaport& Fereastra_;
};

TVizualizareRaport::TVizualizareRaport(QWidget* Parinte) : QDialog(Parinte, Qt::Window) {
    setWindowTitle(QStringLiteral("Vizualizare raport"));

    // Captions, in the '@' notation where they carry Romanian letters; the four paging
    // buttons show glyphs only.
    static const char* const Titluri[11] = {"Tip@are@ste",
                                            "Exit",
                                            "",
                                            "",
                                            "Potrivire @hn pagin@a",
                                            "Potrivire la l@a@timea paginii",
                                            "",
                                            "",
                                            "M@are@ste",
                                            "Mic@soreaz@a",
                                            "Copiaza pe discheta"};
    // Titluri[I] belongs to NiceButton(I + 1), so the empty captions are those of buttons 3, 4, 7
    // and 8.
    for (int I = 0; I < 11; ++I) {
        auto* Buton = new TNiceButton(this);
        Buton->SetCaption(TextDecodat(Titluri[I]));
        Butoane_[I] = Buton;
    }
    // The pictures must be set before Latime runs, because it measures them.
    NiceButton(7)->SetPicture(Sageata(false, true));
    NiceButton(3)->SetPicture(Sageata(false, false));
    NiceButton(4)->SetPicture(Sageata(true, false));
    NiceButton(8)->SetPicture(Sageata(true, true));

    // Each button's command, with its keys as document viewers have them; the tooltip names
    // the command (the glyph buttons have no caption) and its first key.
    using TComanda = void (TVizualizareRaport::*)();
    // One row per command. Button 11 has no row and is hidden below. Plus and minus are listed
    // twice, as the keypad keys carry a modifier of their own. Escape is a shortcut here, so it
    // closes through NiceButton2Click and accept, as the button does, not through QDialog's own
    // reject.
    const struct {
        int Buton;
        TComanda Comanda;
        const char* Nume;
        QList<QKeySequence> Taste;
    } Comenzi[] = {
        {1, &TVizualizareRaport::NiceButton1Click, "Tip@are@ste", {QKeySequence::Print}},
        {7, &TVizualizareRaport::NiceButton7Click, "Prima pagin@a", {QKeySequence(Qt::CTRL | Qt::Key_Home)}},
        {3, &TVizualizareRaport::NiceButton3Click, "Pagina anterioar@a", {QKeySequence(Qt::Key_PageUp)}},
        {4, &TVizualizareRaport::NiceButton4Click, "Pagina urm@atoare", {QKeySequence(Qt::Key_PageDown)}},
        {8, &TVizualizareRaport::NiceButton8Click, "Ultima pagin@a", {QKeySequence(Qt::CTRL | Qt::Key_End)}},
        {5, &TVizualizareRaport::NiceButton5Click, "Potrivire @hn pagin@a", {}},
        {6, &TVizualizareRaport::NiceButton6Click, "Potrivire la l@a@timea paginii", {}},
        {9,
         &TVizualizareRaport::NiceButton9Click,
         "M@are@ste",
         {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)}},
        {10,
         &TVizualizareRaport::NiceButton10Click,
         "Mic@soreaz@a",
         {QKeySequence(Qt::Key_Minus), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)}},
        {2, &TVizualizareRaport::NiceButton2Click, "Exit", {QKeySequence(Qt::Key_Escape)}},
    };
    for (const auto& C : Comenzi) {
        // Copies the member pointer into the lambda: the table is local to the constructor and is
        // gone when a button is clicked.
        const auto Executa = [this, Comanda = C.Comanda] { (this->*Comanda)(); };
        NiceButton(C.Buton)->SetOnClick([Executa](QObject*) { Executa(); });
        QString Sfat = TextDecodat(C.Nume);
        if (!C.Taste.isEmpty()) {
            // The action appears in no menu; adding it to the window is what makes its keys work
            // there.
            auto* Scurtatura = new QAction(this);
            Scurtatura->setShortcuts(C.Taste);
            connect(Scurtatura, &QAction::triggered, this, Executa);
            addAction(Scurtatura);
            Sfat += QStringLiteral(" (%1)").arg(C.Taste.first().toString(QKeySequence::NativeText));
        }
        NiceButton(C.Buton)->setToolTip(Sfat);
    }

    // Room for the caption and the picture, with a minimum of 28. A glyph button needs 14 + 8 = 22
    // and so gets 28; a caption 60 wide without a picture gets 80.
    auto Latime = [this](TNiceButton* B) {
        const int Text = B->Caption().isEmpty() ? 0 : fontMetrics().horizontalAdvance(B->Caption()) + 20;
        B->setFixedWidth(std::max(28, Text + (B->Picture().isNull() ? 0 : B->Picture().width() + 8)));
    };

    Panel2_ = new QWidget(this);
    Panel2_->setFixedHeight(20);
    auto* Sus = new QHBoxLayout(Panel2_);
    Sus->setContentsMargins(0, 0, 0, 0);
    Sus->setSpacing(1);
    // The order on the bar, which is not that of the numbers; the tab order in AfiseazaRaport
    // repeats it and must change with it.
    for (int N : {1, 7, 3, 4, 8, 5, 6, 9, 10}) {
        NiceButton(N)->setParent(Panel2_);
        NiceButton(N)->setFixedHeight(20);
        Latime(NiceButton(N));
        Sus->addWidget(NiceButton(N));
    }
    Sus->addStretch();

    // The second row stays hidden: its buttons have no action.
    PanouLinia2_ = new QWidget(this);
    auto* Linia2 = new QHBoxLayout(PanouLinia2_);
    Linia2->setContentsMargins(0, 0, 0, 0);
    ButonCopiazaPeDischeta_ = new TNiceButton(PanouLinia2_);
    ButonCopiazaPeDischeta_->SetCaption(TextDecodat("Copiaz@a pe dischet@a"));
    ButonAfiseazaListaCuMesaje_ = new TNiceButton(PanouLinia2_);
    ButonAfiseazaListaCuMesaje_->SetCaption(TextDecodat("Afi@seaz@a lista cu mesajele de eroare"));
    Shape1_ = new QWidget(PanouLinia2_);
    Shape2_ = new QWidget(PanouLinia2_);
    for (QWidget* W : {static_cast<QWidget*>(ButonCopiazaPeDischeta_),
                       static_cast<QWidget*>(ButonAfiseazaListaCuMesaje_), Shape1_, Shape2_})
        Linia2->addWidget(W);
    // 12 pixels a side with the 6 pixel radius from PicteazaMarcaje makes them circles.
    for (QWidget* Forma : {Shape1_, Shape2_})
        Forma->setFixedSize(12, 12);
    PanouLinia2_->hide();

    Panel1_ = new QWidget(this);
    Panel1_->setFixedHeight(25);
    auto* Jos = new QHBoxLayout(Panel1_);
    Jos->setContentsMargins(0, 0, 0, 0);
    for (int N : {11, 2}) {
        NiceButton(N)->setParent(Panel1_);
        NiceButton(N)->setFixedHeight(25);
        Latime(NiceButton(N));
    }
    Jos->addWidget(NiceButton(11));
    Jos->addStretch();
    Jos->addWidget(NiceButton(2));
    NiceButton(11)->hide();

    auto* Forma = new QVBoxLayout(this);
    Forma->setContentsMargins(0, 0, 0, 0);
    Forma->setSpacing(0);
    Forma->addWidget(Panel2_);
    Forma->addWidget(PanouLinia2_);
    // The client area, where AfiseazaRaport puts the preview control.
    Client_ = new QWidget(this);
    auto* Client = new QVBoxLayout(Client_);
    Client->setContentsMargins(0, 0, 0, 0);
    // The stretch factor gives the preview the height that the fixed bars leave.
    Forma->addWidget(Client_, 1);
    Forma->addWidget(Panel1_);

    Timer1_ = new QTimer(this);
    // About three colour changes a second.
    Timer1_->setInterval(333);
    connect(Timer1_, &QTimer::timeout, this, &TVizualizareRaport::Timer1Timer);
    Timer1_->start();
    // Colours the circles at once, without waiting for the first tick.
    PicteazaMarcaje();
}

TVizualizareRaport::~TVizualizareRaport() = default;

// Loads first, so a file that fails to load throws before any widget is made. The zoom survives
// from one call to the next, while the page starts again at 1.
void TVizualizareRaport::AfiseazaRaport(const QString& NumeFisier) {
    Raport_ = IncarcaRaport(NumeFisier);
    Zona_ = new QScrollArea(Client_);
    Zona_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Zona_->setBackgroundRole(QPalette::Dark);
    Foaie_ = new TPaginaPrevizualizata(*this);
    // The scroll area now owns the sheet, so deleting Zona_ below deletes both.
    Zona_->setWidget(Foaie_);
    Client_->layout()->addWidget(Zona_);
    // Tab walks the buttons as they stand, then the page, then "Exit"; the page has the
    // keyboard first, so that the arrows scroll it.
    QWidget* Anterior = NiceButton(1);
    for (QWidget* Urmator : {static_cast<QWidget*>(NiceButton(7)), static_cast<QWidget*>(NiceButton(3)),
                             static_cast<QWidget*>(NiceButton(4)), static_cast<QWidget*>(NiceButton(8)),
                             static_cast<QWidget*>(NiceButton(5)), static_cast<QWidget*>(NiceButton(6)),
                             static_cast<QWidget*>(NiceButton(9)), static_cast<QWidget*>(NiceButton(10)),
                             static_cast<QWidget*>(Zona_), static_cast<QWidget*>(NiceButton(2))}) {
        setTabOrder(Anterior, Urmator);
        Anterior = Urmator;
    }
    Zona_->setFocus();
    // Brings the new sheet to the kept zoom.
    SetZoom(Zoom_);
    ArataPagina(1);
    setWindowState(windowState() | Qt::WindowMaximized);
    // Blocks until the window closes; the clicks and keys are handled inside this call.
    exec();
    // Both pointers are cleared after the delete, since later calls to ArataPagina, SetZoom or the
    // fit commands test them.
    delete Zona_;
    Zona_ = nullptr;
    Foaie_ = nullptr;
}

// Callers may ask for a page outside the report: Page Up on page 1 asks for 0 and stays on 1, Page
// Down on page 5 of 5 asks for 6 and stays on 5. An empty report is handled apart, because
// std::clamp needs its lower bound not to exceed the upper.
void TVizualizareRaport::ArataPagina(int Pagina) {
    Pagina_ = NrPagini() == 0 ? 0 : std::clamp(Pagina, 1, NrPagini());
    if (Foaie_)
        Foaie_->update();
}

// Has a floor but no ceiling. Zooming out from 25 asks for 0 and gets 10; zooming in from there
// gives 35, so the steps do not return to the same values.
void TVizualizareRaport::SetZoom(int Procent) {
    Zoom_ = std::max(ZoomMinim, Procent);
    if (Foaie_) {
        Foaie_->resize(Foaie_->sizeHint());
        Foaie_->update();
    }
}

// Selectie is read after Accepted, when the interval has been checked. PaginiDeTiparit combines it
// with the page count and the current page, counted from 1, into the list that TiparesteRaport
// prints. Failures are caught here because an exception must not pass through Qt's event loop.
void TVizualizareRaport::NiceButton1Click() {
    TImprimareRaport& Dialog = TImprimareRaport::Instanta();
    if (Dialog.exec() != QDialog::Accepted)
        return;
    try {
        TiparesteRaport(Raport_, PaginiDeTiparit(NrPagini(), Pagina_, Dialog.Selectie()), Dialog.NumeImprimanta(),
                        Dialog.A3());
    } catch (const std::exception& Eroare) {
        MesajeTiparire().Ask(Eroare.what(), TMessageKind::Error, ButtonOk);
    }
}

// Ends the exec call in AfiseazaRaport, which then removes the preview.
void TVizualizareRaport::NiceButton2Click() { accept(); }
void TVizualizareRaport::NiceButton3Click() { ArataPagina(Pagina_ - 1); }
void TVizualizareRaport::NiceButton4Click() { ArataPagina(Pagina_ + 1); }
void TVizualizareRaport::NiceButton7Click() { ArataPagina(1); }
void TVizualizareRaport::NiceButton8Click() { ArataPagina(NrPagini()); }

// Takes the smaller of the two ratios so that both sides fit. With 780 x 580 free and a page of
// 1000 x 1400, the ratios are 0.78 and 0.414 and the zoom is 41; dropping the fraction keeps the
// sheet from growing past the room. maximumViewportSize counts as if no scroll bars were shown, so
// the result does not depend on the present zoom.
void TVizualizareRaport::NiceButton5Click() {
    if (!Zona_)
        return;
    const QSize Loc = Zona_->maximumViewportSize() - QSize(2 * Margine, 2 * Margine);
    const QSize Pagina = Raport_.Marime();
    SetZoom(static_cast<int>(100.0 *
                             std::min(double(Loc.width()) / Pagina.width(), double(Loc.height()) / Pagina.height())));
}

void TVizualizareRaport::NiceButton6Click() {
    if (!Zona_)
        return;
    // The vertical scroll bar takes its room once the sheet is taller than the window.
    const int Loc = Zona_->maximumViewportSize().width() - 2 * Margine - Zona_->verticalScrollBar()->sizeHint().width();
    // Rounded down, so the sheet does not exceed the width and call up a horizontal scroll bar.
    SetZoom(static_cast<int>(100.0 * Loc / Raport_.Marime().width()));
}

void TVizualizareRaport::NiceButton9Click() { SetZoom(Zoom_ + PasZoom); }
void TVizualizareRaport::NiceButton10Click() { SetZoom(Zoom_ - PasZoom); }

void TVizualizareRaport::Timer1Timer() {
    ++Tag_;
    PicteazaMarcaje();
}

// The parity of Tag_ picks the colours: even gives red then white, odd the reverse, so the two
// circles blink in turn.
void TVizualizareRaport::PicteazaMarcaje() {
    const QString Rosu = QStringLiteral("background: #FF0000; border-radius: 6px;");
    const QString Alb = QStringLiteral("background: #FFFFFF; border-radius: 6px;");
    Shape1_->setStyleSheet(Tag_ % 2 == 0 ? Rosu : Alb);
    Shape2_->setStyleSheet(Tag_ % 2 == 0 ? Alb : Rosu);
}

} // namespace kpv

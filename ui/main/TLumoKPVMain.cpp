#include "ui/main/TLumoKPVMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <map>

#include "config/framework/ListaConfiguratoare.h"
#include "core/bank/TBancaDeDate.h"
#include "core/doclink/TDXBLink.h"
#include "ui/about/TLumoKPVSplashForm.h"
#include "ui/main/TElementMeniu.h"
#include "ui/main/TMenuClickProxy.h"
#include "ui/profile/TResurseCoBrand.h"
#include "ui/util/Acceleratori.h"
#include "ui/util/FormPlacement.h"
#include "ui/util/ReactivareFereastra.h"
#include "ui/util/QtDialogService.h"

namespace kpv {

namespace {

const char* const TitluInitial = "Dare de seama Trim 1 - 2006, buget  -  program realizat de Brevok SOFT";
constexpr int LatimeListaDeschisa = 133;

// The pictures of the menu commands, by their fixed image index; each is made once and
// shared by every entry that shows it, so that its image is decoded once.
QIcon IconaMeniu(int Index) {
    static const std::map<int, QStyle::StandardPixmap> Imagini = {
        {1, QStyle::SP_FileDialogDetailedView},
        {2, QStyle::SP_DialogSaveButton},
        {3, QStyle::SP_DialogOpenButton},
        {4, QStyle::SP_DialogCloseButton},
        {5, QStyle::SP_DialogHelpButton},
        {6, QStyle::SP_MessageBoxInformation},
        {8, QStyle::SP_FileIcon},
        {10, QStyle::SP_DirIcon},
        {11, QStyle::SP_DriveFDIcon},
        {12, QStyle::SP_FileDialogNewFolder},
        {13, QStyle::SP_TrashIcon},
        {14, QStyle::SP_FileDialogInfoView},
        {15, QStyle::SP_FileDialogListView},
        {16, QStyle::SP_FileDialogContentsView},
        {18, QStyle::SP_DirHomeIcon},
        {19, QStyle::SP_ComputerIcon},
        {20, QStyle::SP_BrowserReload},
        {21, QStyle::SP_DriveNetIcon},
        {24, QStyle::SP_ArrowDown},
        {25, QStyle::SP_DialogApplyButton},
    };
    // Never freed: a picture freed after the application object is gone may crash.
    static auto* Facute = new std::map<int, QIcon>;
    const auto Gasit = Imagini.find(Index);
    if (Gasit == Imagini.end())
        return QIcon();
    auto [Icona, Noua] = Facute->try_emplace(Index);
    if (Noua)
        Icona->second = QApplication::style()->standardIcon(Gasit->second);
    return Icona->second;
}

// The splitter bar: a click without a drag opens the unit list to its width, or closes it.
class TManerSplitter : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void mousePressEvent(QMouseEvent* E) override {
        Apasat_ = E->position().toPoint();
        QSplitterHandle::mousePressEvent(E);
    }
    void mouseReleaseEvent(QMouseEvent* E) override {
        QSplitterHandle::mouseReleaseEvent(E);
        if ((E->position().toPoint() - Apasat_).manhattanLength() > 2)
            return;
        QList<int> Latimi = splitter()->sizes();
        if (Latimi.size() != 2)
            return;
        const int Total = Latimi[0] + Latimi[1];
        Latimi[0] = Latimi[0] == 0 ? LatimeListaDeschisa : 0;
        Latimi[1] = Total - Latimi[0];
        splitter()->setSizes(Latimi);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter Pictor(this);
        Pictor.fillRect(rect(), palette().window());
        // The hot spot: a small button in the middle of the bar, its arrow pointing where
        // a click moves the bar.
        const int Mijloc = height() / 2;
        const QRect Buton(0, Mijloc - 30, width(), 60);
        Pictor.fillRect(Buton, palette().button());
        Pictor.setPen(palette().mid().color());
        Pictor.drawRect(Buton.adjusted(0, 0, -1, -1));
        Pictor.setRenderHint(QPainter::Antialiasing);
        Pictor.setPen(Qt::NoPen);
        Pictor.setBrush(palette().windowText());
        const bool Inchisa = splitter()->sizes().value(0) == 0;
        const int X0 = 1, X1 = width() - 2;
        const QPolygon Sageata = Inchisa ? QPolygon({{X0, Mijloc - 5}, {X1, Mijloc}, {X0, Mijloc + 5}})
                                         : QPolygon({{X1, Mijloc - 5}, {X0, Mijloc}, {X1, Mijloc + 5}});
        Pictor.drawPolygon(Sageata);
    }

private:
    QPoint Apasat_;
};

// The unit list's rows, the one the keyboard stands on framed while the list has the focus:
// the selected unit alone looks the same with or without it.
class TDelegatListaUnitati : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* Pictor, const QStyleOptionViewItem& Optiuni, const QModelIndex& Index) const override {
        QStyledItemDelegate::paint(Pictor, Optiuni, Index);
        if (!(Optiuni.state & QStyle::State_HasFocus))
            return;
        Pictor->save();
        Pictor->setPen(QPen(Optiuni.palette.color(QPalette::HighlightedText), 1, Qt::DotLine));
        Pictor->drawRect(QRectF(Optiuni.rect).adjusted(1.5, 1.5, -1.5, -1.5));
        Pictor->restore();
    }
};

// Follows the unit list's width for TLumoKPVMain::ActualizeazaOprireaListei.
class TUrmarireLatime : public QObject {
public:
    TUrmarireLatime(QWidget* Lista, std::function<void()> LaSchimbare)
        : QObject(Lista), LaSchimbare_(std::move(LaSchimbare)) {
        Lista->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* Eveniment) override {
        if (Eveniment->type() == QEvent::Resize)
            LaSchimbare_();
        return false;
    }

private:
    std::function<void()> LaSchimbare_;
};

class TSplitter : public QSplitter {
public:
    using QSplitter::QSplitter;

protected:
    QSplitterHandle* createHandle() override { return new TManerSplitter(orientation(), this); }
};

// The drawn captions of a menu's visible items, with their Alt letters: the fixed menus are
// written with their marks, the configurators' captions are plain text.
std::vector<QString> CaptiiDesenate(const TElementMeniu& Meniu) {
    std::vector<TCaptionMeniu> Captii;
    for (int I = 0; I < Meniu.Count(); ++I)
        if (const TElementMeniu& Copil = Meniu.Element(I); Copil.Visible)
            Captii.push_back({Copil.Caption, Copil.Tag != TLumoKPVMain::TagConfigurator});
    return CuAcceleratori(Captii);
}

// Sets a flag for one scope, also when the scope is left by an exception.
class TSteag {
public:
    explicit TSteag(bool& Steag) : Steag_(Steag), Inainte_(Steag) { Steag_ = true; }
    ~TSteag() { Steag_ = Inainte_; }
    TSteag(const TSteag&) = delete;
    TSteag& operator=(const TSteag&) = delete;

private:
    bool& Steag_;
    bool Inainte_;
};

} // namespace

TLumoKPVMain::TLumoKPVMain(TResurseCoBrand& Profil, QWidget* Parinte)
    : QMainWindow(Parinte), Profil_(Profil), Ceas_([] { return QDateTime::currentDateTime(); }),
      MesajeImplicite_(this) {
    struct TElibereazaSplash {
        ~TElibereazaSplash() { FreeSplash(); }
    } ElibereazaSplash;

    setWindowTitle(QString::fromLatin1(TitluInitial));
    resize(869, 451);

    RzSplitter1_ = new TSplitter(Qt::Horizontal, this);
    RzSplitter1_->setObjectName(QStringLiteral("RzSplitter1"));
    RzSplitter1_->setHandleWidth(7);
    RzSplitter1_->setOpaqueResize(true);
    LU_ = new QListWidget(RzSplitter1_);
    LU_->setObjectName(QStringLiteral("LU"));
    LU_->setFrameShape(QFrame::NoFrame);
    QPalette Paleta = LU_->palette();
    Paleta.setColor(QPalette::Base, QColor(0xE6, 0xF9, 0xFF));
    LU_->setPalette(Paleta);
    LU_->setItemDelegate(new TDelegatListaUnitati(LU_));
    SuportEcran_ = new QWidget(RzSplitter1_);
    SuportEcran_->setObjectName(QStringLiteral("SuportEcran"));
    auto* Asezare = new QGridLayout(SuportEcran_);
    Asezare->setContentsMargins(0, 0, 0, 0);
    RzSplitter1_->addWidget(LU_);
    RzSplitter1_->addWidget(SuportEcran_);
    RzSplitter1_->setCollapsible(0, true);
    RzSplitter1_->setStretchFactor(1, 1);
    RzSplitter1_->setSizes({0, width()});
    new TUrmarireLatime(LU_, [this] { ActualizeazaOprireaListei(); });
    setCentralWidget(RzSplitter1_);
    statusBar()->setSizeGripEnabled(true);
    menuBar()->setFont(QFont(QStringLiteral("Tahoma"), 8));
    // A choice of the user (a click, the arrow keys) selects a row; the list taking the
    // keyboard only makes its first row current, which must not change the unit.
    connect(LU_, &QListWidget::itemSelectionChanged, this, &TLumoKPVMain::LUClick);

    ConstruiesteMeniul();
    // F10 opens the first menu, as on the desktops the users know; the grid never sees it.
    auto* F10 = new QAction(this);
    F10->setShortcut(QKeySequence(Qt::Key_F10));
    connect(F10, &QAction::triggered, this, [this] {
        for (QAction* Meniu : menuBar()->actions())
            if (Meniu->isVisible() && Meniu->isEnabled()) {
                menuBar()->setActiveAction(Meniu);
                return;
            }
    });
    addAction(F10);
    new TReactivareFereastra(this);
    SetLumoKPVMain(this);
    SetFereastraPrincipala(this);

    RefreshUnitsAndMenus(false);
    FitMainFormToWorkArea(this);
    BancaDeDate().SetModificat(false);
}

TLumoKPVMain::~TLumoKPVMain() {
    if (LumoKPVMain() == this)
        SetLumoKPVMain(nullptr);
    if (FereastraPrincipala() == this)
        SetFereastraPrincipala(nullptr);
    // The screens may hold cells of the bank, which outlives the window: let them go first.
    for (TEcranKPV* Ecran : SuportEcran_->findChildren<TEcranKPV*>(Qt::FindDirectChildrenOnly))
        Ecran->DezlegaCelulele();
}

void TLumoKPVMain::SetCeas(std::function<QDateTime()> Ceas) { Ceas_ = std::move(Ceas); }

void TLumoKPVMain::SetMesaje(IDialogService* Mesaje) { Mesaje_ = Mesaje; }

void TLumoKPVMain::SetDialoguriFisier(TDialoguriFisier Dialoguri) { DialoguriFisier_ = std::move(Dialoguri); }

IDialogService& TLumoKPVMain::Mesaje() { return Mesaje_ ? *Mesaje_ : MesajeImplicite_; }

TElementMeniu& TLumoKPVMain::AdaugaComanda(TElementMeniu& Meniu, const char* Caption, int Tag, int Imagine,
                                           void (TLumoKPVMain::*Comanda)()) {
    TElementMeniu::TClick Click;
    if (Comanda)
        Click = [this, Comanda](QObject*) { (this->*Comanda)(); };
    return Meniu.Adauga(std::make_unique<TElementMeniu>(QString::fromUtf8(Caption), Imagine, Tag, std::move(Click)));
}

void TLumoKPVMain::ConstruiesteMeniul() {
    MainMenu1_ = std::make_unique<TElementMeniu>(QString());
    Fisier_ = &MainMenu1_->Adauga(std::make_unique<TElementMeniu>(QStringLiteral("&Fisier"), 10));
    Configurare_ = &MainMenu1_->Adauga(std::make_unique<TElementMeniu>(QStringLiteral("&Configurare"), 16));
    TElementMeniu& Ajutor = MainMenu1_->Adauga(std::make_unique<TElementMeniu>(QStringLiteral("&Ajutor"), 5));

    TElementMeniu& F = *Fisier_;
    AdaugaComanda(F, "Nou", 1, 8, &TLumoKPVMain::Nou1Click);
    AdaugaComanda(F, "-", 1, -1, nullptr);
    AdaugaComanda(F, "Salveaza", 1, 2, nullptr).OnClick = [this](QObject*) { SaveDocument(); };
    AdaugaComanda(F, "Salveaza cu numele", 1, 11, nullptr).OnClick = [this](QObject*) { SaveDocumentAs(); };
    AdaugaComanda(F, "-", 1, -1, nullptr);
    AdaugaComanda(F, "Deschide", 1, 3, &TLumoKPVMain::Deschide1Click);
    AdaugaComanda(F, "-", 1, -1, nullptr);
    AdaugaComanda(F, "Copiaza pe discheta", 0, 2, &TLumoKPVMain::Copiazapedischeta1Click);
    AdaugaComanda(F, "Transmite baza de date prin eMail", 2, 21, &TLumoKPVMain::ransmitebazadedateprineMail1Click);
    AdaugaComanda(F, "-", 0, -1, nullptr);
    AdaugaComanda(F, "Exit", 0, 4, nullptr).OnClick = [this](QObject*) { close(); };
    AdaugaComanda(F, "Preluare situatii financiare din Bilvora 2006", 0, 24, nullptr).OnClick = [this](QObject*) {
        ImportaBalantaDinFisier();
    };
    AdaugaComanda(F, "Preluare situatii financiare din discheta pentru finante", 0, 25,
                  &TLumoKPVMain::Preluaresituatiifinanciaredindischetapentrufinante1Click);

    AdaugaComanda(*Configurare_, "Adauga unitate", 0, 12, &TLumoKPVMain::Adaugaunitate1Click);
    // Units are never deleted from a statement; the command says so rather than nothing.
    AdaugaComanda(*Configurare_, "Sterge unitate", 0, 13, nullptr).OnClick = [this](QObject*) {
        Mesaje().Ask("Programul nu sterge unitati: o unitate adaugata ramane in situatia financiara.",
                     TMessageKind::Information, ButtonOk);
    };

    AdaugaComanda(Ajutor, "Despre acest program", 0, 6, &TLumoKPVMain::Despreacestprogram1Click);
    AdaugaComanda(Ajutor, "-", 0, -1, nullptr);
    AdaugaComanda(Ajutor, "Transmite un mesaj catre Brevok SOFT", 0, 21,
                  &TLumoKPVMain::ransmiteunmesajcatreBrevokSOFT1Click);
    AdaugaComanda(Ajutor, "Exista o versiune mai noua a programului?", 0, 20,
                  &TLumoKPVMain::Existaoversiunemainouaaprogramului1Click);
}

TEcranImplicitKPV* TLumoKPVMain::CreeazaImplicit() {
    auto* Ecran = new TEcranImplicitKPV(SuportEcran_);
    Ecran->hide();
    Ecran->Permanent = true;
    return Ecran;
}

TUiUnitTag& TLumoKPVMain::Eticheta(TUnitate& Unitate) {
    auto* Tag = qobject_cast<TUiUnitTag*>(Unitate.EtichetaUI.data());
    if (!Tag) {
        Tag = new TUiUnitTag(this);
        Unitate.EtichetaUI = Tag;
    }
    return *Tag;
}

void TLumoKPVMain::RefreshUnitsAndMenus(bool ShowCurrent) {
    TSteag Reumplere(Reumplere_);
    if (!Implicit_)
        Implicit_ = CreeazaImplicit();
    Implicit_->SetInfo(QStringLiteral("Va rugam selectati o unitate"));

    TBancaDeDate& Banca = BancaDeDate();
    Banca.AplicaConfiguratoarele();

    LU_->clear();
    int Selectat = -1;
    int Index = 0;
    for (TUnitate& Unitate : Banca.Unitati()) {
        LU_->addItem(QString::fromStdString(Unitate.Denumire));
        Eticheta(Unitate);
        if (&Unitate == Banca.UnitateCurenta())
            Selectat = Index;
        ++Index;
    }
    LU_->setCurrentRow(Selectat);
    // Without a current unit, the list's first focus would otherwise pick its first unit
    // as though the user had clicked it.
    if (Selectat < 0)
        LU_->setCurrentIndex(QModelIndex());

    if (ShowCurrent || !AnyScreenVisible()) {
        if (TUnitate* Curenta = Banca.UnitateCurenta()) {
            TUiUnitTag& Tag = Eticheta(*Curenta);
            if (!Tag.Implicit)
                Tag.Implicit = CreeazaImplicit();
            Tag.Implicit->SetInfo(QStringLiteral("Unitatea ") + QString::fromStdString(Curenta->Denumire));
            ShowScreen(Tag.Ecran ? static_cast<TEcranKPV*>(Tag.Ecran.data()) : Tag.Implicit.data());
        } else {
            ShowScreen(Implicit_);
        }
    }
    if (!AnyScreenVisible())
        ShowScreen(Implicit_);

    // The configurators' commands of the last refresh go; a command still running keeps
    // its own item and proxy until it returns.
    std::vector<std::unique_ptr<TElementMeniu>> Scoase;
    MainMenu1_->ScoateCuTag(TagConfigurator, Scoase);
    std::vector<std::unique_ptr<TMenuClickProxy>> ProxyVechi = std::move(Proxy_);
    Proxy_.clear();
    if (ComenziInCurs_ > 0) {
        std::move(Scoase.begin(), Scoase.end(), std::back_inserter(ElementeRetinute_));
        std::move(ProxyVechi.begin(), ProxyVechi.end(), std::back_inserter(ProxyRetinute_));
    }

    ListaConfiguratoare().AdaugaComenziMeniu(
        Banca, [this](const std::string& Cale, std::int32_t Imagine, std::int32_t R1, std::int32_t R2,
                      const TNotifyEvent& Handler,
                      TUnitate* Unitate) { AddConfiguratorMenuItem(Cale, Imagine, R1, R2, Handler, Unitate); });
    RebuildActionMenuBar();
}

void TLumoKPVMain::AddConfiguratorMenuItem(const std::string& Cale, std::int32_t IndexImagine, std::int32_t,
                                           std::int32_t, const TNotifyEvent& Handler, TUnitate* Unitate) {
    QStringList Bucati = QString::fromStdString(Cale).split(QLatin1Char('/'));
    if (!Bucati.isEmpty() && Bucati.last().isEmpty())
        Bucati.removeLast();
    if (Bucati.isEmpty())
        return;

    TElementMeniu* Curent = nullptr;
    const QString& Primul = Bucati.first();
    if (Primul.toLower() == QLatin1String("configurare"))
        Curent = Configurare_;
    else
        Curent = MainMenu1_->Cauta(Primul);
    if (!Curent) {
        const int Imagine = Primul.toLower().contains(QLatin1String("total")) ? 19 : 18;
        Curent = &MainMenu1_->Insereaza(MainMenu1_->Count() - 1,
                                        std::make_unique<TElementMeniu>(Primul, Imagine, TagConfigurator));
    }
    for (int I = 1; I < Bucati.size(); ++I) {
        TElementMeniu* Gasit = Curent->Cauta(Bucati[I]);
        if (!Gasit)
            Gasit = &Curent->Adauga(std::make_unique<TElementMeniu>(Bucati[I], 15, TagConfigurator));
        Curent = Gasit;
    }
    if (Bucati.size() > 1) {
        Curent->IndexImagine = IndexImagine;
        Curent->OnClick = MakeMenuClickProxy(Unitate, Handler);
    }
}

TNotifyEvent TLumoKPVMain::MakeMenuClickProxy(TUnitate* Unitate, const TNotifyEvent& Handler) {
    Proxy_.push_back(std::make_unique<TMenuClickProxy>(this, Handler, Unitate));
    TMenuClickProxy* Proxy = Proxy_.back().get();
    return [Proxy](QObject* Sender) { Proxy->Click(Sender); };
}

void TLumoKPVMain::DeseneazaMeniu(QMenu& Meniu, TElementMeniu& Element) {
    const std::vector<QString> Captii = CaptiiDesenate(Element);
    std::size_t Urmatoarea = 0;
    for (int I = 0; I < Element.Count(); ++I) {
        TElementMeniu& Copil = Element.Element(I);
        if (!Copil.Visible)
            continue;
        const QString& Caption = Captii[Urmatoarea++];
        if (Copil.Count() > 0) {
            auto* Submeniu = new QMenu(Caption, Meniu.parentWidget());
            Submeniu->setIcon(IconaMeniu(Copil.IndexImagine));
            DeseneazaMeniu(*Submeniu, Copil);
            Meniu.addMenu(Submeniu);
        } else if (Copil.EsteSeparator()) {
            Meniu.addSeparator();
        } else {
            QAction* Actiune = Meniu.addAction(IconaMeniu(Copil.IndexImagine), Caption);
            TElementMeniu* Model = &Copil;
            connect(Actiune, &QAction::triggered, this, [this, Model, Actiune] { Executa(*Model, Actiune); });
        }
    }
}

void TLumoKPVMain::RebuildActionMenuBar() {
    BaraLaZi_ = true;
    ++DesenariBara_;
    menuBar()->clear();
    if (MeniuriDesenate_) {
        if (ComenziInCurs_ > 0)
            MeniuriRetinute_.push_back(MeniuriDesenate_);
        else
            delete MeniuriDesenate_.data();
    }
    // The menus hang on a hidden widget of their own, so that one bar's menus go together.
    auto* Suport = new QWidget(this);
    Suport->hide();
    MeniuriDesenate_ = Suport;
    const std::vector<QString> Captii = CaptiiDesenate(*MainMenu1_);
    std::size_t Urmatoarea = 0;
    for (int I = 0; I < MainMenu1_->Count(); ++I) {
        TElementMeniu& Sus = MainMenu1_->Element(I);
        if (!Sus.Visible)
            continue;
        // No picture on the bar itself: a menu bar shows a menu's picture instead of its caption.
        auto* Meniu = new QMenu(Captii[Urmatoarea++], Suport);
        DeseneazaMeniu(*Meniu, Sus);
        menuBar()->addMenu(Meniu);
    }
}

QMenu* TLumoKPVMain::MeniuDesenat(const QString& Caption) const {
    for (QAction* Actiune : menuBar()->actions())
        if (Actiune->menu() && TextVizibil(Actiune->text()).compare(Caption, Qt::CaseInsensitive) == 0)
            return Actiune->menu();
    return nullptr;
}

void TLumoKPVMain::Executa(TElementMeniu& Element, QObject* Sender) {
    // The click action is copied: a refresh inside the command may take the item away.
    const TElementMeniu::TClick Click = Element.OnClick;
    if (!Click)
        return;
    ++ComenziInCurs_;
    try {
        Click(Sender);
    } catch (const std::exception& Eroare) {
        ArataEroarea(Eroare);
    }
    if (--ComenziInCurs_ == 0 && (!ElementeRetinute_.empty() || !ProxyRetinute_.empty() || !MeniuriRetinute_.empty()))
        QMetaObject::invokeMethod(this, &TLumoKPVMain::ElibereazaRetinute, Qt::QueuedConnection);
}

void TLumoKPVMain::ElibereazaRetinute() {
    if (ComenziInCurs_ > 0)
        return;
    ElementeRetinute_.clear();
    ProxyRetinute_.clear();
    for (const QPointer<QObject>& Meniuri : MeniuriRetinute_)
        delete Meniuri.data();
    MeniuriRetinute_.clear();
}

void TLumoKPVMain::ArataEroarea(const std::exception& Eroare) {
    Mesaje().Ask(Eroare.what(), TMessageKind::Error, ButtonOk);
}

void TLumoKPVMain::WMRefresh() {
    try {
        RefreshUnitsAndMenus(false);
        // The command may have written values (the closing note does).
        ValoriSchimbate();
    } catch (const std::exception& Eroare) {
        ArataEroarea(Eroare);
    }
}

void TLumoKPVMain::LUClick() {
    if (Reumplere_)
        return;
    TBancaDeDate& Banca = BancaDeDate();
    const QList<QListWidgetItem*> Alese = LU_->selectedItems();
    const int Index = Alese.isEmpty() ? -1 : LU_->row(Alese.first());
    TUnitate* Unitate = Index >= 0 && Index < Banca.Unitati().Count() ? &Banca.Unitati().Unitate(Index) : nullptr;
    if (Unitate == Banca.UnitateCurenta())
        return;
    Banca.SetUnitateCurenta(Unitate);
    try {
        RefreshUnitsAndMenus(true);
    } catch (const std::exception& Eroare) {
        ArataEroarea(Eroare);
    }
}

// ---- Screens

void TLumoKPVMain::OpenTableScreen(const TTabelGUI& Definitie, TUnitate* Unitate, std::unique_ptr<TDXBLink> Link) {
    auto Nou = std::make_unique<TEcranKPVDoc>(SuportEcran_);
    Nou->hide();
    Nou->IncarcaTabel(Definitie, std::move(Link));
    TEcranKPVDoc* Ecran = Nou.release();
    if (Unitate) {
        Ecran->Unitate = Unitate;
        TUiUnitTag& Tag = Eticheta(*Unitate);
        if (TEcranKPVDoc* Anterior = Tag.Ecran) {
            Anterior->Permanent = false;
            // Already hidden (another unit is shown): nothing would hide it again.
            if (Anterior->isHidden() && Cache_.IndexDe(Anterior) < 0) {
                Cache_.Adauga(Anterior);
                Anterior->ViataInCache = 3;
                Anterior->DezlegaCelulele();
            }
        }
        Tag.Ecran = Ecran;
        Ecran->Permanent = true;
    }
    ShowScreen(Ecran);
}

void TLumoKPVMain::ShowScreen(TEcranKPV* Ecran) {
    if (!Ecran)
        return;
    if (const int InCache = Cache_.IndexDe(Ecran); InCache >= 0)
        Cache_.Sterge(InCache);
    auto* Asezare = static_cast<QGridLayout*>(SuportEcran_->layout());
    if (Ecran->parentWidget() != SuportEcran_)
        Ecran->setParent(SuportEcran_);
    if (Asezare->indexOf(Ecran) < 0)
        Asezare->addWidget(Ecran, 0, 0);
    Ecran->setObjectName(QString());
    Ecran->show();

    for (TEcranKPV* Altul : SuportEcran_->findChildren<TEcranKPV*>(Qt::FindDirectChildrenOnly)) {
        if (Altul == Ecran || Altul->isHidden())
            continue;
        Altul->hide();
        if (!Altul->Permanent && Cache_.IndexDe(Altul) < 0) {
            Cache_.Adauga(Altul);
            Altul->ViataInCache = 3;
            Altul->DezlegaCelulele();
        }
    }
    for (int I = 0; I < Cache_.Count();) {
        TEcranKPV* Cached = Cache_.Ecran(I);
        if (--Cached->ViataInCache < 1) {
            Cache_.Sterge(I);
            delete Cached;
        } else {
            ++I;
        }
    }
    // After the others are hidden, as hiding the screen that had the focus hands it on; with
    // the host laid out, so that the screen knows its size.
    SuportEcran_->layout()->activate();
    ActualizeazaOprireaListei();
    Ecran->PrimesteFocusul();
}

void TLumoKPVMain::ActualizeazaOprireaListei() {
    const bool Deschisa = LU_->width() > 0 && RzSplitter1_->sizes().value(0) > 0;
    TEcranKPVDoc* Tabel = nullptr;
    for (TEcranKPVDoc* Ecran : SuportEcran_->findChildren<TEcranKPVDoc*>(Qt::FindDirectChildrenOnly))
        if (!Ecran->isHidden())
            Tabel = Ecran;
    LU_->setFocusPolicy(Deschisa || !Tabel ? Qt::StrongFocus : Qt::NoFocus);
    if (LU_->focusPolicy() == Qt::NoFocus && LU_->hasFocus())
        Tabel->PrimesteFocusul();
}

void TLumoKPVMain::ValoriSchimbate() {
    for (TEcranKPVDoc* Ecran : SuportEcran_->findChildren<TEcranKPVDoc*>(Qt::FindDirectChildrenOnly))
        if (Cache_.IndexDe(Ecran) < 0)
            Ecran->ArataValorileNoi();
}

bool TLumoKPVMain::AnyScreenVisible() const {
    for (const TEcranKPV* Ecran : SuportEcran_->findChildren<TEcranKPV*>(Qt::FindDirectChildrenOnly))
        if (!Ecran->isHidden())
            return true;
    return false;
}

void TLumoKPVMain::NewDocument() {
    TSteag Reumplere(Reumplere_);
    LU_->clear();
    Implicit_ = nullptr;
    for (QWidget* Copil : SuportEcran_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        Copil->hide();
    QCoreApplication::processEvents();
    const QList<TEcranKPV*> Ecrane = SuportEcran_->findChildren<TEcranKPV*>(Qt::FindDirectChildrenOnly);
    for (auto It = Ecrane.rbegin(); It != Ecrane.rend(); ++It) {
        (*It)->DezlegaCelulele();
        delete *It;
    }
    Cache_.Goleste();
    Implicit_ = nullptr;
    ReseteazaBancaDeDate();
    setWindowTitle(QStringLiteral("Document nou"));
}

void TLumoKPVMain::closeEvent(QCloseEvent* Eveniment) {
    bool Poate = false;
    try {
        Poate = CanCloseDocument();
    } catch (const std::exception& Eroare) {
        ArataEroarea(Eroare);
    }
    if (Poate)
        Eveniment->accept();
    else
        Eveniment->ignore();
}

} // namespace kpv

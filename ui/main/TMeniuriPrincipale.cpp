/*
 * Grows a tree of menu items from slash-separated paths, draws it into Qt menus and runs the
 * commands behind the entries. RebuildActionMenuBar makes only the top menus; DeseneazaLaNevoie
 * fills one at its first aboutToShow. A click goes to Executa, which counts the running commands
 * in ComenziInCurs_. While that count is above zero, removed items, proxies and old menus move to
 * the retained lists, and ElibereazaRetinute frees them later from the event loop. Drawn menus
 * hold bare pointers into the tree, so taking items away must be followed by a rebuild before a
 * menu is used again.
 */
#include "ui/main/TMeniuriPrincipale.h"

#include "ui/main/TElementMeniu.h"
#include "ui/main/TMenuClickProxy.h"
#include "ui/util/Acceleratori.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

#include <iterator>
#include <map>

namespace kpv {

namespace {

// The pictures of the menu commands, by their fixed image index; each is made once and
// shared by every entry that shows it, so that its image is decoded once.
QIcon IconaMeniu(int Index) {
    // The numbering has gaps: an index not listed, such as 7 or 17, gives an entry without a
    // picture.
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
    // Inserts an empty icon and tells whether the index is new, so the style is asked once per
    // index and later calls return the stored icon.
    auto [Icona, Noua] = Facute->try_emplace(Index);
    if (Noua)
        Icona->second = QApplication::style()->standardIcon(Gasit->second);
    return Icona->second;
}

// The drawn captions of a menu's visible items, with their Alt letters: the fixed menus are
// written with their marks, the configurators' captions are plain text.
std::vector<QString> CaptiiDesenate(const TElementMeniu& Meniu) {
    // The result has one caption per visible item, separators included, and hidden items take no
    // place: with the second of three items hidden, the third has position 1. Callers must count
    // visible items and not use the model's index.
    std::vector<TCaptionMeniu> Captii;
    for (int I = 0; I < Meniu.Count(); ++I)
        if (const TElementMeniu& Copil = Meniu.Element(I); Copil.Visible)
            Captii.push_back({Copil.Caption, Copil.Tag != TMeniuriPrincipale::TagConfigurator});
    return CuAcceleratori(Captii);
}

} // namespace

// The three menus are owned by the tree and also kept as bare pointers. They are made without
// TagConfigurator, so a refresh does not take them away and the pointers stay good. "Ajutor" has
// to be added last, because new top menus are inserted before the last item.
TMeniuriPrincipale::TMeniuriPrincipale(QMainWindow& Fereastra, std::function<void(const std::exception&)> ArataEroarea)
    : Fereastra_(Fereastra), ArataEroarea_(std::move(ArataEroarea)),
      MainMenu1_(std::make_unique<TElementMeniu>(QString())) {
    Fisier_ = &MainMenu1_->Adauga(std::make_unique<TElementMeniu>(QStringLiteral("&Fisier"), 10));
    Configurare_ = &MainMenu1_->Adauga(std::make_unique<TElementMeniu>(QStringLiteral("&Configurare"), 16));
    Ajutor_ = &MainMenu1_->Adauga(std::make_unique<TElementMeniu>(QStringLiteral("&Ajutor"), 5));
    Fereastra_.menuBar()->setFont(QFont(QStringLiteral("Tahoma"), 8));

    // F10 opens the first menu, as on the desktops the users know; the grid never sees it.
    auto* F10 = new QAction(&Fereastra_);
    F10->setShortcut(QKeySequence(Qt::Key_F10));
    QObject::connect(F10, &QAction::triggered, &Fereastra_, [this] {
        // The first top menu may be hidden or disabled, so the first usable one is looked for.
        for (QAction* Meniu : Fereastra_.menuBar()->actions())
            if (Meniu->isVisible() && Meniu->isEnabled()) {
                Fereastra_.menuBar()->setActiveAction(Meniu);
                return;
            }
    });
    // A shortcut works only when its action belongs to a widget; without this F10 would do
    // nothing.
    Fereastra_.addAction(F10);
}

// Defined here, where TElementMeniu and TMenuClickProxy are complete; the header only declares
// them, and the unique_ptr members need the full types to delete.
TMeniuriPrincipale::~TMeniuriPrincipale() = default;

TElementMeniu& TMeniuriPrincipale::AdaugaComanda(TElementMeniu& Meniu, const char* Caption, int Tag, int Imagine,
                                                 std::function<void()> Comanda) {
    TElementMeniu::TClick Click;
    // Without a command the click stays empty, and Executa ignores such an item. Otherwise the
    // wrapper only drops the sender, which fixed commands do not use.
    if (Comanda)
        Click = [Comanda = std::move(Comanda)](QObject*) { Comanda(); };
    return Meniu.Adauga(std::make_unique<TElementMeniu>(QString::fromUtf8(Caption), Imagine, Tag, std::move(Click)));
}

void TMeniuriPrincipale::ScoateComenzileConfiguratoarelor() {
    std::vector<std::unique_ptr<TElementMeniu>> Scoase;
    MainMenu1_->ScoateCuTag(TagConfigurator, Scoase);
    std::vector<std::unique_ptr<TMenuClickProxy>> ProxyVechi = std::move(Proxy_);
    Proxy_.clear();
    // With no command running, the two local lists free the items and proxies when the method
    // returns. Otherwise they are parked, because the running command may have been started
    // through one of them.
    if (ComenziInCurs_ > 0) {
        std::move(Scoase.begin(), Scoase.end(), std::back_inserter(ElementeRetinute_));
        std::move(ProxyVechi.begin(), ProxyVechi.end(), std::back_inserter(ProxyRetinute_));
    }
}

// For "Total judet/Anexe/Bilant", the top menu "Total judet" is made with picture 19, "Anexe"
// under it with 15, and "Bilant" gets IndexImagine and the command. A second path with the same
// beginning reuses the menus already there.
void TMeniuriPrincipale::AddConfiguratorMenuItem(const std::string& Cale, std::int32_t IndexImagine, std::int32_t,
                                                 std::int32_t, const TNotifyEvent& Handler, TUnitate* Unitate) {
    const QString Text = QString::fromStdString(Cale);
    // The pieces are views into Text, which must therefore outlive them.
    QList<QStringView> Bucati = QStringView(Text).split(QLatin1Char('/'));
    // One closing slash is forgiven: "A/B/" is read as "A/B". An empty path leaves no piece at all
    // and adds nothing.
    if (!Bucati.isEmpty() && Bucati.last().isEmpty())
        Bucati.removeLast();
    if (Bucati.isEmpty())
        return;

    TElementMeniu* Curent = nullptr;
    const QString Primul = Bucati.front().toString();
    if (Bucati.front().compare(u"configurare", Qt::CaseInsensitive) == 0)
        Curent = Configurare_;
    else
        Curent = MainMenu1_->Cauta(Primul);
    if (!Curent) {
        const int Imagine = Primul.toLower().contains(QLatin1String("total")) ? 19 : 18;
        // Count() - 1 is the place of "Ajutor". With the three fixed menus that is 2, and the next
        // new menu goes to 3, so the configurators' menus stand in the order they were registered.
        Curent = &MainMenu1_->Insereaza(MainMenu1_->Count() - 1,
                                        std::make_unique<TElementMeniu>(Primul, Imagine, TagConfigurator));
    }
    for (qsizetype I = 1; I < Bucati.size(); ++I) {
        TElementMeniu* Gasit = Curent->Cauta(Bucati[I]);
        if (!Gasit)
            Gasit = &Curent->Adauga(std::make_unique<TElementMeniu>(Bucati[I].toString(), 15, TagConfigurator));
        Curent = Gasit;
    }
    // A path of one piece only makes sure that the top menu exists; its Handler is not used. If
    // the same longer path is added twice, the later command replaces the earlier one.
    if (Bucati.size() > 1) {
        Curent->IndexImagine = IndexImagine;
        Curent->OnClick = MakeMenuClickProxy(Unitate, Handler);
    }
}

TNotifyEvent TMeniuriPrincipale::MakeMenuClickProxy(TUnitate* Unitate, const TNotifyEvent& Handler) {
    // The returned click holds a bare pointer to the proxy. It stays good while Proxy_ grows or is
    // moved into ProxyRetinute_, since the vectors own pointers and the proxies themselves do not
    // move.
    Proxy_.push_back(std::make_unique<TMenuClickProxy>(&Fereastra_, Handler, Unitate));
    TMenuClickProxy* Proxy = Proxy_.back().get();
    return [Proxy](QObject* Sender) { Proxy->Click(Sender); };
}

void TMeniuriPrincipale::DeseneazaMeniu(QMenu& Meniu, TElementMeniu& Element) {
    const std::vector<QString> Captii = CaptiiDesenate(Element);
    std::size_t Urmatoarea = 0;
    for (int I = 0; I < Element.Count(); ++I) {
        TElementMeniu& Copil = Element.Element(I);
        if (!Copil.Visible)
            continue;
        // Advances for separators as well, because CaptiiDesenate made a caption for them too.
        const QString& Caption = Captii[Urmatoarea++];
        if (Copil.Count() > 0) {
            // addMenu does not take ownership, so the submenu needs a parent. That is the parent
            // of the menu above it, at any depth the hidden widget of this bar, and deleting that
            // widget frees the submenus too.
            auto* Submeniu = new QMenu(Caption, Meniu.parentWidget());
            Submeniu->setIcon(IconaMeniu(Copil.IndexImagine));
            DeseneazaMeniu(*Submeniu, Copil);
            Meniu.addMenu(Submeniu);
        } else if (Copil.EsteSeparator()) {
            Meniu.addSeparator();
        } else {
            QAction* Actiune = Meniu.addAction(IconaMeniu(Copil.IndexImagine), Caption);
            TElementMeniu* Model = &Copil;
            // With the action as context, the connection ends when the action is deleted. Model is
            // a bare pointer into the tree, which is why items taken away during a command are
            // kept.
            QObject::connect(Actiune, &QAction::triggered, Actiune,
                             [this, Model, Actiune] { Executa(*Model, Actiune); });
        }
    }
}

void TMeniuriPrincipale::DeseneazaLaNevoie(QMenu& Meniu) {
    const auto Gasit = Nedesenate_.find(&Meniu);
    if (Gasit == Nedesenate_.end())
        return;
    // Fetched before the erase, which makes the iterator invalid. The entry is erased before the
    // drawing so that a second request finds nothing and the entries are not added twice.
    TElementMeniu& Element = *Gasit->second;
    Nedesenate_.erase(Gasit);
    DeseneazaMeniu(Meniu, Element);
}

void TMeniuriPrincipale::RebuildActionMenuBar() {
    BaraLaZi_ = true;
    ++DesenariBara_;
    // These pointers belong to the old bar, and items among them may already be gone.
    Nedesenate_.clear();
    Fereastra_.menuBar()->clear();
    if (MeniuriDesenate_) {
        // A refresh can run inside a command started from one of these menus. Deleting them now
        // would destroy the action whose signal is still being delivered.
        if (ComenziInCurs_ > 0)
            MeniuriRetinute_.push_back(MeniuriDesenate_);
        else
            delete MeniuriDesenate_.data();
    }
    // The menus hang on a hidden widget of their own, so that one bar's menus go together.
    auto* Suport = new QWidget(&Fereastra_);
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
        // Remembers which item fills this menu; the connection below draws it when it is about to
        // show.
        Nedesenate_.emplace(Meniu, &Sus);
        QObject::connect(Meniu, &QMenu::aboutToShow, Meniu, [this, Meniu] { DeseneazaLaNevoie(*Meniu); });
        Fereastra_.menuBar()->addMenu(Meniu);
    }
}

QMenu* TMeniuriPrincipale::MeniuDesenat(const QString& Caption) {
    for (QAction* Actiune : Fereastra_.menuBar()->actions())
        if (QMenu* Meniu = Actiune->menu();
            Meniu && TextVizibil(Actiune->text()).compare(Caption, Qt::CaseInsensitive) == 0) {
            // The caller gets the menu with its entries in place even if it has never been shown.
            DeseneazaLaNevoie(*Meniu);
            return Meniu;
        }
    return nullptr;
}

void TMeniuriPrincipale::Executa(TElementMeniu& Element, QObject* Sender) {
    // The click action is copied: a refresh inside the command may take the item away.
    const TElementMeniu::TClick Click = Element.OnClick;
    if (!Click)
        return;
    // Commands can nest, for example when one opens a modal dialog from which another is run: the
    // count goes to 2, and only the return of the outer one brings it back to 0.
    ++ComenziInCurs_;
    try {
        Click(Sender);
    } catch (const std::exception& Eroare) {
        // Shown while the command still counts as running, so a refresh that happens under the
        // error box frees nothing early.
        ArataEroarea_(Eroare);
    }
    // Queued, because the signal of a retained action may still be on the call stack here; the
    // freeing waits until the event loop gets to it.
    if (--ComenziInCurs_ == 0 && (!ElementeRetinute_.empty() || !ProxyRetinute_.empty() || !MeniuriRetinute_.empty()))
        QMetaObject::invokeMethod(
            &Fereastra_, [this] { ElibereazaRetinute(); }, Qt::QueuedConnection);
}

void TMeniuriPrincipale::ElibereazaRetinute() {
    // Another command may have started before this queued call ran. Nothing is freed then, and the
    // end of that command queues a new call.
    if (ComenziInCurs_ > 0)
        return;
    ElementeRetinute_.clear();
    ProxyRetinute_.clear();
    // The pointer is null if the widget has already been deleted along with its parent, and delete
    // then does nothing.
    for (const QPointer<QObject>& Meniuri : MeniuriRetinute_)
        delete Meniuri.data();
    MeniuriRetinute_.clear();
}

} // namespace kpv

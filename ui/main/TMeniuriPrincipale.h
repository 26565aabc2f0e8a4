#pragma once
// The main window's menus: a model of TElementMeniu items ("Fisier", "Configurare", the
// configurators' menus, "Ajutor" last) drawn into the window's one QMenuBar, rebuilt at
// every refresh. The drawn captions carry Alt letters that no two items of one level share
// (the model's captions stay as written); F10 opens the first menu. A top menu's entries
// are drawn when it is first shown or asked for (MeniuDesenat): a statement of many units
// has thousands of them, and a user opens few.
//
// A configurator's command (AddConfiguratorMenuItem) runs through a TMenuClickProxy, which
// makes its unit current and asks the window for a refresh afterwards. A refresh frees the
// configurators' items and their proxies; when it runs while a menu command is still
// executing (inside its modal dialog, or called by the command itself) they are kept, with
// the drawn menus, until the last running command has returned. Main thread only.
#include "config/framework/TConfigurator.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QMainWindow;
class QMenu;
class QObject;

namespace kpv {

class TElementMeniu;
class TMenuClickProxy;
class TUnitate;

class TMeniuriPrincipale {
public:
    // The Tag of every item a configurator adds.
    static constexpr int TagConfigurator = 1234;

    // Fereastra: the window whose menu bar is drawn and which receives the refresh a
    // configurator's command asks for (its slot WMRefresh). ArataEroarea shows the error a
    // command ended with.
    TMeniuriPrincipale(QMainWindow& Fereastra, std::function<void(const std::exception&)> ArataEroarea);
    ~TMeniuriPrincipale();

    TElementMeniu& MainMenu1() const { return *MainMenu1_; }
    TElementMeniu& MeniuFisier() const { return *Fisier_; }
    TElementMeniu& MeniuConfigurare() const { return *Configurare_; }
    TElementMeniu& MeniuAjutor() const { return *Ajutor_; }

    // Appends a fixed command (or a separator, "-") to Meniu.
    TElementMeniu& AdaugaComanda(TElementMeniu& Meniu, const char* Caption, int Tag, int Imagine,
                                 std::function<void()> Comanda);

    // Takes away the configurators' items of the last refresh and their proxies (a command
    // still running keeps its own until it returns).
    void ScoateComenzileConfiguratoarelor();
    // The menu callback handed to the configurators: the path's pieces are found or made
    // (without regard to case, '&' ignored; "configurare" is the fixed menu; a new top menu
    // goes before "Ajutor"); the last one runs Handler for Unitate.
    void AddConfiguratorMenuItem(const std::string& Cale, std::int32_t IndexImagine, std::int32_t Rezervat1,
                                 std::int32_t Rezervat2, const TNotifyEvent& Handler, TUnitate* Unitate);
    TNotifyEvent MakeMenuClickProxy(TUnitate* Unitate, const TNotifyEvent& Handler);

    // Draws the visible items of the model into the menu bar.
    void RebuildActionMenuBar();
    // The bar shows the model as it is now; Invalideaza says it does not.
    bool BaraLaZi() const { return BaraLaZi_; }
    void Invalideaza() { BaraLaZi_ = false; }
    // How many times the bar has been drawn.
    int DesenariBara() const { return DesenariBara_; }
    // The top-level drawn menu of that caption (Alt letters ignored), its entries drawn, or
    // null.
    QMenu* MeniuDesenat(const QString& Caption);
    // Runs a model item's command as a click on its drawn entry would.
    void Executa(TElementMeniu& Element, QObject* Sender = nullptr);

private:
    void DeseneazaMeniu(QMenu& Meniu, TElementMeniu& Element);
    // Draws a top menu of the current bar whose entries are not drawn yet.
    void DeseneazaLaNevoie(QMenu& Meniu);
    void ElibereazaRetinute();

    QMainWindow& Fereastra_;
    std::function<void(const std::exception&)> ArataEroarea_;

    std::unique_ptr<TElementMeniu> MainMenu1_;
    TElementMeniu* Fisier_ = nullptr;
    TElementMeniu* Configurare_ = nullptr;
    TElementMeniu* Ajutor_ = nullptr;
    std::vector<std::unique_ptr<TMenuClickProxy>> Proxy_;

    bool BaraLaZi_ = false;
    int DesenariBara_ = 0;
    // The drawn menus of the current bar, and what a refresh took away while a command ran.
    QPointer<QObject> MeniuriDesenate_;
    // The top menus of the current bar whose entries are not drawn yet, with their items.
    std::unordered_map<const QMenu*, TElementMeniu*> Nedesenate_;
    int ComenziInCurs_ = 0;
    std::vector<std::unique_ptr<TElementMeniu>> ElementeRetinute_;
    std::vector<std::unique_ptr<TMenuClickProxy>> ProxyRetinute_;
    std::vector<QPointer<QObject>> MeniuriRetinute_;
};

} // namespace kpv

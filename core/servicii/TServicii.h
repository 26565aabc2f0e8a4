#pragma once
// The state one program keeps for as long as it runs: the open bank, where the bank finds
// its configurators, the formula functions, the rounding mode, and the hooks, settings and
// single windows of the libraries above the engine. Each program makes one in main and
// the libraries reach it through Servicii(); tests reset it in one place.
// The libraries above the engine keep their state in parts of their own type (TParte),
// made on first use and destroyed with the object, last made first.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <utility>
#include <vector>

namespace kpv {

class IConfiguratorUnitate;
class TBancaDeDate;
class TManagerFuncHook;

class TServicii {
public:
    class TParte {
    public:
        virtual ~TParte() = default;
    };

    // Becomes the program's services when none are installed yet.
    TServicii();
    ~TServicii();
    TServicii(const TServicii&) = delete;
    TServicii& operator=(const TServicii&) = delete;

    // Cells read their values rounded to whole units and refuse edits while it is set.
    bool ModRotunjire = false;
    // The bank behind BancaDeDate(); destroyed before every part.
    std::unique_ptr<TBancaDeDate> Banca;
    // The bank's TSursaConfiguratoare, spelled out: the services include nothing of the bank.
    std::function<std::vector<IConfiguratorUnitate*>()> SursaConfiguratoare;
    // Any thread.
    std::atomic<std::uint64_t> UrmatoareaIdentitateLinie{1};

    // The formula functions, with the built-in list at the bottom.
    TManagerFuncHook& FunctiiFormule();

    // The part of type T (derived from TParte), default-made on first use. Any thread.
    template <class T>
    T& Parte() {
        const std::lock_guard<std::recursive_mutex> Blocare(MutexParti_);
        for (auto& [Tip, Instanta] : Parti_)
            if (Tip == std::type_index(typeid(T)))
                return static_cast<T&>(*Instanta);
        Parti_.emplace_back(std::type_index(typeid(T)), std::make_unique<T>());
        return static_cast<T&>(*Parti_.back().second);
    }

    // Everything back to a fresh program's: the bank closed, the parts and the function
    // list dropped, the rounding mode off. Line identities keep counting up.
    void Reseteaza();

private:
    void Elibereaza();

    std::unique_ptr<TManagerFuncHook> FunctiiFormule_;
    // Recursive: a part's constructor may ask for the parts it is built on.
    std::recursive_mutex MutexParti_;
    std::vector<std::pair<std::type_index, std::unique_ptr<TParte>>> Parti_;
};

namespace detail {
extern TServicii* ServiciiInstalate;
TServicii& ServiciiImplicite();
} // namespace detail

// The program's services; a process that made none (a fuzz target) gets one made on
// first use.
inline TServicii& Servicii() {
    return detail::ServiciiInstalate ? *detail::ServiciiInstalate : detail::ServiciiImplicite();
}

} // namespace kpv

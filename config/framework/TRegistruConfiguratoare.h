#pragma once
// A configurator list created on first use. Creating the configurators builds all their
// templates, screens and catalogues, so it waits until the list is first needed. When
// the creation throws, the error reaches the caller, nothing is kept and the next call
// tries again. Main thread only.
#include "config/framework/TListaConfiguratoare.h"

#include <functional>
#include <memory>

namespace kpv {

class TRegistruConfiguratoare {
public:
    // Fills a new, empty list in order.
    using TCreare = std::function<void(TListaConfiguratoare& Lista)>;

    explicit TRegistruConfiguratoare(TCreare Creare);
    ~TRegistruConfiguratoare();
    TRegistruConfiguratoare(const TRegistruConfiguratoare&) = delete;
    TRegistruConfiguratoare& operator=(const TRegistruConfiguratoare&) = delete;

    // The same list on every call once it has been created. Asking for it from inside
    // its own creation is a std::logic_error.
    TListaConfiguratoare& Lista();
    bool Creat() const { return Lista_ != nullptr; }

private:
    TCreare Creare_;
    std::unique_ptr<TListaConfiguratoare> Lista_;
    bool InCreare_ = false;
};

// Makes the bank (SursaConfiguratoare.h) take its configurators from Registru, which
// must outlive the connection; the list is created when the bank first asks for it.
void ConecteazaLaBanca(TRegistruConfiguratoare& Registru);

} // namespace kpv

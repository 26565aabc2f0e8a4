#include "core/servicii/TServicii.h"

#include "core/bank/StareBanca.h"
#include "core/bank/TBancaDeDate.h"
#include "core/cells/HelperRotunjiri.h"
#include "core/formula/TManagerFuncHook.h"

namespace kpv {

namespace detail {

TServicii* ServiciiInstalate = nullptr;

TServicii& ServiciiImplicite() {
    // Only for a process without a main of its own; installs itself on creation.
    static TServicii Implicite;
    return Implicite;
}

} // namespace detail

TServicii::TServicii() : FunctiiFormule_(CreeazaManagerFuncHook()) {
    if (!detail::ServiciiInstalate)
        detail::ServiciiInstalate = this;
}

TServicii::~TServicii() {
    Elibereaza();
    if (detail::ServiciiInstalate == this)
        detail::ServiciiInstalate = nullptr;
}

TManagerFuncHook& TServicii::FunctiiFormule() { return *FunctiiFormule_; }

void TServicii::Elibereaza() {
    // The bank's tables point into the configurators' templates, which live in a part.
    Banca.reset();
    std::vector<std::pair<std::type_index, std::unique_ptr<TParte>>> Parti;
    {
        const std::lock_guard<std::recursive_mutex> Blocare(MutexParti_);
        Parti.swap(Parti_);
    }
    while (!Parti.empty())
        Parti.pop_back();
    SursaConfiguratoare = nullptr;
}

void TServicii::Reseteaza() {
    Elibereaza();
    FunctiiFormule_ = CreeazaManagerFuncHook();
    ModRotunjire = false;
}

// The lower rooms' slots: declared where they are used, kept here.
std::unique_ptr<TBancaDeDate>& BancaCurenta() { return Servicii().Banca; }

TSursaConfiguratoare& SursaConfiguratoareInstalata() { return Servicii().SursaConfiguratoare; }

std::atomic<std::uint64_t>& ContorIdentitatiLinii() { return Servicii().UrmatoareaIdentitateLinie; }

bool& ModRotunjire() { return Servicii().ModRotunjire; }

TManagerFuncHook& ManagerFuncHook() { return Servicii().FunctiiFormule(); }

} // namespace kpv

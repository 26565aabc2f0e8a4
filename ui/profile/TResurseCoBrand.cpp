/*
 * Builds the deployment profile on first use and keeps it, beside the registered edition
 * factories, in one part of the program's Servicii(). GetResurseCoBrand passes the factories, the
 * arguments and the settings to CreeazaResurseCoBrand, which picks the edition and then overrides
 * its values. Editions must be registered before that first call, because a profile already built
 * is not built again.
 */
#include "ui/profile/TResurseCoBrand.h"

#include <QSettings>
#include <QString>

#include <stdexcept>

#include "core/params/ParametriPI.h"
#include "core/servicii/TServicii.h"
#include "ui/profile/TResurseCoBrandTORVA.h"

namespace kpv {

namespace {

struct TProfilProgram final : TServicii::TParte {
    std::vector<FabricaEditie> Editii;
    std::unique_ptr<TResurseCoBrand> Profil;
};

TProfilProgram& ProfilProgram() { return Servicii().Parte<TProfilProgram>(); }

std::vector<FabricaEditie>& EditiileProgramului() { return ProfilProgram().Editii; }

} // namespace

void TResurseCoBrand::FormCreate(const std::vector<std::string>& Argumente) {
    // The match is on any part of an argument, so a path such as C:\Fisiere\x lifts the limit too.
    for (const auto& Argument : Argumente)
        if (QString::fromStdString(Argument).toLower().contains(QLatin1String("fisier")))
            LimitatFisier = false;
}

void TResurseCoBrand::AplicaSetarile(const QSettings& Setari) {
    const QString Email = QStringLiteral("profil/email");
    // The test is for presence, not content: a setting stored as empty text replaces the address
    // by an empty one.
    if (Setari.contains(Email))
        EMAIL = Setari.value(Email).toString().toStdString();
    const QString CheieBazaUpdate = QStringLiteral("profil/bazaUpdate");
    if (Setari.contains(CheieBazaUpdate))
        BazaUpdate = Setari.value(CheieBazaUpdate).toString().toStdString();
}

void InregistreazaEditia(FabricaEditie Fabrica) { EditiileProgramului().push_back(std::move(Fabrica)); }

std::unique_ptr<TResurseCoBrand> CreeazaResurseCoBrand(const std::vector<std::string>& Argumente,
                                                       const std::vector<FabricaEditie>& Editii,
                                                       const QSettings& Setari) {
    std::unique_ptr<TResurseCoBrand> Profil;
    const std::string FisierBaza = FisierBazaDinPI(Argumente);
    // The registered editions are not counted on this branch, so it also works with none or
    // several.
    if (!FisierBaza.empty()) {
        // Opened by the centre on one statement: that statement is the default file, so
        // closing and autosave save it silently.
        Profil = CreeazaResurseCoBrandTORVA();
        Profil->NumeFisierImplicit = FisierBaza;
    } else {
        if (Editii.size() > 1)
            throw std::runtime_error("DUAL BRAND!");
        if (Editii.empty())
            throw std::runtime_error("NO BRAND!");
        Profil = Editii.front()();
        if (!Profil)
            throw std::runtime_error("NO BRAND!");
    }
    // Applied after the factory has run, so that the settings win over the edition's own values.
    Profil->AplicaSetarile(Setari);
    Profil->FormCreate(Argumente);
    return Profil;
}

TResurseCoBrand& GetResurseCoBrand() {
    std::unique_ptr<TResurseCoBrand>& Profil = ProfilProgram().Profil;
    // If building throws, the pointer stays null and the next call tries again.
    if (!Profil) {
        const QSettings Setari;
        Profil = CreeazaResurseCoBrand(ArgumenteleProgramului(), EditiileProgramului(), Setari);
    }
    return *Profil;
}

} // namespace kpv

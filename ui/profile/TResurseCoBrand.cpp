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

void TResurseCoBrand::FormCreate(const std::vector<std::string>& argumente) {
    for (const auto& argument : argumente)
        if (QString::fromStdString(argument).toLower().contains(QLatin1String("fisier")))
            LimitatFisier = false;
}

void TResurseCoBrand::AplicaSetarile(const QSettings& setari) {
    const QString email = QStringLiteral("profil/email");
    if (setari.contains(email))
        EMAIL = setari.value(email).toString().toStdString();
    const QString bazaUpdate = QStringLiteral("profil/bazaUpdate");
    if (setari.contains(bazaUpdate))
        BazaUpdate = setari.value(bazaUpdate).toString().toStdString();
}

void InregistreazaEditia(FabricaEditie fabrica) {
    EditiileProgramului().push_back(std::move(fabrica));
}

std::unique_ptr<TResurseCoBrand> CreeazaResurseCoBrand(const std::vector<std::string>& argumente,
                                                       const std::vector<FabricaEditie>& editii,
                                                       const QSettings& setari) {
    std::unique_ptr<TResurseCoBrand> profil;
    const std::string fisierBaza = FisierBazaDinPI(argumente);
    if (!fisierBaza.empty()) {
        // Opened by the centre on one statement: that statement is the default file, so
        // closing and autosave save it silently.
        profil = CreeazaResurseCoBrandTORVA();
        profil->NumeFisierImplicit = fisierBaza;
    } else {
        if (editii.size() > 1)
            throw std::runtime_error("DUAL BRAND!");
        if (editii.empty())
            throw std::runtime_error("NO BRAND!");
        profil = editii.front()();
        if (!profil)
            throw std::runtime_error("NO BRAND!");
    }
    profil->AplicaSetarile(setari);
    profil->FormCreate(argumente);
    return profil;
}

TResurseCoBrand& GetResurseCoBrand() {
    std::unique_ptr<TResurseCoBrand>& profil = ProfilProgram().Profil;
    if (!profil) {
        const QSettings setari;
        profil = CreeazaResurseCoBrand(ArgumenteleProgramului(), EditiileProgramului(), setari);
    }
    return *profil;
}

} // namespace kpv

#pragma once
// Recording stand-in for the main window: every call the configurators' commands make
// is kept in order, with what a table screen would have shown. Installed for the life
// of the object; the answers of the dialogs are set by the test.
#include "config/framework/IFereastraPrincipala.h"
#include "core/bank/TUnitate.h"
#include "core/doclink/TDXBLink.h"
#include "core/templates/TTabelGUI.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kpv {

class FereastraPrincipalaFalsa : public IFereastraPrincipala {
public:
    // One call: Procedura is the procedure's name; for OpenTableScreen the layout,
    // its big title, the unit (null: all units) and the link's name (empty: no link).
    struct TApel {
        std::string Procedura;
        const TTabelGUI* Definitie = nullptr;
        std::string Titlu;
        TUnitate* Unitate = nullptr;
        std::string NumeLink;
        bool AreLink = false;
        std::string Sursa;
        std::string Cod;
    };
    static TApel ApelNou(std::string Procedura) {
        TApel Nou;
        Nou.Procedura = std::move(Procedura);
        return Nou;
    }

    FereastraPrincipalaFalsa() : Anterioara_(kpv::FereastraPrincipala()) { SetFereastraPrincipala(this); }
    ~FereastraPrincipalaFalsa() override { SetFereastraPrincipala(Anterioara_); }
    FereastraPrincipalaFalsa(const FereastraPrincipalaFalsa&) = delete;
    FereastraPrincipalaFalsa& operator=(const FereastraPrincipalaFalsa&) = delete;

    void OpenTableScreen(const TTabelGUI& Definitie, TUnitate* Unitate, std::unique_ptr<TDXBLink> Link) override {
        TApel Apel = ApelNou("OpenTableScreen");
        Apel.Definitie = &Definitie;
        Apel.Titlu = Definitie.TitluMare;
        Apel.Unitate = Unitate;
        Apel.AreLink = Link != nullptr;
        if (Link)
            Apel.NumeLink = Link->Nume();
        Apeluri.push_back(std::move(Apel));
        Linkuri.push_back(std::move(Link));
    }
    void Rotunjestevalorile() override { Apeluri.push_back(ApelNou("Rotunjestevalorile")); }
    void ImportaBalantaDinFisier() override { Apeluri.push_back(ApelNou("ImportaBalantaDinFisier")); }
    void RefreshUnitsAndMenus() override { Apeluri.push_back(ApelNou("RefreshUnitsAndMenus")); }
    void ArataValidare() override { Apeluri.push_back(ApelNou("ArataValidare")); }
    void ArataExportLOT() override { Apeluri.push_back(ApelNou("ArataExportLOT")); }

    // Answers RaspunsAntet; on OK first runs EditareAntet (when set) on the unit, as the
    // dialog writes the user's texts back.
    bool EditeazaAntet(TUnitate& Unitate) override {
        TApel Apel = ApelNou("EditeazaAntet");
        Apel.Unitate = &Unitate;
        Apeluri.push_back(std::move(Apel));
        if (RaspunsAntet && EditareAntet)
            EditareAntet(Unitate);
        return RaspunsAntet;
    }

    // Picks RaspunsSursa/RaspunsCod when RaspunsClasificatie is true.
    bool AlegeClasificatieFunctionala(const TClasificatiiBuget&, std::string& Sursa, std::string& Cod) override {
        TApel Apel = ApelNou("AlegeClasificatieFunctionala");
        Apel.Sursa = Sursa;
        Apel.Cod = Cod;
        Apeluri.push_back(std::move(Apel));
        if (!RaspunsClasificatie)
            return false;
        Sursa = RaspunsSursa;
        Cod = RaspunsCod;
        return true;
    }

    // Records every box; answers RaspunsMesaj.
    class TMesajeFalse : public kpv::IDialogService {
    public:
        struct TMesaj {
            std::string Text;
            kpv::TMessageKind Fel;
            unsigned Butoane;
        };
        int Ask(const std::string& Text, kpv::TMessageKind Fel, unsigned Butoane) override {
            Primite.push_back({Text, Fel, Butoane});
            return Raspuns;
        }
        std::vector<TMesaj> Primite;
        int Raspuns = kpv::ResultOk;
    };
    kpv::IDialogService& Mesaje() override { return MesajeFalse; }
    TMesajeFalse MesajeFalse;

    // The procedures called, in order.
    std::vector<std::string> Proceduri() const {
        std::vector<std::string> Nume;
        for (const TApel& Apel : Apeluri)
            Nume.push_back(Apel.Procedura);
        return Nume;
    }

    std::vector<TApel> Apeluri;
    std::vector<std::unique_ptr<TDXBLink>> Linkuri;

    std::function<void(TUnitate&)> EditareAntet;
    bool RaspunsAntet = true;
    bool RaspunsClasificatie = true;
    std::string RaspunsSursa;
    std::string RaspunsCod;

private:
    IFereastraPrincipala* Anterioara_;
};

} // namespace kpv

/*
 * Carries out the commands that pass the statement on, with the checks and questions that come
 * before. The diskette copy and the e-mail share VerificaToateUnitatile and go on after failed
 * checks only if the user answers yes. The dialogs are looked up through CarligeLumoKPV() at the
 * moment of the command.
 */
#include "ui/main/TComenziTransmisie.h"

#include "core/bank/TBancaDeDate.h"
#include "core/checks/TValideazaFormule.h"
#include "core/filesystem/AppPaths.h"
#include "core/filesystem/Diskette.h"
#include "ui/main/CarligeLumoKPV.h"
#include "ui/main/TViataDocumentului.h"

#include <QFileInfo>
#include <QWidget>

namespace kpv {

int TComenziTransmisie::VerificaToateUnitatile() {
    TBancaDeDate& Banca = BancaDeDate();
    // One validator serves all units and its error count is read once at the end: with 3 units and
    // 50 formulas the loops make 150 checks.
    TValideazaFormule Validare(&Banca);
    Validare.SetInLucru(true);
    TUnitate* const Anterioara = Banca.UnitateCurenta();
    // The destructor puts the earlier unit back, so this also happens when a check throws.
    struct TRestaurare {
        TBancaDeDate& Banca;
        TUnitate* Unitate;
        ~TRestaurare() { Banca.SetUnitateCurenta(Unitate); }
    } Restaurare{Banca, Anterioara};
    for (TUnitate& Unitate : Banca.Unitati()) {
        // VerificaFormula takes no unit, so the one to check has to be made current first.
        Banca.SetUnitateCurenta(&Unitate);
        for (int I = 0; I < Validare.NumarFormule(); ++I)
            Validare.VerificaFormula(I);
    }
    return Validare.NumarErori();
}

void TComenziTransmisie::CopiazaPeDischeta() {
    // The copy is of the file: what is on screen is saved into it first.
    if (!Document_.SaveDocument())
        return;
    // The question is asked only when checks failed, and any answer but yes stops the copy.
    if (VerificaToateUnitatile() != 0 &&
        Mesaje_().Ask("Exista erori la corelatii!\r\nSigur doriti sa transferati situatiile financiare pe discheta, "
                      "ignorand corelatiile eronate?",
                      TMessageKind::Warning, ButtonYes | ButtonNo) != ResultYes)
        return;
    const std::string Sursa = BancaDeDate().NumeFisier();
    // Only the name is kept: "/date/firma.dat" is copied as "firma.dat" into the diskette folder.
    const std::string Nume = QFileInfo(QString::fromStdString(Sursa)).fileName().toStdString();
    CopyFileToDiskette(Sursa, JoinPath(DisketteFolder(), Nume), Mesaje_());
}

void TComenziTransmisie::TransmiteBazaDeDate() {
    if (VerificaToateUnitatile() != 0 &&
        Mesaje_().Ask("Exista erori la corelatii!\r\nSigur doriti sa transmiteti situatiile financiare prin eMail, "
                      "ignorand corelatiile eronate?",
                      TMessageKind::Warning, ButtonYes | ButtonNo) != ResultYes)
        return;
    if (CarligeLumoKPV().TransmiteBazaDeDate)
        CarligeLumoKPV().TransmiteBazaDeDate(&Fereastra_);
}

void TComenziTransmisie::TransmiteMesaj() {
    if (CarligeLumoKPV().TransmiteMesaj)
        CarligeLumoKPV().TransmiteMesaj(&Fereastra_);
}

void TComenziTransmisie::VerificaVersiunea() {
    // The document must agree first, because an abort from the dialog closes the main window.
    if (!Document_.CanCloseDocument() || !CarligeLumoKPV().VerificaVersiune)
        return;
    if (CarligeLumoKPV().VerificaVersiune(&Fereastra_) == ResultAbort)
        Fereastra_.close();
}

void TComenziTransmisie::PreluareDinDischetaPentruFinante() {
    Mesaje_().Ask("Aceasta comanda este disponibila exclusiv pentru centralizare la finante la judet\n\r",
                  TMessageKind::Information, ButtonOk);
}

} // namespace kpv

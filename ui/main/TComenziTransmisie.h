#pragma once
// The main window's commands that hand the statement on: "Copiaza pe discheta" (the
// statement saved, then its file copied into the diskette folder), "Transmite baza de date
// prin eMail" (the transmission dialog), the message to the maker and the version check,
// and the notice of "Preluare situatii financiare din discheta pentru finante". The copy and
// the e-mail first run every check on every unit and ask before going on when some fail.
// The dialogs are the program's hooks (CarligeLumoKPV); a hook left empty does nothing.
#include <functional>

class QWidget;

namespace kpv {

class IDialogService;
class TViataDocumentului;

class TComenziTransmisie {
public:
    // Fereastra: the dialogs' parent, closed when the version check ends with abort.
    TComenziTransmisie(QWidget& Fereastra, TViataDocumentului& Document, std::function<IDialogService&()> Mesaje)
        : Fereastra_(Fereastra), Document_(Document), Mesaje_(std::move(Mesaje)) {}

    void CopiazaPeDischeta();
    void TransmiteBazaDeDate();
    void TransmiteMesaj();
    // After CanCloseDocument agrees.
    void VerificaVersiunea();
    void PreluareDinDischetaPentruFinante();

    // Runs the correlation checks on every unit in turn (the current unit comes back); the
    // number of failed checks.
    static int VerificaToateUnitatile();

private:
    QWidget& Fereastra_;
    TViataDocumentului& Document_;
    std::function<IDialogService&()> Mesaje_;
};

} // namespace kpv

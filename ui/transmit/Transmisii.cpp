/*
 * Fills the main window's hooks with lambdas that build a transmission or version dialog on the
 * stack and run it modally, and stores the mail password read from standard input. CuMesaje()
 * picks the message service each dialog receives.
 */
#include "ui/transmit/Transmisii.h"

#include <QSettings>

#include <cstdio>
#include <iostream>
#include <string>

#if __has_include(<termios.h>)
#include <termios.h>
#include <unistd.h>
// Defined where termios exists; elsewhere the password is read without a prompt and without
// touching the echo.
#define KPV_FARA_ECOU 1
#endif

#include "config/framework/IFereastraPrincipala.h"
#include "core/filesystem/TFisierParola.h"
#include "net/TVokMailMessage.h"
#include "ui/main/CarligeLumoKPV.h"
#include "ui/profile/TResurseCoBrand.h"
#include "ui/transmit/TTransmiteBazaDeDateLaCentru.h"
#include "ui/transmit/TTransmiteMesajVOK.h"
#include "ui/transmit/TVerificaVersiune.h"
#include "ui/util/QtDialogService.h"

namespace kpv {

namespace {

// The window's message service, or message boxes over it.
template <class F>
auto CuMesaje(QWidget* Parinte, F Fa) {
    // A null parent or another kind of window gives null here and falls through to the message
    // boxes.
    if (auto* Fereastra = dynamic_cast<IFereastraPrincipala*>(Parinte))
        return Fa(Fereastra->Mesaje());
    // Lives until Fa returns, which covers the dialog's whole exec(), so the reference the dialog
    // keeps stays valid.
    TQtDialogService Casete(Parinte);
    return Fa(static_cast<IDialogService&>(Casete));
}

} // namespace

void InstaleazaTransmisiile(const TResurseCoBrand& Profil) {
    TCarligeLumoKPV& Carlige = CarligeLumoKPV();
    Carlige.TransmiteBazaDeDate = [&Profil](QWidget* Parinte) {
        CuMesaje(Parinte, [&](IDialogService& Mesaje) {
            TTransmiteBazaDeDateLaCentru Dialog(Profil.EMAIL, Mesaje, Parinte);
            Dialog.exec();
        });
    };
    Carlige.TransmiteMesaj = [](QWidget* Parinte) {
        CuMesaje(Parinte, [&](IDialogService& Mesaje) {
            TTransmiteMesajVOK Dialog(Mesaje, Parinte);
            Dialog.exec();
        });
    };
    Carlige.VerificaVersiune = [&Profil](QWidget* Parinte) {
        // Read at each command, so a changed setting counts from the next check on.
        const QString Baza =
            QSettings().value(QStringLiteral("update/baseUrl"), QString::fromStdString(Profil.BazaUpdate)).toString();
        return CuMesaje(Parinte, [&](IDialogService& Mesaje) {
            TVerificaVersiune Dialog(Baza.toStdString(), Mesaje, Parinte);
            return Dialog.exec();
        });
    };
}

int SalveazaParolaMailDinIntrare() {
#ifdef KPV_FARA_ECOU
    // Piped or redirected input gets no prompt and no terminal changes.
    const bool Terminal = ::isatty(STDIN_FILENO) != 0;
    termios Vechi{};
    if (Terminal) {
        // Prompts and errors go to stderr, leaving only the file's path on stdout for a calling
        // script.
        std::fputs("Parola contului de eMail: ", stderr);
        ::tcgetattr(STDIN_FILENO, &Vechi);
        termios FaraEcou = Vechi;
        // Only ECHO is cleared; line editing stays on, so Backspace still works.
        FaraEcou.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &FaraEcou);
    }
#endif
    std::string Parola;
    std::getline(std::cin, Parola);
#ifdef KPV_FARA_ECOU
    if (Terminal) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &Vechi);
        // The user's Enter was not echoed, so the line is ended here.
        std::fputs("\n", stderr);
    }
#endif
    // Input with Windows line ends leaves a "\r" after getline: "abc\r" becomes "abc".
    if (!Parola.empty() && Parola.back() == '\r')
        Parola.pop_back();
    // Tested before the file is touched, so empty input keeps the stored password.
    if (Parola.empty()) {
        std::fputs("Parola nu a fost schimbata: nu ati introdus nimic.\n", stderr);
        return 1;
    }
    try {
        const TFisierParola Fisier = FisierParolaMail();
        Fisier.Scrie(Parola);
        std::cout << Fisier.Cale() << std::endl;
    } catch (const std::exception& Eroare) {
        std::fprintf(stderr, "%s\n", Eroare.what());
        return 1;
    }
    return 0;
}

} // namespace kpv

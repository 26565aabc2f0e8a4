// Any bytes as a report file: the reader either reads them or refuses them with its own
// message, and every page it reads is drawn as the preview draws it; under the sanitizers
// no coordinate arithmetic may overflow on the way.
#include "print/report/DesenatorRaport.h"
#include "print/report/FisierRaport.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) {
    // Texts are drawn, which needs the font database of a GUI application.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication Aplicatie(*Argc, *Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Date, std::size_t Lungime) {
    QByteArray Octeti = QByteArray::fromRawData(reinterpret_cast<const char*>(Date), static_cast<qsizetype>(Lungime));
    QBuffer Dispozitiv(&Octeti);
    Dispozitiv.open(QIODevice::ReadOnly);
    kpv::TRaport Raport;
    try {
        Raport = kpv::CitesteRaport(Dispozitiv);
    } catch (const std::runtime_error&) {
        return 0;
    }
    for (int I = 0; I < static_cast<int>(Raport.Pagini.size()) && I < 4; ++I)
        kpv::ImaginePagina(Raport, I, 0.1);
    return 0;
}

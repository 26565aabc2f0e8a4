/*
 * Packs a buffer into one zlib stream in a single call, and unpacks one through a 16384-byte block
 * whose output is counted before it is kept.
 */
#include "net/Zlib.h"

#include <zlib.h>

#include <stdexcept>

namespace kpv {

QByteArray ComprimaZlib(const QByteArray& Date) {
    // compressBound gives the worst-case size, so one compress2 call has enough room. Lungime goes
    // in as that capacity and comes back as the length really written, which the later resize cuts
    // to.
    uLongf Lungime = compressBound(static_cast<uLong>(Date.size()));
    QByteArray Rezultat(static_cast<qsizetype>(Lungime), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(Rezultat.data()), &Lungime, reinterpret_cast<const Bytef*>(Date.constData()),
                  static_cast<uLong>(Date.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("Nu am putut comprima fisierul atasat.");
    Rezultat.resize(static_cast<qsizetype>(Lungime));
    return Rezultat;
}

std::string Dezarhiveaza(const std::string& Comprimat, std::size_t Maxim) {
    z_stream Z{};
    if (inflateInit(&Z) != Z_OK)
        throw std::runtime_error("Atasamentul este deteriorat");
    Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Comprimat.data()));
    Z.avail_in = static_cast<uInt>(Comprimat.size());
    std::string Iesire;
    char Bloc[16384];
    int Stare = Z_OK;
    while (Stare == Z_OK) {
        Z.next_out = reinterpret_cast<Bytef*>(Bloc);
        Z.avail_out = sizeof Bloc;
        Stare = inflate(&Z, Z_NO_FLUSH);
        const std::size_t Produs = sizeof Bloc - Z.avail_out;
        // Tested before the append, so Iesire never grows past Maxim; exactly Maxim bytes still
        // pass. The zlib state has no destructor, hence inflateEnd ahead of the throw.
        if (Iesire.size() + Produs > Maxim) {
            inflateEnd(&Z);
            throw std::runtime_error("Atasamentul depaseste " + std::to_string(Maxim) + " octeti dupa dezarhivare");
        }
        Iesire.append(Bloc, Produs);
        // Z_BUF_ERROR with input left is no progress; with none, the stream ended early.
        if (Stare == Z_BUF_ERROR && Produs == 0)
            break;
        if (Stare == Z_BUF_ERROR)
            Stare = Z_OK;
    }
    inflateEnd(&Z);
    if (Stare != Z_STREAM_END)
        throw std::runtime_error("Atasamentul este deteriorat");
    return Iesire;
}

} // namespace kpv

// Any bytes as a received message, read as the e-mail import reads one: its headers (the
// sender and the subject, against the transmission rule), then its single attachment
// inflated into the statement it carries. Every failure is one of the import's own
// refusals, and nothing grows beyond its bound.
#include "centralizer/mail/MesajPosta.h"
#include "centralizer/mail/TransmisiePrimita.h"
#include "net/Zlib.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Date, std::size_t Lungime) {
    const std::string Mesaj(reinterpret_cast<const char*>(Date), Lungime);
    try {
        const kpv::TAntetMesaj Antet = kpv::CitesteAntetul(Mesaj);
        kpv::EsteSubiectTransmisie(Antet.Subiect);
    } catch (const std::runtime_error&) {
    }
    constexpr std::size_t Maxim = 1 << 20;
    try {
        const std::string Atasament = kpv::AtasamentulTransmisiei(Mesaj, Maxim);
        if (Atasament.size() > Maxim || kpv::Dezarhiveaza(Atasament, Maxim).size() > Maxim)
            std::abort();
    } catch (const std::runtime_error&) {
    }
    return 0;
}

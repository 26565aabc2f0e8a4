/*
 * Decides by its subject whether a message is a transmission and takes its attachment, insisting
 * on exactly one so that there is no doubt which file is the statement.
 */
#include "centralizer/mail/TransmisiePrimita.h"

#include <QString>

#include "centralizer/mail/MesajPosta.h"

#include <stdexcept>
#include <vector>

namespace kpv {

const char* const SubiectTransmisie = "LumoKPV - Transmisie baza de date catre centru";

bool EsteSubiectTransmisie(const std::string& Subiect) {
    const QString S = QString::fromStdString(Subiect).trimmed().toLower();
    if (S == QString::fromUtf8(SubiectTransmisie).trimmed().toLower())
        return true;
    // The fixed subject is not required here: "[Fwd: x]" passes too, and its attachment decides
    // the rest.
    return S.contains(QLatin1Char('[')) && S.contains(QLatin1Char(']')) && S.contains(QStringLiteral("fwd"));
}

std::string AtasamentulTransmisiei(const std::string& Mesaj, std::size_t Maxim) {
    const std::vector<std::string> Atasamente = CitesteAtasamentele(Mesaj, Maxim);
    if (Atasamente.empty())
        throw std::runtime_error("nu are atasament");
    if (Atasamente.size() != 1)
        throw std::runtime_error("are " + std::to_string(Atasamente.size()) + " atasamente in loc de unul");
    return Atasamente.front();
}

} // namespace kpv

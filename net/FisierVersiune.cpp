#include "net/FisierVersiune.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

#include "core/text/TextFormat.h"

namespace kpv {

const char* const NumeFisierVersiune = "versiune_kpv_2006_1.txt";

TVersiuneAnuntata CitesteFisierVersiune(const QByteArray& Continut, const std::string& VersiuneCurenta) {
    QStringList Linii = QString::fromUtf8(Continut).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    // A line end after the last line starts no further line.
    if (Linii.size() > 1 && Linii.last().isEmpty())
        Linii.removeLast();
    TVersiuneAnuntata Anunt;
    Anunt.Versiune = Linii.value(0).toStdString();
    Anunt.MaiNoua = CompareVersions(Linii.value(0).trimmed().toStdString(), VersiuneCurenta) > 0;
    if (!Anunt.MaiNoua)
        return Anunt;
    if (Linii.size() < 2)
        throw std::runtime_error(std::string("Fisierul ") + NumeFisierVersiune +
                                 " nu contine dimensiunea programului de instalare.");
    const qlonglong Marime = Linii.value(1).trimmed().toLongLong(&Anunt.MarimeNumar);
    Anunt.Marime = Anunt.MarimeNumar ? Marime : 1024;
    return Anunt;
}

} // namespace kpv

#include "print/report/TFisierRaportTemporar.h"

#include "core/filesystem/FileSystem.h"

#include <QFile>

#include <stdexcept>

namespace kpv {

TFisierRaportTemporar::TFisierRaportTemporar() {
    // Another process may take the free name first: try the next free one a few times.
    for (int Incercare = 0; Incercare < 10; ++Incercare) {
        Nume_ = QString::fromStdString(UniqueTempFileName("GenericPrint", "qrp"));
        QFile Fisier(Nume_);
        if (Fisier.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            Fisier.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            return;
        }
    }
    throw std::runtime_error("Nu pot crea fisierul temporar " + Nume_.toStdString());
}

TFisierRaportTemporar::~TFisierRaportTemporar() { DeleteFileForced(Nume_.toStdString()); }

} // namespace kpv

#pragma once
// The temporary file of one printout: UniqueTempFileName("GenericPrint", "qrp") in the
// private temporary folder, created empty and exclusively (never an existing file or a
// link), deleted when the object goes, whatever happened in between.
//
// Errors (std::runtime_error): "Nu pot crea fisierul temporar <name>".
#include <QString>

namespace kpv {

class TFisierRaportTemporar {
public:
    TFisierRaportTemporar();
    ~TFisierRaportTemporar();
    TFisierRaportTemporar(const TFisierRaportTemporar&) = delete;
    TFisierRaportTemporar& operator=(const TFisierRaportTemporar&) = delete;

    const QString& Nume() const { return Nume_; }

private:
    QString Nume_;
};

} // namespace kpv

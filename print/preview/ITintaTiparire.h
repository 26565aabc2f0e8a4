#pragma once
// Where printing goes: the installed printers and a printer object for one job. The program
// uses the system's printers (QPrinterInfo); tests install a target that writes PDF files.
#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;

namespace kpv {

class ITintaTiparire {
public:
    virtual ~ITintaTiparire() = default;
    // The installed printers, in the system's order.
    virtual QStringList Imprimante() = 0;
    // The position of the system's current printer in Imprimante(); -1 when there is none.
    virtual int ImprimantaCurenta() = 0;
    // A printer object for one job on the named printer; the caller sets it up and prints.
    virtual std::unique_ptr<QPrinter> Imprimanta(const QString& Nume) = 0;
};

// The system's printers through QPrinterInfo.
std::unique_ptr<ITintaTiparire> CreeazaTintaSistem();

} // namespace kpv

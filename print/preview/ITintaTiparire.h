#pragma once
// Where printing goes: the printers a print may use and a printer object for one job. The
// program's target lists the system's printers (QPrinterInfo) and, after them, a PDF file
// (TDestinatiePdf); tests install targets that write PDF files of their own.
#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;

namespace kpv {

class ITintaTiparire {
public:
    virtual ~ITintaTiparire() = default;
    // The printers, in the system's order.
    virtual QStringList Imprimante() = 0;
    // The position of the current printer in Imprimante(); -1 when there is none.
    virtual int ImprimantaCurenta() = 0;
    // A printer object for one job on the named printer; the caller sets it up and prints.
    virtual std::unique_ptr<QPrinter> Imprimanta(const QString& Nume) = 0;
    // Called once before the jobs of one print on the named printer (Titlu names the
    // printout): a destination that needs more before it can print (a file's name) asks
    // for it here. False when the user gives up: nothing is printed then.
    virtual bool PregatesteTiparirea(const QString& Nume, const QString& Titlu) { return true; }
    // True when all jobs of one print on the named printer belong in one document (a file):
    // a job after the first goes on in it on a new page.
    virtual bool LucrariIntrUnDocument(const QString& Nume) { return false; }
};

// The system's printers through QPrinterInfo, then the PDF file destination, which is the
// current printer when the system has no printer.
std::unique_ptr<ITintaTiparire> CreeazaTintaSistem();

} // namespace kpv

#pragma once
// Import of the accounting program's export into one unit: configuration entries
// ("CFG:<name>:<value>"), "**PROCESSCFG" (the configurators create the tables the
// configuration asks for) and value lines ("<row>/<column>@<table>@:<amount>", the amount
// read by Bani::DinText in its export form, core/cells/TextBani.h).
//
// The file is checked whole before anything changes: a line that cannot be applied
// refuses the import and names the line. Only then are the unit's stored values set to
// zero and the lines applied; should that still fail (a column the table lacks, a
// configurator's error), the unit's stored values and configuration records are put
// back as they were (tables created meanwhile stay) and the error reaches the caller.
//
// A reference names one position of the unit exactly (no wildcard, no other unit): the
// table, row and column are looked up without regard to case; a missing table or row is
// passed over, and so is a position that does not hold its own stored value.
#include "core/cells/Currency.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kpv {

class TUnitate;

// Refusal of an export: the file cannot be read or a line cannot be applied.
class EImportExport : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Counts shown while the lines are applied (those before the line I of N).
struct TProgresImport {
    int Linie = 0;
    int Total = 0;
    int NonZero = 0;
    int Preluate = 0;
};
// "i/n (din care X repere non-zero, Y efectiv preluate)".
std::string TextProgresImport(const TProgresImport& Progres);

class TImportExportContabil {
public:
    using TSursaCunoscuta = std::function<bool(const std::string& Sursa)>;
    using TProgres = std::function<void(const TProgresImport&)>;

    // SursaCunoscuta tells whether the budget classification has a funding source; a
    // "CONFIG_CF" entry of another source would leave the statement unloadable.
    explicit TImportExportContabil(TSursaCunoscuta SursaCunoscuta);

    // Reads the file (bytes in code page 1250, lines ending in CR LF, LF or CR) and
    // imports it into the unit. Errors: EImportExport naming the path or the lines;
    // after the check, configurators' and position errors (the unit restored).
    TProgresImport ImportaFisier(TUnitate& Unitate, const std::string& Cale, const TProgres& Progres = {});
    // The same for text already decoded to UTF-8.
    TProgresImport ImportaText(TUnitate& Unitate, std::string_view Text, const TProgres& Progres = {});

private:
    TSursaCunoscuta SursaCunoscuta_;
};

// The funding-source check of the registered budget configurator.
TImportExportContabil::TSursaCunoscuta SursaCunoscutaDinConfiguratoare();

class IDialogService;
class TBancaDeDate;

// The path of the export: setting "import/file", by default lumo_out.txt in the
// user's home folder.
std::string CaleExportContabil();

// The window's command: imports the export into the bank's current unit, writing the
// progress through Titlu, then Reimprospateaza() and "Am finalizat importul datelor".
// Errors: "Selecteaza o unitate" without a current unit; those of the import (nothing
// refreshed then).
void ImportaExportulContabil(TBancaDeDate& Banca, kpv::IDialogService& Mesaje,
                             const std::function<void(const std::string&)>& Titlu,
                             const std::function<void()>& Reimprospateaza);

} // namespace kpv

#pragma once
// Prints a table of texts on continuous paper: cuts the rows into pages of "NrLinii" rows
// (the first page one more), lets the user pick the pages and the printer (the settings'
// default printer offered, the PDF file beside the printers), lays each page out with its
// columns, umbrella boxes, titles and page number, carries the page totals of the total
// columns from page to page (over pages not printed too), puts the signatures on the last
// page and prints each chosen page as a job "Statul de plata" of as many sheets as its width
// needs.
//
// A header entry is caption|umbrella 1|umbrella 2; a caption beginning with '*' is written
// across (without the '*'), any other runs upward. Column FirstNumeric + k is the k-th total
// column for k below Totals' column count; Totals row r + 1 holds row r's values.
//
// Settings (group "General"): "NrLinii" (21, 1 to 68), "TitluMic" (0), "Tiparesc" (0).
// Errors: "NrLinii" out of range, settings that are not numbers and the printer layer's
// errors are thrown before anything prints; nothing prints when the user cancels the pages
// or the file of a file destination.
#include "print/continuous/TSmartBloc.h"

#include <QString>

#include <array>
#include <vector>

namespace kpv {
class IDialogService;
}

namespace kpv {

class IPageChooser;
class IPrinterSystem;

struct THeaderEntry {
    QString Text;
    int Code = 0; // flag 1 + 10 * flag 2: thick left and right lines
};

struct TSignature {
    QString Function;
    QString Name;
};

// Texts by column, then by row.
using TTextMatrix = std::vector<std::vector<QString>>;

struct TPrintTableData {
    TTextMatrix Matrix;
    std::vector<THeaderEntry> Headers;
    int FirstNumeric = 0;
    TSmartBloc Totals{0};
    QString BigTitle, SmallTitle, HeaderLine1, HeaderLine2;
    std::array<TSignature, 3> Signatures;
};

struct TContinuousServices {
    IPrinterSystem& Printers;
    IPageChooser& Pages;
    IDialogService& Messages;
};

// One page: rows First..Last (Last = First - 1 for no rows).
struct TPageRange {
    int First = 0;
    int Last = -1;
    friend bool operator==(const TPageRange&, const TPageRange&) = default;
};

// Pages of rowsPerPage rows, the first one more; a row whose first cell begins with '!' and
// would come second to last on a page opens the next one. At least one page.
std::vector<TPageRange> Paginate(const TTextMatrix& Matrix, int RowsPerPage);

void PrintTable(const TPrintTableData& Table, TContinuousServices& Services);

} // namespace kpv

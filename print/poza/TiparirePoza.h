#pragma once
// The picture print of a table screen: every page of the table's form picture stretched
// onto an A4 page (portrait or landscape as the grid prints), with each overlay field's
// text (TEcranKPVDoc::TextOverlay) placed over its rectangle: Arial bold, size
// 10 + AjustareFont, left-aligned for a "!!" keyword and right-aligned for an amount,
// centred vertically in the field.
//
// Errors: those of the picture file (TLumoDocFile), "Nu pot citi imaginea paginii: ..." for
// a page that does not decode, those of the report file and the preview. The temporary
// report file is removed and the cursor restored on every way out.
#include "print/report/TRaport.h"

namespace kpv {

class TEcranKPVDoc;
class TLumoDocFile;

class IMasuratorText;

TRaport MacheteazaPoza(const TEcranKPVDoc& Ecran, const TLumoDocFile& Document, IMasuratorText& Masurator);

// Reads the screen's picture file, builds the report, saves it into a temporary report
// file and shows it in the preview, which prints it.
void TiparestePoza(TEcranKPVDoc& Ecran);

// Stores TiparestePoza in the table screen's picture print hook (program start).
void InstaleazaPicturePrint();

} // namespace kpv

// Any bytes as the finance administration's LOT file, read as the export reads it before
// its rewrite, then rewritten with one record as the export rewrites it: refused only with
// the export's own error, and a file that was read and rewritten reads back with its
// layout and that record.
#include "fuzz/FisierDeIntrare.h"
#include "print/lot/EroareLOT.h"
#include "print/lot/TRescriereLOT.h"
#include "print/lot/TTabelLOT.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Date, std::size_t Lungime) {
    const std::string Cale = kpv::fuzz::ScrieIntrarea("LOT.DBF", Date, Lungime);
    try {
        const kpv::TTabelLOT Tabel(Cale);
        for (int I = 0; I < Tabel.NumarInregistrari(); ++I)
            Tabel.Text(I, kpv::TTabelLOT::CODIND);
        kpv::TInregistrareLOT Inregistrare;
        Inregistrare.TIPUNT = "3";
        Inregistrare.CODFORM = "01";
        Inregistrare.TIPIND = "01";
        Inregistrare.CODIND = "01001";
        Inregistrare.NRVAL = 1;
        Inregistrare.VAL[0] = 12345;
        bool Adaugata = false;
        {
            kpv::TRescriereLOT Rescriere(Cale, Tabel.Structura());
            try {
                Rescriere.Adauga(Inregistrare);
                Adaugata = true;
            } catch (const kpv::EroareLOT&) {
            }
            Rescriere.Inlocuieste();
        }
        const kpv::TTabelLOT Rescris(Cale);
        if (Rescris.Structura().Campuri().size() != Tabel.Structura().Campuri().size() ||
            Rescris.NumarInregistrari() != (Adaugata ? 1 : 0) ||
            (Adaugata && Rescris.Text(0, kpv::TTabelLOT::CODIND) != "01001"))
            std::abort();
    } catch (const kpv::EroareLOT&) {
    }
    return 0;
}

#pragma once
// A dBASE table open through shapelib on a file we opened ourselves. shapelib derives the
// names it opens (it swaps the extension to ".dbf" or ".DBF" and looks for a ".cpg"
// beside it); its file hooks here hand it exactly our file and refuse every other name,
// and note every failed read, write, flush, sync or close so that none goes unseen.
#include <shapefil.h>

#include <cstdio>
#include <memory>
#include <string>

namespace kpv {

class TFisierDBF {
public:
    // Takes F over (closed with the table, also when the open fails). Durabil: the close
    // also syncs the file to the disk. Errors: EroareLOT "Nu pot deschide fisierul <Nume>".
    TFisierDBF(std::FILE* F, bool Durabil, const std::string& Nume);
    ~TFisierDBF();
    TFisierDBF(const TFisierDBF&) = delete;
    TFisierDBF& operator=(const TFisierDBF&) = delete;

    DBFHandle Tabel() const { return Tabel_; }
    // Raises EroareLOT "Eroare de intrare/iesire la fisierul <Nume>: <cause>" when anything on the
    // file has failed so far.
    void VerificaErori() const;
    // Flushes and closes the table (shapelib writes its header then); raises as
    // VerificaErori when that or anything before it failed.
    void Inchide();

    struct TStare;

private:
    DBFHandle Tabel_ = nullptr;
    std::unique_ptr<TStare> Stare_;
    std::string Nume_;
};

} // namespace kpv

#pragma once
// A table screen's print commands: "Tipareste toate liniile", "Tipareste numai liniile fara
// zero" (a copy of the grid holding only the lines with an amount other than 0) and
// "Tipareste \"poza\"" (the official form picture with the table's values written on it,
// through the screen's picture print, whose fields TextOverlay names). A table with a form
// picture asks "Format poza" or "Format tabel obisnuit" first. Every bound cell is read
// before printing; when some cannot be, a warning with their count and the first message
// asks whether to print anyway (they print as "#EROARE").
//
// Errors: "Nu am ce tipari" for the picture print of a table without lines; a cell's error
// while the lines without zero are chosen passes on.
#include <QString>

#include <functional>
#include <string>

class QAction;
class QWidget;

namespace kpv {

class IDialogService;
class TLegareCelule;
class TTabelGUI;
class TVokVirtualGrid;

class TComenziTiparire {
public:
    struct TLegaturi {
        // The "Tipareste \"poza\"" item: enabled exactly when the table has its form picture.
        QAction* PozaDisponibila = nullptr;
        // Owns the dialogs and the temporary grid.
        QWidget* Parinte = nullptr;
        std::function<IDialogService&()> Mesaje;
        // The screen's answer to the "poza" question, read at each use (empty: the
        // TFormatPoza dialog): ResultYes picture, ResultNo table, anything else nothing.
        const std::function<int()>* IntreabaFormatPoza = nullptr;
        // Builds and shows the picture print of the screen.
        std::function<void()> TiparestePoza;
    };

    TComenziTiparire(TVokVirtualGrid& Grila, TLegareCelule& Legare, TLegaturi Legaturi)
        : G_(Grila), Legare_(Legare), L_(std::move(Legaturi)) {}

    // What a printout takes from the layout and the current unit: the form picture and its
    // font adjustment, the header lines, titles and signatures, the orientation, and
    // "<unit> cf. <fiscal code>".
    void Pregateste(const TTabelGUI& Definitie);

    void TiparesteToateLiniile() { TiparesteTabelul(false); }
    void TiparesteLiniileFaraZero() { TiparesteTabelul(true); }
    void TiparestePoza();
    // The picture print from another picture file; FisierPoza comes back afterwards.
    void TiparestePozaDin(const std::string& Fisier);

    // The text a form picture's overlay field prints (a "!!" keyword, or "<line>/<k>" for
    // the k-th amount column); "LN?", "COL?", "COL>" and "?" mark what it cannot name.
    QString TextOverlay(const std::string& Text) const;

    const std::string& FisierPoza() const { return FisierPoza_; }
    int AjustareFont() const { return AjustareFont_; }
    const std::string& DenumireCf() const { return DenumireCf_; }

private:
    void TiparesteTabelul(bool FaraZero);
    // False when some cells cannot be read and the user chose not to print.
    bool VerificaCeluleleDeTiparit();
    void TiparesteFaraZero();
    // The grid column of the Numar-th amount column (from 1); -1 for none.
    int ColoanaSuma(int Numar) const;

    TVokVirtualGrid& G_;
    TLegareCelule& Legare_;
    TLegaturi L_;
    std::string FisierPoza_;
    int AjustareFont_ = 0;
    std::string DenumireCf_;
};

} // namespace kpv

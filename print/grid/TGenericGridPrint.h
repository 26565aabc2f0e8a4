#pragma once
// The grid print dialog ("Printare si export de date"): the user picks the format a grid
// prints in. The graphic formats lay the grid out as a report and show it in the preview;
// the two continuous-paper formats hand the grid to the installed IPrintContinuous.
//
// The choice can be remembered for the day (settings "Brevok SOFT" / "GenericGridPrint",
// group "1": "idx" the format, "zi" the day as the locale's short date): on that day the
// dialog is skipped and the grid prints at once in that format. Messages go through the
// printing message service; today's date comes from the printing clock (MediuTiparire.h).
#include "print/report/TRaport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace kpv {
class TVokVirtualGrid;
}

namespace kpv {

class TGenericGridPrint : public QDialog {
    Q_OBJECT
public:
    // Reads the remembered choice (FormCreate).
    explicit TGenericGridPrint(QWidget* Parinte = nullptr);

    // Prints Grid: a grid of 20 or more columns preselects the first continuous format; a
    // grid without lines gets "Tabelul nu contine nici un fel de date" and nothing else;
    // otherwise ShowModal.
    void Execute(TVokVirtualGrid& Grid);
    // With today's format remembered, "Ok" at once without showing; else the dialog, modal.
    int ShowModal();

    // Whether the remembered format is today's (read at creation).
    bool FormatDeAzi() const { return FormatDeAzi_; }

    QLabel* Label1() const { return Label1_; }
    QComboBox* RzComboBox1() const { return RzComboBox1_; }
    QPushButton* RzBitBtn1() const { return RzBitBtn1_; }
    QPushButton* RzBitBtn2() const { return RzBitBtn2_; }
    QCheckBox* RzCheckBox1() const { return RzCheckBox1_; }

public slots:
    // "Ok": prints in the chosen format; for formats 0 to 3 then remembers it and closes.
    // Errors of the printout are shown and leave the dialog open with nothing remembered.
    void RzBitBtn1Click();
    void RzBitBtn2Click();

private:
    void FormCreate();
    void PrintGraphic(THartie Hartie);
    void PrintContinuous();

    TVokVirtualGrid* Grid_ = nullptr;
    bool FormatDeAzi_ = false;
    QLabel* Label1_ = nullptr;
    QComboBox* RzComboBox1_ = nullptr;
    QPushButton* RzBitBtn1_ = nullptr;
    QPushButton* RzBitBtn2_ = nullptr;
    QCheckBox* RzCheckBox1_ = nullptr;
};

// The grid's print hook: a dialog owned by the grid's window runs Execute and goes.
void PrintVirtualGrid(TVokVirtualGrid& Grid);
// Stores PrintVirtualGrid in the grid's print hook (program start).
void InstaleazaGridPrint();

} // namespace kpv

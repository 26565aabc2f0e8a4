#pragma once
// The dialog "Adauga clasificatie functionala": the user picks a funding source, then one
// leaf of that source's functional classification (a new budget activity of a unit).
// The classification is the caller's and must outlive the dialog. After ShowModal
// returns ResultOk, SursaAleasa and CodAles hold the source code and the functional code
// as the catalogue writes it ("02", "65.02.03.01"); any other way of closing gives
// ResultCancel and leaves them as they were.
#include "ui/util/QtDialogService.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kpv {

class TClasificatiiBuget;

class TAddClassFunc : public QDialog {
    Q_OBJECT
public:
    // Centres itself on the work area of the monitor under the mouse pointer.
    explicit TAddClassFunc(QWidget* Parinte = nullptr);
    ~TAddClassFunc() override;

    const TClasificatiiBuget* Clasificari = nullptr; // not owned; set before ShowModal
    std::string SursaAleasa;
    std::string CodAles;

    // Lists the sources ("02: Bugetul local") with none selected and an empty tree, then
    // runs the dialog modally. Returns ResultOk (1) or ResultCancel (2).
    int ShowModal();
    // Where "Ok" says why it refuses a choice; not owned; unless set, a message box.
    void SetMesaje(IDialogService* Mesaje) { Mesaje_ = Mesaje; }

    QComboBox* sf_list() const { return SfList_; }
    QTreeWidget* VT() const { return VT_; }
    QPushButton* RzBitBtn1() const { return RzBitBtn1_; }
    QPushButton* RzBitBtn2() const { return RzBitBtn2_; }
    // The entries listed for the selected source (0 before the first choice).
    int NumarElemente() const { return Elemente_ ? static_cast<int>(Elemente_->size()) : 0; }

    // 0 (the selectable entries' picture) for a leaf, -1 for every other line.
    int VTGetImageIndex(const QTreeWidgetItem& Nod) const;

public slots:
    // Lists every functional entry of the selected source, flat, in catalogue order.
    void sf_listChange();
    // "Ok": closes with ResultOk when a leaf is selected; otherwise says why it cannot
    // (no source, no line, or a line with subdivisions) and the dialog stays open.
    void RzBitBtn1Click();
    // "Renunt".
    void RzBitBtn2Click();

protected:
    // Esc and the close box answer Cancel.
    void reject() override;

private:
    struct TElem {
        bool EsteFrunza;
        std::string Cod;
        std::string Denumire;
    };
    const TElem* Element(const QTreeWidgetItem& Nod) const;

    // The payloads of the tree's lines; made on first use.
    std::unique_ptr<std::vector<std::unique_ptr<TElem>>> Elemente_;

    QLabel* Label1_ = nullptr;
    QComboBox* SfList_ = nullptr;
    QLabel* Label2_ = nullptr;
    QTreeWidget* VT_ = nullptr;
    QPushButton* RzBitBtn1_ = nullptr;
    QPushButton* RzBitBtn2_ = nullptr;
    IDialogService* Mesaje_ = nullptr;
    TQtDialogService MesajeImplicite_{this};
};

// Shows the dialog over Clasificari; true (with the choice in Sursa and Cod) on OK.
bool AlegeClasificatieFunctionala(const TClasificatiiBuget& Clasificari, std::string& Sursa, std::string& Cod);

} // namespace kpv

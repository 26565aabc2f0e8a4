#pragma once
// PreluareKPV's main window ("Preluare situatii pentru KPV"): the register of units and
// their imports as a tree, the imports (diskette, e-mail), "Adauga unitate", opening a
// unit's statement in LumoKPV and the consolidated statement.
//
// At its start it removes what an interrupted import left (CurataLaPornire).
// The tree is rebuilt from the register at every reload, also after a reload that stopped
// on an error (its lines then show what was read), so no line outlives its register entry.
#include "centralizer/register/TInfoPreluari.h"

#include <QIcon>
#include <QWidget>

#include "ui/util/QtDialogService.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class QDialog;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kpv {

// One tree line: the register entry it stands for, its two texts and two icons (-1 none).
struct TLinieVT {
    std::variant<TInfoUnitate*, TInfoPreluareUnitate*> Obiect;
    std::string Descriere;
    std::string Observatii;
    int ImagineDescriere = -1;
    int ImagineObservatii = -1;
};

// The tree's icons: 9 a unit, 0 a unit without imports, 3 an import without check errors,
// 2 one with errors; any other index none.
QIcon IconitaRegistru(int Index);

class TLumoKPVPreluare : public QWidget {
    Q_OBJECT
public:
    // Registru null: InfoPreluari(). Mesaje null: message boxes. Reloads the list.
    explicit TLumoKPVPreluare(QWidget* Parinte = nullptr, TInfoPreluari* Registru = nullptr,
                              IDialogService* Mesaje = nullptr);
    ~TLumoKPVPreluare() override;

    // How a dialog is shown; by default QDialog::exec. Returns its result.
    void SetArataDialog(std::function<int(QDialog&)> Arata) { ArataDialog_ = std::move(Arata); }

    const std::vector<TLinieVT>& LiniiVT() const { return Linii_; }
    // The line an item of the tree stands for.
    const TLinieVT& Linie(const QTreeWidgetItem& Item) const;

    QTreeWidget* VT() const { return VT_; }
    QPushButton* RzBitBtn1() const { return RzBitBtn1_; }
    QPushButton* RzBitBtn2() const { return RzBitBtn2_; }
    QPushButton* RzBitBtn3() const { return RzBitBtn3_; }
    QPushButton* RzBitBtn4() const { return RzBitBtn4_; }
    QPushButton* RzBitBtn5() const { return RzBitBtn5_; }
    QPushButton* RzBitBtn6() const { return RzBitBtn6_; }

public slots:
    // Reads the register anew and rebuilds the tree; a reading error is shown afterwards.
    void ReincarcaLista();
    void RzBitBtn1Click(); // diskette import
    void RzBitBtn2Click(); // e-mail import
    void RzBitBtn4Click(); // add a unit
    // Opens the selected import, or the selected unit's newest, in LumoKPV.
    void RzBitBtn5Click();
    // The consolidation dialog; no reload after it.
    void RzBitBtn6Click();

private:
    QTreeWidgetItem* AdaugaNod(QTreeWidgetItem* Parinte, TLinieVT Linie);

    TInfoPreluari* Registru_;
    TMesajeFereastra Mesaje_;
    std::function<int(QDialog&)> ArataDialog_;
    std::vector<TLinieVT> Linii_;

    QTreeWidget* VT_ = nullptr;
    QPushButton* RzBitBtn1_ = nullptr;
    QPushButton* RzBitBtn2_ = nullptr;
    QPushButton* RzBitBtn3_ = nullptr;
    QPushButton* RzBitBtn4_ = nullptr;
    QPushButton* RzBitBtn5_ = nullptr;
    QPushButton* RzBitBtn6_ = nullptr;
};

} // namespace kpv

#pragma once
// The print dialog of the report preview ("Imprimare raport"): the printer, the part of the
// report (all, the current page, an interval), odd or even pages only, and A3 paper. One
// dialog serves the program: Instanta() creates it at the first print and keeps it, so a
// later print shows the earlier choices. OK checks the interval and the printer, shows
// what is wrong through the printing message service and stays open; Cancel closes it.
#include "print/preview/SelectiePagini.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace kpv {

class TVOKEdit;

class TImprimareRaport : public QDialog {
    Q_OBJECT
public:
    // The program's dialog, created on first use (its printer list read then); it lives
    // until the application goes or Elibereaza is called (tests).
    static TImprimareRaport& Instanta();
    static void Elibereaza();

    explicit TImprimareRaport(QWidget* Parinte = nullptr);

    // The choices, as the dialog shows them.
    TSelectiePagini Selectie() const;
    bool A3() const;
    // The selected printer's position in the list and its name; -1 and "" without one.
    int Imprimanta() const;
    QString NumeImprimanta() const;

    QTreeWidget* ListView1() const { return ListView1_; }
    QRadioButton* RadioButton(int N) const { return Radio_[N - 1]; } // 1..6
    TVOKEdit* VOKEdit1() const { return VOKEdit1_; }
    TVOKEdit* VOKEdit2() const { return VOKEdit2_; }
    QLabel* Label(int N) const { return Etichete_[N - 1]; } // 1..6
    QCheckBox* CheckBox1() const { return CheckBox1_; }
    QPushButton* BitBtn1() const { return BitBtn1_; }
    QPushButton* BitBtn2() const { return BitBtn2_; }

public slots:
    void RadioButton1Click();
    void BitBtn1Click();

private:
    QTreeWidget* ListView1_ = nullptr;
    QRadioButton* Radio_[6] = {};
    QLabel* Etichete_[6] = {};
    TVOKEdit* VOKEdit1_ = nullptr;
    TVOKEdit* VOKEdit2_ = nullptr;
    QCheckBox* CheckBox1_ = nullptr;
    QPushButton* BitBtn1_ = nullptr;
    QPushButton* BitBtn2_ = nullptr;
};

} // namespace kpv

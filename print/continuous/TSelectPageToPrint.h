#pragma once
// "Tiparire state de plata": the list of a printout's pages with a box to tick each, the
// printer to print on (the printers and the PDF file), and buttons to tick all, invert the
// ticks, print ("Tipareste") or give up ("Renunt"). Closing it any other way counts as
// giving up.
#include "print/continuous/IPageChooser.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace kpv {

class TSelectPageToPrint : public QDialog {
    Q_OBJECT
public:
    explicit TSelectPageToPrint(QWidget* Parent = nullptr);

    // Lists "Pagina 1" .. "Pagina <count>", all ticked.
    void SetPages(int Count);
    std::vector<bool> Ticked() const;
    bool Cancelled() const { return Cancelled_; }
    // Lists the printers with chosen selected.
    void SetPrinters(const QStringList& Printers, const QString& Chosen);
    QString Printer() const;

    QLabel* Label1;
    QListWidget* CheckListBox1;
    QLabel* PrinterLabel;
    QComboBox* PrinterBox;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

    bool Cancelled_ = true;
};

// Asks through TSelectPageToPrint, shown modally.
class TSelectPageChooser : public IPageChooser {
public:
    bool ChoosePages(std::vector<bool>& Ticked, TDestination& Destination) override;
};

} // namespace kpv

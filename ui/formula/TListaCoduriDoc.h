#pragma once
// The line codes of a table screen with the texts of each line. The caller adds the lines
// inside one grid update and shows the dialog modally; "Ok" closes it with ResultOk,
// "Tipareste" prints the grid (through the grid's print hook).
#include "ui/controls/grid/TVokVirtualGridLine.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace kpv {
class TVokVirtualGrid;
}

namespace kpv {

class TLinieTabel : public TVokVirtualGridLine {
public:
    TLinieTabel(TVokVirtualGridList* Lista, QString Cod, QString Text)
        : TVokVirtualGridLine(Lista), Cod(std::move(Cod)), Text(std::move(Text)) {}

    QString Cod;
    QString Text;
};

class TListaCoduriDoc : public QDialog {
    Q_OBJECT
public:
    // Centres itself on the work area of the monitor under the mouse pointer.
    explicit TListaCoduriDoc(QWidget* Parinte = nullptr);
    ~TListaCoduriDoc() override;

    void AdaugaLinie(const QString& Cod, const QString& Text);

    TVokVirtualGrid* G() const { return G_; }
    QPushButton* RzBitBtn1() const { return RzBitBtn1_; }
    QPushButton* RzBitBtn2() const { return RzBitBtn2_; }

private:
    TVokVirtualGrid* G_ = nullptr;
    QPushButton* RzBitBtn1_ = nullptr;
    QPushButton* RzBitBtn2_ = nullptr;
};

} // namespace kpv

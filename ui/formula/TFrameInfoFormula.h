#pragma once
// Explains a computed cell term by term: its result on top, then one grid line per term
// (printed signs such as parentheses have no cell) with the term's value. A stored term
// may be changed in place: the value goes into the statement at once and the result is
// shown again.
// A result or term that cannot be read shows "#EROARE".
// Errors: "Nu cunosc elementul <class name>" for an explanation element of an unknown
// kind; errors writing a term pass on (through the grid's exception handler).
#include "core/cells/ICelulaDate.h"
#include "ui/controls/grid/TVokVirtualGridLine.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace kpv {
class TVokVirtualGrid;
}

namespace kpv {

class TLinieInfoFormula : public TVokVirtualGridLine {
public:
    TLinieInfoFormula(TVokVirtualGridList* Lista, QString Text, PCelulaDate Celula)
        : TVokVirtualGridLine(Lista), Text(std::move(Text)), Celula(std::move(Celula)) {}

    QString Text;
    PCelulaDate Celula; // null for a printed sign
};

class TFrameInfoFormula : public QWidget {
    Q_OBJECT
public:
    explicit TFrameInfoFormula(QWidget* Parinte = nullptr);
    ~TFrameInfoFormula() override;

    // Keeps the cell for the frame's life and lists its terms (explanation depth 2).
    void AfiseazaFormula(PCelulaDate Celula);
    // Shows the kept cell's result again and repaints the terms.
    void Reimprospateaza();
    // The cell of the focused line; null on the header row or a sign line.
    PCelulaDate CelulaSelectata() const;

    const PCelulaDate& Celula() const { return Celula_; }
    QLabel* Label2() const { return Label2_; }
    TVokVirtualGrid* G() const { return G_; }

private:
    bool GPotEdita(const TVokVirtualGridLine* Obj, int Coloana) const;

    PCelulaDate Celula_;
    QLabel* Label2_ = nullptr;
    TVokVirtualGrid* G_ = nullptr;
    bool CitireEsuata_ = false;
};

} // namespace kpv

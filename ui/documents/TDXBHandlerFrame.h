#pragma once
// The frame that prints a DXB print variant: it reads the document, evaluates it against
// the statement (TEvaluatorDXB) into its grid "Document" and keeps the formula problems in
// its memo "Probleme". The table screen creates it hidden, loads it once and prints it.
//
// Printing a variant with problems first shows them and asks "Tipareste oricum" /
// "Renunt", so no uncomputable amount (-1.234) goes on paper unannounced.
// Errors: those of the DXB reader and of a row short of cells (IncarcaDocument). Main
// thread only.
#include "core/documents/TEvaluatorDXB.h"

#include <QWidget>

#include <functional>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kpv {

class TVokVirtualGrid;

class TDXBHandlerFrame : public QWidget {
    Q_OBJECT

public:
    explicit TDXBHandlerFrame(QWidget* Parinte = nullptr);
    ~TDXBHandlerFrame() override;

    // Reads, prepares and evaluates the document into the grid; once per frame.
    void IncarcaDocument(const TDocParams& Parametri, const std::string& NumeFisier);
    // The same for a document already read (the frame takes it).
    void IncarcaDocument(const TDocParams& Parametri, std::unique_ptr<TDocumentFormatDXB> Document);

    // "Tipareste": the grid through its print hook, after the problems question when the
    // memo holds any; false when the user gave up.
    bool Tipareste();

    // Asked with the problems text; true prints anyway. Unless set, a modal dialog
    // "Probleme" with "Tipareste oricum" and "Renunt".
    std::function<bool(const QString& Probleme)> ConfirmaProbleme;

    void AdaugaProblema(const std::string& Text, bool Unic = false);

    TVokVirtualGrid* G() const { return G_; }
    QPlainTextEdit* ERR() const { return ERR_; }
    QTabWidget* RzPageControl1() const { return RzPageControl1_; }
    QPushButton* RzBitBtn1() const { return RzBitBtn1_; }

private:
    void Afiseaza(const TDocParams& Parametri);
    void ActualizeazaMemo();

    TEvaluatorDXB Evaluator_;
    TVokVirtualGrid* G_ = nullptr;
    QPlainTextEdit* ERR_ = nullptr;
    QTabWidget* RzPageControl1_ = nullptr;
    QPushButton* RzBitBtn1_ = nullptr;
};

// The question of a variant with problems: true for "Tipareste oricum".
bool IntreabaProblemeDXB(QWidget* Parinte, const QString& Probleme);

} // namespace kpv

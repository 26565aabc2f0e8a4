#pragma once
// The final import's dialog ("Preluare finala"): lists the units found in the files an
// import collected, each with the outcome of its checks, lets the user tick them, and
// files the ticked ones on "Ok". The work itself is TAnalizaPreluare's.
//
// "Ok" files line after line; a line that fails is passed over and the next goes on, and
// the failures are reported in one box at the end, each error once with the units it
// stopped. When every ticked line is done the dialog closes with QDialog::Accepted;
// otherwise it stays open, the filed lines no longer tickable. "Renunt" closes with
// QDialog::Rejected.
#include "centralizer/import/TAnalizaPreluare.h"

#include <QDialog>

#include "ui/util/QtDialogService.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace kpv {

struct TRaportPreluareFinala {
    int Rezultat = 0; // QDialog::Accepted or QDialog::Rejected
    std::vector<TRezultatFisierColectat> Fisiere;
};

class TPreluareFinala : public QDialog {
    Q_OBJECT
public:
    // Mesaje null: message boxes. Baza empty: DosarDateCentralizare().
    explicit TPreluareFinala(QWidget* Parinte = nullptr, IDialogService* Mesaje = nullptr, std::string Baza = {});
    ~TPreluareFinala() override;

    // Analizeaza, then shows the dialog modally; returns, once it is closed, how it was
    // closed and per collected file whether it gave lines and is now wholly filed.
    TRaportPreluareFinala AnalizeazaSiArata(const std::string& Dosar, const TSurseFisiere& Surse = {});
    // Splits, checks and lists the files of Dosar (hourglass meanwhile), without showing.
    void Analizeaza(const std::string& Dosar, const TSurseFisiere& Surse = {});
    TRaportPreluareFinala Raport() const;

    // Today's date for the ".pi" files; by default the system's.
    void SetAzi(std::function<QDate()> Azi) { Azi_ = std::move(Azi); }

    QListWidget* CK() const { return CK_; }
    QPushButton* RzBitBtn1() const { return RzBitBtn1_; }
    QPushButton* RzBitBtn2() const { return RzBitBtn2_; }

public slots:
    // "Ok".
    void RzBitBtn1Click();

private:
    TAnalizaPreluare Analiza_;
    TMesajeFereastra Mesaje_;
    std::function<QDate()> Azi_;

    QListWidget* CK_ = nullptr;
    QPushButton* RzBitBtn1_ = nullptr;
    QPushButton* RzBitBtn2_ = nullptr;
};

} // namespace kpv

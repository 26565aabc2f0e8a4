#pragma once
// The diskette import ("Preluare date de pe discheta"), its prompt naming the diskette
// folder: "Preia discheta" holds the data folder's lock and cleans what an interrupted
// import left, copies every statement file of the diskette folder into a fresh temporary
// folder of the centre's data folder, runs the final import on it and removes the folder
// again, whatever happens.
#include <QDialog>

#include "ui/util/QtDialogService.h"

#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace kpv {

// Said when the diskette gave no statement file, with the diskette folder on a second line.
extern const char* const MesajDischetaGoala;

// Copies every regular "kpv106" file below Discheta (any letter case, sub-folders included,
// by name; links are not followed) to "<Dosar>/1.kpv106", "<Dosar>/2.kpv106", ... through
// "<Dosar>/entry". A file that cannot be copied is reported (error, OK) and the next one
// follows. Returns how many were copied.
int ColecteazaDePeDischeta(const std::string& Discheta, const std::string& Dosar, IDialogService& Mesaje);

class TPreluareDischeta : public QDialog {
    Q_OBJECT
public:
    // Runs the final import on a folder and returns once it is closed.
    using TPreluareFinalaFn = std::function<void(const std::string& Dosar)>;

    // Mesaje null: message boxes. Baza empty: DosarDateCentralizare(); Discheta empty:
    // DisketteFolder().
    explicit TPreluareDischeta(QWidget* Parinte = nullptr, IDialogService* Mesaje = nullptr, std::string Baza = {},
                               std::string Discheta = {});
    ~TPreluareDischeta() override;

    // By default a TPreluareFinala over the same data folder, shown modally.
    void SetPreluareFinala(TPreluareFinalaFn PreluareFinala) { PreluareFinala_ = std::move(PreluareFinala); }

    // The line under the prompt that names the diskette folder.
    QLabel* Dosar() const { return Dosar_; }
    QPushButton* RzBitBtn1() const { return RzBitBtn1_; }
    QPushButton* RzBitBtn2() const { return RzBitBtn2_; }

public slots:
    // "Preia discheta".
    void RzBitBtn1Click();

private:
    TMesajeFereastra Mesaje_;
    std::string Baza_;
    std::string Discheta_;
    TPreluareFinalaFn PreluareFinala_;
    QPushButton* RzBitBtn1_ = nullptr;
    QPushButton* RzBitBtn2_ = nullptr;
    QLabel* Dosar_ = nullptr;
};

} // namespace kpv

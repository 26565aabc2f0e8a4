#pragma once
// "Transmite baza de date": sends the statement file, saved first with its backups, to the
// centre's mailbox. A failed send is shown and the dialog stays open.
#include <QDialog>

#include <string>

class QPushButton;

namespace kpv {

class IDialogService;

class TTransmiteBazaDeDateLaCentru : public QDialog {
    Q_OBJECT
public:
    // AdresaCentru: the profile's EMAIL. Mesaje (not owned) shows the outcome.
    TTransmiteBazaDeDateLaCentru(std::string AdresaCentru, IDialogService& Mesaje, QWidget* Parinte = nullptr);

    QPushButton* RzBitBtn1() const { return Transmite_; }
    QPushButton* RzBitBtn2() const { return Renunt_; }

    // "Transmite".
    void RzBitBtn1Click();

private:
    std::string AdresaCentru_;
    IDialogService& Mesaje_;
    QPushButton* Transmite_ = nullptr;
    QPushButton* Renunt_ = nullptr;
};

} // namespace kpv

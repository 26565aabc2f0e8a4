#pragma once
// The e-mail import's window ("Preluare eMail"): "Preia eMail" runs the import
// (TPreluarePosta: what is collected, filed and deleted, and when) and shows it: the status
// line while the mailbox is read, the refused messages once in one list, the final import's
// dialog, then what is left to say (nothing found, no UIDL, deletions left owed).
// "Setari eMail" edits the mailbox settings, the password masked.
// While an exchange runs (it repaints the status line), the buttons and closing do nothing.
#include <QDialog>

#include "centralizer/import/TPreluareFinala.h"
#include "centralizer/import/TPreluarePosta.h"
#include "net/TClientPOP3.h"
#include "ui/util/QtDialogService.h"

#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace kpv {

extern const char* const MesajEmailGol; // "Nu am identificat nici o baza de date noua transmisa prin eMail!"

class TPreluareEmail : public QDialog {
    Q_OBJECT
public:
    using TPreluareFinalaFn =
        std::function<TRaportPreluareFinala(const std::string& Dosar, const TSurseFisiere& Surse)>;

    // Mesaje null: message boxes. Baza empty: DosarDateCentralizare().
    explicit TPreluareEmail(QWidget* Parinte = nullptr, IDialogService* Mesaje = nullptr, std::string Baza = {});
    ~TPreluareEmail() override;

    // By default a TPreluareFinala over the same data folder, shown modally.
    void SetPreluareFinala(TPreluareFinalaFn PreluareFinala) { PreluareFinala_ = std::move(PreluareFinala); }
    // How the settings dialog and the list of refused messages are shown; by default
    // QDialog::exec.
    void SetArataDialog(std::function<int(QDialog&)> Arata) { ArataDialog_ = std::move(Arata); }

    // Shows "[ <Text> ]" in the status line and lets it repaint.
    void AfiseazaMesaj(const std::string& Text);

    bool InLucru() const { return InLucru_; }
    QLabel* Mesaj() const { return Mesaj_; }
    QPushButton* RzBitBtn1() const { return RzBitBtn1_; }
    QPushButton* RzBitBtn2() const { return RzBitBtn2_; }

public slots:
    // "Preia eMail".
    void RzBitBtn1Click();
    void reject() override;

private:
    void Preia();
    void DeschideSetarile();

    TMesajeFereastra Mesaje_;
    std::string Baza_;
    TPreluareFinalaFn PreluareFinala_;
    std::function<int(QDialog&)> ArataDialog_;
    bool InLucru_ = false;
    bool Preluat_ = false; // the final import ran: the dialog closes with OK
    QLabel* Mesaj_ = nullptr;
    QPushButton* RzBitBtn1_ = nullptr;
    QPushButton* RzBitBtn2_ = nullptr;
    QPushButton* ButonSetari_ = nullptr;
};

} // namespace kpv

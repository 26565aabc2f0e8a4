#pragma once
// "Adauga unitate" for an edition that lists the centre's units: the user types a fiscal
// code; "Ok" adds the listed unit of that code to the statement (see RzBitBtn1Click).
#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QPushButton;

namespace kpv {

class TBancaDeDate;

class IDialogService;

class TAdaugaUnitateFiltrat : public QDialog {
    Q_OBJECT
public:
    // Lista: lines "fiscal code<TAB>unit name"; Banca receives the unit; Mesaje shows the
    // warnings; Reimprospateaza rebuilds the main window after a unit was added. All are
    // the caller's and must outlive the dialog. Centres itself on the work area.
    TAdaugaUnitateFiltrat(const std::vector<std::string>& Lista, TBancaDeDate& Banca, IDialogService& Mesaje,
                          std::function<void()> Reimprospateaza, QWidget* Parinte = nullptr);

    QLineEdit* Edit1() const { return Edit1_; }
    QPushButton* RzBitBtn1() const { return RzBitBtn1_; }

public slots:
    // "Ok": the last list line whose fiscal code equals the typed text exactly (no
    // trimming, same case) gives the unit; without one, or when the statement already has
    // a unit of that fiscal code, a warning and the dialog stays open. Otherwise the unit
    // is added with the first free code, the main window refreshed, and the dialog accepted.
    void RzBitBtn1Click();

private:
    const std::vector<std::string>& Lista_;
    TBancaDeDate& Banca_;
    IDialogService& Mesaje_;
    std::function<void()> Reimprospateaza_;
    QLineEdit* Edit1_ = nullptr;
    QPushButton* RzBitBtn1_ = nullptr;
    QPushButton* Renunt_ = nullptr;
};

} // namespace kpv

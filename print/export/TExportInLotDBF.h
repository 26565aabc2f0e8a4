#pragma once
// The dialog "Export in programul de la finante": the user names the finance
// administration's LOT file (typed or picked with "cauta") and "Ok" writes the bank's
// current unit into it (TExportLOT). The dialog stays open after an export; a success
// shows no message, a failure shows its text as an error box through the dialog service.
#include <QDialog>

#include <functional>
#include <memory>

class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kpv {

class TBancaDeDate;

class IDialogService;

class TExportInLotDBF : public QDialog {
    Q_OBJECT
public:
    // Centres itself on the work area of the monitor under the mouse pointer. The bank and
    // the service must outlive the dialog.
    TExportInLotDBF(TBancaDeDate& Banca, IDialogService& Mesaje, QWidget* Parinte = nullptr);
    ~TExportInLotDBF() override;

    // Picks the LOT file; returns its full path, or an empty text when the user gives up.
    // By default runs OpenDialog1 (tests replace it).
    std::function<QString(TExportInLotDBF&)> AlegeFisier;
    // The open dialog of "cauta": DBF files ("*.dbf" and "*.DBF"), starting in the home folder.
    std::unique_ptr<QFileDialog> OpenDialog1();

    QLabel* Label1() const { return Label1_; }
    QLabel* Label2() const { return Label2_; }
    QLabel* Label3() const { return Label3_; }
    QLineEdit* Edit1() const { return Edit1_; }
    QPushButton* RzBitBtn1() const { return RzBitBtn1_; }
    QPushButton* RzBitBtn2() const { return RzBitBtn2_; }
    QPushButton* RzBitBtn3() const { return RzBitBtn3_; }

public slots:
    // "cauta": the chosen path goes into Edit1.
    void RzBitBtn1Click();
    // "Ok": exports into the file named in Edit1.
    void RzBitBtn2Click();
    // "Renunt": closes with ResultCancel.
    void RzBitBtn3Click();

private:
    TBancaDeDate& Banca_;
    IDialogService& Mesaje_;
    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLineEdit* Edit1_ = nullptr;
    QPushButton* RzBitBtn1_ = nullptr;
    QPushButton* RzBitBtn2_ = nullptr;
    QPushButton* RzBitBtn3_ = nullptr;
};

} // namespace kpv

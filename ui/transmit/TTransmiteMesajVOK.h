#pragma once
// "Transmite un mesaj": a free message to the maker, with the current statement attached
// when the box is ticked. A failed send is shown and the dialog stays open.
#include <QDialog>

#include <string>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kpv {

class IDialogService;

class TTransmiteMesajVOK : public QDialog {
    Q_OBJECT
public:
    explicit TTransmiteMesajVOK(IDialogService& Mesaje, QWidget* Parinte = nullptr);

    QLineEdit* RzEdit1() const { return Titlu_; }
    QLineEdit* RzEdit2() const { return Institutie_; }
    QLineEdit* RzEdit3() const { return Contact_; }
    QLineEdit* RzEdit4() const { return Telefon_; }
    QPlainTextEdit* Memo1() const { return Memo_; }
    QCheckBox* RzCheckBox1() const { return CuBaza_; }
    QPushButton* RzBitBtn1() const { return Transmite_; }
    QPushButton* RzBitBtn2() const { return Renunt_; }

    // "Transmite".
    void RzBitBtn1Click();

    // The subject and body the edits make.
    std::string Subiect() const;
    std::string Corp() const;

private:
    IDialogService& Mesaje_;
    QLineEdit* Titlu_ = nullptr;
    QLineEdit* Institutie_ = nullptr;
    QLineEdit* Contact_ = nullptr;
    QLineEdit* Telefon_ = nullptr;
    QPlainTextEdit* Memo_ = nullptr;
    QCheckBox* CuBaza_ = nullptr;
    QPushButton* Transmite_ = nullptr;
    QPushButton* Renunt_ = nullptr;
};

} // namespace kpv

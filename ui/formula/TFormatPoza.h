#pragma once
// Asks whether a table that has its official form picture prints as that picture or as
// the ordinary table: "Format poza" closes with ResultYes (6), "Format tabel obisnuit"
// with ResultNo (7), "Renunt" and Esc with ResultCancel (2). Enter presses the focused
// button; the dialog opens on "Format tabel obisnuit", its default button.
#include <QDialog>

class QLabel;
class QPushButton;

namespace kpv {

class TFormatPoza : public QDialog {
    Q_OBJECT
public:
    // Centres itself on the work area of the monitor under the mouse pointer.
    explicit TFormatPoza(QWidget* Parinte = nullptr);
    ~TFormatPoza() override;

    QPushButton* RzBitBtn1() const { return RzBitBtn1_; }
    QPushButton* RzBitBtn2() const { return RzBitBtn2_; }
    QPushButton* RzBitBtn3() const { return RzBitBtn3_; }

public slots:
    void reject() override;

private:
    QLabel* Titlu_ = nullptr;
    QLabel* Text_ = nullptr;
    QPushButton* RzBitBtn1_ = nullptr;
    QPushButton* RzBitBtn2_ = nullptr;
    QPushButton* RzBitBtn3_ = nullptr;
};

} // namespace kpv

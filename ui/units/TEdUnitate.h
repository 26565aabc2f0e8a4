#pragma once
// The unit editor "Unitate": the eight texts of a unit (name, fiscal code, CAEN code,
// three header lines, director, chief accountant). It only holds the texts; its callers
// fill and read the edits. "Ok" (the default button) accepts, "Renunt" rejects.
#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

namespace kpv {

class TUnitate;

class TEdUnitate : public QDialog {
    Q_OBJECT
public:
    // Centres itself on the work area of the monitor under the mouse pointer.
    explicit TEdUnitate(QWidget* Parinte = nullptr);

    QLineEdit* Edit1() const { return Edituri_[0]; } // name
    QLineEdit* Edit2() const { return Edituri_[1]; } // fiscal code
    QLineEdit* Edit3() const { return Edituri_[2]; } // CAEN code
    QLineEdit* Edit4() const { return Edituri_[3]; } // header lines 1 to 3
    QLineEdit* Edit5() const { return Edituri_[4]; }
    QLineEdit* Edit6() const { return Edituri_[5]; }
    QLineEdit* Edit7() const { return Edituri_[6]; } // director
    QLineEdit* Edit8() const { return Edituri_[7]; } // chief accountant
    QPushButton* Ok() const { return Ok_; }
    QPushButton* Renunt() const { return Renunt_; }

    // The unit's eight texts into the edits, and back.
    void DinUnitate(const TUnitate& Unitate);
    void InUnitate(TUnitate& Unitate) const;

private:
    std::array<QLineEdit*, 8> Edituri_{};
    QPushButton* Ok_ = nullptr;
    QPushButton* Renunt_ = nullptr;
};

} // namespace kpv

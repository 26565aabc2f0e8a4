#pragma once

#include "ui/controls/TVokTextEdit.h"

#include <cstdint>

namespace kpv {

// The self-drawn numeric editor. Its text is a number in Romanian style: an optional
// leading "-", digits, and at most one "," before at most NrCifreDupaVirgula decimals,
// fewer than 18 characters besides the ","; a typed "." becomes ",". There are no
// thousands separators in the text: unless NoDots, small blue ticks are drawn between
// the digit groups, and a red line marks the ",". Parts outside the selection of a
// negative number are drawn in red. RightAlignNonEdit starts true.
//
// Value views read from and write to Text (writes go through SetText, so a text that
// does not fit the field is refused):
//   AsCurrency          amount in ten-thousandths, read and written by core/cells/TextBani.h
//                       (the editor form: two decimals written, cut; "" and "-" read 0)
//   CuDouaZecimale      hundredths;       written without ",00" decimals
//   CuPatruZecimale     ten-thousandths;  written without ",0000" decimals
//   CuDoiPatruZecimale  ten-thousandths through CuDouaZecimale (x 100 / div 100)
//   FaraZecimale        whole units: the digits with "." and "," removed, 0 when that is
//                       no number; written as plain digits
// Errors: reading AsCurrency raises ESumaInvalida for a text it cannot read (beyond 64
// bits, or past the fourth decimal); reading another view beyond 64 bits raises "Integer
// overflow".
class TVokNumEdit : public TVokTextEdit {
    Q_OBJECT
public:
    explicit TVokNumEdit(QWidget* Parent = nullptr);

    bool NoDots() const { return NoDots_; }
    void SetNoDots(bool NoDots);
    int NrCifreDupaVirgula() const { return NrCifreDupaVirgula_; }
    void SetNrCifreDupaVirgula(int Digits) { NrCifreDupaVirgula_ = Digits; }

    std::int64_t AsCurrency() const;
    void SetAsCurrency(std::int64_t Amount);
    std::int64_t CuDouaZecimale() const;
    void SetCuDouaZecimale(std::int64_t Hundredths);
    std::int64_t CuPatruZecimale() const;
    void SetCuPatruZecimale(std::int64_t TenThousandths);
    std::int64_t CuDoiPatruZecimale() const;
    void SetCuDoiPatruZecimale(std::int64_t TenThousandths);
    std::int64_t FaraZecimale() const;
    void SetFaraZecimale(std::int64_t Units);

protected:
    bool TestText(QString& Candidate) override;
    void PaintText(QPainter& Painter, int State) override;
    void ChooseTextColor(int State, bool OutsideSelection, TColor& Color) override;

private:
    std::int64_t ReadScaled(int Decimals) const;
    void WriteScaled(std::int64_t Value, int Decimals);

    bool NoDots_ = false;
    int NrCifreDupaVirgula_ = 2;
};

} // namespace kpv

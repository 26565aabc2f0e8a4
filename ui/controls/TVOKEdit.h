#pragma once

#include "ui/controls/VokEvents.h"

#include <QLineEdit>

#include <cstdint>
#include <vector>

namespace kpv {

// An edit box that takes only numbers: one optional leading "-", digits, and at most one
// separator ("," or ".") with at most 17 digits before and 17 after it; any edit that
// would leave another text is refused, and a typed "." becomes ",". Small squares are
// drawn between the digit groups (at most 15).
//
// IntValue reads and writes the text as a number: with Zecimale 0 a whole number;
// otherwise Zecimale is a power of ten (100 = two decimals) and IntValue counts in
// those units ("12,5" is 1250 with Zecimale 100).
// Errors: a value beyond 64 bits raises "Integer overflow"; the ticks of a text with
// two "," raise "Doua virgule in acelasi numar!" (such a text is then drawn without them).
class TVOKEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int MaxTicks = 15;

    explicit TVOKEdit(QWidget* Parent = nullptr);

    std::int64_t IntValue() const;
    void SetIntValue(std::int64_t Value);
    int Zecimale() const { return Zecimale_; }
    void SetZecimale(int Zecimale) { Zecimale_ = Zecimale; }

    void SetOnClick(TNotifyEvent E) { OnClick_ = std::move(E); }

    // Texts the box accepts.
    static bool IsNumberText(const QString& Text);
    // Where the ticks of the current text go (x in widget coordinates, at most 15).
    std::vector<int> ComputeTicks() const;
    // The ticks drawn by the last paint.
    const std::vector<int>& TickPositions() const { return Ticks_; }
    // The y of the ticks' top row.
    int TickTop() const;

protected:
    void keyPressEvent(QKeyEvent* E) override;
    void paintEvent(QPaintEvent* E) override;
    void mouseReleaseEvent(QMouseEvent* E) override;

private:
    int Decimals() const;
    int TextOriginX() const;

    int Zecimale_ = 0;
    TNotifyEvent OnClick_;
    std::vector<int> Ticks_;
};

} // namespace kpv

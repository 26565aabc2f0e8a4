/*
 * Gives a button its look through one style sheet, filled with three colours that are first turned
 * into "#rrggbb" text.
 */
#include "ui/formula/StilButoane.h"

#include "core/documents/Colors.h"

#include <QColor>
#include <QPushButton>

namespace kpv {

namespace {

// Goes through the colour's channels, not its raw number, since the low byte is red: 0x3CC7FF
// comes out as "#ffc73c", the warm hover frame.
QString Css(TColor C) { return QColor(C.Red(), C.Green(), C.Blue()).name(); }

constexpr TColor Fata{0xF0F4F4};
constexpr TColor Evidentiere{0xF48D6A};
constexpr TColor SubMouse{0x3CC7FF};

} // namespace

void AplicaStilButon(QPushButton* Buton) {
    // The state rules weigh the same, so the later one wins: a focused button under the mouse gets
    // the hover frame.
    Buton->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid #a0a0a0; border-radius: 2px;"
                                        " padding: 4px 12px; }"
                                        "QPushButton:default { border: 1px solid #404040; }"
                                        "QPushButton:focus { border: 2px solid %2; }"
                                        "QPushButton:hover { border: 2px solid %3; }"
                                        "QPushButton:disabled { color: #a0a0a0; }")
                             .arg(Css(Fata), Css(Evidentiere), Css(SubMouse)));
}

} // namespace kpv

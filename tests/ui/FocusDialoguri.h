#pragma once
// Shows dialogs as the programs do and checks that each opens with the keyboard focus
// where the user types or chooses first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kpv {

namespace focus_dialoguri {

struct TCaz {
    std::string Nume;
    std::function<std::unique_ptr<QDialog>()> Creeaza;
    // The widget that must have the focus (a member function or field of the dialog).
    std::function<QWidget*(QDialog&)> Asteptat;
};

template <class D, class Camp>
TCaz Caz(std::string Nume, Camp C, std::function<std::unique_ptr<D>()> Creeaza) {
    return {std::move(Nume), [Creeaza] { return std::unique_ptr<QDialog>(Creeaza()); },
            [C](QDialog& Dialog) -> QWidget* { return std::invoke(C, static_cast<D&>(Dialog)); }};
}

// A dialog made with its default constructor.
template <class D, class Camp>
TCaz Caz(std::string Nume, Camp C) {
    return Caz<D>(std::move(Nume), C, std::function<std::unique_ptr<D>()>([] { return std::make_unique<D>(); }));
}

inline void VerificaFocusul(const std::vector<TCaz>& Cazuri) {
    for (const TCaz& C : Cazuri) {
        std::unique_ptr<QDialog> Dialog = C.Creeaza();
        Dialog->show();
        Dialog->activateWindow();
        for (int I = 0; I < 5; ++I)
            QApplication::processEvents();
        QWidget* Focus = Dialog->focusWidget();
        EXPECT_EQ(Focus, C.Asteptat(*Dialog))
            << C.Nume << ": the focus is on " << (Focus ? Focus->metaObject()->className() : "nothing");
        Dialog->hide();
    }
}

} // namespace focus_dialoguri

} // namespace kpv

/*
 * Fills the six looks of a text field and hands out one shared set of them. The constructor gives
 * each style the same border and font, then sets what differs: the background for each, plus the
 * border for the focused and hover looks. The shared set is built on demand and torn down by a Qt
 * post routine.
 */
#include "ui/controls/TVokTextEditStyleRepository.h"

#include <QCoreApplication>

#include <memory>

namespace kpv {

namespace {

void SetBase(TVokTextEditStyle& Style) {
    Style.BorderColor().SetBaseColor(clBtnShadow);
    Style.SetBorderWidth(1);
    Style.FontColor().SetBaseColor(clWindowText);
    Style.FontColor().SetVariation(cvNoVariation);
    QFont Font(QStringLiteral("Arial"));
    Font.setPointSize(9);
    Style.SetFont(Font);
}

void SetBackground(TVokTextEditStyle& Style, TColor Base, TVokColorVariationEnum Variation) {
    Style.BkColor().SetBaseColor(Base);
    Style.BkColor().SetVariation(Variation);
}

std::unique_ptr<TVokTextEditStyleRepository> g_default;

// References handed out earlier dangle after this; a later request would find the pointer null and
// build a new set.
void FreeDefault() { g_default.reset(); }

} // namespace

TVokTextEditStyleRepository::TVokTextEditStyleRepository() {
    // This has to come first: SetBase writes the border colour and width, and would undo the black
    // 2 pixel border given to Hot_ below.
    for (TVokTextEditStyle* s : {&Cold_, &Hot_, &Hover_, &ReadOnlyCold_, &ReadOnlyHot_, &ReadOnlyHover_})
        SetBase(*s);

    SetBackground(Cold_, ColorAdjust(0, 0, -5, clWindow), cvNoVariation);

    SetBackground(Hot_, clWindow, cvLiteLiteBlue);
    Hot_.BorderColor().SetBaseColor(clBlack);
    Hot_.SetBorderWidth(2);

    SetBackground(Hover_, clWindow, cvLiteGreen);
    Hover_.BorderColor().SetVariation(cvLiteGreen);

    SetBackground(ReadOnlyCold_, clBtnFace, cvLite);
    SetBackground(ReadOnlyHot_, clBtnFace, cvLiteLiteRed);
    SetBackground(ReadOnlyHover_, clBtnFace, cvLiteRed);
}

TVokTextEditStyleRepository& DefaultStyleRepository() {
    if (!g_default) {
        g_default = std::make_unique<TVokTextEditStyleRepository>();
        // Its fonts must go before the application's font machinery does.
        qAddPostRoutine(FreeDefault);
    }
    return *g_default;
}

} // namespace kpv

#include "ui/controls/TVokTextEditStyleRepository.h"

#include <QCoreApplication>

#include <memory>

namespace kpv {

namespace {

void SetBase(TVokTextEditStyle& style) {
    style.BorderColor().SetBaseColor(clBtnShadow);
    style.SetBorderWidth(1);
    style.FontColor().SetBaseColor(clWindowText);
    style.FontColor().SetVariation(cvNoVariation);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    style.SetFont(font);
}

void SetBackground(TVokTextEditStyle& style, TColor base, TVokColorVariationEnum variation) {
    style.BkColor().SetBaseColor(base);
    style.BkColor().SetVariation(variation);
}

std::unique_ptr<TVokTextEditStyleRepository> g_default;

void FreeDefault() { g_default.reset(); }

}  // namespace

TVokTextEditStyleRepository::TVokTextEditStyleRepository() {
    for (TVokTextEditStyle* s :
         {&m_cold, &m_hot, &m_hover, &m_readOnlyCold, &m_readOnlyHot, &m_readOnlyHover})
        SetBase(*s);

    SetBackground(m_cold, ColorAdjust(0, 0, -5, clWindow), cvNoVariation);

    SetBackground(m_hot, clWindow, cvLiteLiteBlue);
    m_hot.BorderColor().SetBaseColor(clBlack);
    m_hot.SetBorderWidth(2);

    SetBackground(m_hover, clWindow, cvLiteGreen);
    m_hover.BorderColor().SetVariation(cvLiteGreen);

    SetBackground(m_readOnlyCold, clBtnFace, cvLite);
    SetBackground(m_readOnlyHot, clBtnFace, cvLiteLiteRed);
    SetBackground(m_readOnlyHover, clBtnFace, cvLiteRed);
}

TVokTextEditStyleRepository& DefaultStyleRepository() {
    if (!g_default) {
        g_default = std::make_unique<TVokTextEditStyleRepository>();
        // Its fonts must go before the application's font machinery does.
        qAddPostRoutine(FreeDefault);
    }
    return *g_default;
}

}  // namespace kpv

#include "ui/controls/TColorTransform.h"
#include "support/Asteptari.h"
#include "ui/controls/TVokFieldBasedControl.h"
#include "ui/controls/TVokTextEditStyleRepository.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace kpv {

void PrintTo(TColor c, std::ostream* os) { *os << std::hex << c.Value(); }

namespace {

TColor Rgb(int r, int g, int b) { return TColor::FromRGB(r, g, b); }

TEST(ColorVariation, EachVariationShiftsTheBaseColour) {
    struct Case {
        TVokColorVariationEnum variation;
        TColor fromGrey;   // base 100,150,200
        TColor fromWhite;  // parts stay within 0..255
    };
    const Case cases[] = {
        {cvNoVariation, Rgb(100, 150, 200), Rgb(255, 255, 255)},
        {cvLiteBlue, Rgb(80, 130, 200), Rgb(235, 235, 255)},
        {cvLiteGreen, Rgb(80, 150, 180), Rgb(235, 255, 235)},
        {cvLiteRed, Rgb(100, 130, 180), Rgb(255, 235, 235)},
        {cvLiteLiteBlue, Rgb(90, 140, 200), Rgb(245, 245, 255)},
        {cvLiteLiteGreen, Rgb(90, 150, 190), Rgb(245, 255, 245)},
        {cvLiteLiteRed, Rgb(100, 140, 190), Rgb(255, 245, 245)},
        {cvLite, Rgb(120, 170, 220), Rgb(255, 255, 255)},
        {cvLiteLite, Rgb(110, 160, 210), Rgb(255, 255, 255)},
    };
    TVokColorVariation v;
    for (const Case& c : cases) {
        v.SetVariation(c.variation);
        v.SetBaseColor(Rgb(100, 150, 200));
        EXPECT_EQ(v.ColorVariationValue(), c.fromGrey) << c.variation;
        v.SetBaseColor(Rgb(255, 255, 255));
        EXPECT_EQ(v.ColorVariationValue(), c.fromWhite) << c.variation;
    }
    v.SetBaseColor(clBlack);
    v.SetVariation(cvLiteBlue);
    EXPECT_EQ(v.ColorVariationValue(), clBlack);
}

TEST(ColorVariation, DefaultsSystemColoursAndUnknownVariation) {
    TVokColorVariation v;
    EXPECT_EQ(v.BaseColor(), clWindow);
    EXPECT_EQ(v.Variation(), cvNoVariation);
    EXPECT_EQ(v.ColorVariationValue(), clWindow.ToRGB());  // a system colour comes out as RGB

    v.SetVariation(static_cast<TVokColorVariationEnum>(9));
    EXPECT_THROW_MESAJ(v.ColorVariationValue(), std::runtime_error, "Don't know variation");
}

TEST(ColorVariation, EveryChangeAndAssignmentTellsTheOwner) {
    int calls = 0;
    TVokColorVariation v([&] { ++calls; });
    v.SetBaseColor(clBtnFace);
    v.SetVariation(cvLite);
    TVokColorVariation other;
    other.SetBaseColor(clRed);
    v.Assign(other);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(v.BaseColor(), clRed);
    EXPECT_EQ(v.Variation(), cvNoVariation);
}

TEST(TextEditStyle, AssignCopiesEverythingAndMemberChangesTellTheOwner) {
    int calls = 0;
    TVokTextEditStyle style([&] { ++calls; });
    style.BkColor().SetVariation(cvLiteRed);
    style.BorderColor().SetBaseColor(clBlack);
    style.FontColor().SetBaseColor(clRed);
    style.SetBorderWidth(3);
    EXPECT_EQ(calls, 4);
    QFont font(QStringLiteral("Times New Roman"), 12);
    style.SetFont(font);
    EXPECT_EQ(calls, 5);

    TVokTextEditStyle copy;
    copy.Assign(style);
    EXPECT_EQ(copy.BkColor().Variation(), cvLiteRed);
    EXPECT_EQ(copy.BorderColor().BaseColor(), clBlack);
    EXPECT_EQ(copy.FontColor().BaseColor(), clRed);
    EXPECT_EQ(copy.BorderWidth(), 3);
    EXPECT_EQ(copy.Font(), font);
}

TEST(TextEditStyleRepository, Defaults) {
    TVokTextEditStyleRepository r;
    struct Case {
        const char* name;
        TVokTextEditStyle& style;
        TColor background;
        TColor border;
        int width;
    };
    const Case cases[] = {
        {"Cold", r.Cold(), ColorAdjust(0, 0, -5, clWindow), clBtnShadow.ToRGB(), 1},
        {"Hot", r.Hot(), DarkenRG10(clWindow), clBlack, 2},
        {"Hover", r.Hover(), DarkenRB20(clWindow), DarkenRB20(clBtnShadow), 1},
        {"ReadOnlyCold", r.ReadOnlyCold(), Lighten20(clBtnFace), clBtnShadow.ToRGB(), 1},
        {"ReadOnlyHot", r.ReadOnlyHot(), DarkenGB10(clBtnFace), clBtnShadow.ToRGB(), 1},
        {"ReadOnlyHover", r.ReadOnlyHover(), DarkenGB20(clBtnFace), clBtnShadow.ToRGB(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.style.BkColor().ColorVariationValue(), c.background);
        EXPECT_EQ(c.style.BorderColor().ColorVariationValue(), c.border);
        EXPECT_EQ(c.style.BorderWidth(), c.width);
        EXPECT_EQ(c.style.FontColor().BaseColor(), clWindowText);
        EXPECT_EQ(c.style.FontColor().Variation(), cvNoVariation);
        EXPECT_EQ(c.style.Font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(c.style.Font().pointSize(), 9);
    }
    // The cold background is white with its blue lowered by 5.
    EXPECT_EQ(r.Cold().BkColor().ColorVariationValue(), Rgb(255, 255, 250));

    TVokTextEditStyle mine;
    mine.SetBorderWidth(4);
    r.SetHover(mine);
    EXPECT_EQ(r.Hover().BorderWidth(), 4);
    mine.SetBorderWidth(5);
    EXPECT_EQ(r.Hover().BorderWidth(), 4);  // a copy, not a reference
}

TEST(TextEditStyleRepository, ControlsLookUpTheirStyleByState) {
    TVokFieldBasedControl control;
    TVokTextEditStyleRepository& r = DefaultStyleRepository();
    EXPECT_EQ(&control.StyleRepository(), &r);
    EXPECT_EQ(&control.StyleOfState(0), &r.ReadOnlyCold());
    EXPECT_EQ(&control.StyleOfState(1), &r.ReadOnlyHover());
    EXPECT_EQ(&control.StyleOfState(2), &r.ReadOnlyHot());
    EXPECT_EQ(&control.StyleOfState(3), &r.Cold());
    EXPECT_EQ(&control.StyleOfState(4), &r.Hover());
    EXPECT_EQ(&control.StyleOfState(5), &r.Hot());
    EXPECT_THROW(control.StyleOfState(6), std::runtime_error);
}

TEST(ColorTransform, MixesByWeightWhenEnabled) {
    TColorTransform t;
    EXPECT_EQ(t.MixColor(), clRed);
    EXPECT_EQ(t.BaseColorW(), 50);
    EXPECT_EQ(t.MixColorW(), 50);
    EXPECT_FALSE(t.EnableMix());
    EXPECT_EQ(t.Transform(clBtnFace), clBtnFace);  // unchanged, not even made RGB

    t.SetEnableMix(true);
    struct Case {
        int baseW, mixW;
        TColor color, mix, expected;
    };
    const Case cases[] = {
        {50, 50, Rgb(0, 0, 0), Rgb(255, 0, 0), Rgb(127, 0, 0)},
        {50, 50, Rgb(100, 200, 50), Rgb(255, 0, 0), Rgb(177, 100, 25)},
        {3, 1, Rgb(200, 100, 0), Rgb(0, 0, 200), Rgb(150, 75, 50)},
        {0, 10, Rgb(1, 2, 3), Rgb(9, 8, 7), Rgb(9, 8, 7)},
        {255, 255, Rgb(255, 255, 255), Rgb(255, 255, 255), Rgb(255, 255, 255)},
    };
    for (const Case& c : cases) {
        t.SetBaseColorW(static_cast<std::uint8_t>(c.baseW));
        t.SetMixColorW(static_cast<std::uint8_t>(c.mixW));
        t.SetMixColor(c.mix);
        EXPECT_EQ(t.Transform(c.color), c.expected) << c.baseW << "/" << c.mixW;
    }
    t.SetMixColor(clWindow);  // a system colour is made RGB first
    t.SetBaseColorW(0);
    EXPECT_EQ(t.Transform(clBlack), clWindow.ToRGB());

    TColorTransform copy;
    copy.Assign(t);
    EXPECT_EQ(copy.MixColor(), clWindow);
    EXPECT_EQ(copy.BaseColorW(), 0);
    EXPECT_TRUE(copy.EnableMix());

    t.SetMixColorW(0);
    EXPECT_THROW(t.Transform(clBlack), std::domain_error);
}

}  // namespace

} // namespace kpv

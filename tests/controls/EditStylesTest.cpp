/*
 * Checks the colour and style values behind the edit controls without drawing anything. A colour
 * variation derives an RGB colour from a base colour, a text style combines such variations with a
 * border width and a font, and a repository holds one style for each look. Controls pick a style
 * from the shared repository by state number. Changes to a variation or a style are reported to an
 * owner callback, which the tests count. The last test covers the separate weighted mixing of two
 * colours.
 */
#include "ui/controls/TColorTransform.h"
#include "support/Asteptari.h"
#include "ui/controls/TVokFieldBasedControl.h"
#include "ui/controls/TVokTextEditStyleRepository.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace kpv {

// GoogleTest finds this by argument-dependent lookup, which does not look into an unnamed
// namespace, so it must stay outside the one below. Failed comparisons then show the colour's
// value in hexadecimal.
void PrintTo(TColor C, std::ostream* Os) { *Os << std::hex << C.Value(); }

namespace {

TColor Rgb(int R, int G, int B) { return TColor::FromRGB(R, G, B); }

// The grey base shows the plain shift and the white base the upper limit. With cvLiteBlue, (100,
// 150, 200) becomes (80, 130, 200), while cvLite would raise white above 255 and so leaves it as
// it is.
TEST(ColorVariation, EachVariationShiftsTheBaseColour) {
    struct Case {
        TVokColorVariationEnum Variation;
        TColor FromGrey;  // base 100,150,200
        TColor FromWhite; // parts stay within 0..255
    };
    const Case Cases[] = {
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
    // One object serves all cases, so the value must follow the current base colour and variation
    // and not one worked out earlier.
    TVokColorVariation V;
    for (const Case& C : Cases) {
        V.SetVariation(C.Variation);
        V.SetBaseColor(Rgb(100, 150, 200));
        EXPECT_EQ(V.ColorVariationValue(), C.FromGrey) << C.Variation;
        V.SetBaseColor(Rgb(255, 255, 255));
        EXPECT_EQ(V.ColorVariationValue(), C.FromWhite) << C.Variation;
    }
    // The lower limit: taking 20 from the red and green of black must stop at 0 and not wrap
    // around.
    V.SetBaseColor(clBlack);
    V.SetVariation(cvLiteBlue);
    EXPECT_EQ(V.ColorVariationValue(), clBlack);
}

TEST(ColorVariation, DefaultsSystemColoursAndUnknownVariation) {
    TVokColorVariation V;
    EXPECT_EQ(V.BaseColor(), clWindow);
    EXPECT_EQ(V.Variation(), cvNoVariation);
    EXPECT_EQ(V.ColorVariationValue(), clWindow.ToRGB()); // a system colour comes out as RGB

    // An unknown variation is accepted when set and fails only when the colour is asked for, which
    // is why just the read is wrapped in the check.
    V.SetVariation(static_cast<TVokColorVariationEnum>(9));
    EXPECT_THROW_MESAJ(V.ColorVariationValue(), std::runtime_error, "Don't know variation");
}

// Two setters and one Assign give three calls, so Assign reports once although it replaces both
// base colour and variation.
TEST(ColorVariation, EveryChangeAndAssignmentTellsTheOwner) {
    int Calls = 0;
    TVokColorVariation V([&] { ++Calls; });
    V.SetBaseColor(clBtnFace);
    V.SetVariation(cvLite);
    TVokColorVariation Other;
    Other.SetBaseColor(clRed);
    V.Assign(Other);
    EXPECT_EQ(Calls, 3);
    EXPECT_EQ(V.BaseColor(), clRed);
    EXPECT_EQ(V.Variation(), cvNoVariation);
}

// Changes made through the style's colour members reach the style's own callback: three colour
// changes and the border width make four calls, and the font makes the fifth.
TEST(TextEditStyle, AssignCopiesEverythingAndMemberChangesTellTheOwner) {
    int Calls = 0;
    TVokTextEditStyle Style([&] { ++Calls; });
    Style.BkColor().SetVariation(cvLiteRed);
    Style.BorderColor().SetBaseColor(clBlack);
    Style.FontColor().SetBaseColor(clRed);
    Style.SetBorderWidth(3);
    EXPECT_EQ(Calls, 4);
    QFont Font(QStringLiteral("Times New Roman"), 12);
    Style.SetFont(Font);
    EXPECT_EQ(Calls, 5);

    TVokTextEditStyle Copy;
    Copy.Assign(Style);
    EXPECT_EQ(Copy.BkColor().Variation(), cvLiteRed);
    EXPECT_EQ(Copy.BorderColor().BaseColor(), clBlack);
    EXPECT_EQ(Copy.FontColor().BaseColor(), clRed);
    EXPECT_EQ(Copy.BorderWidth(), 3);
    EXPECT_EQ(Copy.Font(), Font);
}

TEST(TextEditStyleRepository, Defaults) {
    TVokTextEditStyleRepository R;
    // The style is held by reference, so the checks read the repository's own objects and not
    // copies.
    struct Case {
        const char* Name;
        TVokTextEditStyle& Style;
        TColor Background;
        TColor Border;
        int Width;
    };
    // Borders given as system colours are converted with ToRGB because ColorVariationValue returns
    // RGB; clBlack needs no conversion.
    const Case Cases[] = {
        {"Cold", R.Cold(), ColorAdjust(0, 0, -5, clWindow), clBtnShadow.ToRGB(), 1},
        {"Hot", R.Hot(), DarkenRG10(clWindow), clBlack, 2},
        {"Hover", R.Hover(), DarkenRB20(clWindow), DarkenRB20(clBtnShadow), 1},
        {"ReadOnlyCold", R.ReadOnlyCold(), Lighten20(clBtnFace), clBtnShadow.ToRGB(), 1},
        {"ReadOnlyHot", R.ReadOnlyHot(), DarkenGB10(clBtnFace), clBtnShadow.ToRGB(), 1},
        {"ReadOnlyHover", R.ReadOnlyHover(), DarkenGB20(clBtnFace), clBtnShadow.ToRGB(), 1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(C.Style.BkColor().ColorVariationValue(), C.Background);
        EXPECT_EQ(C.Style.BorderColor().ColorVariationValue(), C.Border);
        EXPECT_EQ(C.Style.BorderWidth(), C.Width);
        EXPECT_EQ(C.Style.FontColor().BaseColor(), clWindowText);
        EXPECT_EQ(C.Style.FontColor().Variation(), cvNoVariation);
        EXPECT_EQ(C.Style.Font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(C.Style.Font().pointSize(), 9);
    }
    // The cold background is white with its blue lowered by 5.
    EXPECT_EQ(R.Cold().BkColor().ColorVariationValue(), Rgb(255, 255, 250));

    TVokTextEditStyle Mine;
    Mine.SetBorderWidth(4);
    R.SetHover(Mine);
    EXPECT_EQ(R.Hover().BorderWidth(), 4);
    Mine.SetBorderWidth(5);
    EXPECT_EQ(R.Hover().BorderWidth(), 4); // a copy, not a reference
}

// Comparing addresses shows that a control uses the shared repository's own style objects, so a
// change to a default style is seen by the controls that use it. States 0 to 2 are the read-only
// looks and 3 to 5 the editable ones, each in the order cold, hover, hot; 6 is out of range and
// throws.
TEST(TextEditStyleRepository, ControlsLookUpTheirStyleByState) {
    TVokFieldBasedControl Control;
    TVokTextEditStyleRepository& R = DefaultStyleRepository();
    EXPECT_EQ(&Control.StyleRepository(), &R);
    EXPECT_EQ(&Control.StyleOfState(0), &R.ReadOnlyCold());
    EXPECT_EQ(&Control.StyleOfState(1), &R.ReadOnlyHover());
    EXPECT_EQ(&Control.StyleOfState(2), &R.ReadOnlyHot());
    EXPECT_EQ(&Control.StyleOfState(3), &R.Cold());
    EXPECT_EQ(&Control.StyleOfState(4), &R.Hover());
    EXPECT_EQ(&Control.StyleOfState(5), &R.Hot());
    EXPECT_THROW(Control.StyleOfState(6), std::runtime_error);
}

// Each part is (colour * base weight + mix * mix weight) / sum of weights, rounded down: (100 * 50
// + 255 * 50) / 100 = 177.5 gives 177. Weights need not add up to 100: with 3 and 1, red 200 mixed
// with 0 gives 150. Two weights of 255 show that the sum may exceed a byte.
TEST(ColorTransform, MixesByWeightWhenEnabled) {
    TColorTransform T;
    EXPECT_EQ(T.MixColor(), clRed);
    EXPECT_EQ(T.BaseColorW(), 50);
    EXPECT_EQ(T.MixColorW(), 50);
    EXPECT_FALSE(T.EnableMix());
    EXPECT_EQ(T.Transform(clBtnFace), clBtnFace); // unchanged, not even made RGB

    T.SetEnableMix(true);
    struct Case {
        int BaseW, MixW;
        TColor Color, Mix, Expected;
    };
    const Case Cases[] = {
        {50, 50, Rgb(0, 0, 0), Rgb(255, 0, 0), Rgb(127, 0, 0)},
        {50, 50, Rgb(100, 200, 50), Rgb(255, 0, 0), Rgb(177, 100, 25)},
        {3, 1, Rgb(200, 100, 0), Rgb(0, 0, 200), Rgb(150, 75, 50)},
        {0, 10, Rgb(1, 2, 3), Rgb(9, 8, 7), Rgb(9, 8, 7)},
        {255, 255, Rgb(255, 255, 255), Rgb(255, 255, 255), Rgb(255, 255, 255)},
    };
    for (const Case& C : Cases) {
        // The case keeps its weights as int so that the failure message prints numbers; a
        // std::uint8_t would be streamed as a character.
        T.SetBaseColorW(static_cast<std::uint8_t>(C.BaseW));
        T.SetMixColorW(static_cast<std::uint8_t>(C.MixW));
        T.SetMixColor(C.Mix);
        EXPECT_EQ(T.Transform(C.Color), C.Expected) << C.BaseW << "/" << C.MixW;
    }
    T.SetMixColor(clWindow); // a system colour is made RGB first
    // The mix weight is still 255 from the last case, so with a base weight of 0 the result is the
    // mix colour alone.
    T.SetBaseColorW(0);
    EXPECT_EQ(T.Transform(clBlack), clWindow.ToRGB());

    TColorTransform Copy;
    Copy.Assign(T);
    EXPECT_EQ(Copy.MixColor(), clWindow);
    EXPECT_EQ(Copy.BaseColorW(), 0);
    EXPECT_TRUE(Copy.EnableMix());

    // The base weight is already 0, so now the weights add up to 0 and there is nothing to divide
    // by; Transform throws instead of returning a colour.
    T.SetMixColorW(0);
    EXPECT_THROW(T.Transform(clBlack), std::domain_error);
}

} // namespace

} // namespace kpv

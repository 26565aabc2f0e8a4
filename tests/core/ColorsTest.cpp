/*
 * Checks the colour helpers: BGR packing, system colours resolved to RGB, channel adjustments, HSV
 * conversion in both directions and gradients. Results held in a TColor are mostly compared
 * through ExpectParts, which relies on ColorToRGBParts, so a change there can show up in tests
 * about something else.
 */
#include <gtest/gtest.h>

#include "core/documents/Colors.h"

namespace kpv {

namespace {
void ExpectParts(TColor C, int R, int G, int B) {
    const TRGBParts P = ColorToRGBParts(C);
    EXPECT_EQ(P.Red, R);
    EXPECT_EQ(P.Green, G);
    EXPECT_EQ(P.Blue, B);
}
} // namespace

// Red sits in the lowest byte, so the parts 0x12, 0x34, 0x56 pack to 0x563412. A system colour has
// the top bit set and an index below it, which makes its value negative as an int32_t. Index 200
// resolves to black instead of failing.
TEST(Colors, ValueKeepsBgrAndSystemColoursTurnIntoTheClassicScheme) {
    EXPECT_EQ(TColor::FromRGB(0x12, 0x34, 0x56).Value(), 0x563412);
    ExpectParts(TColor(0xDCFAF3), 0xF3, 0xFA, 0xDC);
    ExpectParts(clRed, 255, 0, 0);
    EXPECT_TRUE(clBtnFace.IsSystemColor());
    EXPECT_EQ(clBtnFace.Value(), static_cast<int32_t>(0x8000000F));
    ExpectParts(clBtnFace, 212, 208, 200);
    ExpectParts(clWindow, 255, 255, 255);
    ExpectParts(clWindowText, 0, 0, 0);
    ExpectParts(clInfoBk, 255, 255, 225);
    ExpectParts(TColor::System(200), 0, 0, 0);
    EXPECT_FALSE(clNone.IsSystemColor());
}

// The letters in a name are the channels that are lowered, and the number is the amount. Each
// channel stops at 0 or 255: Lighten20 turns (5, 240, 100) into (25, 255, 120), because 260 is cut
// to 255. A system colour is resolved first, so clBtnFace goes from (212, 208, 200) to (212, 188,
// 180).
TEST(Colors, AdjustmentsStayWithinRange) {
    struct Case {
        const char* Name;
        TColor (*Adjust)(TColor);
        TColor In;
        int R, G, B;
    };
    const Case Cases[] = {
        {"DarkenRG10 of white", DarkenRG10, clWhite, 245, 245, 255},
        {"DarkenRG20", DarkenRG20, clWhite, 235, 235, 255},
        {"DarkenGB10", DarkenGB10, clWhite, 255, 245, 245},
        {"DarkenGB20", DarkenGB20, clWhite, 255, 235, 235},
        {"DarkenRB10", DarkenRB10, clWhite, 245, 255, 245},
        {"DarkenRB20", DarkenRB20, clWhite, 235, 255, 235},
        {"Lighten10 of white stays white", Lighten10, clWhite, 255, 255, 255},
        {"Lighten20 of dark grey", Lighten20, TColor::FromRGB(5, 240, 100), 25, 255, 120},
        {"DarkenRG20 of black stays black", DarkenRG20, clBlack, 0, 0, 0},
        {"system colour first turned into RGB", DarkenGB20, clBtnFace, 212, 188, 180},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        ExpectParts(C.Adjust(C.In), C.R, C.G, C.B);
    }
    // The offsets come in the order red, green, blue: 10 - 300 stops at 0, 10 + 300 stops at 255,
    // and 10 + 0 stays 10.
    ExpectParts(ColorAdjust(-300, 300, 0, TColor::FromRGB(10, 10, 10)), 0, 255, 10);
}

TEST(Colors, HsvConversions) {
    // With saturation 0 the hue has no effect, and half of 255 is 127.5, which rounds up to 128.
    const TRGBParts Grey = HSVToRGB(0.3, 0, 0.5);
    EXPECT_EQ(Grey.Red, 128);
    EXPECT_EQ(Grey.Green, 128);
    EXPECT_EQ(Grey.Blue, 128);

    struct Case {
        int R, G, B;
        double H, S, V;
    };
    // Hue is a fraction of the full circle, so green is 1/3 and blue 2/3. Greys have no hue of
    // their own and are expected to report 0, and black reports saturation 0 as well.
    const Case Cases[] = {
        {255, 0, 0, 0, 1, 1}, {0, 255, 0, 1.0 / 3, 1, 1}, {0, 0, 255, 2.0 / 3, 1, 1},   {255, 255, 0, 1.0 / 6, 1, 1},
        {0, 0, 0, 0, 0, 0},   {255, 255, 255, 0, 0, 1},   {255, 0, 255, 5.0 / 6, 1, 1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.R << "," << C.G << "," << C.B);
        const THSV Hsv = RGBToHSV(C.R, C.G, C.B);
        EXPECT_NEAR(Hsv.Hue, C.H, 1e-9);
        EXPECT_NEAR(Hsv.Saturation, C.S, 1e-9);
        EXPECT_NEAR(Hsv.Value, C.V, 1e-9);
        const TRGBParts Back = HSVToRGB(Hsv.Hue, Hsv.Saturation, Hsv.Value);
        EXPECT_EQ(Back.Red, C.R);
        EXPECT_EQ(Back.Green, C.G);
        EXPECT_EQ(Back.Blue, C.B);
    }
    // Hue 1 lands in the last sector: red again.
    const TRGBParts Wrap = HSVToRGB(1.0, 1, 1);
    EXPECT_EQ(Wrap.Red, 255);
    EXPECT_EQ(Wrap.Green, 0);
}

// A count of N gives N + 1 colours, with colour i lying i/(N + 1) of the way. For 4 steps from
// black to white that is 255 * 1/5 = 51 at index 1 and 204 at index 4. A count of 0 leaves just
// the start colour, and -1 gives an empty list.
TEST(Colors, GradientStopsShortOfTheEnd) {
    const std::vector<TColor> G = ColorGradient(clBlack, clWhite, 4);
    ASSERT_EQ(G.size(), 5u);
    ExpectParts(G[0], 0, 0, 0);
    ExpectParts(G[1], 51, 51, 51);
    ExpectParts(G[4], 204, 204, 204); // 4/5 of the way, not the end colour
    EXPECT_EQ(ColorGradient(clBlack, clWhite, 0).size(), 1u);
    EXPECT_TRUE(ColorGradient(clBlack, clWhite, -1).empty());
    // Towards the same colour every step is that colour.
    for (const TColor C : ColorGradient(TColor::FromRGB(200, 100, 50), TColor::FromRGB(200, 100, 50), 9))
        ExpectParts(C, 200, 100, 50);
}

} // namespace kpv

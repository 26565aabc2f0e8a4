// Renders the controls in their states into PNG files (build folder, test-output/controls)
// and checks the pixels that carry each state's look.
#include "ui/controls/TNiceButton.h"
#include "support/Asteptari.h"
#include "ui/controls/TVOKEdit.h"
#include "ui/controls/TVokNumEdit.h"
#include "ui/controls/TVokThemedPanel.h"

#include "ControlHost.h"
#include "FakeCursor.h"

#include <functional>

namespace kpv {

namespace {

using S = TVokFieldBasedControl;

// The result carries a full alpha byte, because ToQColor gives an opaque colour, so it can be
// compared directly with the rgb() of an opaque pixel.
QRgb Rgb(TColor C) { return ToQColor(C).rgb(); }

::testing::AssertionResult PixelIs(const QImage& Image, QPoint P, TColor Expected) {
    // Both sides lose the top byte, so only red, green and blue are compared and the image's alpha
    // cannot cause a mismatch.
    const QRgb Got = Image.pixel(P) & 0xFFFFFF;
    const QRgb Want = Rgb(Expected) & 0xFFFFFF;
    if (Got == Want)
        return ::testing::AssertionSuccess();
    // The hex switch comes after the coordinates, so the point prints in decimal and both colours
    // in hexadecimal.
    return ::testing::AssertionFailure() << "pixel (" << P.x() << "," << P.y() << ") is " << std::hex << Got
                                         << ", expected " << Want;
}

// Counts the pixels of Area for which Match holds. QRect's bottom() and right() are the last row
// and column inside the rectangle, hence the <= in both loops: QRect(4, 3, 30, 18) visits columns
// 4 to 33 and rows 3 to 20. Area must lie inside the image, since pixelColor gives an invalid
// colour outside it.
int CountPixels(const QImage& Image, const QRect& Area, const std::function<bool(QColor)>& Match) {
    int N = 0;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        for (int X = Area.left(); X <= Area.right(); ++X)
            if (Match(Image.pixelColor(X, Y)))
                ++N;
    return N;
}

// The wide limits accept shades around pure red but leave out pale anti-aliased pixels: (255, 0,
// 0) counts, (255, 128, 128) does not.
bool Reddish(QColor C) { return C.red() > 150 && C.green() < 100 && C.blue() < 100; }
bool Bluish(QColor C) { return C.blue() > 150 && C.red() < 100 && C.green() < 100; }

// Gives each test a 120 by 24 text field holding "abc" at a fixed place. The pixel positions and
// text areas used below depend on that size and text.
class EditPictures : public ControlHost {
protected:
    void SetUp() override {
        ControlHost::SetUp();
        Edit_ = new TVokTextEdit(&Window_);
        Edit_->setGeometry(10, 10, 120, 24);
        Edit_->SetText(QStringLiteral("abc"));
        Edit_->show();
        ServeEvents(10);
        Cursor_.MoveTo(Edit_->mapToGlobal(QPoint(5, 5))); // hover states last while pictured
    }
    FakeCursor Cursor_; // outlives the controls
    TVokTextEdit* Edit_ = nullptr;
};

// Sets each state directly, without mouse or focus, and probes the picture at the points where
// border and background meet.
TEST_F(EditPictures, EachStateHasItsBackgroundAndBorder) {
    struct Case {
        int State;
        const char* Name;
        TColor Background;
        TColor Border;
        int BorderWidth;
    };
    // The expected colours come from the same colour helpers the styles are described with, so the
    // table holds no fixed RGB values that depend on the system palette. Only the focused state
    // has a border of 2.
    const Case Cases[] = {
        {S::StateReadOnlyCold, "readonly-cold", Lighten20(clBtnFace), clBtnShadow, 1},
        {S::StateReadOnlyHover, "readonly-hover", DarkenGB20(clBtnFace), clBtnShadow, 1},
        {S::StateReadOnlyFocused, "readonly-hot", DarkenGB10(clBtnFace), clBtnShadow, 1},
        {S::StateCold, "cold", ColorAdjust(0, 0, -5, clWindow), clBtnShadow, 1},
        {S::StateHover, "hover", DarkenRB20(clWindow), DarkenRB20(clBtnShadow), 1},
        {S::StateFocused, "hot", DarkenRG10(clWindow), clBlack, 2},
    };
    const int W = Edit_->width(), H = Edit_->height();
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Edit_->SetState(C.State);
        const QImage Image = Picture(Edit_, QStringLiteral("textedit-") + QString::fromUtf8(C.Name));
        ASSERT_EQ(Image.size(), QSize(W, H));
        // Two opposite corners and the middles of the top and left edges, all on the outermost
        // pixels, which belong to the border whatever its width.
        for (QPoint p : {QPoint(0, 0), QPoint(W - 1, H - 1), QPoint(W / 2, 0), QPoint(0, H / 2)})
            EXPECT_TRUE(PixelIs(Image, p, C.Border));
        // This and the next check fix the exact border width: for a width of 2, column 1 must
        // still be border and column 2 already background. The third check does the same from the
        // right, at column 117 of 120.
        EXPECT_TRUE(PixelIs(Image, QPoint(C.BorderWidth - 1, H / 2), C.Border));
        EXPECT_TRUE(PixelIs(Image, QPoint(C.BorderWidth, H / 2), C.Background));
        EXPECT_TRUE(PixelIs(Image, QPoint(W - 1 - C.BorderWidth, H / 2), C.Background));
        // The text is drawn in the font colour.
        EXPECT_GT(CountPixels(Image, QRect(4, 4, 30, H - 8), [](QColor X) { return X.lightness() < 80; }), 5);
    }
}

// Follows one field through a full selection, a bare caret and a selection without the focus. The
// steps build on each other, so their order matters.
TEST_F(EditPictures, FocusedSelectionCaretAndKeptSelection) {
    ASSERT_TRUE(Focus(Edit_)); // the whole text is selected
    QImage Image = Picture(Edit_, QStringLiteral("textedit-focused-selection"));
    // Needs an exact match, so glyph pixels blended with the highlight are not counted; the limit
    // of 20 leaves room for them.
    const auto Highlight = [](QColor C) { return C.rgb() == Rgb(clHighlight); };
    EXPECT_GT(CountPixels(Image, QRect(4, 3, 30, 18), Highlight), 20);

    Key(Edit_, Qt::Key_End);
    Image = Picture(Edit_, QStringLiteral("textedit-focused-caret"));
    EXPECT_EQ(CountPixels(Image, QRect(4, 3, 30, 18), Highlight), 0);
    // The caret: 2 pixels wide, from y = 3 to the height - 3, after the text.
    const int CaretX =
        4 + QFontMetrics(Edit_->StyleOfState(S::StateFocused).Font()).horizontalAdvance(QStringLiteral("abc"));
    // In a field 24 high these are the caret's first row, a middle one and its last row, 20.
    for (int y : {3, 12, Edit_->height() - 4}) {
        EXPECT_TRUE(PixelIs(Image, QPoint(CaretX, y), clWindowText)) << y;
        EXPECT_TRUE(PixelIs(Image, QPoint(CaretX + 1, y), clWindowText)) << y;
    }

    // Without the focus the selection shows only with KeepSelection, darker.
    Edit_->SetCaretPos(1);
    // The selection is made while the field still has the focus, so the pictures that follow show
    // what losing it does to an existing selection.
    Edit_->SetSelLength(3);
    // A second field is needed to take the focus away. It must be shown, because a hidden widget
    // does not receive the focus; the window owns it and TearDown deletes it.
    auto* Other = new TVokTextEdit(&Window_);
    Other->move(10, 50);
    Other->show();
    ASSERT_TRUE(Focus(Other));
    const auto Kept = [](QColor C) { return C.rgb() == Rgb(DarkenRG20(clHighlight)); };
    Image = Picture(Edit_, QStringLiteral("textedit-selection-not-kept"));
    EXPECT_EQ(CountPixels(Image, QRect(4, 3, 30, 18), Kept), 0);
    Edit_->SetKeepSelection(true);
    Image = Picture(Edit_, QStringLiteral("textedit-selection-kept"));
    EXPECT_GT(CountPixels(Image, QRect(4, 3, 30, 18), Kept), 20);
}

// The probe 5 pixels from the right edge lies clear of the short text and of the border, so it
// sees only the background.
TEST_F(EditPictures, DisabledFieldInButtonFaceColour) {
    Edit_->SetColor(clBtnFace);
    Edit_->setEnabled(false);
    const QImage Image = Picture(Edit_, QStringLiteral("textedit-disabled"));
    EXPECT_TRUE(PixelIs(Image, QPoint(Edit_->width() - 5, 12), clBtnFace));
    EXPECT_TRUE(PixelIs(Image, QPoint(0, 0), clBtnShadow));
}

TEST_F(EditPictures, NumEditDrawsTicksCommaAndNegativeInRed) {
    auto* Num = new TVokNumEdit(&Window_);
    Num->setGeometry(10, 50, 160, 24);
    Num->show();
    Num->SetText(QStringLiteral("1234567,5"));
    const int H = Num->height();
    QImage Image = Picture(Num, QStringLiteral("numedit-positive"));

    // Right-aligned while not focused: the text ends 4 pixels from the right edge.
    const QFontMetrics Fm(Num->StyleOfState(S::StateCold).Font());
    // Measurements use the text read back from the control, so the positions below follow what it
    // holds after SetText.
    const QString T = Num->Text();
    const int Left = Num->width() - 4 - Fm.horizontalAdvance(T);
    const QRect TextArea(Left, 2, Fm.horizontalAdvance(T), H - 4);
    // The area starts inside the left border and ends 4 pixels before the text, so a dark pixel
    // here would mean the text is not right-aligned.
    EXPECT_EQ(CountPixels(Image, QRect(4, 2, Left - 8, H - 4), [](QColor C) { return C.lightness() < 80; }), 0);
    // With a height of 24 this is 24 - 4 - 12 = 8 pixels: one column from row 12 to row 19, the
    // same rows the loop over the comma line walks.
    EXPECT_EQ(CountPixels(Image, TextArea, Reddish), H - 4 - H / 2); // only the comma line
    // Ticks after "1" and after "1234", at the bottom right of those digits.
    for (int digits : {1, 4}) {
        // The last pixel column of the digit: the width of the first digits, counted from the
        // start of the text, less one. For "1234567,5" the ticks split the whole part as 1, 234
        // and 567.
        const int X = Left + Fm.horizontalAdvance(T.left(digits)) - 1;
        EXPECT_GT(CountPixels(Image, QRect(X - 1, 0, 2, H), Bluish), 1) << digits;
    }
    EXPECT_EQ(CountPixels(Image, TextArea, Bluish), 6); // two ticks of three pixels
    // The comma line stands in the middle of the comma's own cell, after the seven digits before
    // it.
    const int CommaX = Left + Fm.horizontalAdvance(T.left(7)) + Fm.horizontalAdvance(u',') / 2;
    for (int Y = H / 2; Y < H - 4; ++Y)
        EXPECT_TRUE(Reddish(Image.pixelColor(CommaX, Y))) << Y;

    // A negative number must be red throughout: many red pixels and no dark ones that would show
    // digits in the normal font colour.
    Num->SetText(QStringLiteral("-1234"));
    Image = Picture(Num, QStringLiteral("numedit-negative"));
    EXPECT_GT(CountPixels(Image, QRect(4, 2, Num->width() - 8, H - 4), Reddish), 20);
    EXPECT_EQ(CountPixels(Image, QRect(4, 2, Num->width() - 8, H - 4),
                          [](QColor C) { return C.lightness() < 60 && !Reddish(C); }),
              0);

    // The text is still -1234, which has a group boundary after the 1, so the absence of blue
    // comes from the setting and not from a short number.
    Num->SetNoDots(true);
    Image = Picture(Num, QStringLiteral("numedit-nodots"));
    EXPECT_EQ(CountPixels(Image, QRect(4, 2, Num->width() - 8, H - 4), Bluish), 0);
}

// The probes are the centre and the two opposite corners of a 120 by 40 panel, where a raised edge
// is light at the top left and dark at the bottom right.
TEST_F(EditPictures, ThemedPanelKinds) {
    auto* Panel = new TVokThemedPanel(&Window_);
    Panel->setGeometry(10, 80, 120, 40);
    Panel->show();
    QImage Image = Picture(Panel, QStringLiteral("panel-normal"));
    EXPECT_TRUE(PixelIs(Image, QPoint(60, 20), clBtnFace));
    EXPECT_TRUE(PixelIs(Image, QPoint(0, 0), clBtnHighlight));
    EXPECT_TRUE(PixelIs(Image, QPoint(119, 39), clBtnShadow));

    const TVokThemedPanelKind Kinds[] = {tkHeader_HeaderItemPressed,
                                         tkHeader_HeaderItemHot,
                                         tkHeader_HeaderLeftNormal,
                                         tkHeader_HeaderLeftHot,
                                         tkTab_Body,
                                         tkStatus_StatusRoot};
    // One panel goes through all the kinds, and each picture's file name carries the kind's number
    // so that none overwrites another.
    for (TVokThemedPanelKind Kind : Kinds) {
        Panel->SetKind(Kind);
        Image = Picture(Panel, QStringLiteral("panel-kind-%1").arg(int(Kind)));
        // A themed element never shows the plain panel's raised edge.
        EXPECT_FALSE(PixelIs(Image, QPoint(0, 0), clBtnHighlight) && PixelIs(Image, QPoint(119, 39), clBtnShadow))
            << Kind;
    }
    // The cast makes a value that SetKind rejects. The panel must keep the last kind set by the
    // loop, so a failed call leaves it unchanged.
    EXPECT_THROW_MESAJ(Panel->SetKind(static_cast<TVokThemedPanelKind>(7)), std::runtime_error, "Nu cunosc codul TK");
    EXPECT_EQ(Panel->Kind(), tkStatus_StatusRoot);
}

// Takes one button through normal, hot, pressed, focused, mixed and disabled. Each picture starts
// from the state the previous step left.
TEST_F(EditPictures, NiceButtonFaces) {
    auto* Button = new TNiceButton(&Window_);
    Button->setGeometry(150, 10, 60, 40);
    Button->show();
    const QPoint Centre(30, 20);
    const TColor Face = clInfoBk;

    QImage Image = Picture(Button, QStringLiteral("nicebutton-normal"));
    EXPECT_TRUE(PixelIs(Image, Centre, Face));
    // The edge is probed at x = 4 and not at the corner, because the mask cuts the corner off.
    EXPECT_TRUE(PixelIs(Image, QPoint(4, 0), clBtnHighlight)); // top edge, light
    EXPECT_TRUE(PixelIs(Image, QPoint(30, 39), cl3DDkShadow)); // bottom edge, dark
    EXPECT_FALSE(Button->mask().contains(QPoint(0, 0)));       // corner cut off
    EXPECT_TRUE(Button->mask().contains(QPoint(4, 0)));

    Move(Button, Centre);
    ASSERT_TRUE(Button->IsHot());
    Image = Picture(Button, QStringLiteral("nicebutton-hot"));
    EXPECT_TRUE(PixelIs(Image, Centre, ColorAdjust(12, -12, -12, Face)));

    Press(Button, Centre);
    Image = Picture(Button, QStringLiteral("nicebutton-pressed"));
    // The pressed shift is applied to the hot colour and not to the plain face, since the cursor
    // is still over the button while it is pressed.
    EXPECT_TRUE(PixelIs(Image, Centre, ColorAdjust(-12, -12, 12, ColorAdjust(12, -12, -12, Face))));
    EXPECT_TRUE(PixelIs(Image, QPoint(4, 0), cl3DDkShadow)); // edges swapped
    Release(Button, Centre);

    // The mouse events are sent by hand, so the leave event must be too; otherwise the button
    // would stay hot and the rings would not start from the plain face.
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(Button, &Leave);
    ASSERT_TRUE(Focus(Button));
    Image = Picture(Button, QStringLiteral("nicebutton-focused"));
    // The first ring, at x = 1, has the face colour itself; each next one shifts the previous by
    // (-2, -2, 2), so the fourth, at x = 4, is off by (-6, -6, 6).
    TColor Ring = Face;
    for (int K = 0; K < 4; ++K) { // nested octagons, each a step bluer and darker
        EXPECT_TRUE(PixelIs(Image, QPoint(1 + K, 20), Ring)) << K;
        Ring = ColorAdjust(-2, -2, 2, Ring);
    }

    // Mixing is off until here, which is why the earlier checks could expect the plain face. The
    // expected colour is asked of the button's own transform, so it follows the transform's
    // current weights and mix colour.
    Button->BgColorTransform().SetEnableMix(true);
    Button->clearFocus();
    Image = Picture(Button, QStringLiteral("nicebutton-mixed"));
    EXPECT_TRUE(PixelIs(Image, Centre, Button->BgColorTransform().Transform(Face)));

    // Mixing is still on, so this also shows that the disabled look overrides it. The top edge
    // takes the face colour too, leaving the button flat.
    Button->setEnabled(false);
    Image = Picture(Button, QStringLiteral("nicebutton-disabled"));
    EXPECT_TRUE(PixelIs(Image, Centre, clBtnFace));
    EXPECT_TRUE(PixelIs(Image, QPoint(4, 0), clBtnFace));
}

TEST_F(EditPictures, NiceButtonPictureAndCaptionAreCentredTogether) {
    auto* Button = new TNiceButton(&Window_);
    Button->setGeometry(150, 60, 100, 40);
    // Without an alpha channel, the bottom-left pixel's colour is the transparent one.
    QImage Glyph(16, 16, QImage::Format_RGB32);
    Glyph.fill(Qt::green);
    Glyph.setPixelColor(0, 15, Qt::magenta);
    // A second magenta pixel away from the corner shows that the key colour is removed wherever it
    // occurs. The glyph keeps 16 * 16 - 2 = 254 green pixels.
    Glyph.setPixelColor(5, 15, Qt::magenta);
    Button->SetPicture(QPixmap::fromImage(Glyph));
    Button->SetCaption(QStringLiteral("Tipar"));
    Button->show();
    const QFontMetrics Fm(Button->font());
    const int TextW = Fm.horizontalAdvance(QStringLiteral("Tipar"));
    const auto Green = [](QColor C) { return C == QColor(Qt::green); };
    const auto Magenta = [](QColor C) { return C == QColor(Qt::magenta); };

    QImage Image = Picture(Button, QStringLiteral("nicebutton-left"));
    const int Total = 16 + 2 + TextW;
    // The button is 100 by 40 with a 1 pixel edge, leaving 98 by 38 inside. Picture, 2 pixel gap
    // and caption are centred there as one block, so the caption starts 18 pixels after X0.
    const int X0 = 1 + (98 - Total) / 2;
    EXPECT_EQ(CountPixels(Image, QRect(X0, 1 + (38 - 16) / 2, 16, 16), Green), 254);
    EXPECT_GT(CountPixels(Image, QRect(X0 + 18, 2, TextW, 36), [](QColor C) { return C.lightness() < 80; }), 10);

    EXPECT_EQ(CountPixels(Image, Image.rect(), Magenta), 0);

    Button->SetUndePunImaginea(vokSus);
    Image = Picture(Button, QStringLiteral("nicebutton-above"));
    // With the picture above, the block is 16 + 2 + the font height tall. For a font height of 14
    // it starts at 1 + (38 - 32) / 2 = 4, while the picture alone is centred across the width, at
    // x = 42.
    const int Y0 = 1 + (38 - (16 + 2 + Fm.height())) / 2;
    EXPECT_EQ(CountPixels(Image, QRect(1 + (98 - 16) / 2, Y0, 16, 16), Green), 254);
}

TEST_F(EditPictures, VOKEditTicksBetweenDigitGroups) {
    auto* Box = new TVOKEdit(&Window_);
    Box->setGeometry(10, 130, 240, 24);
    Box->show();
    Box->setText(QStringLiteral("1234567,1234567"));
    const QImage Image = Picture(Box, QStringLiteral("vokedit-ticks"));
    // Both sides of the comma are grouped: two ticks in the seven digits before it and two in the
    // seven after it. The size is asserted first because an empty list would pass the loop without
    // a check.
    const std::vector<int> Ticks = Box->TickPositions();
    ASSERT_EQ(Ticks.size(), 4u);
    const QColor Text = Box->palette().color(QPalette::Text);
    for (int X : Ticks)
        EXPECT_EQ(Image.pixelColor(X, Box->TickTop()), Text) << X;
    EXPECT_TRUE(std::is_sorted(Ticks.begin(), Ticks.end()));
}

} // namespace

} // namespace kpv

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

QRgb Rgb(TColor c) { return ToQColor(c).rgb(); }

::testing::AssertionResult PixelIs(const QImage& image, QPoint p, TColor expected) {
    const QRgb got = image.pixel(p) & 0xFFFFFF;
    const QRgb want = Rgb(expected) & 0xFFFFFF;
    if (got == want) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << p.x() << "," << p.y() << ") is " << std::hex << got << ", expected " << want;
}

int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& match) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (match(image.pixelColor(x, y))) ++n;
    return n;
}

bool Reddish(QColor c) { return c.red() > 150 && c.green() < 100 && c.blue() < 100; }
bool Bluish(QColor c) { return c.blue() > 150 && c.red() < 100 && c.green() < 100; }

class EditPictures : public ControlHost {
protected:
    void SetUp() override {
        ControlHost::SetUp();
        edit = new TVokTextEdit(&window);
        edit->setGeometry(10, 10, 120, 24);
        edit->SetText(QStringLiteral("abc"));
        edit->show();
        ServeEvents(10);
        cursor.MoveTo(edit->mapToGlobal(QPoint(5, 5)));  // hover states last while pictured
    }
    FakeCursor cursor;  // outlives the controls
    TVokTextEdit* edit = nullptr;
};

TEST_F(EditPictures, EachStateHasItsBackgroundAndBorder) {
    struct Case {
        int state;
        const char* name;
        TColor background;
        TColor border;
        int borderWidth;
    };
    const Case cases[] = {
        {S::StateReadOnlyCold, "readonly-cold", Lighten20(clBtnFace), clBtnShadow, 1},
        {S::StateReadOnlyHover, "readonly-hover", DarkenGB20(clBtnFace), clBtnShadow, 1},
        {S::StateReadOnlyFocused, "readonly-hot", DarkenGB10(clBtnFace), clBtnShadow, 1},
        {S::StateCold, "cold", ColorAdjust(0, 0, -5, clWindow), clBtnShadow, 1},
        {S::StateHover, "hover", DarkenRB20(clWindow), DarkenRB20(clBtnShadow), 1},
        {S::StateFocused, "hot", DarkenRG10(clWindow), clBlack, 2},
    };
    const int w = edit->width(), h = edit->height();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetState(c.state);
        const QImage image = Picture(edit, QStringLiteral("textedit-") + QString::fromUtf8(c.name));
        ASSERT_EQ(image.size(), QSize(w, h));
        for (QPoint p : {QPoint(0, 0), QPoint(w - 1, h - 1), QPoint(w / 2, 0), QPoint(0, h / 2)})
            EXPECT_TRUE(PixelIs(image, p, c.border));
        EXPECT_TRUE(PixelIs(image, QPoint(c.borderWidth - 1, h / 2), c.border));
        EXPECT_TRUE(PixelIs(image, QPoint(c.borderWidth, h / 2), c.background));
        EXPECT_TRUE(PixelIs(image, QPoint(w - 1 - c.borderWidth, h / 2), c.background));
        // The text is drawn in the font colour.
        EXPECT_GT(CountPixels(image, QRect(4, 4, 30, h - 8), [](QColor x) { return x.lightness() < 80; }), 5);
    }
}

TEST_F(EditPictures, FocusedSelectionCaretAndKeptSelection) {
    ASSERT_TRUE(Focus(edit));  // the whole text is selected
    QImage image = Picture(edit, QStringLiteral("textedit-focused-selection"));
    const auto highlight = [](QColor c) { return c.rgb() == Rgb(clHighlight); };
    EXPECT_GT(CountPixels(image, QRect(4, 3, 30, 18), highlight), 20);

    Key(edit, Qt::Key_End);
    image = Picture(edit, QStringLiteral("textedit-focused-caret"));
    EXPECT_EQ(CountPixels(image, QRect(4, 3, 30, 18), highlight), 0);
    // The caret: 2 pixels wide, from y = 3 to the height - 3, after the text.
    const int caretX = 4 + QFontMetrics(edit->StyleOfState(S::StateFocused).Font())
                               .horizontalAdvance(QStringLiteral("abc"));
    for (int y : {3, 12, edit->height() - 4}) {
        EXPECT_TRUE(PixelIs(image, QPoint(caretX, y), clWindowText)) << y;
        EXPECT_TRUE(PixelIs(image, QPoint(caretX + 1, y), clWindowText)) << y;
    }

    // Without the focus the selection shows only with KeepSelection, darker.
    edit->SetCaretPos(1);
    edit->SetSelLength(3);
    auto* other = new TVokTextEdit(&window);
    other->move(10, 50);
    other->show();
    ASSERT_TRUE(Focus(other));
    const auto kept = [](QColor c) { return c.rgb() == Rgb(DarkenRG20(clHighlight)); };
    image = Picture(edit, QStringLiteral("textedit-selection-not-kept"));
    EXPECT_EQ(CountPixels(image, QRect(4, 3, 30, 18), kept), 0);
    edit->SetKeepSelection(true);
    image = Picture(edit, QStringLiteral("textedit-selection-kept"));
    EXPECT_GT(CountPixels(image, QRect(4, 3, 30, 18), kept), 20);
}

TEST_F(EditPictures, DisabledFieldInButtonFaceColour) {
    edit->SetColor(clBtnFace);
    edit->setEnabled(false);
    const QImage image = Picture(edit, QStringLiteral("textedit-disabled"));
    EXPECT_TRUE(PixelIs(image, QPoint(edit->width() - 5, 12), clBtnFace));
    EXPECT_TRUE(PixelIs(image, QPoint(0, 0), clBtnShadow));
}

TEST_F(EditPictures, NumEditDrawsTicksCommaAndNegativeInRed) {
    auto* num = new TVokNumEdit(&window);
    num->setGeometry(10, 50, 160, 24);
    num->show();
    num->SetText(QStringLiteral("1234567,5"));
    const int h = num->height();
    QImage image = Picture(num, QStringLiteral("numedit-positive"));

    // Right-aligned while not focused: the text ends 4 pixels from the right edge.
    const QFontMetrics fm(num->StyleOfState(S::StateCold).Font());
    const QString t = num->Text();
    const int left = num->width() - 4 - fm.horizontalAdvance(t);
    const QRect textArea(left, 2, fm.horizontalAdvance(t), h - 4);
    EXPECT_EQ(CountPixels(image, QRect(4, 2, left - 8, h - 4), [](QColor c) { return c.lightness() < 80; }), 0);
    EXPECT_EQ(CountPixels(image, textArea, Reddish), h - 4 - h / 2);  // only the comma line
    // Ticks after "1" and after "1234", at the bottom right of those digits.
    for (int digits : {1, 4}) {
        const int x = left + fm.horizontalAdvance(t.left(digits)) - 1;
        EXPECT_GT(CountPixels(image, QRect(x - 1, 0, 2, h), Bluish), 1) << digits;
    }
    EXPECT_EQ(CountPixels(image, textArea, Bluish), 6);  // two ticks of three pixels
    const int commaX = left + fm.horizontalAdvance(t.left(7)) + fm.horizontalAdvance(u',') / 2;
    for (int y = h / 2; y < h - 4; ++y) EXPECT_TRUE(Reddish(image.pixelColor(commaX, y))) << y;

    num->SetText(QStringLiteral("-1234"));
    image = Picture(num, QStringLiteral("numedit-negative"));
    EXPECT_GT(CountPixels(image, QRect(4, 2, num->width() - 8, h - 4), Reddish), 20);
    EXPECT_EQ(CountPixels(image, QRect(4, 2, num->width() - 8, h - 4),
                          [](QColor c) { return c.lightness() < 60 && !Reddish(c); }), 0);

    num->SetNoDots(true);
    image = Picture(num, QStringLiteral("numedit-nodots"));
    EXPECT_EQ(CountPixels(image, QRect(4, 2, num->width() - 8, h - 4), Bluish), 0);
}

TEST_F(EditPictures, ThemedPanelKinds) {
    auto* panel = new TVokThemedPanel(&window);
    panel->setGeometry(10, 80, 120, 40);
    panel->show();
    QImage image = Picture(panel, QStringLiteral("panel-normal"));
    EXPECT_TRUE(PixelIs(image, QPoint(60, 20), clBtnFace));
    EXPECT_TRUE(PixelIs(image, QPoint(0, 0), clBtnHighlight));
    EXPECT_TRUE(PixelIs(image, QPoint(119, 39), clBtnShadow));

    const TVokThemedPanelKind kinds[] = {tkHeader_HeaderItemPressed, tkHeader_HeaderItemHot,
                                         tkHeader_HeaderLeftNormal, tkHeader_HeaderLeftHot,
                                         tkTab_Body, tkStatus_StatusRoot};
    for (TVokThemedPanelKind kind : kinds) {
        panel->SetKind(kind);
        image = Picture(panel, QStringLiteral("panel-kind-%1").arg(int(kind)));
        // A themed element never shows the plain panel's raised edge.
        EXPECT_FALSE(PixelIs(image, QPoint(0, 0), clBtnHighlight) && PixelIs(image, QPoint(119, 39), clBtnShadow))
            << kind;
    }
    EXPECT_THROW_MESAJ(panel->SetKind(static_cast<TVokThemedPanelKind>(7)), std::runtime_error, "Nu cunosc codul TK");
    EXPECT_EQ(panel->Kind(), tkStatus_StatusRoot);
}

TEST_F(EditPictures, NiceButtonFaces) {
    auto* button = new TNiceButton(&window);
    button->setGeometry(150, 10, 60, 40);
    button->show();
    const QPoint centre(30, 20);
    const TColor face = clInfoBk;

    QImage image = Picture(button, QStringLiteral("nicebutton-normal"));
    EXPECT_TRUE(PixelIs(image, centre, face));
    EXPECT_TRUE(PixelIs(image, QPoint(4, 0), clBtnHighlight));      // top edge, light
    EXPECT_TRUE(PixelIs(image, QPoint(30, 39), cl3DDkShadow));      // bottom edge, dark
    EXPECT_FALSE(button->mask().contains(QPoint(0, 0)));            // corner cut off
    EXPECT_TRUE(button->mask().contains(QPoint(4, 0)));

    Move(button, centre);
    ASSERT_TRUE(button->IsHot());
    image = Picture(button, QStringLiteral("nicebutton-hot"));
    EXPECT_TRUE(PixelIs(image, centre, ColorAdjust(12, -12, -12, face)));

    Press(button, centre);
    image = Picture(button, QStringLiteral("nicebutton-pressed"));
    EXPECT_TRUE(PixelIs(image, centre, ColorAdjust(-12, -12, 12, ColorAdjust(12, -12, -12, face))));
    EXPECT_TRUE(PixelIs(image, QPoint(4, 0), cl3DDkShadow));  // edges swapped
    Release(button, centre);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    ASSERT_TRUE(Focus(button));
    image = Picture(button, QStringLiteral("nicebutton-focused"));
    TColor ring = face;
    for (int k = 0; k < 4; ++k) {  // nested octagons, each a step bluer and darker
        EXPECT_TRUE(PixelIs(image, QPoint(1 + k, 20), ring)) << k;
        ring = ColorAdjust(-2, -2, 2, ring);
    }

    button->BgColorTransform().SetEnableMix(true);
    button->clearFocus();
    image = Picture(button, QStringLiteral("nicebutton-mixed"));
    EXPECT_TRUE(PixelIs(image, centre, button->BgColorTransform().Transform(face)));

    button->setEnabled(false);
    image = Picture(button, QStringLiteral("nicebutton-disabled"));
    EXPECT_TRUE(PixelIs(image, centre, clBtnFace));
    EXPECT_TRUE(PixelIs(image, QPoint(4, 0), clBtnFace));
}

TEST_F(EditPictures, NiceButtonPictureAndCaptionAreCentredTogether) {
    auto* button = new TNiceButton(&window);
    button->setGeometry(150, 60, 100, 40);
    // Without an alpha channel, the bottom-left pixel's colour is the transparent one.
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(Qt::green);
    glyph.setPixelColor(0, 15, Qt::magenta);
    glyph.setPixelColor(5, 15, Qt::magenta);
    button->SetPicture(QPixmap::fromImage(glyph));
    button->SetCaption(QStringLiteral("Tipar"));
    button->show();
    const QFontMetrics fm(button->font());
    const int textW = fm.horizontalAdvance(QStringLiteral("Tipar"));
    const auto green = [](QColor c) { return c == QColor(Qt::green); };
    const auto magenta = [](QColor c) { return c == QColor(Qt::magenta); };

    QImage image = Picture(button, QStringLiteral("nicebutton-left"));
    const int total = 16 + 2 + textW;
    const int x0 = 1 + (98 - total) / 2;
    EXPECT_EQ(CountPixels(image, QRect(x0, 1 + (38 - 16) / 2, 16, 16), green), 254);
    EXPECT_GT(CountPixels(image, QRect(x0 + 18, 2, textW, 36), [](QColor c) { return c.lightness() < 80; }), 10);

    EXPECT_EQ(CountPixels(image, image.rect(), magenta), 0);

    button->SetUndePunImaginea(vokSus);
    image = Picture(button, QStringLiteral("nicebutton-above"));
    const int y0 = 1 + (38 - (16 + 2 + fm.height())) / 2;
    EXPECT_EQ(CountPixels(image, QRect(1 + (98 - 16) / 2, y0, 16, 16), green), 254);
}

TEST_F(EditPictures, VOKEditTicksBetweenDigitGroups) {
    auto* box = new TVOKEdit(&window);
    box->setGeometry(10, 130, 240, 24);
    box->show();
    box->setText(QStringLiteral("1234567,1234567"));
    const QImage image = Picture(box, QStringLiteral("vokedit-ticks"));
    const std::vector<int> ticks = box->TickPositions();
    ASSERT_EQ(ticks.size(), 4u);
    const QColor text = box->palette().color(QPalette::Text);
    for (int x : ticks) EXPECT_EQ(image.pixelColor(x, box->TickTop()), text) << x;
    EXPECT_TRUE(std::is_sorted(ticks.begin(), ticks.end()));
}

}  // namespace

} // namespace kpv

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <climits>

#include "ui/util/LargeFontScaler.h"

using namespace kpv;

namespace {

class LargeFontScalerTest : public testing::Test {
protected:
    void WriteRatio(const QByteArray& content) {
        QFile file(Dir_.filePath("LargeFonts.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    TLargeFontScaler Scaler(int ppi = 96, int fontHeight = -11) {
        TLargeFontScaler scaler(Dir_.path().toStdString());
        scaler.SetScreenMetrics([=] { return TScreenMetrics{ppi, fontHeight}; });
        return scaler;
    }

    QTemporaryDir Dir_;
};

} // namespace

TEST_F(LargeFontScalerTest, MissingFileIsCreatedWithOneToOne) {
    TLargeFontScaler scaler = Scaler(120);
    EXPECT_EQ(scaler.ScaleSize(100), 125);
    EXPECT_EQ(scaler.Numerator(), 1);
    EXPECT_EQ(scaler.Denominator(), 1);
    QFile file(Dir_.filePath("LargeFonts.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readLine().trimmed(), "1:1");
}

TEST_F(LargeFontScalerTest, RatioFromTheFile) {
    struct Case {
        const char* name;
        QByteArray content;
        int n;
        int d;
        int scaled100;
    };
    const Case cases[] = {
        {"plain", "5:4", 5, 4, 125},
        {"blanks and letters", " 5 : 4 px\r\nignored 9:1", 5, 4, 125},
        {"no colon gives ratio one", "7", 7, 7, 100},
        {"empty file", "", 1, 1, 100},
        {"zero denominator", "5:0", 1, 1, 100},
        {"zero numerator", "0:4", 1, 1, 100},
        {"missing denominator", "5:", 1, 1, 100},
        {"no digits at all", "mare", 1, 1, 100},
        {"number too large", "99999999999:1", 1, 1, 100},
        {"truncating divisions", "2:3", 2, 3, 66},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRatio(c.content);
        TLargeFontScaler scaler = Scaler();
        EXPECT_EQ(scaler.ScaleSize(100), c.scaled100);
        EXPECT_EQ(scaler.Numerator(), c.n);
        EXPECT_EQ(scaler.Denominator(), c.d);
    }
}

TEST_F(LargeFontScalerTest, RatioIsKeptOnceLoaded) {
    WriteRatio("3:2");
    TLargeFontScaler scaler = Scaler();
    EXPECT_EQ(scaler.ScaleSize(10), 15);
    WriteRatio("1:1");
    EXPECT_EQ(scaler.ScaleSize(10), 15);
}

TEST_F(LargeFontScalerTest, ResolutionAndRatioTogether) {
    WriteRatio("5:4");
    TLargeFontScaler scaler = Scaler(144);
    EXPECT_EQ(scaler.ScaleSize(100), 187); // (100*5 div 4) * 144 div 96
    EXPECT_EQ(scaler.ScaleSize(-10), -18);
    EXPECT_EQ(scaler.ScaleSize(INT_MAX), INT_MAX);
}

TEST_F(LargeFontScalerTest, UnwritableFolderFallsBackToTheMessageFont) {
    // A "folder" below a plain file: nothing can be created there, whatever the rights.
    QFile plain(Dir_.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString locked = Dir_.filePath("plain/sub");

    TLargeFontScaler byCharHeight(locked.toStdString());
    byCharHeight.SetScreenMetrics([] { return TScreenMetrics{96, -13}; });
    EXPECT_EQ(byCharHeight.ScaleSize(110), 130);
    EXPECT_EQ(byCharHeight.Denominator(), 11);

    TLargeFontScaler byCellHeight(locked.toStdString());
    byCellHeight.SetScreenMetrics([] { return TScreenMetrics{96, 16}; });
    EXPECT_EQ(byCellHeight.ScaleSize(80), 160);
}

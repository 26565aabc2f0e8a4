/*
 * Checks how a size is multiplied by a ratio from LargeFonts.txt and then by the screen resolution
 * over 96. Each test has its own temporary folder and supplies the screen metrics through a
 * callback, so the results do not depend on the machine. What varies is the source of the ratio: a
 * file, a file still to be created, or the message font's height where none can be created.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <climits>

#include "ui/util/LargeFontScaler.h"

namespace kpv {

namespace {

class LargeFontScaler : public testing::Test {
protected:
    // WriteOnly truncates, so a short content fully replaces a longer earlier one; File is flushed
    // and closed when it goes out of scope.
    void WriteRatio(const QByteArray& Content) {
        QFile File(Dir_.filePath("LargeFonts.txt"));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Content);
    }

    TLargeFontScaler Scaler(int Ppi = 96, int FontHeight = -11) {
        TLargeFontScaler S(Dir_.path().toStdString());
        // Captured by copy, because the callback outlives this function's parameters.
        S.SetScreenMetrics([=] { return TScreenMetrics{Ppi, FontHeight}; });
        return S;
    }

    QTemporaryDir Dir_;
};

} // namespace

TEST_F(LargeFontScaler, MissingFileIsCreatedWithOneToOne) {
    TLargeFontScaler S = Scaler(120);
    EXPECT_EQ(S.ScaleSize(100), 125);
    EXPECT_EQ(S.Numerator(), 1);
    EXPECT_EQ(S.Denominator(), 1);
    QFile File(Dir_.filePath("LargeFonts.txt"));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_EQ(File.readLine().trimmed(), "1:1");
}

TEST_F(LargeFontScaler, RatioFromTheFile) {
    struct Case {
        const char* Name;
        QByteArray Content;
        int N;
        int D;
        int Scaled100;
    };
    // Without a colon the number serves as both parts, 7:7. A zero, missing or too large part
    // discards the pair for 1:1. With 2:3, 200 div 3 gives 66.
    const Case Cases[] = {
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
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        WriteRatio(C.Content);
        TLargeFontScaler S = Scaler();
        EXPECT_EQ(S.ScaleSize(100), C.Scaled100);
        EXPECT_EQ(S.Numerator(), C.N);
        EXPECT_EQ(S.Denominator(), C.D);
    }
}

TEST_F(LargeFontScaler, RatioIsKeptOnceLoaded) {
    WriteRatio("3:2");
    TLargeFontScaler S = Scaler();
    EXPECT_EQ(S.ScaleSize(10), 15);
    WriteRatio("1:1");
    EXPECT_EQ(S.ScaleSize(10), 15);
}

TEST_F(LargeFontScaler, ResolutionAndRatioTogether) {
    WriteRatio("5:4");
    TLargeFontScaler S = Scaler(144);
    EXPECT_EQ(S.ScaleSize(100), 187); // (100*5 div 4) * 144 div 96
    // Both divisions truncate toward zero: -50 div 4 = -12, then -12 * 144 div 96 = -18.
    EXPECT_EQ(S.ScaleSize(-10), -18);
    EXPECT_EQ(S.ScaleSize(INT_MAX), INT_MAX);
}

TEST_F(LargeFontScaler, UnwritableFolderFallsBackToTheMessageFont) {
    // A "folder" below a plain file: nothing can be created there, whatever the rights.
    QFile Plain(Dir_.filePath("plain"));
    ASSERT_TRUE(Plain.open(QIODevice::WriteOnly));
    Plain.close();
    const QString Locked = Dir_.filePath("plain/sub");

    TLargeFontScaler ByCharHeight(Locked.toStdString());
    // A negative height is taken without its sign, over 11: 110 * 13 div 11 = 130.
    ByCharHeight.SetScreenMetrics([] { return TScreenMetrics{96, -13}; });
    EXPECT_EQ(ByCharHeight.ScaleSize(110), 130);
    EXPECT_EQ(ByCharHeight.Denominator(), 11);

    TLargeFontScaler ByCellHeight(Locked.toStdString());
    ByCellHeight.SetScreenMetrics([] { return TScreenMetrics{96, 16}; });
    EXPECT_EQ(ByCellHeight.ScaleSize(80), 160);
}

} // namespace kpv

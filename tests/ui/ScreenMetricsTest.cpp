/*
 * Checks that sizes scale with the primary screen's logical resolution and that LargeFonts.txt
 * appears in the program folder.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>

#include "core/filesystem/AppPaths.h"
#include "ui/util/LargeFontScaler.h"
#include "ui/util/QtScreenMetrics.h"

namespace kpv {

TEST(QtScreenMetrics, ScalingFollowsTheScreensResolution) {
    QTemporaryDir Dir;
    SetProgramDir(Dir.path().toStdString());
    InstaleazaQtScreenMetrics();
    const auto Ppi = static_cast<int>(std::lround(QGuiApplication::primaryScreen()->logicalDotsPerInch()));
    // At 120 dots per inch, 960 becomes 1200; at 96 it stays 960.
    EXPECT_EQ(ScaleSize(960), 960 * Ppi / 96);
    EXPECT_TRUE(QFileInfo::exists(Dir.filePath("LargeFonts.txt")));
    SetProgramDir("");
}

} // namespace kpv

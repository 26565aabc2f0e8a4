#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>

#include "core/files/AppPaths.h"
#include "ui/util/LargeFontScaler.h"
#include "ui/util/QtScreenMetrics.h"

namespace kpv {

TEST(QtScreenMetrics, ScalingFollowsTheScreensResolution) {
    QTemporaryDir dir;
    SetProgramDir(dir.path().toStdString());
    InstallQtScreenMetrics();
    const auto ppi = static_cast<int>(std::lround(QGuiApplication::primaryScreen()->logicalDotsPerInch()));
    EXPECT_EQ(ScaleSize(960), 960 * ppi / 96);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("LargeFonts.txt")));
    SetProgramDir("");
}

} // namespace kpv

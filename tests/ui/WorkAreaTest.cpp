/*
 * Checks where a form is placed inside a monitor's work area and when the main form is resized to
 * fill that area, using rectangles worked out by hand.
 */
#include <gtest/gtest.h>

#include "ui/util/WorkArea.h"

namespace kpv {

TEST(WorkArea, CentredPosition) {
    struct Case {
        const char* Name;
        QRect Area;
        QSize Form;
        QPoint At;
    };
    // The expected offset is half the leftover space added to the area's origin, as in 1280 +
    // (1024 - 424) / 2 = 1580.
    const Case Cases[] = {
        {"plain", QRect(0, 0, 1024, 738), QSize(400, 300), QPoint(312, 219)},
        {"odd halves round toward zero", QRect(0, 0, 1001, 701), QSize(400, 300), QPoint(300, 200)},
        {"second monitor", QRect(1280, 30, 1024, 768), QSize(424, 168), QPoint(1580, 330)},
        {"taller than the area sticks to its top", QRect(0, 40, 800, 560), QSize(600, 700), QPoint(100, 40)},
        {"wider than the area sticks to its left", QRect(-1024, 0, 1024, 768), QSize(1200, 100), QPoint(-1024, 334)},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(CenteredFormPosition(C.Area, C.Form), C.At);
    }
}

TEST(WorkArea, MainFormFitsOnlyOnSmallMonitors) {
    // Fifteen pixels stay free on each side, so 1024 becomes 994 and 738 becomes 708.
    const auto Fitted = FittedMainFormGeometry(QRect(0, 0, 1024, 738), 768);
    ASSERT_TRUE(Fitted.has_value());
    EXPECT_EQ(*Fitted, QRect(15, 15, 994, 708));
    // These two calls pin the limit between 1199 and 1200.
    EXPECT_TRUE(FittedMainFormGeometry(QRect(0, 0, 1920, 1170), 1199).has_value());
    EXPECT_FALSE(FittedMainFormGeometry(QRect(0, 0, 1920, 1170), 1200).has_value());
}

} // namespace kpv

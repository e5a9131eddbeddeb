#include "Form_geometry.h"
#include "Qt_printers.h"

#include <gtest/gtest.h>

namespace {
const TScreenGeometry NoScreen{QRect(0, 0, 1920, 1040), 1.0};
} // namespace

TEST(ScaleAndCentreForm, CentresOnTheOwnerOrTheWorkArea) {
    const struct {
        const char* label;
        double width, height, scale;
        std::optional<QRect> owner;
        TScreenGeometry screen;
        QRect expected;
    } cases[] = {
        {"on an owner", 500, 351, 1.0, QRect(100, 50, 800, 600), NoScreen, QRect(250, 174, 500, 351)},
        {"magnified, sizes truncated", 500, 351, 1.5, QRect(100, 50, 800, 600), NoScreen,
         QRect(125, 87, 750, 526)},
        {"owner's screen scale is ignored", 500, 351, 1.0, QRect(100, 50, 800, 600),
         TScreenGeometry{QRect(0, 0, 1920, 1040), 2.0}, QRect(250, 174, 500, 351)},
        {"wider and taller than an owner at the edge", 500, 400, 1.0, QRect(10, 5, 300, 200), NoScreen,
         QRect(0, 0, 500, 400)},
        {"on the work area", 800, 600, 1.25, std::nullopt, NoScreen, QRect(460, 145, 1000, 750)},
        {"on a scaled screen", 800, 600, 1.0, std::nullopt, TScreenGeometry{QRect(0, 0, 2880, 1680), 1.5},
         QRect(840, 390, 800, 600)},
        {"too wide for a work area that starts at 60", 2000, 600, 1.0, std::nullopt,
         TScreenGeometry{QRect(60, 0, 1860, 1040), 1.0}, QRect(0, 220, 2000, 600)},
        {"right and bottom are not clamped", 400, 300, 1.0, QRect(1800, 1000, 400, 300), NoScreen,
         QRect(1800, 1000, 400, 300)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QRect placed = ScaleAndCentreForm(c.width, c.height, c.scale, c.owner, c.screen);
        EXPECT_EQ(placed, c.expected);
    }
}

TEST(ScaleAndCentreForm, AWindowThatOwnsItselfKeepsItsPlace) {
    EXPECT_EQ(ScaleFormInPlace(QRect(30, 40, 800, 600), 800, 600, 1.5), QRect(30, 40, 1200, 900));
    EXPECT_EQ(ScaleFormInPlace(QRect(-30, -1, 800, 600), 500, 351, 1.0), QRect(0, 0, 500, 351));
}

TEST(WorkAreaFitScale, FillsTheWorkAreaByHeightUnlessTheWidthOverflows) {
    const struct {
        int areaWidth, areaHeight;
        double screenScale;
        double expected;
    } cases[] = {
        {1920, 1040, 1.0, 1040.0 / 600}, {1000, 1400, 1.0, 1.25}, {1024, 560, 1.0, 560.0 / 600},
        {2880, 1680, 1.5, 1680.0 / 900}, {800, 600, 1.0, 1.0}, // the width fits exactly: the height's factor
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.areaWidth) + " x " + std::to_string(c.areaHeight));
        const TScreenGeometry screen{QRect(0, 0, c.areaWidth, c.areaHeight), c.screenScale};
        EXPECT_DOUBLE_EQ(WorkAreaFitScale(600, 800, screen), c.expected);
    }
}

TEST(PrimaryScreenGeometry, GivesTheWorkAreaInWindowUnits) {
    const TScreenGeometry screen = PrimaryScreenGeometry();
    EXPECT_DOUBLE_EQ(screen.scale, 1.0);
    EXPECT_FALSE(screen.workArea.isEmpty());
}

// Where the fixed-size main window opens: centred on a screen it fits, with
// its title bar and left edge kept on a screen too small for it. Centring
// rounds a half pixel right and down, as Qt's alignment does.
#include "toolkit/qt/FormWidget.h"
#include "toolkit/qt/ScreenFit.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* Screen;
    QRect Available;
    QPoint TopLeft;
};

const QSize Window(1075, 693);

const Case Cases[] = {
    {"fits: centred", {0, 0, 1280, 1024}, {103, 166}},
    {"fits below a top panel: centred in what is left", {0, 32, 1280, 992}, {103, 182}},
    {"exactly the window's size", {0, 0, 1075, 693}, {0, 0}},
    {"800 x 600: top-left corner on the screen", {0, 0, 800, 600}, {0, 0}},
    {"1024 x 768 projector: left edge kept, centred vertically", {0, 0, 1024, 768}, {0, 38}},
    {"too narrow second screen to the right", {1280, 0, 800, 1024}, {1280, 166}},
    {"too low with a top panel: below the panel", {0, 28, 1280, 572}, {103, 28}},
};

TEST(WindowPlacement, CentredWhenItFitsElseTopLeftOnTheScreen) {
    for (const Case& c : Cases) {
        const QRect placed = tk::PlacedGeometry(Window, c.Available);
        EXPECT_EQ(placed.topLeft(), c.TopLeft) << c.Screen;
        EXPECT_EQ(placed.size(), Window) << c.Screen;
    }
}

} // namespace

// On a scaled screen the window must fit with its frame, in device pixels:
// where it does not, the scale is lowered to the largest that fits (in
// thousandths), never below 1, and nothing changes where it fits.
TEST(WindowPlacement, ScaleLoweredJustEnoughForTheFramedWindowToFit) {
    struct Scaled {
        const char* Screen;
        QSize Available; // device pixels
        qreal ScreenScale;
        qreal Scale;
    };
    const Scaled cases[] = {
        {"100 %: never scaled", {1280, 1024}, 1, 1},
        {"100 % on 800 x 600: too small, not scaled", {800, 600}, 1, 1},
        {"125 % on 1920 x 1080: fits", {1920, 1080}, 1.25, 1.25},
        {"200 % on 3840 x 2160: fits", {3840, 2160}, 2, 2},
        {"125 % on 1366 x 768: (768 - 45) / 693", {1366, 768}, 1.25, 1.043},
        {"150 % on 1920 x 1080: (1080 - 54) / 693", {1920, 1080}, 1.5, 1.48},
        {"150 % below a top bar of 32", {1920, 1048}, 1.5, 1.434},
        {"200 % on 1920 x 1080: (1080 - 72) / 693", {1920, 1080}, 2, 1.454},
        {"200 % on 2000 x 2000: as wide as it may be", {2000, 2000}, 2, 1.845},
        {"150 % on 800 x 600: no lower than 1", {800, 600}, 1.5, 1},
    };
    for (const Scaled& c : cases) {
        const QMargins frame = tk::FrameAllowance(c.ScreenScale);
        const qreal scale = tk::FittingScale(Window, frame, c.Available, c.ScreenScale);
        EXPECT_DOUBLE_EQ(scale, c.Scale) << c.Screen;
        if (scale > 1) {
            // At the scale found the framed window fits, a thousandth more would not.
            const auto framed = [&](qreal s) {
                return QSizeF(Window) * s +
                       QSizeF(frame.left() + frame.right(), frame.top() + frame.bottom());
            };
            EXPECT_LE(framed(scale).width(), c.Available.width()) << c.Screen;
            EXPECT_LE(framed(scale).height(), c.Available.height()) << c.Screen;
            if (scale < c.ScreenScale) {
                const QSizeF over = framed(scale + 0.001);
                EXPECT_TRUE(over.width() > c.Available.width() ||
                            over.height() > c.Available.height())
                    << c.Screen;
            }
        }
    }
}

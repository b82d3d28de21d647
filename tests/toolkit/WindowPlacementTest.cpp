// Where the fixed-size main window opens: centred on a screen it fits, with
// its title bar and left edge kept on a screen too small for it. Centring
// rounds a half pixel right and down, as Qt's alignment does.
#include "toolkit/qt/FormWidget.h"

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

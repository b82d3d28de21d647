// The explorer's views without a window: zooming, the decimal ranges a view
// keeps, and the history of views.
#include "karte/MapOrigin.h"
#include "karte/explore/History.h"
#include "karte/explore/View.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using karte::CellOptionText;
using karte::CellSettings;
namespace explore = karte::explore;

CellSettings Whole(int width = 256, int height = 256) {
    CellSettings view;
    view.Width = width;
    view.Height = height;
    return view;
}

CellSettings Ranges(double from1, double to1, double from2, double to2) {
    CellSettings view = Whole();
    view.Angle1 = {from1, to1};
    view.Angle2 = {from2, to2};
    return view;
}

// The view's ranges as the command line writes them.
std::string Written(const CellSettings& view) {
    return CellOptionText(view, "winkel1") + " " + CellOptionText(view, "winkel2");
}

// The view's cell options as its data file's first line names them, read
// back as the command line reads them.
karte::Settings ReadBack(const CellSettings& view) {
    karte::Settings settings;
    static_cast<CellSettings&>(settings) = view;
    const std::string line = karte::CommentLine(settings);
    auto read = karte::SettingsOfCommentLine(line);
    const auto* named = std::get_if<std::optional<karte::Settings>>(&read);
    if (!named || !*named) {
        ADD_FAILURE() << "the first line does not read back: " << line;
        return {};
    }
    return **named;
}

// How many decimals a written number has.
std::size_t Decimals(std::string_view number) {
    const auto point = number.find('.');
    return point == std::string_view::npos ? 0 : number.size() - point - 1;
}

struct ZoomCase {
    const char* What;
    CellSettings From;
    std::function<CellSettings(const CellSettings&)> Zoom;
    const char* Expected; // winkel1 winkel2
};

TEST(ExploreView, ZoomsToDecimalRangesInsideThePlane) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<ZoomCase> cases = {
        {"a square of cells: its own edges", Whole(),
         [](auto& v) { return explore::ZoomToCells(v, 0, 0, 127, 127); }, "-180:0 0:180"},
        {"corners in any order", Whole(),
         [](auto& v) { return explore::ZoomToCells(v, 127, 127, 0, 0); }, "-180:0 0:180"},
        {"a tall rectangle widened about its centre, then moved inside", Whole(),
         [](auto& v) { return explore::ZoomToCells(v, 0, 0, 63, 127); }, "-180:0 0:180"},
        {"a wide one at the top right corner moved down inside", Whole(),
         [](auto& v) { return explore::ZoomToCells(v, 250, 0, 255, 1); },
         "171.5625:180 171.5625:180"},
        {"a single cell keeps the cell count", Whole(),
         [](auto& v) { return explore::ZoomToCells(v, 128, 127, 128, 127); },
         "0:1.40625 0:1.40625"},
        {"cells beyond the view are clipped to it", Whole(16, 16),
         [](auto& v) { return explore::ZoomToCells(v, -5, -5, 7, 7); }, "-180:0 0:180"},
        {"twice as close at a point", Whole(),
         [](auto& v) { return explore::ZoomAt(v, 90, 90, 2); }, "-45:135 -45:135"},
        {"farther out than the plane is the plane", Ranges(-10, 10, -10, 10),
         [](auto& v) { return explore::ZoomAt(v, 0, 0, 0.01); }, "-180:180 -180:180"},
        {"out at the edge moves back inside", Ranges(170, 180, 170, 180),
         [](auto& v) { return explore::ZoomAt(v, 180, 180, 0.5); }, "160:180 160:180"},
        {"thirds rounded to 6 decimals", Whole(),
         [](auto& v) { return explore::ZoomAt(v, 0, 0, 3); }, "-60:60 -60:60"},
        {"a seventh rounded to 6 decimals", Whole(),
         [](auto& v) { return explore::ZoomAt(v, 100.0 / 3, -100.0 / 3, 7); },
         "2.857143:54.285714 -54.285714:-2.857143"},
        {"no closer than the narrowest cells", Whole(),
         [](auto& v) { return explore::ZoomAt(v, 0, 0, 1e12); },
         "-0.00128:0.00128 -0.00128:0.00128"},
        {"a point outside the view zooms at its edge", Ranges(0, 10, 0, 10),
         [](auto& v) { return explore::ZoomAt(v, 50, -50, 2); }, "5:10 0:5"},
        {"no factor leaves the view", Ranges(1, 2, 3, 4),
         [nan](auto& v) { return explore::ZoomAt(v, 0, 0, nan); }, "1:2 3:4"},
        {"no angle zooms at the centre", Ranges(0, 10, 0, 10),
         [nan](auto& v) { return explore::ZoomAt(v, nan, nan, 2); }, "2.5:7.5 2.5:7.5"},
    };
    for (const ZoomCase& c : cases) {
        const CellSettings zoomed = c.Zoom(c.From);
        EXPECT_EQ(Written(zoomed), c.Expected) << c.What;
        EXPECT_EQ(zoomed.Width, c.From.Width) << c.What;
        EXPECT_EQ(zoomed.Height, c.From.Height) << c.What;
        for (const std::string_view name : {"winkel1", "winkel2"}) {
            const std::string range = CellOptionText(zoomed, name);
            const auto colon = range.find(':');
            EXPECT_LE(Decimals(std::string_view(range).substr(0, colon)), 6u) << c.What;
            EXPECT_LE(Decimals(std::string_view(range).substr(colon + 1)), 6u) << c.What;
        }
        EXPECT_GE(zoomed.Angle1.From, -180) << c.What;
        EXPECT_LE(zoomed.Angle1.To, 180) << c.What;
        EXPECT_LT(zoomed.Angle1.From, zoomed.Angle1.To) << c.What;
        EXPECT_LT(zoomed.Angle2.From, zoomed.Angle2.To) << c.What;
    }
}

// A view written as options is exactly its cells: its ranges read back as the
// same numbers, so the command line computes the same starts.
TEST(ExploreView, AViewWrittenAsOptionsReadsBackAsTheSameView) {
    CellSettings view = Whole(200, 150);
    for (const double factor : {3.0, 7.0, 1.7, 11.0, 13.0, 0.9}) {
        view =
            explore::ZoomAt(view, view.Angle1.From + 0.3 * (view.Angle1.To - view.Angle1.From),
                            view.Angle2.From + 0.61 * (view.Angle2.To - view.Angle2.From), factor);
        const karte::Settings back = ReadBack(view);
        EXPECT_EQ(back.Angle1.From, view.Angle1.From) << Written(view);
        EXPECT_EQ(back.Angle1.To, view.Angle1.To) << Written(view);
        EXPECT_EQ(back.Angle2.From, view.Angle2.From) << Written(view);
        EXPECT_EQ(back.Angle2.To, view.Angle2.To) << Written(view);
        EXPECT_TRUE(explore::SameCells(back, view)) << Written(view);
    }
}

TEST(ExploreView, AnglesAtAPointOfThePicture) {
    const CellSettings view = Ranges(-100, 100, 0, 50);
    const auto topLeft = explore::AnglesAt(view, 0, 0);
    EXPECT_EQ(topLeft.Angle1, -100);
    EXPECT_EQ(topLeft.Angle2, 50);
    const auto bottomRight = explore::AnglesAt(view, view.Width, view.Height);
    EXPECT_EQ(bottomRight.Angle1, 100);
    EXPECT_EQ(bottomRight.Angle2, 0);
    const auto middle = explore::AnglesAt(view, view.Width / 2.0, view.Height / 4.0);
    EXPECT_EQ(middle.Angle1, 0);
    EXPECT_EQ(middle.Angle2, 37.5);
}

TEST(ExploreView, SameCellsComparesWhatDeterminesTheCells) {
    CellSettings a = Whole();
    CellSettings b = a;
    EXPECT_TRUE(explore::SameCells(a, b));
    b.Pendulum = 2; // a parting map has no pendulum of its own
    EXPECT_TRUE(explore::SameCells(a, b));
    b.Threshold = 100;
    EXPECT_FALSE(explore::SameCells(a, b));
    b = a;
    b.Angle2.To = 179.999999;
    EXPECT_FALSE(explore::SameCells(a, b));
    b = a;
    b.Measurement = karte::Measure::Flip;
    EXPECT_FALSE(explore::SameCells(a, b));
}

TEST(ExploreHistory, GoesBackAndForwardAndDropsWhatLayAheadOfANewView) {
    const CellSettings a = Whole(), b = Ranges(0, 10, 0, 10), c = Ranges(0, 1, 0, 1),
                       d = Ranges(5, 10, 5, 10);
    explore::History history(a);
    EXPECT_FALSE(history.CanGoBack());
    EXPECT_FALSE(history.Back());
    history.Go(b);
    history.Go(b); // the same cells: no new step
    history.Go(c);
    EXPECT_EQ(Written(history.Current()), Written(c));
    ASSERT_TRUE(history.Back());
    EXPECT_EQ(Written(history.Current()), Written(b));
    ASSERT_TRUE(history.Back());
    EXPECT_EQ(Written(history.Current()), Written(a));
    EXPECT_FALSE(history.Back());
    ASSERT_TRUE(history.Forward());
    EXPECT_EQ(Written(history.Current()), Written(b));
    history.Go(d);
    EXPECT_FALSE(history.CanGoForward());
    EXPECT_FALSE(history.Forward());
    history.Home();
    EXPECT_EQ(Written(history.Current()), "-180:180 -180:180");
    ASSERT_TRUE(history.Back());
    EXPECT_EQ(Written(history.Current()), Written(d));
    ASSERT_TRUE(history.Back());
    EXPECT_EQ(Written(history.Current()), Written(b));
}

TEST(ExploreHistory, HomeKeepsTheOptionsOtherThanTheRanges) {
    CellSettings view = Ranges(0, 10, 0, 10);
    view.Duration = 7;
    view.Mode = run::Mode::Variante2;
    explore::History history(view);
    history.Home();
    EXPECT_EQ(history.Current().Duration, 7);
    EXPECT_EQ(history.Current().Mode, run::Mode::Variante2);
    EXPECT_EQ(Written(history.Current()), "-180:180 -180:180");
}

} // namespace

// The align layout: order of the alignments, bevels taking their pixels, and
// an aligned control's new size moving its siblings.
#include "toolkit/qt/AlignLayout.h"
#include "tests/toolkit/ToolkitFixture.h"

#include <QFrame>

namespace {

struct BevelCase {
    const char* outer;
    const char* inner;
    int inset; // pixels the bevels take on each side
};

class AlignLayoutTest : public ToolkitTest, public testing::WithParamInterface<BevelCase> {};

// Listed against the order of layout, so that only the alignments can make the
// top and bottom controls span the full width and the client one take the rest.
std::string AlignedPanels(const BevelCase& bevels) {
    return std::string(R"({"Name": "P", "Kind": "TPanel", "Left": 10, "Top": 10, "Width": 200,
                           "Height": 100, "BevelOuter": ")") +
           bevels.outer + R"(", "BevelInner": ")" + bevels.inner + R"("},
        {"Name": "C", "Kind": "TPaintBox", "Parent": "P", "Left": 0, "Top": 0, "Width": 5,
         "Height": 5, "Align": "alClient"},
        {"Name": "R", "Kind": "TPanel", "Parent": "P", "Left": 0, "Top": 0, "Width": 40,
         "Height": 5, "Align": "alRight"},
        {"Name": "L", "Kind": "TPanel", "Parent": "P", "Left": 0, "Top": 0, "Width": 30,
         "Height": 5, "Align": "alLeft"},
        {"Name": "B", "Kind": "TPanel", "Parent": "P", "Left": 0, "Top": 0, "Width": 5,
         "Height": 20, "Align": "alBottom"},
        {"Name": "T", "Kind": "TPanel", "Parent": "P", "Left": 0, "Top": 0, "Width": 5,
         "Height": 10, "Align": "alTop"})";
}

std::vector<int> BoundsOf(const tk::TForm& form, const std::string& name) {
    const auto& c = form.Find<tk::TControl>(name);
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

TEST_P(AlignLayoutTest, TopBottomLeftRightThenClientInsideTheBevels) {
    const BevelCase bevels = GetParam();
    TestForm form(FormJson(AlignedPanels(bevels)));
    const int i = bevels.inset;
    const int width = 200 - 2 * i;
    const int height = 100 - 2 * i;
    EXPECT_EQ(BoundsOf(form, "T"), (std::vector<int>{i, i, width, 10}));
    EXPECT_EQ(BoundsOf(form, "B"), (std::vector<int>{i, i + height - 20, width, 20}));
    EXPECT_EQ(BoundsOf(form, "L"), (std::vector<int>{i, i + 10, 30, height - 30}));
    EXPECT_EQ(BoundsOf(form, "R"), (std::vector<int>{i + width - 40, i + 10, 40, height - 30}));
    EXPECT_EQ(BoundsOf(form, "C"), (std::vector<int>{i + 30, i + 10, width - 70, height - 30}));
    // What the bevels draw is what they take.
    EXPECT_EQ(static_cast<QFrame*>(WidgetOf(form, "P"))->frameWidth(), i);
    // The panel's layout hints what its edges take, bevels aside.
    const auto* layout = dynamic_cast<tk::AlignLayout*>(WidgetOf(form, "P")->layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->sizeHint(), QSize(30 + 40, 10 + 20));
}

TEST_P(AlignLayoutTest, ADeletedControlLeavesItsPlaceToTheOthers) {
    const BevelCase bevels = GetParam();
    TestForm form(FormJson(AlignedPanels(bevels)));
    delete WidgetOf(form, "T");
    form.Find<tk::TPanel>("P").SetHeight(120);
    const int i = bevels.inset;
    const int width = 200 - 2 * i;
    const int height = 120 - 2 * i;
    EXPECT_EQ(BoundsOf(form, "B"), (std::vector<int>{i, i + height - 20, width, 20}));
    EXPECT_EQ(BoundsOf(form, "C"), (std::vector<int>{i + 30, i, width - 70, height - 20}));
}

INSTANTIATE_TEST_SUITE_P(
    Bevels, AlignLayoutTest,
    testing::Values(BevelCase{"bvNone", "bvNone", 0}, BevelCase{"bvRaised", "bvNone", 1},
                    BevelCase{"bvNone", "bvLowered", 1}, BevelCase{"bvLowered", "bvRaised", 2},
                    BevelCase{"bvRaised", "bvLowered", 2}, BevelCase{"bvRaised", "bvRaised", 2}),
    [](const testing::TestParamInfo<BevelCase>& info) {
        return CaseName(std::string(info.param.outer) + " " + info.param.inner);
    });

TEST_F(ToolkitTest, ANewHeightOfATopControlMovesTheClientControlAndItsChildren) {
    TestForm form(FormJson(R"(
        {"Name": "T", "Kind": "TPanel", "Left": 0, "Top": 0, "Width": 5, "Height": 50,
         "Align": "alTop", "BevelOuter": "bvNone"},
        {"Name": "C", "Kind": "TPanel", "Left": 0, "Top": 0, "Width": 5, "Height": 5,
         "Align": "alClient", "BevelOuter": "bvNone"},
        {"Name": "Inner", "Kind": "TPaintBox", "Parent": "C", "Left": 0, "Top": 0, "Width": 5,
         "Height": 5, "Align": "alClient"})"));
    form.Find<tk::TPanel>("T").SetHeight(120);
    EXPECT_EQ(BoundsOf(form, "T"), (std::vector<int>{0, 0, 300, 120}));
    EXPECT_EQ(BoundsOf(form, "C"), (std::vector<int>{0, 120, 300, 80}));
    EXPECT_EQ(BoundsOf(form, "Inner"), (std::vector<int>{0, 0, 300, 80}));
    // A client-aligned control cannot leave its place.
    form.Find<tk::TPanel>("C").SetHeight(10);
    EXPECT_EQ(BoundsOf(form, "C"), (std::vector<int>{0, 120, 300, 80}));
}

// The left panel's handler keeps the top one a fifth of the parent's height:
// a new height of the top panel resizes the left one, whose handler moves the
// top one back while the layout runs, and the layout must run again for the
// others to follow.
TEST_F(ToolkitTest, AResizeHandlerThatMovesASiblingIsFollowedByTheOthers) {
    tk::TForm* self = nullptr;
    const auto keepTopAFifth = [&self](tk::TObject*) {
        self->Find<tk::TPanel>("T").SetHeight(self->Find<tk::TPanel>("P").Height() / 5);
    };
    TestForm form(FormJson(R"(
        {"Name": "P", "Kind": "TPanel", "Left": 0, "Top": 0, "Width": 300, "Height": 100,
         "BevelOuter": "bvNone"},
        {"Name": "T", "Kind": "TPanel", "Parent": "P", "Left": 0, "Top": 0, "Width": 5,
         "Height": 20, "Align": "alTop", "BevelOuter": "bvNone"},
        {"Name": "L", "Kind": "TPanel", "Parent": "P", "Left": 0, "Top": 0, "Width": 40,
         "Height": 5, "Align": "alLeft", "BevelOuter": "bvNone", "OnResize": "LResize"},
        {"Name": "C", "Kind": "TPaintBox", "Parent": "P", "Left": 0, "Top": 0, "Width": 5,
         "Height": 5, "Align": "alClient"})"),
                  {.Notify = {{"LResize", keepTopAFifth}}, .Close = {}});
    self = &form;
    form.Show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    form.Find<tk::TPanel>("T").SetHeight(10);
    EXPECT_EQ(BoundsOf(form, "T"), (std::vector<int>{0, 0, 300, 20}));
    EXPECT_EQ(BoundsOf(form, "L"), (std::vector<int>{0, 20, 40, 80}));
    EXPECT_EQ(BoundsOf(form, "C"), (std::vector<int>{40, 20, 260, 80}));
}

} // namespace

// A repaint of the drawing area that the program did not cause: under X it
// is a request (a restored window) and ends a running run; on Wayland Qt
// repaints the whole window whenever a frame callback was late, and a run
// goes on. Either way the screen ends with the run's last picture.
#include "tests/window/WindowFixture.h"

#include <QImage>
#include <QScreen>
#include <QWidget>

namespace {

struct PresentationCase {
    const char* name;
    tk::Presentation presentation;
    std::vector<int> passes; // the platform repaints in pass 3, the user stops in pass 6
};

class RepaintDuringARun : public WindowTest, public testing::WithParamInterface<PresentationCase> {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        tk::SetPresentation(GetParam().presentation);
    }
    void TearDown() override {
        tk::SetPresentation(tk::Presentation::Immediate);
        WindowTest::TearDown();
    }
};

TEST_P(RepaintDuringARun, EndsTheRunOnlyWhereItIsARequest) {
    QWidget* scene = Form1->paintbox1.Widget();
    AtEachPass([scene](int pass) {
        if (pass == 3)
            scene->repaint();
        if (pass == 6)
            Form1->d2.Click();
    });
    Form1->d2.Click();
    EXPECT_EQ(passes, GetParam().passes);
    ExpectIdle();

    Settle();
    const QImage shown = Form1->Widget()
                             ->screen()
                             ->grabWindow(Form1->Widget()->winId())
                             .toImage()
                             .copy(scene->geometry());
    tk::TCanvas& canvas = Form1->paintbox1.Canvas();
    for (int y = 0; y < shown.height(); y += 7)
        for (int x = 0; x < shown.width(); x += 7)
            ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFFu, canvas.Pixel(x, y) & 0xFFFFFFu)
                << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, RepaintDuringARun,
    testing::Values(PresentationCase{"X11", tk::Presentation::Immediate, {1, 2, 3}},
                    PresentationCase{"Wayland", tk::Presentation::OnFrame, {1, 2, 3, 4, 5, 6}}),
    [](const testing::TestParamInfo<PresentationCase>& info) { return info.param.name; });

} // namespace

// The main window as the user first sees it.
#include "tests/window/WindowFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

struct Bounds {
    const char* name;
    int left, top, width, height;
};

tk::TControl& ControlNamed(const std::string& name) {
    return Form1->Find<tk::TControl>(name);
}

} // namespace

TEST_F(WindowTest, LayoutAtRunTime) {
    EXPECT_EQ(Form1->ClientWidth(), 1075);
    EXPECT_EQ(Form1->ClientHeight(), 693);
    EXPECT_EQ(Form1->Caption(), "Wirrlauf ");
    const Bounds expected[] = {
        {"Panel1", 0, 0, 169, 693},   {"Panel2", 811, 0, 264, 693}, {"paintbox1", 169, 0, 642, 693},
        {"Panel3", 2, 2, 260, 346},   {"Panel4", 0, 0, 260, 24},    {"PaintBox2", 0, 24, 260, 322},
        {"Panel5", 2, 348, 260, 343}, {"Panel6", 0, 0, 260, 24},    {"PaintBox3", 0, 24, 260, 319},
    };
    for (const auto& b : expected) {
        const auto& c = ControlNamed(b.name);
        EXPECT_EQ((std::vector<int>{c.Left(), c.Top(), c.Width(), c.Height()}),
                  (std::vector<int>{b.left, b.top, b.width, b.height}))
            << b.name;
    }
}

TEST_F(WindowTest, StartUpValues) {
    const std::pair<tk::TEdit*, const char*> fields[] = {
        {&Form1->E2, "45"}, {&Form1->E1, "1"},  {&Form1->E5, "135"},
        {&Form1->E4, "0"},  {&Form1->E7, "10"}, {&Form1->Edit1, "250"},
    };
    for (const auto& [field, text] : fields)
        EXPECT_EQ(field->Text(), text) << field->Name();
    EXPECT_TRUE(Form1->czwei.Checked());
    EXPECT_TRUE(Form1->c_spur.Checked());
    EXPECT_TRUE(Form1->RadioButton1.Checked());
    EXPECT_FALSE(Form1->RadioButton2.Checked());
    EXPECT_EQ(Form1->L7.Caption(), "");
    EXPECT_EQ(Form1->Label2.Caption(),
              "Das 2.Doppelpendel \r\nhat eine um 0,001\r\nhöhere Winkel-\r\ngeschwindigkeit.");
    EXPECT_EQ(Form1->L13.Caption(),
              "Das 2.Doppelpendel \r\nwird mit extended \r\nberechnet,\r\ndas erste mit real.");
    ExpectIdle();
}

TEST_F(WindowTest, OpensOnTheStartingConfiguration) {
    // The first paint's single-frame pass drew the defaults: the upper blue ball
    // around (422, 447) and the lower one around (523, 346), both with a red one
    // under them; far from both, white.
    auto& canvas = Form1->paintbox1.Canvas();
    EXPECT_NE(canvas.Pixel(422, 447), tk::clWhite);
    EXPECT_NE(canvas.Pixel(523 + 2, 346 + 2), tk::clWhite);
    EXPECT_EQ(canvas.Pixel(100, 600), tk::clWhite);
    EXPECT_EQ(canvas.Pixel(321, 346), tk::clBlack); // ceiling line through the pivot
    EXPECT_EQ(Form1->L7.Caption(), "");
}

TEST_F(WindowTest, UpDownLimitsAndSteps) {
    Form1->UpDown2.StepUp();
    EXPECT_EQ(Form1->Edit1.Text(), "275");
    for (int i = 0; i < 40; ++i)
        Form1->UpDown2.StepUp();
    EXPECT_EQ(Form1->Edit1.Text(), "1000");
    for (int i = 0; i < 50; ++i)
        Form1->UpDown2.StepDown();
    EXPECT_EQ(Form1->Edit1.Text(), "25");
    for (int i = 0; i < 40; ++i)
        Form1->UpDown1.StepUp();
    EXPECT_EQ(Form1->E7.Text(), "40");
    for (int i = 0; i < 40; ++i)
        Form1->UpDown1.StepDown();
    EXPECT_EQ(Form1->E7.Text(), "5");
}

TEST_F(WindowTest, EnterInAnEditPressesTheStartButton) {
    AtEachPass([](int pass) {
        if (pass == 2)
            Form1->d2.Click();
    });
    QWidget* edit = Form1->E2.Widget();
    edit->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
    // The run started by Enter ran until the click at its second pass stopped it.
    EXPECT_EQ(passes, (std::vector<int>{1, 2}));
    ExpectIdle();
}

// The spinners' limits in the window description are the ranges a run reads
// their fields with, and the longest trail fits the trail history.
TEST_F(WindowTest, SpinnerLimitsAreTheRangesARunReads) {
    EXPECT_EQ(Form1->UpDown2.Min(), run::TrailLengthRange.Min);
    EXPECT_EQ(Form1->UpDown2.Max(), run::TrailLengthRange.Max);
    EXPECT_EQ(Form1->UpDown1.Min(), run::IntervalRange.Min);
    EXPECT_EQ(Form1->UpDown1.Max(), run::IntervalRange.Max);
    EXPECT_LE(Form1->UpDown2.Max(), render::TrailCapacity);
}

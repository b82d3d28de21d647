// The controls of the main window as the user works them.
#include "tests/toolkit/MainWindowForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <stdexcept>

namespace {

struct SpinCase {
    const char* spinner;
    const char* edit;
    int start;
    int direction; // +1 up, -1 down
    const char* shown;
};

// The three ways the user moves a spinner: its arrows, the edit's arrow keys,
// and the program's own press of an arrow.
enum class Press { Arrow, Key, Step };

class SpinnerTest : public MainWindowTest,
                    public testing::WithParamInterface<std::tuple<SpinCase, Press>> {};

TEST_P(SpinnerTest, MovesByItsIncrementWithinItsLimits) {
    const auto& [c, press] = GetParam();
    ShowAndSettle();
    auto& spinner = form.Get<tk::TUpDown>(c.spinner);
    auto& edit = form.Get<tk::TEdit>(c.edit);
    spinner.SetPosition(c.start);
    EXPECT_EQ(edit.Text(), std::to_string(c.start));
    switch (press) {
    case Press::Arrow:
        QTest::mouseClick(
            spinner.Widget()->findChild<QToolButton*>(c.direction > 0 ? "up" : "down"),
            Qt::LeftButton);
        break;
    case Press::Key:
        QTest::keyClick(edit.Widget(), c.direction > 0 ? Qt::Key_Up : Qt::Key_Down);
        break;
    case Press::Step:
        c.direction > 0 ? spinner.StepUp() : spinner.StepDown();
        break;
    }
    EXPECT_EQ(edit.Text(), c.shown);
    EXPECT_EQ(std::to_string(spinner.Position()), c.shown);
}

std::string SpinCaseName(const testing::TestParamInfo<SpinnerTest::ParamType>& info) {
    const SpinCase& c = std::get<0>(info.param);
    const char* how[] = {"arrow", "key", "step"};
    return CaseName(std::string(c.spinner) + " " + std::to_string(c.start) +
                    (c.direction > 0 ? " up " : " down ") +
                    how[static_cast<int>(std::get<1>(info.param))]);
}

INSTANTIATE_TEST_SUITE_P(
    Spinners, SpinnerTest,
    testing::Combine(testing::Values(SpinCase{"UpDown2", "Edit1", 975, +1, "1000"},
                                     SpinCase{"UpDown2", "Edit1", 1000, +1, "1000"},
                                     SpinCase{"UpDown2", "Edit1", 25, -1, "25"},
                                     SpinCase{"UpDown2", "Edit1", 250, -1, "225"},
                                     SpinCase{"UpDown1", "E7", 10, +1, "11"},
                                     SpinCase{"UpDown1", "E7", 40, +1, "40"},
                                     SpinCase{"UpDown1", "E7", 5, -1, "5"}),
                     testing::Values(Press::Arrow, Press::Key, Press::Step)),
    SpinCaseName);

TEST_F(MainWindowTest, ADisabledSpinnerIgnoresTheUser) {
    ShowAndSettle();
    auto& spinner = form.Get<tk::TUpDown>("UpDown2");
    spinner.SetEnabled(false);
    EXPECT_FALSE(spinner.Enabled());
    QTest::mouseClick(spinner.Widget()->findChild<QToolButton*>("up"), Qt::LeftButton);
    QTest::keyClick(WidgetOf(form, "Edit1"), Qt::Key_Up);
    EXPECT_EQ(form.Get<tk::TEdit>("Edit1").Text(), "250");
}

TEST_F(MainWindowTest, TypingIntoAReadOnlyFieldChangesNothing) {
    ShowAndSettle();
    form.calls.clear();
    for (const char* name : {"E7", "Edit1"}) {
        auto& field = form.Get<tk::TEdit>(name);
        const std::string before = field.Text();
        QTest::keyClicks(field.Widget(), "123");
        QTest::keyClick(field.Widget(), Qt::Key_Backspace);
        QTest::keyClick(field.Widget(), Qt::Key_Home);
        QTest::keyClick(field.Widget(), Qt::Key_Delete);
        EXPECT_EQ(field.Text(), before) << name;
    }
    EXPECT_TRUE(form.calls.empty());
}

TEST_F(MainWindowTest, EveryChangeOfAStartValueFieldIsReported) {
    ShowAndSettle();
    for (const char* name : {"E2", "E1", "E5", "E4"}) {
        auto& field = form.Get<tk::TEdit>(name);
        form.calls.clear();
        const std::string typed = field.Text() + "78";
        QTest::keyClicks(field.Widget(), "78"); // the cursor stands at the end
        EXPECT_EQ(field.Text(), typed);
        field.SetText("-");
        field.SetText("-"); // no change, nothing to report
        const std::string change = std::string("d1Click:") + name;
        EXPECT_EQ(form.calls, (std::vector<std::string>{change, change, change})) << name;
    }
}

TEST_F(MainWindowTest, SelectingAModeClearsTheOtherAndIsReportedOnce) {
    ShowAndSettle();
    auto& variante1 = form.Get<tk::TRadioButton>("RadioButton1");
    auto& variante2 = form.Get<tk::TRadioButton>("RadioButton2");
    form.calls.clear();
    QTest::mouseClick(variante2.Widget(), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(variante2.Checked());
    EXPECT_FALSE(variante1.Checked());
    QTest::mouseClick(variante2.Widget(), Qt::LeftButton, {}, QPoint(5, 8)); // already selected
    variante1.SetChecked(true);
    EXPECT_FALSE(variante2.Checked());
    EXPECT_EQ(form.calls,
              (std::vector<std::string>{"d1Click:RadioButton2", "d1Click:RadioButton1"}));
}

TEST_F(ToolkitTest, RadioButtonsOfDifferentParentsDoNotClearEachOther) {
    std::string controls;
    for (const char* panel : {"P", "Q"}) {
        controls += std::string(controls.empty() ? "" : ",") + R"({"Name": ")" + panel +
                    R"(", "Kind": "TPanel", "Left": 0, "Top": 0, "Width": 100, "Height": 90})";
        for (const char* radio : {"1", "2"})
            controls += std::string(R"(, {"Name": ")") + panel + radio +
                        R"(", "Kind": "TRadioButton", "Parent": ")" + panel +
                        R"(", "Left": 0, "Top": )" + (radio[0] == '1' ? "0" : "40") +
                        R"(, "Width": 90, "Height": 17, "Checked": )" +
                        (radio[0] == '1' ? "true" : "false") + "}";
    }
    TestForm form(FormJson(controls));
    form.Find<tk::TRadioButton>("P2").SetChecked(true);
    EXPECT_FALSE(form.Find<tk::TRadioButton>("P1").Checked());
    EXPECT_TRUE(form.Find<tk::TRadioButton>("Q1").Checked());
}

// The darkest pixel of a control as drawn: its text, or its arrows.
int Darkest(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

class DisabledLookTest : public MainWindowTest, public testing::WithParamInterface<const char*> {};

// The run disables the mode buttons and a spinner: the user must see that, even
// where the description gives the text a colour of its own.
TEST_P(DisabledLookTest, ADisabledControlIsDrawnPaler) {
    ShowAndSettle();
    auto& control = form.Get(GetParam());
    const int enabled = Darkest(control.Widget());
    control.SetEnabled(false);
    const int disabled = Darkest(control.Widget());
    EXPECT_LT(enabled, 100);
    EXPECT_GT(disabled, enabled + 60);
}

INSTANTIATE_TEST_SUITE_P(Controls, DisabledLookTest,
                         testing::Values("RadioButton1", "RadioButton2", "UpDown2", "czwei", "d2",
                                         "E2"));

struct ColourCase {
    const char* name;
    QRgb text;
    QRgb background;
    friend std::ostream& operator<<(std::ostream& out, const ColourCase& c) {
        return out << c.name;
    }
};

class ColourTest : public MainWindowTest, public testing::WithParamInterface<ColourCase> {};

bool Shows(QWidget* widget, QRgb colour) {
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == colour)
                return true;
    return false;
}

TEST_P(ColourTest, TextAndBackgroundInTheirColoursWhetherTheWindowIsActiveOrNot) {
    const ColourCase& c = GetParam();
    ShowAndSettle();
    QWidget* widget = WidgetOf(form, c.name);
    for (QWidget* active : {form.Widget(), static_cast<QWidget*>(nullptr)}) {
        QApplication::setActiveWindow(active);
        EXPECT_TRUE(Shows(widget, c.text)) << std::hex << c.text << (active ? " active" : "");
        EXPECT_TRUE(Shows(widget, c.background)) << std::hex << c.background;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ColourTest,
                         testing::Values(ColourCase{"L1", 0x000080, 0xF0F0F0},
                                         ColourCase{"L2", 0x000000, 0xF0F0F0},
                                         ColourCase{"Label2", 0x000000, 0xF0F0F0},
                                         ColourCase{"Panel4", 0x0000FF, 0xF0F0F0},
                                         ColourCase{"Panel6", 0xFF0000, 0xF0F0F0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, LabelsSizeThemselvesToTheirLines) {
    const auto& otherMode = form.Get<tk::TLabel>("L13");
    const auto& fourLines = form.Get<tk::TLabel>("Label2");
    const auto& sameFont = form.Get<tk::TLabel>("L1"); // 12 pixels as well
    EXPECT_EQ(fourLines.Height(), 4 * sameFont.Height());
    EXPECT_EQ(otherMode.Height(), fourLines.Height());
    auto& time = form.Get<tk::TLabel>("L7");
    const int emptyWidth = time.Width();
    time.SetCaption("1234");
    EXPECT_GT(time.Width(), emptyWidth);
    EXPECT_EQ(time.Caption(), "1234");
    EXPECT_EQ(time.Left(), 88);
}

} // namespace

// The loader pairs each control with its widget; a wrapper around the wrong
// kind of widget is an error naming the control, not a misread widget.
TEST(ControlWidgetTest, AWrapperAroundTheWrongWidgetNamesItsControl) {
    QPushButton button;
    tk::TEdit edit("E9", &button);
    try {
        (void)edit.Text();
        FAIL() << "read a button as an edit";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("'E9'"), std::string::npos) << e.what();
    }
}

// The main window as its description makes it: bounds at run time, the
// window's own settings, the order of the start-up events and the keyboard.
#include "tests/toolkit/MainWindowForm.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTest>

namespace {

// Runs the main window's real description through the toolkit and compares what results with fixed
// expectations. The fixture builds the form before each test body; ShowAndSettle then shows it and
// lets the event loop run, which triggers the resize, activation and paint handlers. These append
// "handler:sender" to the form's calls, the record from which the tests read order and number.
// Tests that press keys clear it first, so that start-up entries do not count.
struct Bounds {
    const char* name;
    int left, top, width, height;
};

TEST_F(MainWindowTest, BoundsAtRunTime) {
    ShowAndSettle();
    // Positions are relative to the parent. The middle box gets what the side panels leave: 1075 -
    // 169 - 264 = 642. Panel2Resize gives Panel3 half of Panel2's height, 693 / 2 = 346 in whole
    // numbers; Panel5 then starts at 2 + 346 = 348 and keeps 693 - 2 - 348 = 343. Less the 24 of
    // their header panels, the paint boxes are 322 and 319 high.
    const Bounds expected[] = {
        {"Panel1", 0, 0, 169, 693},      {"Panel2", 811, 0, 264, 693},
        {"paintbox1", 169, 0, 642, 693}, {"Panel3", 2, 2, 260, 346},
        {"Panel4", 0, 0, 260, 24},       {"PaintBox2", 0, 24, 260, 322},
        {"Panel5", 2, 348, 260, 343},    {"Panel6", 0, 0, 260, 24},
        {"PaintBox3", 0, 24, 260, 319},  {"E2", 80, 60, 72, 24},
        {"UpDown2", 137, 244, 16, 24},   {"d2", 24, 360, 113, 25},
    };
    for (const Bounds& b : expected) {
        const auto& c = form.Get(b.name);
        EXPECT_EQ((std::vector<int>{c.Left(), c.Top(), c.Width(), c.Height()}),
                  (std::vector<int>{b.left, b.top, b.width, b.height}))
            << b.name;
    }
    // The canvases are the size of their boxes.
    EXPECT_EQ(form.Get<tk::TPaintBox>("PaintBox2").Canvas().Pixel(259, 321), tk::clWhite);
    // Rows count from 0, so in a box 322 high row 321 is the last and 322 is the first outside.
    EXPECT_THROW(form.Get<tk::TPaintBox>("PaintBox2").Canvas().Pixel(259, 322), std::out_of_range);
}

TEST_F(MainWindowTest, AFixedWindowCentredWithItsTitleAsGiven) {
    ShowAndSettle();
    QWidget* window = form.Widget();
    EXPECT_EQ(form.Caption(), "Wirrlauf ");
    EXPECT_EQ(window->windowTitle().toStdString(), "Wirrlauf ");
    EXPECT_EQ(form.ClientWidth(), 1075);
    EXPECT_EQ(form.ClientHeight(), 693);
    // Equal minimum and maximum sizes are what keeps the window from being resized.
    EXPECT_EQ(window->minimumSize(), QSize(1075, 693));
    EXPECT_EQ(window->maximumSize(), QSize(1075, 693));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // Centred up to the few pixels of frame that the platform adds (offscreen:
    // 2) where the window fits; the offscreen screen is 800 pixels wide, so the
    // window starts at its left edge, frame and all.
    const QRect screen = window->screen()->availableGeometry();
    // The two placement checks below assume a screen too narrow for the window but high enough for
    // it; on another screen the test stops here instead of giving misleading failures.
    ASSERT_LT(screen.width(), 1075);
    ASSERT_GE(screen.height(), 693);
    EXPECT_EQ(window->frameGeometry().left(), screen.left());
    EXPECT_LE(std::abs(window->geometry().center().y() - screen.center().y()), 4);
    // Verdana is asked for at 13 pixels; fontconfig gives what it has.
    EXPECT_EQ(WidgetOf(form, "E2")->font().pixelSize(), 13);
    EXPECT_EQ(WidgetOf(form, "L1")->font().pixelSize(), 12);
}

TEST_F(MainWindowTest, CarriesTheIconTheProgramGivesAndANamedErrorForOneThatIsMissing) {
    // The form already exists at this point, so the icon has to reach a window that was built
    // before it was set.
    tk::Application->SetIcon(":/icons/wirrlauf.png");
    ShowAndSettle();
    const QIcon icon = form.Widget()->windowIcon();
    // Equal cache keys mean the window shows the application's very icon, not merely a similar
    // one.
    EXPECT_EQ(icon.cacheKey(), QApplication::windowIcon().cacheKey());
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(64, 64)}));
    try {
        tk::Application->SetIcon(":/icons/none.png");
        ADD_FAILURE() << "a missing icon was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("':/icons/none.png'"), std::string::npos) << e.what();
    }
    // A failed SetIcon must leave the earlier icon in place.
    EXPECT_EQ(form.Widget()->windowIcon().cacheKey(), icon.cacheKey());
}

TEST_F(MainWindowTest, FirstShowSplitsTheDiagramsThenActivatesThenPaints) {
    ShowAndSettle();
    // Guards the indexing below. More entries may follow, since a canvas can be painted again.
    ASSERT_GE(form.calls.size(), 3u);
    EXPECT_EQ(form.calls[0], "Panel2Resize:Panel2");
    EXPECT_EQ(form.calls[1], "FormActivate:Form1");
    EXPECT_EQ(form.calls[2], "d1Click:paintbox1");
    // Activating the window again raises nothing.
    form.calls.clear();
    form.Widget()->activateWindow();
    // Taking the activation away first makes the next call a real change of active window, which a
    // repeated activation alone would not be.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(form.Widget());
    QCoreApplication::processEvents();
    // Counts this one entry rather than expecting an empty list, because repainting may add
    // others.
    EXPECT_EQ(std::count(form.calls.begin(), form.calls.end(), "FormActivate:Form1"), 0);
}

struct EnterCase {
    const char* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class EnterTest : public MainWindowTest, public testing::WithParamInterface<EnterCase> {};

// The key goes to the focused control, yet the click must arrive at d2, once and with d2 as
// sender. The case that focuses d2 itself shows that it is not clicked twice.
TEST_P(EnterTest, PressesTheDefaultButtonWhileItIsEnabled) {
    const EnterCase& c = GetParam();
    ShowAndSettle();
    QWidget* focus = WidgetOf(form, c.focus);
    focus->setFocus();
    form.calls.clear();
    QTest::keyClick(focus, c.key, c.modifiers);
    EXPECT_EQ(form.calls, (std::vector<std::string>{"d2Click:d2"}));
    form.Get("d2").SetEnabled(false);
    QTest::keyClick(focus, c.key, c.modifiers);
    // The list was not cleared after the first key, so a size still at 1 means the disabled button
    // added nothing.
    EXPECT_EQ(form.calls.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterTest,
                         testing::Values(EnterCase{"E2", Qt::Key_Return, Qt::NoModifier},
                                         EnterCase{"E4", Qt::Key_Enter, Qt::KeypadModifier},
                                         EnterCase{"E7", Qt::Key_Return, Qt::NoModifier},
                                         EnterCase{"czwei", Qt::Key_Return, Qt::NoModifier},
                                         EnterCase{"d2", Qt::Key_Return, Qt::NoModifier}),
                         [](const auto& info) {
                             // Gives names such as E2Return and E4Keypad.
                             return CaseName(
                                 std::string(info.param.focus) +
                                 (info.param.key == Qt::Key_Enter ? " keypad" : " return"));
                         });

TEST_F(MainWindowTest, TheDefaultButtonStaysDefaultWhenTheFocusLeavesIt) {
    ShowAndSettle();
    // QApplication::focusWidget() reports a widget only while one of the application's windows is
    // active.
    QApplication::setActiveWindow(form.Widget());
    auto& d2 = form.Get<tk::TButton>("d2");
    EXPECT_TRUE(d2.Default());
    d2.Widget()->setFocus();
    QTest::keyClick(d2.Widget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(form, "c_spur"));
    EXPECT_TRUE(d2.Default());
    form.calls.clear();
    // The key is sent to c_spur, which now has the focus, to show that Default() is more than a
    // stored flag.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form.calls, (std::vector<std::string>{"d2Click:d2"}));
}

TEST_F(MainWindowTest, TheFirstActivationFocusesTheFirstTabStop) {
    ShowAndSettle();
    QApplication::setActiveWindow(form.Widget());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "E2");
}

TEST_F(MainWindowTest, TabVisitsTheTabStopsInTheirOrder) {
    ShowAndSettle();
    QApplication::setActiveWindow(form.Widget());
    WidgetOf(form, "E2")->setFocus();
    std::vector<std::string> visited;
    // Eight stops and one step more, so the ninth entry proves that Tab wraps round to E2.
    for (int i = 0; i < 9; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        visited.push_back(focus->objectName().toStdString());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"E2", "E1", "E5", "E4", "czwei", "d2", "c_spur",
                                                 "RadioButton1", "E2"}));
    // Selecting the other mode moves the group's tab stop with it.
    form.Get<tk::TRadioButton>("RadioButton2").SetChecked(true);
    WidgetOf(form, "c_spur")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "RadioButton2");
}

} // namespace

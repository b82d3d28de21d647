// The events of a form and its paint boxes: one activation before any paint,
// paint requests of the window system only, posted and coalesced; closing.
#include "tests/toolkit/ToolkitFixture.h"

#include <QScreen>
#include <QTest>

namespace {

const std::string kPaintBoxForm = FormJson(
    R"({"Name": "Box", "Kind": "TPaintBox", "Left": 10, "Top": 10, "Width": 50, "Height": 40,
        "OnPaint": "Painted"})",
    R"(, "Color": "clWhite", "OnActivate": "Activated", "OnClose": "Closing")");

class FormEventsTest : public ToolkitTest {
  protected:
    FormEventsTest()
        : form(kPaintBoxForm,
               {.Notify = {{"Activated", [this](tk::TObject*) { calls.push_back("activate"); }},
                           {"Painted",
                            [this](tk::TObject* sender) {
                                calls.push_back("paint:" + NameOf(sender));
                            }}},
                .Close = {{"Closing",
                           [this](tk::TObject*, tk::TCloseAction& action) {
                               calls.push_back("close");
                               action = closeAction;
                           }}}}),
          box(form.Find<tk::TPaintBox>("Box")) {}

    void Settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    long Count(const std::string& call) const {
        return std::count(calls.begin(), calls.end(), call);
    }

    std::vector<std::string> calls;
    tk::TCloseAction closeAction = tk::TCloseAction::caHide;
    TestForm form;
    tk::TPaintBox& box;
};

TEST_F(FormEventsTest, ActivatedOnceAtTheFirstShowBeforeAnyPaint) {
    form.Show();
    EXPECT_EQ(calls, (std::vector<std::string>{"activate"})); // raised inside the show
    Settle();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[1], "paint:Box");
    form.Widget()->hide();
    form.Show();
    QApplication::setActiveWindow(form.Widget());
    Settle();
    EXPECT_EQ(Count("activate"), 1);
}

TEST_F(FormEventsTest, OurDrawingShowsAtOnceAndRaisesNoPaintRequest) {
    form.Show();
    Settle();
    calls.clear();
    tk::TCanvas& canvas = box.Canvas();
    canvas.BrushColor = tk::clRed;
    canvas.PenColor = tk::clRed;
    canvas.Rectangle(0, 0, 50, 40);
    // On the screen at once: the window's pixels as the platform holds them.
    const QImage shown = form.Widget()->screen()->grabWindow(form.Widget()->winId()).toImage();
    EXPECT_EQ(shown.pixelColor(10 + 25, 10 + 20), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(10 + 50, 10 + 20), QColor(Qt::white));
    Settle();
    EXPECT_TRUE(calls.empty());
    // The picture stays until drawn over, whatever the window system repaints.
    box.Widget()->update();
    Settle();
    EXPECT_EQ(canvas.Pixel(25, 20), tk::clRed);
}

TEST_F(FormEventsTest, RepaintRequestsArePostedAndCoalesced) {
    form.Show();
    Settle();
    calls.clear();
    box.Widget()->repaint();
    box.Widget()->repaint();
    EXPECT_TRUE(calls.empty()); // never inside Qt's paint handling
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, (std::vector<std::string>{"paint:Box"}));
}

// Desktop themes give an inactive window colours of its own, and Qt repaints
// a window whose colours change as the user switches to it and away: that is
// no paint request of the window system, and a run must not take it for one.
TEST_F(ToolkitTest, SwitchingWindowsRaisesNoPaintRequestWhateverTheTheme) {
    struct ThemePalette {
        const QPalette original = QApplication::palette();
        ThemePalette() {
            QPalette themed = original;
            themed.setColor(QPalette::Inactive, QPalette::Highlight, Qt::gray);
            themed.setColor(QPalette::Inactive, QPalette::Window, Qt::lightGray);
            QApplication::setPalette(themed);
        }
        ~ThemePalette() { QApplication::setPalette(original); }
    } theme;
    std::vector<std::string> calls;
    TestForm form(kPaintBoxForm,
                  {.Notify = {{"Activated", [](tk::TObject*) {}},
                              {"Painted", [&](tk::TObject*) { calls.push_back("paint"); }}},
                   .Close = {{"Closing", [](tk::TObject*, tk::TCloseAction&) {}}}});
    form.Show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(calls, (std::vector<std::string>{"paint"}));
    for (QWidget* active : {static_cast<QWidget*>(nullptr), form.Widget(),
                            static_cast<QWidget*>(nullptr), form.Widget()}) {
        QApplication::setActiveWindow(active);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    EXPECT_EQ(calls.size(), 1u);
}

// On Wayland a drawing waits for the compositor's next frame, and Qt's
// repaints of the whole window after a late frame callback are no request.
class FramePresentationTest : public FormEventsTest {
  protected:
    FramePresentationTest() { tk::SetPresentation(tk::Presentation::OnFrame); }
    ~FramePresentationTest() override { tk::SetPresentation(tk::Presentation::Immediate); }

    QColor Shown(int x, int y) const {
        return form.Widget()
            ->screen()
            ->grabWindow(form.Widget()->winId())
            .toImage()
            .pixelColor(x, y);
    }
    void Fill(tk::TColor colour) {
        tk::TCanvas& canvas = box.Canvas();
        canvas.BrushColor = colour;
        canvas.PenColor = colour;
        canvas.Rectangle(0, 0, 50, 40);
    }
};

TEST_F(FramePresentationTest, OnlyTheFirstPaintIsRaised) {
    form.Show();
    Settle();
    EXPECT_EQ(Count("paint:Box"), 1);
    box.Widget()->repaint();
    form.Widget()->repaint();
    Settle();
    EXPECT_EQ(Count("paint:Box"), 1);
}

TEST_F(FramePresentationTest, TheNewestPictureIsShownWithTheNextFrame) {
    form.Show();
    Settle();
    Fill(tk::clRed);
    EXPECT_EQ(Shown(10 + 25, 10 + 20), QColor(Qt::white)); // nothing waited for
    Fill(tk::clBlue);
    Settle();
    EXPECT_EQ(Shown(10 + 25, 10 + 20), QColor(Qt::blue));
    EXPECT_EQ(box.Canvas().Pixel(25, 20), tk::clBlue);
}

TEST_F(FormEventsTest, TheCloseHandlerCanKeepTheWindowOpen) {
    form.Show();
    closeAction = tk::TCloseAction::caNone;
    form.Close();
    EXPECT_TRUE(form.Visible());
    closeAction = tk::TCloseAction::caHide;
    form.Close();
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(Count("close"), 2);
}

} // namespace

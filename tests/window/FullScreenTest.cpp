// Full screen for a projector: the window's content scaled into a view that
// fills the screen, every control still reached by clicks, and back to the
// window as it was, pixels and all, also in the middle of a run.
#include "tests/window/WindowFixture.h"

#include "toolkit/Pictures.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

class FullScreenTest : public WindowTest {
  protected:
    static QWidget* Window() { return Form1->Widget(); }

    // The view the window's content is shown in, or none.
    static QGraphicsView* View() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* view = qobject_cast<QGraphicsView*>(top); view && view->isVisible())
                return view;
        return nullptr;
    }

    // A click at a point of a control, through the view's scaling.
    static void ClickInView(QGraphicsView& view, QWidget* control, QPoint at) {
        QGraphicsProxyWidget* proxy = Window()->graphicsProxyWidget();
        ASSERT_NE(proxy, nullptr);
        const QPointF inScene = proxy->mapToScene(QPointF(control->mapTo(Window(), at)));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(inScene));
    }

    static std::string Pictures() {
        tk::TBitmap picture;
        Form1->TakeSnapshot(picture);
        return tk::PngBytes(picture);
    }
};

TEST_F(FullScreenTest, TheWholeWindowFillsTheScreenScaledAndComesBackAsItWas) {
    const QRect geometry = Window()->geometry();
    const QImage before = Window()->grab().toImage();
    Settle();
    EXPECT_EQ(geometry.size(), QSize(1075, 693));

    Form1->SetFullScreen(true);
    EXPECT_EQ(View(), nullptr) << "only once the handler has returned";
    Settle();
    QGraphicsView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isFullScreen());
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Wirrlauf "));
    EXPECT_NE(Window()->graphicsProxyWidget(), nullptr) << "the window's content is in the view";
    EXPECT_FALSE(Window()->windowHandle() && Window()->windowHandle()->isVisible())
        << "the window itself is not on the screen";
    // As one picture: the aspect ratio kept, centred on the screen.
    const QSize screen = view->screen()->geometry().size();
    const qreal scale = std::min(screen.width() / 1075.0, screen.height() / 693.0);
    EXPECT_DOUBLE_EQ(view->transform().m11(), scale);
    EXPECT_DOUBLE_EQ(view->transform().m22(), scale);
    const QRect shown =
        view->mapFromScene(Window()->graphicsProxyWidget()->sceneBoundingRect()).boundingRect();
    EXPECT_LE(std::abs(shown.center().x() - view->viewport()->rect().center().x()), 1);
    EXPECT_LE(std::abs(shown.center().y() - view->viewport()->rect().center().y()), 1);

    QTest::keyClick(view, Qt::Key_Escape);
    Settle();
    EXPECT_EQ(View(), nullptr);
    EXPECT_FALSE(Form1->FullScreen());
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(Window()->graphicsProxyWidget(), nullptr);
    EXPECT_EQ(Window()->geometry(), geometry);
    EXPECT_EQ(Window()->grab().toImage(), before);
    ExpectIdle();
}

TEST_F(FullScreenTest, ClicksInTheScaledViewReachTheControlsUnderThem) {
    Form1->SetFullScreen(true);
    Settle();
    QGraphicsView* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Form1->czwei.Checked());
    ClickInView(*view, Form1->czwei.Widget(), QPoint(6, 8));
    Settle();
    EXPECT_FALSE(Form1->czwei.Checked()) << "the check box under the click";
    // The upper arrow of the interval's spinner, a few pixels across.
    const std::string interval = Form1->E7.Text();
    ClickInView(*view, Form1->UpDown1.Widget(), QPoint(8, 5));
    Settle();
    EXPECT_EQ(Form1->E7.Text(), std::to_string(std::stoi(interval) + 1));
    ExpectIdle();
}

TEST_F(FullScreenTest, F11AndTheMenuItemSwitchBothWays) {
    // The item's key acts in the window and, full screen, in the view.
    QTest::keyClick(Window(), Qt::Key_F11);
    Settle();
    ASSERT_NE(View(), nullptr) << "F11 in the window";
    QTest::keyClick(View(), Qt::Key_F11);
    Settle();
    EXPECT_EQ(View(), nullptr) << "F11 in the view";
    EXPECT_TRUE(Window()->isVisible());

    Form1->SceneMenu.Popup(10, 10);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* item = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Vollbild"))
            item = action;
    menu->close();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F11));
    item->trigger();
    Settle();
    EXPECT_NE(View(), nullptr) << "the menu's item in the window";
    item->trigger();
    Settle();
    EXPECT_EQ(View(), nullptr) << "the menu's item full screen";
    ExpectIdle();
}

TEST_F(FullScreenTest, ARunGoesOnIntoFullScreenAndBackWithoutAJump) {
    AtEachPass([](int pass) {
        if (pass == 2)
            Form1->SetFullScreen(true);
        if (pass == 5) {
            EXPECT_NE(View(), nullptr) << "full screen during the run";
        }
        if (pass == 6)
            Form1->SetFullScreen(false);
        if (pass == 9)
            Form1->d2.Click();
    });
    Form1->d2.Click();
    EXPECT_EQ(passes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}))
        << "neither going full screen nor coming back stops the run";
    Settle();
    ExpectIdle();
    EXPECT_EQ(View(), nullptr);

    // Stopped where it was: coming back shows that picture, not the start's.
    const std::string stopped = Pictures();
    Form1->SetFullScreen(true);
    Settle();
    Form1->SetFullScreen(false);
    Settle();
    EXPECT_TRUE(Pictures() == stopped) << "the pictures of the stopped run";
}

} // namespace

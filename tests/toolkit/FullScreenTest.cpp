// Dialogs of a form shown full screen open over the full-screen view as
// windows of their own; drawn into the view's scene, a file dialog came out
// scaled, with parts of it in windows apart.
#include "tests/toolkit/ToolkitFixture.h"

#include "toolkit/qt/FullScreen.h"

#include <QGraphicsView>

namespace {

class FullScreenDialogTest : public ToolkitTest {};

TEST_F(FullScreenDialogTest, GoOverTheViewWhileFullScreenAndOverTheWindowOtherwise) {
    TestForm form(FormJson(""));
    form.Show();
    QWidget* window = form.Widget();
    EXPECT_EQ(tk::DialogParent(window), window);
    form.SetFullScreen(true);
    QCoreApplication::processEvents();
    auto* view = qobject_cast<QGraphicsView*>(tk::DialogParent(window));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isWindow());
    EXPECT_TRUE(view->isFullScreen());
    form.SetFullScreen(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(tk::DialogParent(window), window);
    EXPECT_TRUE(window->isVisible());
}

} // namespace

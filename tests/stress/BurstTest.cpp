// Thousands of clicks or keystrokes queued before one dispatch, as a lagging
// remote display or an automation tool delivers them. Each stop followed by a
// start in one dispatch nests a run; past the bound the start waits for the
// runs beneath to unwind, so none is lost and the stack stays shallow.
#include "tests/window/WindowFixture.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int BitmapsPerRun = 5;
constexpr int Burst = 3000;

void PostClick(QWidget* widget) {
    const QPointF at(widget->rect().center());
    const QPointF global(widget->mapToGlobal(at));
    QCoreApplication::postEvent(widget,
                                new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(widget,
                                new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

class BurstTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        bitmapsAtRest = tk::TBitmap::LiveCount();
        AtEachPass([this](int pass) {
            const int nesting = Form1->Runs.Nesting();
            deepest = std::max(deepest, nesting);
            runsStarted += pass == 1;
            singleFrameRuns += pass == 1 && SingleFrame;
            // Every run on the stack holds its pictures, nothing else does.
            if (tk::TBitmap::LiveCount() - bitmapsAtRest != BitmapsPerRun * nesting)
                ++pictureMismatches;
            // Input from the window system is delivered by every dispatch while
            // it is queued; Qt's posted events only by a dispatch woken after
            // they were posted. Waking each pass's dispatch makes the posted
            // clicks and keys arrive as real ones do.
            QAbstractEventDispatcher::instance()->wakeUp();
        });
    }

    // Dispatches until a few dispatches in a row run no pass: the postponed
    // starts have all been taken.
    void DispatchAll() {
        int quiet = 0;
        for (int round = 0; quiet < 3; ++round) {
            ASSERT_LT(round, 10 * Burst) << "the burst never settles";
            const std::size_t before = passes.size();
            tk::Application->ProcessMessages();
            quiet = passes.size() == before ? quiet + 1 : 0;
        }
    }

    void ExpectBoundedAndIdle() {
        EXPECT_LE(deepest, run::RunController::MaxNesting);
        EXPECT_EQ(deepest, run::RunController::MaxNesting) << "the burst never reached the bound";
        EXPECT_EQ(pictureMismatches, 0);
        EXPECT_EQ(Form1->Runs.Nesting(), 0);
        EXPECT_EQ(tk::TBitmap::LiveCount(), bitmapsAtRest);
        ExpectIdle();
    }

    int bitmapsAtRest = 0;
    int deepest = 0;
    int runsStarted = 0;
    int singleFrameRuns = 0;
    int pictureMismatches = 0;
};

} // namespace

// Start, stop, start, ...: every odd click starts a run, every even one stops it.
TEST_F(BurstTest, ClicksOnTheStartButtonStartAndStopEveryRunAsAsked) {
    for (int i = 0; i < Burst; ++i)
        PostClick(Form1->d2.Widget());
    DispatchAll();
    EXPECT_EQ(runsStarted, Burst / 2);
    EXPECT_EQ(singleFrameRuns, 0);
    ExpectBoundedAndIdle();
}

// Each keystroke changes the text: one single-frame request per key, and no
// key is lost on the way.
TEST_F(BurstTest, DigitsTypedIntoAnIdleAngleFieldEachReachTheField) {
    QWidget* field = Form1->E2.Widget();
    field->setFocus();
    QCoreApplication::postEvent(field, new QKeyEvent(QEvent::KeyPress, Qt::Key_End, {}));
    for (int i = 0; i < Burst; ++i)
        QCoreApplication::postEvent(field, new QKeyEvent(QEvent::KeyPress, Qt::Key_7, {}, "7"));
    DispatchAll();
    EXPECT_EQ(Form1->E2.Text(), "45" + std::string(Burst, '7'));
    EXPECT_EQ(runsStarted, Burst / 2);
    EXPECT_EQ(singleFrameRuns, Burst / 2);
    ExpectBoundedAndIdle();
}

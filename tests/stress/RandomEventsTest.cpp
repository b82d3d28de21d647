// Thousands of seeded random user actions, posted as real input so that the
// event dispatch of running passes delivers them: clicks of the start button,
// paint requests, typing (junk included) into the start fields, the check
// boxes, the spinners, the mode buttons, and at the end a close. Whatever the
// order, every run must hand back an idle window, free its pictures and keep
// its numbers finite.
//
// A longer or different run is one command:
//   WIRRLAUF_STRESS_EVENTS=100000 WIRRLAUF_STRESS_SEED=7 build/tests/stress/stress_test
#include "tests/window/WindowFixture.h"

#include "run/NumericFields.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

unsigned long FromEnvironment(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 0) : fallback;
}

const unsigned Seed = static_cast<unsigned>(FromEnvironment("WIRRLAUF_STRESS_SEED", 0x5eed2024));
const int EventsToSend = static_cast<int>(FromEnvironment("WIRRLAUF_STRESS_EVENTS", 4000));
constexpr int BitmapsPerRun = 5;
// Each request queued behind a stop in one dispatch starts a run inside the
// one before, up to the controller's bound.
constexpr int MaxDepth = run::RunController::MaxNesting;
// In burst mode the actions come this many at a time, as from a lagging display.
constexpr int BurstSize = 250;
// Far beyond what the sequence needs; a run that nothing stops ends here.
constexpr int MaxPasses = 100'000;

// Whole texts typed over a field's contents, from the plausible to the hostile.
const char* const JunkTexts[] = {
    "",
    "-",
    "+",
    ",",
    ".",
    "1,5",
    "-0",
    "nan",
    "NaN",
    "-inf",
    "infinity",
    "1e999",
    "-1e999",
    "1e-400",
    "0x1p4",
    "  7",
    "7  ",
    "1.5e3",
    "1,2,3",
    "e5",
    "5e",
    "--5",
    "\t3",
    "ä",
    "٣",
    "∞",
    "1e+308",
    "360.0001",
    "-361",
    "4.9999999999999999999",
    "99999999999999999999999999999999999999999999999999999999999999",
    "0.000000000000000000000000000000000000000000000000000000000000001",
};
// Keys typed one by one: digits, separators, signs, exponent letters, blanks,
// letters and characters outside ASCII.
const QString TypedCharacters = QStringLiteral("0123456789,.-+eE naIfx\u00e4\u0663\u221e");

enum class Action {
    ClickStart,
    SingleFrameCall,
    PaintRequest,
    TypeCharacter,
    EraseCharacter,
    ReplaceWithJunk,
    ToggleCzwei,
    ToggleDiagrams,
    SpinnerClick,
    SpinnerKey,
    ModeClick,
    Count
};

void PostClick(QWidget* widget, QPoint at) {
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(
            widget, new QMouseEvent(type, local, global, Qt::LeftButton, held, Qt::NoModifier));
    }
}

// Where a click lands on a check box or radio button: its indicator.
QPoint IndicatorCentre(QAbstractButton* button, QStyle::SubElement indicator) {
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(indicator, &option, button).center();
}

void PostKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
}

template <class F>
void PostCall(F call) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

bool ShowsWholeSeconds(const std::string& caption) {
    if (caption.empty())
        return true; // before the first run
    for (const char ch : caption)
        if (ch < '0' || ch > '9')
            return false;
    return true;
}

template <class State>
bool Finite(const State& s) {
    return std::isfinite(s.Theta1) && std::isfinite(s.Omega1) && std::isfinite(s.Theta2) &&
           std::isfinite(s.Omega2);
}

// What the sequence did, so that a generator that stopped reaching the window
// shows as a failure rather than as a quiet pass.
struct Coverage {
    int Passes = 0;
    int Runs = 0;
    int SingleFramePasses = 0;
    int DeepestNesting = 0;
    int PassesInSecondMode = 0;
    int PassesWithoutPendulumTwo = 0;
    int PassesWithoutDiagrams = 0;
    int LongestRun = 0;
};

class RandomEvents : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        tk::Application->ShowException = [this](const std::string& message) {
            faults.push_back(message);
        };
        bitmapsAtRest = tk::TBitmap::LiveCount();
        upDown1Up = Form1->UpDown1.Widget()->findChild<QToolButton*>("up");
        upDown1Down = Form1->UpDown1.Widget()->findChild<QToolButton*>("down");
        upDown2Up = Form1->UpDown2.Widget()->findChild<QToolButton*>("up");
        upDown2Down = Form1->UpDown2.Widget()->findChild<QToolButton*>("down");
        ASSERT_TRUE(upDown1Up && upDown1Down && upDown2Up && upDown2Down);
    }
    void TearDown() override {
        tk::Application->ShowException = nullptr;
        WindowTest::TearDown();
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng); }

    tk::TEdit& AnyStartField() {
        tk::TEdit* fields[] = {&Form1->E1, &Form1->E2, &Form1->E4, &Form1->E5};
        return *fields[Pick(4)];
    }

    void PostRandomAction() {
        const auto action = static_cast<Action>(Pick(static_cast<int>(Action::Count)));
        ++sent;
        switch (action) {
        case Action::ClickStart:
            PostClick(Form1->d2.Widget(), Form1->d2.Widget()->rect().center());
            break;
        case Action::SingleFrameCall:
            PostCall([] { Form1->d1Click(nullptr); });
            break;
        case Action::PaintRequest:
            // Qt paints the dirty area in the dispatch; the paint box turns
            // that into a request of the program's own.
            Form1->paintbox1.Widget()->update();
            break;
        case Action::TypeCharacter: {
            const QString ch = TypedCharacters.mid(Pick(TypedCharacters.size()), 1);
            const int key =
                ch.at(0).unicode() < 0x80 ? ch.at(0).toUpper().unicode() : int(Qt::Key_unknown);
            PostKey(AnyStartField().Widget(), key, Qt::NoModifier, ch);
            break;
        }
        case Action::EraseCharacter:
            PostKey(AnyStartField().Widget(), Qt::Key_Backspace, Qt::NoModifier, {});
            break;
        case Action::ReplaceWithJunk: {
            QWidget* field = AnyStartField().Widget();
            PostKey(field, Qt::Key_A, Qt::ControlModifier, {}); // select all, typed over
            const char* junk = JunkTexts[Pick(std::size(JunkTexts))];
            for (const QChar ch : QString::fromUtf8(junk))
                PostKey(field, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            if (*junk == '\0')
                PostKey(field, Qt::Key_Delete, Qt::NoModifier, {});
            break;
        }
        case Action::ToggleCzwei:
        case Action::ToggleDiagrams: {
            auto* box = static_cast<QAbstractButton*>(
                (action == Action::ToggleCzwei ? Form1->czwei : Form1->c_spur).Widget());
            PostClick(box, IndicatorCentre(box, QStyle::SE_CheckBoxIndicator));
            break;
        }
        case Action::SpinnerClick: {
            QToolButton* arrows[] = {upDown1Up, upDown1Down, upDown2Up, upDown2Down};
            QToolButton* arrow = arrows[Pick(4)];
            PostClick(arrow, arrow->rect().center());
            break;
        }
        case Action::SpinnerKey:
            PostKey((Chance(0.5) ? Form1->E7 : Form1->Edit1).Widget(),
                    Chance(0.5) ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier, {});
            break;
        case Action::ModeClick: {
            auto* button = static_cast<QAbstractButton*>(
                (Chance(0.5) ? Form1->RadioButton1 : Form1->RadioButton2).Widget());
            PostClick(button, IndicatorCentre(button, QStyle::SE_RadioButtonIndicator));
            break;
        }
        case Action::Count:
            break;
        }
    }

    void Violation(const std::string& what) {
        if (violations.size() < 20)
            violations.push_back("pass " + std::to_string(coverage.Passes) + ": " + what);
        else
            ++moreViolations;
    }

    // Every pass of every run, nested or not, just before its dispatch.
    void AtPass(int pass) {
        ++coverage.Passes;
        const int live = tk::TBitmap::LiveCount() - bitmapsAtRest;
        // Every run on the stack holds its five pictures, and nothing else is alive.
        if (live <= 0 || live % BitmapsPerRun != 0 || live / BitmapsPerRun > MaxDepth)
            Violation("bitmaps alive: " + std::to_string(live));
        const int depth = std::clamp(live / BitmapsPerRun, 1, MaxDepth);
        coverage.DeepestNesting = std::max(coverage.DeepestNesting, depth);
        RunTrack& run = runs[depth - 1];
        if (pass == 1) {
            ++coverage.Runs;
            run = RunTrack{};
            // Some runs are hammered, some left to run for a while.
            const double rates[] = {0.02, 0.1, 0.4};
            run.Rate = rates[Pick(3)];
        } else if (pass != run.LastPass + 1) {
            Violation("pass " + std::to_string(pass) + " after " + std::to_string(run.LastPass));
        }
        run.LastPass = pass;
        coverage.LongestRun = std::max(coverage.LongestRun, pass);
        CheckRunningPass(run);
        // Input from the window system is delivered by every dispatch while it
        // is queued; Qt's posted events only by a dispatch woken after they
        // were posted. Waking each pass's dispatch makes the posted actions
        // arrive as real ones do, also when a burst has queued many.
        QAbstractEventDispatcher::instance()->wakeUp();
        if (closing)
            return;
        if (coverage.Passes >= MaxPasses)
            Violation("the runs do not end");
        // The close comes from a run that has come through a dispatch of its
        // own, so that no burst is left queued in front of it.
        if ((sent >= EventsToSend && pass > 1) || coverage.Passes >= MaxPasses) {
            closing = true;
            PostCall([] { Form1->Close(); });
            return;
        }
        while (sent < EventsToSend && Chance(run.Rate))
            for (int i = 0; i < actionsAtOnce && sent < EventsToSend; ++i)
                PostRandomAction();
    }

    struct RunTrack {
        int LastPass = 0;
        double ElapsedTime = 0.0;
        double Rate = 0.0;
    };

    void CheckRunningPass(RunTrack& run) {
        if (Stopped)
            Violation("a pass began with Stopped set");
        if (Form1->d2.Caption() != "Stopp !!!")
            Violation("caption " + Form1->d2.Caption());
        if (Form1->RadioButton1.Enabled() || Form1->RadioButton2.Enabled() ||
            Form1->UpDown2.Enabled())
            Violation("mode buttons or trail spinner enabled during a run");
        if (!Finite(Pendulum1) || !Finite(Pendulum2) || !Finite(Pendulum2Ext))
            Violation("a state is not finite");
        const std::string time = Form1->L7.Caption();
        if (!ShowsWholeSeconds(time))
            Violation("time shown as '" + time + "'");
        if (SingleFrame) {
            ++coverage.SingleFramePasses;
        } else {
            // The time is summed pass by pass and shown in whole seconds.
            run.ElapsedTime =
                static_cast<double>(run.ElapsedTime + (long double)SimParams.TimeStep);
            const std::string expected = run::FormatNumber(run.ElapsedTime, 1, 0);
            if (time != expected)
                Violation("time shown as '" + time + "', not '" + expected + "'");
        }
        coverage.PassesInSecondMode += Form1->RadioButton2.Checked();
        coverage.PassesWithoutPendulumTwo += !Form1->czwei.Checked();
        coverage.PassesWithoutDiagrams += !Form1->c_spur.Checked();
    }

    // Between top-level dispatches no run is on the stack.
    void CheckAtRest(const char* when) {
        if (!Stopped || SingleFrame)
            Violation(std::string(when) + ": flags not idle");
        if (tk::TBitmap::LiveCount() != bitmapsAtRest)
            Violation(std::string(when) + ": " +
                      std::to_string(tk::TBitmap::LiveCount() - bitmapsAtRest) +
                      " bitmaps outlived their run");
        if (!Finite(Pendulum1) || !Finite(Pendulum2) || !Finite(Pendulum2Ext))
            Violation(std::string(when) + ": a state is not finite");
    }

    void PourIn() {
        AtEachPass([this](int pass) { AtPass(pass); });
        while (!closing) {
            if (sent < EventsToSend)
                for (int i = 0; i < actionsAtOnce && sent < EventsToSend; ++i)
                    PostRandomAction(); // in the idle window: may start a run or a single frame
            else
                Form1->d2.Click(); // the close comes from inside a run
            tk::Application->ProcessMessages();
            CheckAtRest("between dispatches");
        }
        Settle(); // whatever the close left queued
        CheckAtRest("after the close");

        for (const auto& v : violations)
            ADD_FAILURE() << v;
        EXPECT_EQ(moreViolations, 0);
        EXPECT_TRUE(faults.empty()) << faults.front();
        EXPECT_FALSE(Form1->Visible());
        ExpectIdle();
        EXPECT_EQ(tk::TBitmap::LiveCount(), bitmapsAtRest);
    }

    std::mt19937 rng{Seed};
    int actionsAtOnce = 1;
    int sent = 0;
    bool closing = false;
    int bitmapsAtRest = 0;
    std::array<RunTrack, MaxDepth> runs{};
    Coverage coverage;
    std::vector<std::string> faults;
    std::vector<std::string> violations;
    int moreViolations = 0;
    QToolButton* upDown1Up = nullptr;
    QToolButton* upDown1Down = nullptr;
    QToolButton* upDown2Up = nullptr;
    QToolButton* upDown2Down = nullptr;
};

} // namespace

TEST_F(RandomEvents, EveryRunEndsIdleWithItsPicturesFreedAndFiniteNumbers) {
    PourIn();

    const Coverage& c = coverage;
    std::printf("stress: %d events, %d runs, %d passes (%d single-frame), longest run %d passes, "
                "nesting up to %d, %d passes in mode 2, %d without pendulum 2, %d without "
                "diagrams\n",
                sent, c.Runs, c.Passes, c.SingleFramePasses, c.LongestRun, c.DeepestNesting,
                c.PassesInSecondMode, c.PassesWithoutPendulumTwo, c.PassesWithoutDiagrams);
    // The sequence reached every corner it is meant to.
    EXPECT_EQ(sent, EventsToSend);
    EXPECT_GE(c.DeepestNesting, 2);
    EXPECT_GT(c.SingleFramePasses, 0);
    EXPECT_GT(c.PassesInSecondMode, 0);
    EXPECT_GT(c.PassesWithoutPendulumTwo, 0);
    EXPECT_GT(c.PassesWithoutDiagrams, 0);
    EXPECT_GT(c.LongestRun, 100);
    // Typing and the spinners reached their fields.
    const std::string startValues[] = {"1", "45", "0", "135"};
    const tk::TEdit* startFields[] = {&Form1->E1, &Form1->E2, &Form1->E4, &Form1->E5};
    int changedFields = 0;
    for (int i = 0; i < 4; ++i)
        changedFields += startFields[i]->Text() != startValues[i];
    EXPECT_GT(changedFields, 0);
    EXPECT_TRUE(Form1->E7.Text() != "10" || Form1->Edit1.Text() != "250");
}

// The same actions in bursts: hundreds queued before one dispatch nest runs
// up to the bound, and every one still ends idle with its pictures freed.
TEST_F(RandomEvents, BurstsOfActionsStayWithinTheNestingBound) {
    actionsAtOnce = BurstSize;
    PourIn();
    std::printf("stress in bursts: %d events, %d runs, %d passes, nesting up to %d\n", sent,
                coverage.Runs, coverage.Passes, coverage.DeepestNesting);
    EXPECT_EQ(sent, EventsToSend);
    EXPECT_GT(coverage.DeepestNesting, 2);
}

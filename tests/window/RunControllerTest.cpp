// Runs, stops and single frames, driven through the window's handlers at the
// point where a pass dispatches its events.
#include "tests/window/WindowFixture.h"

#include "run/NumericFields.h"

#include <limits>
#include <map>
#include <stdexcept>

namespace {

void StopAt(int stopPass, int pass) {
    if (pass == stopPass)
        Form1->d2.Click();
}

} // namespace

TEST_F(WindowTest, ControlsDuringAndAfterARun) {
    AtEachPass([](int pass) {
        if (pass != 3)
            return;
        EXPECT_EQ(Form1->d2.Caption(), "Stopp !!!");
        EXPECT_FALSE(Form1->RadioButton1.Enabled());
        EXPECT_FALSE(Form1->RadioButton2.Enabled());
        EXPECT_FALSE(Form1->UpDown2.Enabled());
        for (tk::TControl* c : std::initializer_list<tk::TControl*>{
                 &Form1->E1, &Form1->E2, &Form1->E4, &Form1->E5, &Form1->UpDown1, &Form1->czwei,
                 &Form1->c_spur, &Form1->d2})
            EXPECT_TRUE(c->Enabled()) << c->Name();
        Form1->d2.Click();
        // The stop shows at once; the pass still completes.
        EXPECT_EQ(Form1->d2.Caption(), "Simulation");
        EXPECT_TRUE(Stopped);
    });
    Form1->d2.Click();
    EXPECT_EQ(passes, (std::vector<int>{1, 2, 3}));
    ExpectIdle();
}

TEST_F(WindowTest, ElapsedTimeInWholeSecondsSummedPassByPass) {
    std::map<int, std::string> shown;
    AtEachPass([&](int pass) {
        shown[pass] = Form1->L7.Caption();
        StopAt(251, pass);
    });
    Form1->d2.Click();
    const std::pair<int, const char*> expected[] = {
        {1, "0"}, {49, "0"}, {50, "1"}, {149, "1"}, {150, "2"}, {250, "2"}, {251, "3"},
    };
    for (const auto& [pass, text] : expected)
        EXPECT_EQ(shown[pass], text) << "pass " << pass;
}

TEST_F(WindowTest, SingleFrameInIdleDrawsOnePassAndLeavesTheTime) {
    Form1->L7.SetCaption("7");
    AtEachPass({});
    Form1->d1Click(nullptr);
    EXPECT_EQ(passes, (std::vector<int>{1}));
    EXPECT_EQ(Form1->L7.Caption(), "7");
    ExpectIdle();
}

TEST_F(WindowTest, TypingIntoAStartFieldInIdleRedrawsOncePerChange) {
    AtEachPass({});
    Form1->E2.SetText("3");
    Form1->E2.SetText("30");
    EXPECT_EQ(passes, (std::vector<int>{1, 1}));
    EXPECT_EQ(Form1->L7.Caption(), "");
    ExpectIdle();
}

TEST_F(WindowTest, SingleFrameRequestDuringARunEndsItWithoutRedrawing) {
    AtEachPass([](int pass) {
        if (pass == 5)
            Form1->E2.SetText("10"); // typing into a start field
    });
    Form1->d2.Click();
    EXPECT_EQ(passes, (std::vector<int>{1, 2, 3, 4, 5}));
    ExpectIdle();
}

TEST_F(WindowTest, TwoClicksInOneDispatchNestARun) {
    AtEachPass([this](int pass) {
        // passes.size() tells the outer run's third pass from the nested run's.
        if (pass == 3 && passes.size() == 3) {
            Form1->d2.Click(); // stops the outer run
            Form1->d2.Click(); // finds it stopped: a new run, inside this dispatch
        } else if (pass == 4) {
            Form1->d2.Click();
        }
    });
    Form1->d2.Click();
    // The outer run resumed after the nested one and ended without another pass.
    EXPECT_EQ(passes, (std::vector<int>{1, 2, 3, 1, 2, 3, 4}));
    ExpectIdle();
}

TEST_F(WindowTest, ClickDuringASingleFramePassStartsNothing) {
    AtEachPass([](int) { Form1->d2.Click(); });
    Form1->d1Click(nullptr);
    EXPECT_EQ(passes, (std::vector<int>{1}));
    ExpectIdle();
}

TEST_F(WindowTest, SingleFrameThenClickInOneDispatchIsASingleFramePass) {
    AtEachPass([this](int pass) {
        if (pass == 2 && passes.size() == 2) {
            Form1->d1Click(nullptr);
            Form1->d2.Click();
        }
    });
    Form1->d2.Click();
    EXPECT_EQ(passes, (std::vector<int>{1, 2, 1}));
    ExpectIdle();
}

TEST_F(WindowTest, ClosingDuringARunEndsItAfterThePass) {
    AtEachPass([](int pass) {
        if (pass == 3)
            Form1->Close();
    });
    Form1->d2.Click();
    EXPECT_EQ(passes, (std::vector<int>{1, 2, 3}));
    ExpectIdle();
}

TEST_F(WindowTest, ClearingCzweiStillIntegratesPendulumTwo) {
    PendulumState before{};
    AtEachPass([&](int pass) {
        if (pass == 1)
            Form1->czwei.SetChecked(false);
        if (pass == 2)
            before = Pendulum2;
        StopAt(3, pass);
    });
    Form1->d2.Click();
    EXPECT_NE(Pendulum2.Theta1, before.Theta1);
}

TEST_F(WindowTest, UpDown1DuringARunLeavesItsTimeStep) {
    AtEachPass([](int pass) {
        if (pass == 1)
            Form1->UpDown1.StepUp();
        StopAt(2, pass);
    });
    Form1->d2.Click();
    EXPECT_EQ(SimParams.TimeStep, 0.01);
    EXPECT_EQ(Form1->E7.Text(), "11");
}

TEST_F(WindowTest, FieldsReachTheStates) {
    struct Case {
        const char *e2, *e1, *e5, *e4, *e7;
        bool secondMode;
    };
    const Case cases[] = {
        {"45", "1", "135", "5", "5", false},
        {"-", "-4,5", "1e2", "-7", "40", true},
        {"abc", "0.25", "-360", "", "20", false},
    };
    for (const auto& c : cases) {
        Form1->Runs.BeforeDispatch = nullptr;
        EnterStart(c.e2, c.e1, c.e5, c.e4, c.e7, c.secondMode);
        PendulumState p1{};
        PendulumState p2{};
        PendulumStateExt p2ext{};
        AtEachPass([&](int) {
            p1 = Pendulum1;
            p2 = Pendulum2;
            p2ext = Pendulum2Ext;
            Form1->d2.Click();
        });
        Form1->d2.Click();
        auto value = [](const char* text, double min, double max) {
            return run::FieldTextToValue(text, min, max);
        };
        const long double theta1 = DegreesToRadians(value(c.e2, -360, 360));
        const long double theta2 = DegreesToRadians(value(c.e5, -360, 360));
        EXPECT_EQ(p1.Theta1, static_cast<double>(theta1)) << c.e2;
        EXPECT_EQ(p1.Omega1, value(c.e1, -5, 5)) << c.e1;
        EXPECT_EQ(p1.Theta2, static_cast<double>(theta2)) << c.e5;
        EXPECT_EQ(p1.Omega2, value(c.e4, -5, 5)) << c.e4;
        if (c.secondMode) {
            EXPECT_EQ(p2ext.Theta1, theta1);
            EXPECT_EQ(p2ext.Theta2, theta2);
            EXPECT_EQ(p2ext.Omega1, p1.Omega1);
            EXPECT_EQ(p2ext.Omega2, p1.Omega2);
        } else {
            EXPECT_EQ(p2.Theta1, p1.Theta1);
            EXPECT_EQ(p2.Omega2, static_cast<double>(p1.Omega2 + 0.001L));
        }
        EXPECT_EQ(SimParams.TimeStep, value(c.e7, 5, 40) / 1000);
        EXPECT_EQ(SimParams.LengthFactor, 0.8);
    }
}

TEST_F(WindowTest, ExtremeFieldsGiveTheirBounds) {
    Form1->E2.SetText("-"); // what the field holds as the user starts a negative number
    Form1->E4.SetText("5");
    Form1->E7.SetText("40");
    PendulumState p1{};
    PendulumState p2{};
    AtEachPass([&](int) {
        p1 = Pendulum1;
        p2 = Pendulum2;
        Form1->d2.Click();
    });
    Form1->d2.Click();
    EXPECT_EQ(p1.Theta1, 0.0);
    EXPECT_EQ(p1.Omega2, 5.0);
    EXPECT_EQ(p2.Omega2, 5.001); // above the field's range: the 0.001 comes after the clamp
    EXPECT_EQ(SimParams.TimeStep, 0.04);
}

TEST_F(WindowTest, AFaultInARunIsReportedAndTornDown) {
    std::string reported;
    tk::Application->ShowException = [&](const std::string& message) { reported = message; };
    AtEachPass([](int pass) {
        if (pass == 2)
            Pendulum1.Omega1 = std::numeric_limits<double>::infinity();
    });
    Form1->d2.Click();
    EXPECT_FALSE(reported.empty());
    EXPECT_EQ(passes, (std::vector<int>{1, 2}));
    ExpectIdle();
    tk::Application->ShowException = nullptr;
}

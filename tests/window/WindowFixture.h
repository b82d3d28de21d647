#pragma once
// A fresh main window per test, shown and settled as at program start.
#include "app/TForm1.h"
#include "dynamics/Pendulum.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class WindowTest : public testing::Test {
  protected:
    void SetUp() override {
        // The flags start as at program start; the window's activation moves them on.
        Stopped = false;
        SingleFrame = false;
        form_ = std::make_unique<TForm1>();
        Form1 = form_.get();
        Form1->Show();
        Settle();
    }
    void TearDown() override {
        Form1 = nullptr;
        form_.reset();
    }

    static void Settle() {
        for (int i = 0; i < 10; ++i)
            tk::Application->ProcessMessages();
    }

    // Types the five start fields and selects the mode, as a user would in
    // Idle: each change makes its single-frame pass.
    static void EnterStart(const char* e2, const char* e1, const char* e5, const char* e4,
                           const char* e7, bool secondMode) {
        Form1->E2.SetText(e2);
        Form1->E1.SetText(e1);
        Form1->E5.SetText(e5);
        Form1->E4.SetText(e4);
        Form1->E7.SetText(e7);
        (secondMode ? Form1->RadioButton2 : Form1->RadioButton1).SetChecked(true);
    }

    // Runs `act` in every pass just before its dispatch and records the passes.
    void AtEachPass(std::function<void(int pass)> act) {
        Form1->Runs.BeforeDispatch = [this, act](int pass) {
            passes.push_back(pass);
            if (act)
                act(pass);
        };
    }

    void ExpectIdle() const {
        EXPECT_TRUE(Stopped);
        EXPECT_FALSE(SingleFrame);
        EXPECT_EQ(Form1->d2.Caption(), "Simulation");
        EXPECT_TRUE(Form1->RadioButton1.Enabled());
        EXPECT_TRUE(Form1->RadioButton2.Enabled());
        EXPECT_TRUE(Form1->UpDown2.Enabled());
    }

    std::vector<int> passes;

  private:
    std::unique_ptr<TForm1> form_;
};

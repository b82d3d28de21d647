// The application's dispatch: ProcessMessages runs what is pending (also a
// click on the handler that is running), faults in handlers are reported and
// the loop goes on, and closing inside a nested dispatch ends Run afterwards.
#include "tests/toolkit/ToolkitFixture.h"

#include <QTimer>

#include <cfenv>
#include <cstdint>
#include <stdexcept>

namespace {

const std::string kTwoButtons = FormJson(
    R"({"Name": "Go", "Kind": "TButton", "Left": 10, "Top": 10, "Width": 80, "Height": 25,
        "OnClick": "GoClick"},
       {"Name": "Other", "Kind": "TButton", "Left": 10, "Top": 50, "Width": 80, "Height": 25,
        "OnClick": "OtherClick"})",
    R"(, "OnClose": "Closing")");

std::uint16_t X87ControlWord() {
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void SetX87ControlWord(std::uint16_t word) {
    asm volatile("fldcw %0" : : "m"(word));
}

// Runs the main loop with a net: a test that fails to end it must not hang.
int RunWithTimeout() {
    bool timedOut = false;
    QTimer::singleShot(5000, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    const int result = tk::Application->Run();
    EXPECT_FALSE(timedOut);
    return result;
}

class DispatchTest : public ToolkitTest {
  protected:
    TestForm* CreateForm(const TestForm::TEventTable& handlers) {
        // The application owns its forms; the first becomes the main form.
        tk::Application->CreateForm(form);
        form->BindEvents(handlers);
        return form;
    }
    QWidget* Widget(const char* name) const { return WidgetOf(*form, name); }

    struct TwoButtonsForm : TestForm {
        TwoButtonsForm() : TestForm(kTwoButtons) {}
    };
    TwoButtonsForm* form = nullptr;
    std::vector<std::string> calls;
};

TEST_F(DispatchTest, APostedClickReEntersTheHandlerThatIsDispatching) {
    int depth = 0;
    CreateForm({.Notify = {{"GoClick",
                            [&](tk::TObject*) {
                                ++depth;
                                calls.push_back("enter " + std::to_string(depth));
                                if (depth == 1) {
                                    PostClick(Widget("Go"));
                                    PostClick(Widget("Other"));
                                    tk::Application->ProcessMessages();
                                }
                                calls.push_back("leave " + std::to_string(depth));
                                --depth;
                            }},
                           {"OtherClick", [&](tk::TObject*) { calls.push_back("other"); }}},
                .Close = {{"Closing", [](tk::TObject*, tk::TCloseAction&) {}}}});
    form->Show();
    PostClick(Widget("Go"));
    EXPECT_TRUE(calls.empty()); // posted, not yet dispatched
    tk::Application->ProcessMessages();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"enter 1", "enter 2", "leave 2", "other", "leave 1"}));
}

TEST_F(DispatchTest, AFaultIsReportedAndTheLoopGoesOnWithTheFloatingPointReset) {
    std::uint16_t controlWord = 0;
    int roundingMode = -1;
    int raisedFlags = -1;
    int unmasked = -1;
    // Flags are looked at in the report: later arithmetic of Qt's raises its own.
    tk::Application->ShowException = [&](const std::string& message) {
        raisedFlags = std::fetestexcept(FE_ALL_EXCEPT);
        reported.push_back(message);
    };
    CreateForm({.Notify = {{"GoClick",
                            [](tk::TObject*) {
                                SetX87ControlWord(0x027F); // 53-bit significands
                                std::fesetround(FE_UPWARD);
                                std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW);
                                feenableexcept(FE_DIVBYZERO);
                                throw std::runtime_error("Division durch Null");
                            }},
                           {"OtherClick",
                            [&](tk::TObject*) {
                                controlWord = X87ControlWord();
                                roundingMode = std::fegetround();
                                unmasked = fegetexcept();
                                tk::Application->Terminate();
                            }}},
                .Close = {{"Closing", [](tk::TObject*, tk::TCloseAction&) {}}}});
    QTimer::singleShot(0, [&] { PostClick(Widget("Go")); });
    QTimer::singleShot(50, [&] { PostClick(Widget("Other")); });
    EXPECT_EQ(RunWithTimeout(), 0);
    EXPECT_EQ(reported, (std::vector<std::string>{"Division durch Null"}));
    EXPECT_EQ(controlWord, 0x037F); // extended precision, to nearest, all masked
    EXPECT_EQ(roundingMode, FE_TONEAREST);
    EXPECT_EQ(raisedFlags, 0);
    EXPECT_EQ(unmasked, 0);
}

TEST_F(DispatchTest, ClosingInsideANestedDispatchEndsRunOnceTheHandlerHasReturned) {
    bool stop = false;
    bool returned = false;
    int passes = 0;
    CreateForm({.Notify = {{"GoClick",
                            [&](tk::TObject*) {
                                // A loop of passes, like a running simulation.
                                while (!stop) {
                                    if (++passes == 3)
                                        QTimer::singleShot(0, [&] { form->Close(); });
                                    tk::Application->ProcessMessages();
                                }
                                returned = true;
                            }},
                           {"OtherClick", [](tk::TObject*) {}}},
                .Close = {{"Closing", [&](tk::TObject*, tk::TCloseAction&) {
                               calls.push_back(returned ? "closed after" : "closed during");
                               stop = true;
                           }}}});
    QTimer::singleShot(0, [&] { PostClick(Widget("Go")); });
    EXPECT_EQ(RunWithTimeout(), 0);
    EXPECT_TRUE(returned);
    EXPECT_EQ(calls, (std::vector<std::string>{"closed during"}));
    EXPECT_TRUE(tk::Application->Terminated());
}

} // namespace

// Dispatching until a deadline, as the passes of a real-time run do: what is
// pending and what arrives meanwhile is dispatched, handlers may dispatch in
// turn, and the wait ends at its deadline, not before, whatever they do.
#include "tests/toolkit/ToolkitFixture.h"

#include <QTimer>

#include <chrono>

namespace {

using std::chrono::steady_clock;
using namespace std::chrono_literals;

// Clicks are posted to two buttons, at once or from timers, and ProcessMessagesUntil is then left
// to dispatch them up to a deadline. The handlers write to a shared list, whose order shows what
// was dispatched and when, while the clock shows that the wait did not end early. Show must run
// first, because it creates the form whose widgets receive the clicks.
const std::string kTwoButtons = FormJson(
    R"({"Name": "Go", "Kind": "TButton", "Left": 10, "Top": 10, "Width": 80, "Height": 25,
        "OnClick": "GoClick"},
       {"Name": "Other", "Kind": "TButton", "Left": 10, "Top": 50, "Width": 80, "Height": 25,
        "OnClick": "OtherClick"})");

class PacedDispatchTest : public ToolkitTest {
  protected:
    // Both GoClick and OtherClick must be in the table, even where a test expects only one, since
    // binding fails on a handler name it cannot find.
    void Show(std::map<std::string, tk::TNotifyEvent> handlers) {
        form = std::make_unique<TestForm>(
            kTwoButtons, TestForm::TEventTable{.Notify = std::move(handlers), .Close = {}});
        form->Show();
        // Clears the events of showing the window before a test starts its clock.
        QCoreApplication::processEvents();
    }
    QWidget* Widget(const char* name) const { return WidgetOf(*form, name); }

    // Destroyed before the application object, which belongs to the base class.
    std::unique_ptr<TestForm> form;
    std::vector<std::string> calls;
};

TEST_F(PacedDispatchTest, DispatchesWhatIsPendingAndWhatArrivesUntilTheDeadline) {
    Show({{"GoClick", [&](tk::TObject*) { calls.push_back("go"); }},
          {"OtherClick", [&](tk::TObject*) { calls.push_back("other"); }}});
    PostClick(Widget("Go"));
    QTimer::singleShot(5ms, [&] { PostClick(Widget("Other")); });
    const auto deadline = steady_clock::now() + 40ms;
    tk::Application->ProcessMessagesUntil(deadline);
    EXPECT_GE(steady_clock::now(), deadline);
    EXPECT_EQ(calls, (std::vector<std::string>{"go", "other"}));
}

TEST_F(PacedDispatchTest, ADeadlineAlreadyPassedDispatchesOnlyWhatIsPending) {
    Show({{"GoClick", [&](tk::TObject*) { calls.push_back("go"); }},
          {"OtherClick", [&](tk::TObject*) { calls.push_back("other"); }}});
    PostClick(Widget("Go"));
    // This click is queued only after the timer has fired, so it counts as arriving later and must
    // not be dispatched.
    QTimer::singleShot(0ms, [&] { PostClick(Widget("Other")); });
    tk::Application->ProcessMessagesUntil(steady_clock::now() - 1ms);
    EXPECT_EQ(calls, (std::vector<std::string>{"go"}));
}

// Go enters at once and waits 30 ms itself. Within that wait the second Go at 5 ms enters and
// leaves at depth 2, and Other follows at 10 ms. The inner wait outlasts the outer deadline of 20
// ms, so the outer one returns late, after "leave 1".
TEST_F(PacedDispatchTest, AHandlerInTheWaitDispatchesInTurnAndTheOuterWaitEndsAfterward) {
    int depth = 0;
    Show({{"GoClick",
           [&](tk::TObject*) {
               ++depth;
               calls.push_back("enter " + std::to_string(depth));
               if (depth == 1) {
                   QTimer::singleShot(5ms, [&] { PostClick(Widget("Go")); });
                   tk::Application->ProcessMessagesUntil(steady_clock::now() + 30ms);
               }
               calls.push_back("leave " + std::to_string(depth));
               --depth;
           }},
          {"OtherClick", [&](tk::TObject*) { calls.push_back("other"); }}});
    PostClick(Widget("Go"));
    QTimer::singleShot(10ms, [&] { PostClick(Widget("Other")); });
    const auto deadline = steady_clock::now() + 20ms;
    tk::Application->ProcessMessagesUntil(deadline);
    EXPECT_GE(steady_clock::now(), deadline);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"enter 1", "enter 2", "leave 2", "other", "leave 1"}));
}

// Terminate sets the flag but does not cut the wait short: the click posted at 10 ms still reaches
// its handler.
TEST_F(PacedDispatchTest, ClosingDuringTheWaitLetsItEndAtItsDeadline) {
    Show({{"GoClick", [&](tk::TObject*) { tk::Application->Terminate(); }},
          {"OtherClick", [&](tk::TObject*) { calls.push_back("other"); }}});
    PostClick(Widget("Go"));
    QTimer::singleShot(10ms, [&] { PostClick(Widget("Other")); });
    const auto deadline = steady_clock::now() + 30ms;
    tk::Application->ProcessMessagesUntil(deadline);
    EXPECT_GE(steady_clock::now(), deadline);
    EXPECT_TRUE(tk::Application->Terminated());
    EXPECT_EQ(calls, (std::vector<std::string>{"other"})); // still dispatching after the close
}

} // namespace

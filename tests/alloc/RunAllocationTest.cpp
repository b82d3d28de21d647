// The heap traffic of a real run on the offscreen platform, pass by pass,
// counted at the point where each pass dispatches its events. A pass of ours
// allocates nothing; what Qt allocates for the time caption, the repaints and
// the dispatch must neither grow nor stay behind as the run goes on.
#include "tests/alloc/HeapCounter.h"
#include "tests/window/WindowFixture.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Passes = 1000;

struct PassRange {
    int From;
    int To; // inclusive
};

class RunAllocations : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Qt keeps each glyph the first time it draws it at a position; draw
        // every time text the run will show once beforehand, so that the cache
        // filling up does not pass for growth.
        for (int seconds = 0; seconds <= Passes / 100; ++seconds) {
            Form1->L7.SetCaption(std::to_string(seconds));
            Settle();
        }
        // Focus where the user's click on "Simulation" leaves it: a focused
        // edit's blinking cursor would repaint by the wall clock.
        Form1->d2.Widget()->setFocus();
        Settle();
    }

    void RunCounted() {
        atDispatch.reserve(Passes + 1); // the seam itself must not allocate
        Form1->Runs.BeforeDispatch = [this](int pass) {
            atDispatch.push_back(heap::Now());
            if (pass == Passes + 1)
                Form1->d2.Click();
        };
        heap::Start();
        Form1->d2.Click();
        heap::Stop();
        Form1->Runs.BeforeDispatch = nullptr;
    }

    // From the dispatch of pass From to the dispatch after pass To: the
    // dispatch, the steps and the next pass's drawing, To - From + 1 times.
    heap::Counts Over(PassRange r) const { return atDispatch[r.To] - atDispatch[r.From - 1]; }

    // Counts at the dispatch of pass 1, 2, ... Passes + 1.
    std::vector<heap::Counts> atDispatch;
};

void Print(const char* name, PassRange r, const heap::Counts& c) {
    const double n = r.To - r.From + 1;
    std::printf("passes %4d-%4d %-5s per pass: ours %.2f, Qt %.2f, other %.2f, frees %.2f; "
                "blocks kept %ld\n",
                r.From, r.To, name, c.Program / n, c.Qt / n, c.Other / n, c.Frees / n,
                c.Total() - c.Frees);
}

} // namespace

TEST_F(RunAllocations, OursAllocateNothingAndQtsNeitherGrowNorStay) {
    RunCounted();
    ASSERT_EQ(atDispatch.size(), static_cast<std::size_t>(Passes + 1));

    const PassRange early{100, 200};
    const PassRange late{900, 1000};
    const PassRange all{1, Passes};
    const heap::Counts e = Over(early), l = Over(late), a = Over(all);
    Print("early", early, e);
    Print("late", late, l);
    Print("all", all, a);

    for (int pass = 1; pass <= Passes; ++pass)
        ASSERT_EQ(Over({pass, pass}).Program, 0) << "pass " << pass;
    EXPECT_EQ(a.Other, 0);
    EXPECT_GT(e.Qt, 0); // the repaints do reach Qt
    EXPECT_LE(l.Total(), e.Total());
    EXPECT_LE(l.Total() - l.Frees, 0);
    ExpectIdle();
}

// The counter the allocation tests rely on: it counts, and it tells our
// allocations from Qt's, looking through the C++ runtime in between.
#include "tests/alloc/HeapCounter.h"

#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

TEST(HeapCounter, CountsOursAndQtsApart) {
    heap::Start();
    const heap::Counts before = heap::Now();
    auto vector = std::make_unique<std::vector<int>>(100); // two blocks, both from our code
    const std::string text(100, 'x'); // allocated inside libstdc++ on our behalf
    const QString number = QString::number(1234567.891, 'f', 3); // inside Qt
    const heap::Counts spent = heap::Now() - before;
    vector.reset();
    const heap::Counts freed = heap::Now() - before;
    heap::Stop();

    EXPECT_EQ(vector, nullptr);
    EXPECT_EQ(text.size(), 100u);
    EXPECT_EQ(number, QStringLiteral("1234567.891"));
    EXPECT_EQ(spent.Program, 3);
    EXPECT_GE(spent.Qt, 1);
    EXPECT_EQ(spent.Other, 0);
    EXPECT_EQ(freed.Frees - spent.Frees, 2);
}

TEST(HeapCounter, CountsOnlyWhileStarted) {
    heap::Start();
    heap::Stop();
    const heap::Counts stopped = heap::Now();
    auto vector = std::make_unique<std::vector<int>>(100);
    EXPECT_EQ((heap::Now() - stopped).Total(), 0);
    EXPECT_EQ(vector->size(), 100u);
}

// The time display is formatted once per frame: apart from the string it
// returns, FormatNumber must not touch the heap. Every allocation of this
// test binary goes through the malloc below, which counts them on request.
#include "run/NumericFields.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define WIRRLAUF_COUNTS_MALLOC 0 // the sanitizer owns malloc
#else
#define WIRRLAUF_COUNTS_MALLOC 1

extern "C" void* __libc_malloc(std::size_t size);

namespace {
bool counting = false;
int allocations = 0;
} // namespace

extern "C" void* malloc(std::size_t size) {
    if (counting)
        ++allocations;
    return __libc_malloc(size);
}
#endif

namespace {

int AllocationsOf(double value, unsigned char width, unsigned char decimals) {
#if WIRRLAUF_COUNTS_MALLOC
    allocations = 0;
    counting = true;
    const std::string text = run::FormatNumber(value, width, decimals);
    counting = false;
    return allocations;
#else
    (void)value, (void)width, (void)decimals;
    return -1;
#endif
}

} // namespace

TEST(FormatNumber, TimeDisplayAllocatesNothingBeyondItsShortString) {
    if (!WIRRLAUF_COUNTS_MALLOC)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    for (const double seconds : {0.0, 0.49, 2.5, 12345.678, 999999999999999.0})
        EXPECT_EQ(AllocationsOf(seconds, 1, 0), 0) << seconds;
    // The counter does count: a text too long for the string's own buffer.
    EXPECT_GE(AllocationsOf(1e300, 1, 0), 1);
}

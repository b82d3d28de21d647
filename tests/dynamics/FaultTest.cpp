// Invalid operations, divisions by zero and overflows inside a step are
// faults that leave the step; underflow and inexact results are not.
#include "dynamics/Pendulum.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct FaultCase {
    const char* Name;
    PendulumState Start;
    double LengthFactor;
    int Flag;              // must be among the raised flags
    const char* InMessage; // and named in the text for the user
};

const FaultCase Cases[] = {
    {"huge omega", {0.5, 1e200, 0.25, 0.0}, 0.8, FE_OVERFLOW, "Überlauf"},
    {"infinite angle", {Inf, 0.0, 0.25, 0.0}, 0.8, FE_INVALID, "ungültige Operation"},
    {"NaN omega", {0.5, NaN, 0.25, 0.0}, 0.8, FE_INVALID, "ungültige Operation"},
    {"zero length factor", {0.5, 0.0, 0.25, 0.0}, 0.0, FE_DIVBYZERO, "Division durch Null"},
};

template <class State, class Step>
void ExpectFault(const FaultCase& c, State start, Step step) {
    SimParams.LengthFactor = c.LengthFactor;
    SimParams.TimeStep = 0.01;
    try {
        step(start);
        ADD_FAILURE() << c.Name << ": no fault";
    } catch (const FloatingPointFault& fault) {
        EXPECT_TRUE(fault.Raised() & c.Flag) << c.Name;
        const std::string text = fault.what();
        EXPECT_EQ(text.rfind("Gleitkommafehler: ", 0), 0u) << text;
        EXPECT_NE(text.find(c.InMessage), std::string::npos) << c.Name << ": " << text;
    }
    EXPECT_EQ(std::fetestexcept(FaultFlags()), 0) << c.Name << ": flags left raised";
}

} // namespace

TEST(StepPendulum, ArithmeticFaultsAreThrown) {
    for (const FaultCase& c : Cases)
        ExpectFault(c, c.Start, [](PendulumState& s) { StepPendulum(s); });
}

TEST(StepPendulumExt, ArithmeticFaultsAreThrown) {
    for (FaultCase c : Cases) {
        PendulumStateExt start{c.Start.Theta1, c.Start.Omega1, c.Start.Theta2, c.Start.Omega2};
        if (c.Flag == FE_OVERFLOW)
            start.Omega1 = 1e3000L; // its square is beyond even the extended range
        ExpectFault(c, start, [](PendulumStateExt& s) { StepPendulumExt(s); });
    }
}

TEST(StepPendulum, UnderflowAndInexactPassSilently) {
    SimParams.LengthFactor = 0.8;
    SimParams.TimeStep = 0.01;
    // Subnormal results: tiny and inexact, so they raise the underflow flag.
    PendulumState state{1e-310, 1e-310, -1e-310, 1e-310};
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_NO_THROW(StepPendulum(state));
    EXPECT_TRUE(std::fetestexcept(FE_UNDERFLOW)) << "the double case does not underflow";

    PendulumStateExt ext{1e-4940L, 1e-4940L, -1e-4940L, 1e-4940L};
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_NO_THROW(StepPendulumExt(ext));
    EXPECT_TRUE(std::fetestexcept(FE_UNDERFLOW)) << "the extended case does not underflow";
}

TEST(StepPendulum, FaultFlagsRaisedBeforeTheStepAreNotBlamedOnIt) {
    SimParams.LengthFactor = 0.8;
    SimParams.TimeStep = 0.01;
    std::feraiseexcept(FE_INVALID | FE_OVERFLOW | FE_DIVBYZERO);
    PendulumState state{0.5, 1.0, 0.25, 0.0};
    EXPECT_NO_THROW(StepPendulum(state));
}

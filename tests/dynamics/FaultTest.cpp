// Invalid operations, divisions by zero and overflows inside a step are
// faults that leave the step; underflow and inexact results are not.
#include "tests/dynamics/Pendulums.h"

#include <cfenv>
#include <limits>
#include <string>
#include <vector>

namespace {

template <class P>
class StepFaults : public testing::Test {};
TYPED_TEST_SUITE(StepFaults, BothPendulums);

template <class P>
struct FaultCase {
    const char* Name;
    typename P::State Start;
    double LengthFactor;
    int Flag;              // must be among the raised flags
    const char* InMessage; // and named in the text for the user
};

template <class P>
std::vector<FaultCase<P>> Cases() {
    using Real = typename P::Real;
    const Real inf = std::numeric_limits<Real>::infinity();
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    return {
        {"huge omega", {0.5, P::Huge, 0.25, 0.0}, 0.8, FE_OVERFLOW, "Überlauf"},
        {"infinite angle", {inf, 0.0, 0.25, 0.0}, 0.8, FE_INVALID, "ungültige Operation"},
        {"NaN omega", {0.5, nan, 0.25, 0.0}, 0.8, FE_INVALID, "ungültige Operation"},
        {"zero length factor", {0.5, 0.0, 0.25, 0.0}, 0.0, FE_DIVBYZERO, "Division durch Null"},
    };
}

} // namespace

TYPED_TEST(StepFaults, ArithmeticFaultsAreThrown) {
    for (FaultCase<TypeParam> c : Cases<TypeParam>()) {
        UseParams(c.LengthFactor, 0.01);
        try {
            TypeParam::Step(c.Start);
            ADD_FAILURE() << c.Name << ": no fault";
        } catch (const FloatingPointFault& fault) {
            EXPECT_TRUE(fault.Raised() & c.Flag) << c.Name;
            const std::string text = fault.what();
            EXPECT_EQ(text.rfind("Gleitkommafehler: ", 0), 0u) << text;
            EXPECT_NE(text.find(c.InMessage), std::string::npos) << c.Name << ": " << text;
        }
        EXPECT_EQ(std::fetestexcept(FaultFlags()), 0) << c.Name << ": flags left raised";
    }
}

TYPED_TEST(StepFaults, UnderflowAndInexactPassSilently) {
    UseParams(0.8, 0.01);
    // Subnormal results: tiny and inexact, so they raise the underflow flag.
    const auto tiny = TypeParam::Tiny;
    typename TypeParam::State state{tiny, tiny, -tiny, tiny};
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_NO_THROW(TypeParam::Step(state));
    EXPECT_TRUE(std::fetestexcept(FE_UNDERFLOW)) << "the case does not underflow";
}

TYPED_TEST(StepFaults, FaultFlagsRaisedBeforeTheStepAreNotBlamedOnIt) {
    UseParams(0.8, 0.01);
    std::feraiseexcept(FE_INVALID | FE_OVERFLOW | FE_DIVBYZERO);
    auto state = StateOf<TypeParam>(0.5L, 1.0L, 0.25L, 0.0L);
    EXPECT_NO_THROW(TypeParam::Step(state));
}

#pragma once
// Two planar double pendulums and their fixed-step Runge–Kutta integration,
// once held in double and once in 80-bit extended precision.
//
// Every operation is computed in long double (the x87 80-bit format); a value
// is rounded to double only where it is stored into a double. The two
// pendulums run the same algorithm and differ only in what they store.
#include "dynamics/FloatingPointFault.h"

#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "Wirrlauf needs long double to be the x87 80-bit extended format "
              "(64-bit significand): build with g++ or clang++ on x86 / x86-64");

// π rounded to nearest in the extended format (significand C90FDAA22168C235).
inline constexpr long double Pi = 0xC.90FDAA22168C235p-2L;
inline constexpr long double TwoPi = 2 * Pi; // exact

// Degrees to radians as the run set-up needs it: times π, then divided by 180,
// both in extended precision. Round the result to double for a double state.
inline constexpr long double DegreesToRadians(double degrees) {
    return static_cast<long double>(degrees) * Pi / 180;
}

struct SimParamsRecord {
    double LengthFactor = 0; // K: stands for l/g, so gravity enters as 1/K and 2/K
    double TimeStep = 0;     // Δt in seconds
};

// The state of one double pendulum, or its time derivative (a slope). Angles
// are measured from the downward vertical, the lower arm's too.
template <class Real>
struct BasicPendulumState {
    Real Theta1 = 0;
    Real Omega1 = 0;
    Real Theta2 = 0;
    Real Omega2 = 0;
};
using PendulumState = BasicPendulumState<double>;
using PendulumStateExt = BasicPendulumState<long double>;

// The run's pendulums, its parameters and the steps' accumulators: one set per
// thread, so that a tool can run many starts side by side while the window,
// which runs on one thread only, sees the single set it always had. constinit
// says they need no dynamic initialisation, so an access from another file is
// a plain thread-pointer-relative load, without a call to an initialiser.
extern constinit thread_local SimParamsRecord SimParams;
extern constinit thread_local PendulumState Pendulum1;
extern constinit thread_local PendulumState Pendulum2;             // mode "Variante 1"
extern constinit thread_local PendulumStateExt Pendulum2Ext;       // mode "Variante 2"
extern constinit thread_local PendulumState StepAccumulator;       // used only inside StepPendulum
extern constinit thread_local PendulumStateExt StepAccumulatorExt; // only in StepPendulumExt

// Double precision: each element result is rounded twice, to 64 bits and then
// to double.
PendulumState Derivatives(PendulumState state);
void CopyState(PendulumState& dest, const PendulumState& src);
void ScaleState(PendulumState& vector, double factor);
void AddState(PendulumState& vector, const PendulumState& other);
// One step of TimeStep, then both angles brought back into [-π, π]. Throws
// FloatingPointFault on an invalid operation, a division by zero or an
// overflow; the state is then left as the faulty arithmetic made it.
void StepPendulum(PendulumState& state);

// Extended precision: the same, with every element stored at 64 bits.
PendulumStateExt DerivativesExt(PendulumStateExt state);
void CopyStateExt(PendulumStateExt& dest, const PendulumStateExt& src);
void ScaleStateExt(PendulumStateExt& vector, long double factor);
void AddStateExt(PendulumStateExt& vector, const PendulumStateExt& other);
void StepPendulumExt(PendulumStateExt& state);

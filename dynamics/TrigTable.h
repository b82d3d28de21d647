#pragma once
// The constants of the extended sine and cosine, computed with MPFR when the
// program is built (tools/trigtable/MakeTrigTable.cpp writes TrigTable.cpp).
// Fixed-point values are 64-bit limbs, the lowest first.
#include <cstdint>

namespace trig::table {

// Hidden: the program reaches them directly, not through its global offset table.
#pragma GCC visibility push(hidden)

// Breakpoints per turn: 2πj/Size for j = 0 … Size − 1.
inline constexpr int Size = 1024;
// |sin(2πj/Size)| · 2^127 rounded, for the first quarter turn and its end;
// the rest of the turn repeats these up to sign.
extern const std::uint64_t QuarterSine[Size / 4 + 1][2];
// 512/π · 2^(e + 129) for each binade [2^e, 2^(e+1)) of the fast path, and
// π/512 · 2^135, rounded to integers.
inline constexpr int MinExponent = -33;
inline constexpr int MaxExponent = 11;
extern const std::uint64_t StepsPerRadianOfBinade[MaxExponent - MinExponent + 1][3];
extern const std::uint64_t StepFixed[2];
// π/2 · 2^304 rounded to an integer, for the exact path.
extern const std::uint64_t HalfPiFixed[5];

#pragma GCC visibility pop

} // namespace trig::table

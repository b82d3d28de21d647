// The fast path, in 64- and 128-bit integer fixed point: |x| multiplied by
// 512/π gives the step count k and the fraction f of a step (rounded to the
// nearest step, |f| <= 1/2), r = f·π/512; then, with a = 2πk/1024,
//   sin(a + r) = S·cos r + C·sin r,   S = sin a, C = cos a from the table,
// both products of magnitudes, added or subtracted by their signs. The result
// is rounded to 64 bits where its error bound allows only one rounding
// (Ziv's test), else the exact path of TrigSlowPath.cpp gives it, as it does
// beyond |x| < 3072. Fixed-point scales: R = |r|·2^135, Z = r²·2^144,
// Q = (1 − cos r)·2^145, T = (|r| − sin|r|)·2^135, table values ·2^127.
//
// The error bound (units u_n = 2^-n; "trunc" is a dropped fraction < 1 unit):
// - Reduction: 512/π·2^(e + 129) is held for each binade e rounded to an
//   integer C, so significand·C/2^64 is off by less than 1/2 unit of u_128,
//   the truncation of the lowest product adds less than 1 and the complement
//   taken for 1 − f one more: |Δf| < 2.5 units of u_128 and
//   |ΔR| < 2.5·π/4 + 1/4 + 3 < 5.3 units (F's error times π/4, D's rounding,
//   the three truncations of MulHigh): |Δr| < 2^-132.6. Where k ≠ 0 the fast
//   path takes only |f| >= 2^-40 (|r| >= 2^-47.3); where k = 0, r = |x| >= 2^-33.
// - 1 − cos r = z/2 − z²·g, g = 1/24 − z/720 + z²/40320, with z <= 2^-16.7:
//   z/2 is off by < 2^-139 (from Δr); z² from W = z·2^80 truncated, off by
//   < 2·z·2^-80 + 2^-96 < 2^-94.8; g (units 2^-68) off by < 2.5 units; the
//   term z³/9!·… left out < 2^-105.3: |ΔQ| < 2^-94.8·g + 2^-33.4·2^-66.7 +
//   2^-105 < 2^-98.5.
// - |r| − sin|r| = |r|·z·k, k = 1/6 − z/120 + z²/5040 (units 2^-66, off by
//   < 2.6 units, 2^-64.6): z·k off by < 2^-80·k + z·2^-64.6 + 2^-82 (H's
//   truncation) < 2^-80.3; the terms left out, |r|·z⁴/9!, < 2^-93.6; so
//   |ΔT| < |r|·2^-80.3 + 2^-93.6, and relative to sin|r| < 2^-80.3 + 2^-85.3.
// - Away from a multiple of π (the table index not 0 or 512) |result| >=
//   sin(π/1024) > 2^-8.4 and S·cos r + C·sin r is off by less than
//   |ΔT| + |ΔQ| + |Δr| + table rounding (u_128 each) + the truncations to u_127
//   (< 8 units) < 2^-88.6 + 2^-93.6 + 2^-98.5 + 2^-123 < 2^-88.3; the test
//   uses 2^-88 (2^39 units of u_127), a relative 2^-79.6 at worst.
// - Near a multiple of π the result is ±sin|r| = ±(R − T) at u_135: relative
//   error < 2^-80.3 + 2^-85.3 + |ΔR|/R (< 2^-85.2, R >= 2^87.6) + a
//   truncation of u_135 (< 2^-87.6) < 2^-80; the test uses 2^-79 of R − T.
// Ziv's test fails about once in 2^13 to 2^22 calls by the result's size.
#include "dynamics/Trig.h"

#include "dynamics/TrigSlowPath.h"
#include "dynamics/TrigTable.h"

#include <cstdint>
#include <cstring>

#include <emmintrin.h>

namespace trig {
namespace {

using Ext = long double;
using U64 = std::uint64_t;
using U128 = unsigned __int128;
using detail::Function;
namespace table = trig::table;

constexpr int Bias = 16383;
using table::MaxExponent;                               // |x| < 4096 …
constexpr U64 LimitSignificand = U64{3} << 62;          // … and below 3072 at exponent 11
constexpr U128 FractionMinimum = U128{1} << (128 - 40); // |f| >= 2^-40 where k ≠ 0
constexpr U64 ErrorAwayFromZero = U64{1} << 39;         // 2^-88 in units of 2^-127
constexpr int RelativeErrorNearZero = 79;               // 2^-79 of the result

inline U128 Mul(U64 a, U64 b) {
    return U128{a} * b;
}
inline U64 High(U128 a) {
    return static_cast<U64>(a >> 64);
}
inline U64 Low(U128 a) {
    return static_cast<U64>(a);
}
inline U128 Make(U64 high, U64 low) {
    return (U128{high} << 64) | low;
}
inline U128 Load(const U64 (&limbs)[2]) {
    return Make(limbs[1], limbs[0]);
}

// a·b / 2^128, below the exact quotient by less than 3 (the low product and
// the fractions of the two middle ones are dropped).
inline U128 MulHigh(U128 a, U128 b) {
    return Mul(High(a), High(b)) + High(Mul(High(a), Low(b))) + High(Mul(Low(a), High(b)));
}
// MulHigh(a, a), whose two middle products are one.
inline U128 SquareHigh(U128 a) {
    const U64 middle = High(Mul(High(a), Low(a)));
    return Mul(High(a), High(a)) + middle + middle;
}

// |x| = (k + f)·π/512 with k a whole number of steps and |f| <= 1/2.
struct Reduced {
    unsigned J;     // k mod 1024
    bool RNegative; // f < 0
    U128 R;         // |r|·2^135
    U128 Q;         // (1 − cos r)·2^145
    U128 SinR;      // sin|r|·2^135
};

// False where the fast path does not take x (|x| >= 3072, x near a nonzero
// multiple of π/512, an unnormal encoding). `significand` and `exponent` are
// those of |x| >= 2^-33.
[[gnu::always_inline]] inline bool Reduce(U64 significand, int exponent, Reduced& out) {
    if (exponent > MaxExponent || (exponent == MaxExponent && significand >= LimitSignificand) ||
        (significand >> 63) == 0)
        return false;
    // |x|·512/π·2^128 = significand·C/2^64 with C = 512/π·2^(exponent + 129)
    // held for each binade: its top limb is the whole number of steps, the
    // two below it the fraction, and no shift by the exponent is needed.
    const U64* c = table::StepsPerRadianOfBinade[exponent - table::MinExponent];
    const U128 p0 = Mul(significand, c[0]);
    const U128 p1 = Mul(significand, c[1]);
    const U128 p2 = Mul(significand, c[2]);
    U128 sum = U128{High(p0)} + Low(p1);
    const U64 low = Low(sum);
    sum = (sum >> 64) + High(p1) + Low(p2);
    const U64 whole = Low(sum >> 64) + High(p2);
    const U128 fraction = Make(Low(sum), low);
    // Round to the nearest step: a fraction of at least 1/2 counts up and
    // leaves r negative.
    // Without branches: the direction is as likely one way as the other, and
    // a mispredicted jump here would cost more than the negation.
    const bool up = (fraction >> 127) != 0;
    // Where it counts up, the complement of the fraction is 1 − fraction less
    // one unit, which the error bound counts.
    const U128 flip = -static_cast<U128>(up);
    const U128 f = fraction ^ flip;
    const U64 k = whole + up;
    if (k != 0 && f < FractionMinimum)
        return false;
    out.J = static_cast<unsigned>(k) & (table::Size - 1);
    out.RNegative = up;
    out.R = MulHigh(f, Load(table::StepFixed));

    // z = r², its leading 64 bits W = z·2^80 (< 2^63.3) for the short
    // polynomials, whose scales keep every intermediate within 64 bits.
    const U128 twiceR = out.R << 1;
    const U128 z = SquareHigh(twiceR); // r²·2^144
    const U64 w = High(z);
    auto times = [w](U64 a) { return High(Mul(w, a)); }; // a·z·2^16
    // g·2^68 and k·2^66 of the header.
    constexpr U64 G0 = 0xaaaaaaaaaaaaaaabULL; // 2^68/24
    constexpr U64 G1 = 0x5b05b05b05bULL;      // 2^52/720
    constexpr U64 G2 = 0x1a01a0ULL;           // 2^36/40320
    constexpr U64 K0 = 0xaaaaaaaaaaaaaaabULL; // 2^66/6
    constexpr U64 K1 = 0x88888888889ULL;      // 2^50/120
    constexpr U64 K2 = 0x340340ULL;           // 2^34/5040
    const U64 g = G0 - times(G1 - times(G2));
    const U64 kTerm = K0 - times(K1 - times(K2));
    const U64 zSquared = High(Mul(w, w)); // z²·2^96
    out.Q = z - (Mul(zSquared, g) >> 19); // (z/2 − z²g)·2^145
    const U64 h = High(Mul(w, kTerm));    // z·k·2^82
    const U128 rh = Mul(High(out.R), h) + High(Mul(Low(out.R), h));
    out.SinR = out.R - (rh >> 18); // (|r| − |r|·z·k)·2^135
    return true;
}

// |sin(2πj/1024)|·2^127, with its sign.
inline U128 SineAt(unsigned j, bool& negative) {
    negative = j >= table::Size / 2;
    unsigned i = j & (table::Size / 2 - 1);
    if (i > table::Size / 4)
        i = table::Size / 2 - i;
    return Load(table::QuarterSine[i]);
}

// The long double nearest to v·2^-scale with the given sign, if every value
// within `error` of v rounds to it. v >= 2^64 (both callers' values are above
// 2^87), so the shift that normalizes it stays within one limb.
[[gnu::always_inline]] inline bool Round(U128 v, int scale, U64 error, bool negative, Ext& result) {
    const int zeros = __builtin_clzll(High(v));
    U64 significand = (High(v) << zeros) | ((Low(v) >> 1) >> (63 - zeros));
    const U64 rest = Low(v) << zeros;
    const U64 half = U64{1} << 63;
    // |rest − half| without a branch: the side of the half is a coin toss,
    // and it is known only at the end of the computation.
    const U64 offset = rest - half;
    const U64 below = static_cast<U64>(static_cast<std::int64_t>(offset) >> 63);
    const U64 distance = (offset ^ below) - below;
    if (distance <= (error << zeros))
        return false;
    significand += rest >> 63;
    int exponent = Bias + 127 - zeros - scale;
    if (significand == 0) {
        significand = half;
        ++exponent;
    }
    // One 16-byte store of the 80 bits, which the x87 load then takes whole:
    // two stores of its parts would stall it until they leave the store queue.
    const __m128i bits =
        _mm_set_epi64x(exponent | (negative ? 0x8000 : 0), static_cast<long long>(significand));
    std::memcpy(&result, &bits, sizeof result);
    return true;
}

// sin(2πj/1024 + r), j being the table index of the function (k for the
// sine, k + 256 for the cosine). Returns false where the rounding is not sure.
[[gnu::always_inline]] inline bool Evaluate(unsigned j, const Reduced& r, bool negative,
                                            Ext& result) {
    if ((j & (table::Size / 2 - 1)) == 0) {
        // ±sin r: relative to the result, which may be small.
        negative ^= (j != 0) ^ r.RNegative;
        return Round(r.SinR, 135, Low(r.SinR >> RelativeErrorNearZero) + 1, negative, result);
    }
    bool sNegative, cNegative;
    const U128 s = SineAt(j, sNegative);
    const U128 c = SineAt((j + table::Size / 4) & (table::Size - 1), cNegative);
    const U128 a = s - (MulHigh(s, r.Q) >> 17); // S·cos r at 2^-127
    const U128 b = MulHigh(c, r.SinR) >> 7;     // C·sin|r| at 2^-127
    // a > b: |S| >= sin(2π/1024) and cos r > 0.9999 against |C·sin r| <=
    // sin(π/1024) (and the fixed point's few units), so a − b keeps S's sign,
    // and the sum needs no branch on the signs, which are a coin toss.
    const U128 subtract = -static_cast<U128>(cNegative ^ r.RNegative ^ sNegative);
    const U128 v = a + ((b ^ subtract) - subtract);
    return Round(v, 127, ErrorAwayFromZero, negative ^ sNegative, result);
}

struct Decoded {
    U64 Significand;
    unsigned Exponent; // biased
    bool Negative;
};

// The comparisons below must not meet a NaN, which an ordered comparison
// would answer with FE_INVALID.
inline Decoded Decode(const Ext& x) {
    Decoded d;
    std::uint16_t signAndExponent;
    std::memcpy(&d.Significand, &x, sizeof d.Significand);
    // Exactly the two bytes: the caller's 80-bit store of x wrote no more, and
    // a wider load, which the compiler would otherwise make of the padded
    // slot, cannot take its bytes from that store and waits for the cache.
    unsigned top;
    asm("movzwl %1, %0"
        : "=r"(top)
        : "m"(*reinterpret_cast<const std::uint16_t*>(reinterpret_cast<const char*>(&x) + 8)));
    signAndExponent = static_cast<std::uint16_t>(top);
    d.Exponent = signAndExponent & 0x7fffu;
    d.Negative = (signAndExponent >> 15) != 0;
    return d;
}

// NaN for ±∞ with FE_INVALID raised (∞ − ∞), a NaN passed on (x + x quiets a
// signalling one and raises FE_INVALID for it only).
inline Ext NotFinite(Ext x) {
    return x != x ? x + x : x - x;
}

constexpr unsigned NotFiniteExponent = 0x7fff;
// Below 2^-33 the sine is x and the cosine 1 after rounding: |x|³/6 and x²/2
// are less than a quarter of the unit in the last place there.
constexpr unsigned TinyExponent = Bias + table::MinExponent;

// x itself; a subnormal x ≠ 0 is a tiny inexact result, so it raises the
// underflow flag as IEEE 754 asks (x·2^-70 does, and adds nothing).
inline Ext SineOfTiny(Ext x, unsigned exponent) {
    if (exponent == 0 && x != 0)
        return x - x * 0x1p-70L;
    return x;
}

// Reduced where the fast path takes x: |x| from 2^-33 up to 3072.
[[gnu::always_inline]] inline bool Reduce(const Decoded& d, Reduced& r) {
    return d.Exponent >= TinyExponent &&
           Reduce(d.Significand, static_cast<int>(d.Exponent) - Bias, r);
}

// The other arguments, and those whose rounding the fast path left open. Out
// of line, so that the fast path reads x's bits where the caller put them and
// never loads x itself.
[[gnu::noinline]] Ext Other(Ext x, Function f) {
    const Decoded d = Decode(x);
    if (d.Exponent < TinyExponent)
        return f == Function::Sine ? SineOfTiny(x, d.Exponent) : 1;
    if (d.Exponent == NotFiniteExponent)
        return NotFinite(x);
    return detail::Exact(x, f);
}

} // namespace

long double Sin(long double x) {
    const Decoded d = Decode(x);
    Reduced r;
    Ext result;
    if (Reduce(d, r) && Evaluate(r.J, r, d.Negative, result))
        return result;
    return Other(x, Function::Sine);
}

long double Cos(long double x) {
    const Decoded d = Decode(x);
    Reduced r;
    Ext result;
    if (Reduce(d, r) && Evaluate((r.J + table::Size / 4) & (table::Size - 1), r, false, result))
        return result;
    return Other(x, Function::Cosine);
}

SineCosine SinCos(long double x) {
    const Decoded d = Decode(x);
    Reduced r;
    if (!Reduce(d, r))
        return {Other(x, Function::Sine), Other(x, Function::Cosine)};
    SineCosine both;
    if (!Evaluate(r.J, r, d.Negative, both.Sin))
        both.Sin = Other(x, Function::Sine);
    if (!Evaluate((r.J + table::Size / 4) & (table::Size - 1), r, false, both.Cos))
        both.Cos = Other(x, Function::Cosine);
    return both;
}

} // namespace trig

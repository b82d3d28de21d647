// Writes the constants of the extended sine and cosine (dynamics/Trig.cpp) as
// a C++ source file, every value computed with MPFR and rounded once:
//   - |sin(2πj/1024)| for j = 0 … 256 with 127 fraction bits (the other
//     breakpoints of the turn repeat them up to sign);
//   - 512/π with e + 129 fraction bits for each binade [2^e, 2^(e+1)) of the
//     fast path, which picks the step count and the fraction of a step, and
//     π/512 with 135, which turns the fraction into the reduced argument;
//   - π/2 with 304 fraction bits, for the exact fallback.
// Usage: wirrlauf_make_trig_table OUTPUT.cpp
// <cstdint> before <mpfr.h>, which declares mpfr_get_uj only then.
#include <cstdint>
#include <cstdio>

#include "dynamics/TrigTable.h"

#include <mpfr.h>

namespace {

constexpr int Prec = 512;

// value · 2^fractionBits rounded to an integer, as `limbs` 64-bit limbs,
// the lowest first, each followed by a comma.
void PrintFixed(std::FILE* out, mpfr_srcptr value, int fractionBits, int limbs) {
    mpfr_t scaled, word;
    mpfr_inits2(Prec, scaled, word, static_cast<mpfr_ptr>(nullptr));
    mpfr_mul_2si(scaled, value, fractionBits, MPFR_RNDN);
    mpfr_rint(scaled, scaled, MPFR_RNDN);
    for (int limb = 0; limb < limbs; ++limb) {
        mpfr_div_2ui(word, scaled, 64 * limb, MPFR_RNDN);
        mpfr_rint_floor(word, word, MPFR_RNDN);
        mpfr_div_2ui(word, word, 64, MPFR_RNDN);
        mpfr_frac(word, word, MPFR_RNDN);
        mpfr_mul_2ui(word, word, 64, MPFR_RNDN);
        std::fprintf(out, " 0x%016llxULL,",
                     static_cast<unsigned long long>(mpfr_get_uj(word, MPFR_RNDN)));
    }
    mpfr_clears(scaled, word, static_cast<mpfr_ptr>(nullptr));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    mpfr_t pi, value;
    mpfr_inits2(Prec, pi, value, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(pi, MPFR_RNDN);

    std::fprintf(out, "// Written by tools/trigtable/MakeTrigTable.cpp at build time.\n"
                      "#include \"dynamics/TrigTable.h\"\n\n"
                      "namespace trig::table {\n\n// clang-format off\n");
    std::fprintf(out, "alignas(64) const std::uint64_t QuarterSine[Size / 4 + 1][2] = {\n");
    for (int j = 0; j <= 256; ++j) {
        mpfr_mul_si(value, pi, 2 * j, MPFR_RNDN);
        mpfr_div_si(value, value, 1024, MPFR_RNDN);
        mpfr_sin(value, value, MPFR_RNDN);
        std::fprintf(out, "    {");
        PrintFixed(out, value, 127, 2);
        std::fprintf(out, "},\n");
    }
    std::fprintf(out,
                 "};\n\nconst std::uint64_t StepsPerRadianOfBinade[MaxExponent - MinExponent + "
                 "1][3] = {\n");
    mpfr_si_div(value, 512, pi, MPFR_RNDN);
    for (int e = trig::table::MinExponent; e <= trig::table::MaxExponent; ++e) {
        std::fprintf(out, "    {");
        PrintFixed(out, value, e + 129, 3);
        std::fprintf(out, "},\n");
    }
    std::fprintf(out, "};\nconst std::uint64_t StepFixed[2] = {");
    mpfr_div_si(value, pi, 512, MPFR_RNDN);
    PrintFixed(out, value, 135, 2);
    std::fprintf(out, "};\nconst std::uint64_t HalfPiFixed[5] = {");
    mpfr_div_2ui(value, pi, 1, MPFR_RNDN);
    PrintFixed(out, value, 304, 5);
    std::fprintf(out, "};\n// clang-format on\n\n} // namespace trig::table\n");

    mpfr_clears(pi, value, static_cast<mpfr_ptr>(nullptr));
    mpfr_free_cache();
    return std::fclose(out) == 0 ? 0 : 1;
}

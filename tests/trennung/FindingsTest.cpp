// What the tool finds besides the exponent: the fit over the exponential
// range, the partings of the true bobs, the partings against the
// perturbation, the model's energy and the times a file gives.
#include "trennung/Findings.h"
#include "trennung/Defaults.h"
#include "trennung/ExponentialFit.h"
#include "trennung/PassTime.h"
#include "trennung/Perturbation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Trace {
    std::vector<double> Times, Separation;
};

// 10 ms passes of a separation given by a function of time.
template <class F>
Trace Sampled(double duration, F separation) {
    Trace trace;
    for (int pass = 1; pass * 0.01 <= duration + 1e-9; ++pass) {
        trace.Times.push_back(pass * 0.01);
        trace.Separation.push_back(separation(pass * 0.01));
    }
    return trace;
}

// A flat start-up at the rounding noise, then e^(0.4·t) wobbling by a factor
// of e^±0.5, then saturation at 1: the line lies over the climb only, above
// the start-up and below the saturation, and finds the rate.
TEST(FitExponentialRange, FitsTheClimbBetweenStartUpAndSaturation) {
    const Trace trace = Sampled(200, [](double t) {
        const double climb = 1e-15 * std::exp(0.4 * (t - 20) + 0.5 * std::sin(2 * t));
        return t < 20 ? 1e-15 : std::min(climb, 1.0);
    });
    const auto fit = trennung::FitExponentialRange(trace.Times, trace.Separation, 20);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->Rate, 0.4, 0.01);
    EXPECT_GE(trace.Times[fit->FirstPass], 20);
    EXPECT_LT(trace.Separation[fit->LastPass], trennung::SaturationLevel);
    EXPECT_GT(fit->Decades, 12);
    EXPECT_GE(fit->Goodness, trennung::FitMinimumGoodness);
    // The line where the plot starts drawing it: on the climb without its wobble.
    const double firstTime = trace.Times[fit->FirstPass];
    EXPECT_NEAR(fit->LogAtFirst, std::log(1e-15) + 0.4 * (firstTime - 20), 0.3);
}

TEST(FitExponentialRange, NoneWithoutTwoDecadesOfAStraightLine) {
    struct Case {
        const char* What;
        Trace Data;
    };
    const Case cases[] = {
        // Regular motion: the separation grows in proportion to time, over five decades.
        {"linear growth", Sampled(1000, [](double t) { return 1e-6 * t; })},
        // Exponential, but from 0.002 to the saturation is less than two decades.
        {"too short", Sampled(100, [](double t) { return std::min(0.002 * std::exp(t), 1.0); })},
        {"flat", Sampled(100, [](double) { return 1e-3; })},
        // A separation of zero has no logarithm; no line is drawn across it.
        {"zeros",
         Sampled(100,
                 [](double t) { return std::fmod(t, 1.0) < 0.5 ? 0 : 1e-12 * std::exp(0.3 * t); })},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trennung::FitExponentialRange(c.Data.Times, c.Data.Separation, 0), std::nullopt)
            << c.What;
}

TEST(PassTime, PassTimesTheStepWithTheStepsDecimals) {
    struct Case {
        std::size_t Pass;
        double Interval; // ms
        char Separator;
        const char* Text;
    };
    const Case cases[] = {
        {3000, 10, '.', "30.00"},     {1, 10, '.', "0.01"},      {7, 5, '.', "0.035"},
        {1, 7.5, ',', "0,0075"},      {400, 7.5, ',', "3,0000"}, {25, 40, '.', "1.00"},
        {3, 12.345, '.', "0.037035"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            trennung::PassTimeText(c.Pass, run::TimeStepFromInterval(c.Interval), c.Separator),
            c.Text)
            << c.Pass << " × " << c.Interval << " ms";
    }
}

// The energy in m·g·l at known places: hanging at rest, the lower arm
// upright above a hanging upper arm (the lowest place from which an arm goes
// over the top), both arms upright, and at rest with only speed.
TEST(Model, EnergyAtKnownPlaces) {
    struct Case {
        run::StartValues Start;
        double Energy;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 10}, trennung::RestEnergy},
        {{0, 0, 180, 0, 10}, trennung::OverTheTopEnergy},
        {{180, 0, 180, 0, 10}, 3},
        {{90, 0, 90, 0, 10}, 0},
        // Only the lower arm moves: ½·ω²·l²·m over m·g·l = ½·K·ω².
        {{0, 0, 0, 2, 10}, -3 + 0.5 * 0.8 * 4},
    };
    trennung::Measurement m;
    m.OnePixel = 0.01;
    for (const Case& c : cases)
        EXPECT_NEAR(trennung::ModelOf(c.Start, m).Energy, c.Energy, 1e-12) << c.Start.Angle2;
    EXPECT_EQ(trennung::ModelOf(trennung::DefaultStart, m).GravityOverLength, 1.25);
}

// A small swing: the drawn bobs, rounded to whole pixels, stand a pixel
// apart within the first second, while their true distance stays far below
// one pixel for the whole run.
TEST(Findings, TheDrawnPartingIsToldApartFromTheTrueOne) {
    trennung::Settings settings;
    settings.Start = {10, 0, 10, 0, 10};
    settings.Duration = 300;
    settings.LyapunovDuration = 100;
    const trennung::Measurement m = trennung::Measure(settings.Start, settings.Duration);
    const trennung::Findings f = trennung::Analyse(settings, m);
    ASSERT_TRUE(f.Variante1.Partings[0]);
    EXPECT_LT(m.Times[*f.Variante1.Partings[0]], 1);
    EXPECT_EQ(f.Variante1.TruePartings[0], std::nullopt);
    double largest = 0;
    for (const double d : m.Variante1.TruePixelDistance)
        largest = std::max(largest, d);
    EXPECT_LT(largest, 0.2);
    EXPECT_FALSE(f.Chaotic);
    EXPECT_EQ(f.Variante1.Fit, std::nullopt);
}

// The perturbation of the window's own size parts at the very pass that
// Variante 1 parts at; smaller ones later, each later than the one before.
TEST(Perturbation, TheWindowsOwnSizePartsWhereVarianteOneParts) {
    const trennung::Measurement m = trennung::Measure(trennung::DefaultStart, 300);
    const double sizes[] = {1e-3, 1e-6, 1e-9, 1e-12};
    const auto partings =
        trennung::PartWithPerturbations(trennung::DefaultStart, sizes, m.Times.size());
    ASSERT_EQ(partings.size(), 4u);
    EXPECT_EQ(partings[0].Pass, trennung::FirstPassApart(m.Variante1.PixelDistance,
                                                         trennung::PerturbationPartingPixels));
    for (std::size_t i = 1; i < partings.size(); ++i) {
        ASSERT_TRUE(partings[i].Pass) << sizes[i];
        EXPECT_GT(*partings[i].Pass, *partings[i - 1].Pass) << sizes[i];
    }
    const auto trend = trennung::TrendOf(partings, m.Times);
    ASSERT_TRUE(trend);
    EXPECT_TRUE(trend->Logarithmic);
}

TEST(Perturbation, TheTrendTellsALogarithmFromAPower) {
    std::vector<double> times;
    for (int pass = 1; pass <= 400000; ++pass)
        times.push_back(pass * 0.01);
    const auto passAt = [](double seconds) { return std::size_t(std::lround(seconds / 0.01)) - 1; };
    // Chaos with λ = 0.4: t = ln(1/δ)/λ. Regular: t = 0.1/δ.
    std::vector<trennung::PerturbationParting> chaos, regular, one;
    for (const double size : {1e-3, 1e-6, 1e-9, 1e-12})
        chaos.push_back({size, passAt(std::log(1 / size) / 0.4)});
    for (const double size : {1e-2, 1e-3, 1e-4, 1e-5})
        regular.push_back({size, size >= 1e-4 ? std::optional(passAt(0.1 / size)) : std::nullopt});
    one = {{1e-3, passAt(10)}, {1e-6, std::nullopt}};
    const auto c = trennung::TrendOf(chaos, times);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->Logarithmic);
    EXPECT_NEAR(c->SecondsPerEFold, 1 / 0.4, 0.01);
    const auto r = trennung::TrendOf(regular, times);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Logarithmic);
    EXPECT_NEAR(r->Power, 1, 0.01);
    EXPECT_EQ(trennung::TrendOf(one, times), std::nullopt);
}

} // namespace

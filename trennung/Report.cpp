#include "trennung/Report.h"

#include "cli/Texts.h"
#include "trennung/Figures.h"

#include <cmath>
#include <string>

namespace trennung {
namespace {

using namespace cli::texts;

// The report's figures in the program's language: English with a decimal point.
std::string N(double value, unsigned char decimals) {
    return cli::SayNumber(Number(value, decimals));
}
std::string S(double value) {
    return cli::SayNumber(Size(value));
}

std::string PassText(const Measurement& m, std::size_t pass) {
    return cli::Say(ReportPass, {N(m.Times[pass], 2), std::to_string(pass + 1)});
}

std::string PartingText(const Measurement& m, const std::optional<std::size_t>& pass,
                        double duration) {
    return pass ? cli::Say(PartedAfter, {PassText(m, *pass)})
                : cli::Say(NotPartedWithin, {N(duration, 2)});
}

// A fitted rate this close to the exponent, either way, is said to agree.
constexpr double FitAgreement = 1.25;

void WriteFit(std::ostream& out, const ModeTrace& trace, const ModeFindings& found,
              const Measurement& m, bool chaotic, double lyapunov) {
    out << cli::Say(ReportGrowth);
    if (!chaotic) {
        out << cli::Say(GrowthRegular);
        return;
    }
    const auto& fit = found.Fit;
    if (!fit) {
        out << cli::Say(GrowthNoStretch, {N(FitMinimumDecades, 0)});
        return;
    }
    out << cli::Say(GrowthFit,
                    {N(fit->Rate, 3), N(std::log(10.0) / fit->Rate, 1), PassText(m, fit->FirstPass),
                     PassText(m, fit->LastPass), S(trace.Separation[fit->FirstPass]),
                     S(trace.Separation[fit->LastPass]), N(fit->Decades, 1), N(fit->Goodness, 4)});
    const double ratio = fit->Rate / lyapunov;
    out << cli::Say(FitRatio, {N(ratio, 2)});
    if (ratio < 1 / FitAgreement || ratio > FitAgreement)
        out << cli::Say(ratio > 1 ? FitFaster : FitSlower);
    out << ".\n";
}

void WriteMode(std::ostream& out, const cli::Text& title, const ModeTrace& trace,
               const ModeFindings& found, const Measurement& m, const Findings& f,
               double duration) {
    out << cli::Say(title) << '\n' << cli::Say(ReportLowerBalls);
    for (std::size_t level = 0; level < PixelLevelCount; ++level) {
        out << cli::Say(ReportPixelLevel,
                        {N(PixelLevels[level], 0), PartingText(m, found.Partings[level], duration),
                         PartingText(m, found.TruePartings[level], duration)});
    }
    WriteFit(out, trace, found, m, f.Chaotic, f.Lyapunov.Exponent);
}

void WriteModel(std::ostream& out, const ModelFacts& model) {
    out << cli::Say(ReportModel,
                    {N(model.GravityOverLength, 4), N(model.NaturalRate, 4), N(model.ArmPixels, 1),
                     N(model.OnePixel, 6), N(model.Energy, 4), N(RestEnergy, 0),
                     N(OverTheTopEnergy, 0),
                     N((model.Energy - RestEnergy) / (OverTheTopEnergy - RestEnergy), 3)});
}

void WriteLyapunov(std::ostream& out, const Findings& f) {
    const LyapunovEstimate& l = f.Lyapunov;
    out << cli::Say(ReportLyapunov,
                    {N(RenormalisationInterval, 0), S(NeighbourDistance), N(l.Duration, 0),
                     cli::SayNumber(LyapunovText(l)), N(l.Exponent / f.Model.NaturalRate, 4),
                     N(l.Uncertainty / f.Model.NaturalRate, 4), std::to_string(l.Blocks.size()),
                     cli::Say(f.Chaotic ? Chaotic : Regular), N(VerdictSigmas, 0),
                     N(PolynomialPowerBound, 0), N(PolynomialPowerBound, 0),
                     N(RenormalisationInterval, 0), N(l.Exponent * l.Duration, 1)});
}

void WritePerturbations(std::ostream& out, const Findings& f, const Measurement& m,
                        double duration) {
    out << cli::Say(ReportPerturbations, {N(PerturbationPartingPixels, 0)});
    for (const PerturbationParting& p : f.Perturbations)
        out << "  δ = " << S(p.Size) << ": " << PartingText(m, p.Pass, duration) << '\n';
    if (!f.Trend) {
        out << cli::Say(TrendUndetermined);
        return;
    }
    const PerturbationTrend& t = *f.Trend;
    out << cli::Say(TrendRise,
                    {cli::SayNumber(SecondsPerEFoldText(t)), cli::SayNumber(PowerText(t))});
    if (t.Logarithmic)
        out << cli::Say(TrendLogarithmic, {N(1 / f.Lyapunov.Exponent, 3)});
    else
        out << cli::Say(TrendPower);
}

std::string FlipText(const Measurement& m, const std::optional<run::Flip>& flip) {
    if (!flip)
        return std::string(cli::Say(NoFlip));
    if (flip->Arm == run::FlippedArm::Both)
        return cli::Say(BothArmsAfter, {PassText(m, flip->Pass)});
    return cli::Say(ArmAfter,
                    {std::to_string(static_cast<int>(flip->Arm)), PassText(m, flip->Pass)});
}

} // namespace

void WriteReport(std::ostream& out, const Settings& settings, const Measurement& m,
                 const Findings& f) {
    out << cli::Say(ReportStart, {StartText(settings.Start, cli::ProgramLanguage())})
        << cli::Say(ReportComputed, {std::to_string(m.Times.size()), N(m.Times.back(), 2)});
    WriteModel(out, f.Model);
    WriteLyapunov(out, f);
    WriteMode(out, ModeOneTitle, m.Variante1, f.Variante1, m, f, settings.Duration);
    out << '\n';
    WriteMode(out, ModeTwoTitle, m.Variante2, f.Variante2, m, f, settings.Duration);
    if (!settings.Perturbations.empty())
        WritePerturbations(out, f, m, settings.Duration);
    out << cli::Say(ReportFlips,
                    {FlipText(m, m.Variante1.FirstFlip), FlipText(m, m.Variante1.SecondFlip),
                     FlipText(m, m.Variante2.SecondFlip)});
}

} // namespace trennung

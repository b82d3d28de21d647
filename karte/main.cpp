// wirrlauf-karte: the map of parting or flip times over the plane of both start
// angles.
#include "cli/Exit.h"
#include "cli/Help.h"
#include "cli/KarteOptions.h"
#include "cli/Language.h"
#include "cli/Output.h"
#include "cli/Quoting.h"
#include "cli/SameFile.h"
#include "cli/Signals.h"
#include "cli/Texts.h"
#include "karte/Arguments.h"
#include "karte/Cells.h"
#include "karte/DataFile.h"
#include "karte/MapImage.h"
#include "karte/MapOrigin.h"
#include "karte/Progress.h"
#include "karte/SvgPoster.h"
#include "karte/Workers.h"
#include "karte/window/ShowMap.h"
#ifdef WIRRLAUF_MPI
#include "karte/Distributed.h"
#endif

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cfenv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

std::atomic<bool> Stop{false};
std::atomic<int> StopSignal{0};

void Complain(const std::string& message) {
    std::cerr << cli::Karte.Name << ": " << message << '\n';
}

// The comment line of an existing map file, taken into the settings; a
// contradiction with the command line ends the program with ExitUsage, a
// file that cannot be read with ExitFailure. No file: nothing to take.
std::optional<int> TakeFileOptions(const std::string& path, karte::Settings& settings,
                                   const std::vector<std::string_view>& given, bool* named) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (access(path.c_str(), F_OK) != 0)
            return std::nullopt;
        Complain(cli::Say(cli::texts::CannotReadFile, {cli::Quoted(path)}));
        return cli::ExitFailure;
    }
    auto comment = karte::ReadCommentLine(file);
    if (auto* error = std::get_if<std::string>(&comment)) {
        Complain(cli::Quoted(path) + ": " + *error);
        return cli::ExitFailure;
    }
    const auto& line = std::get<std::optional<std::string>>(comment);
    if (!line)
        return std::nullopt;
    auto read = karte::SettingsOfCommentLine(*line);
    if (auto* error = std::get_if<std::string>(&read)) {
        Complain(cli::Quoted(path) + ": " + *error);
        return cli::ExitFailure;
    }
    if (const auto& fileSettings = std::get<std::optional<karte::Settings>>(read)) {
        if (const auto clash = karte::AdoptCellOptions(settings, given, *fileSettings, path)) {
            std::cerr << cli::FaultText(cli::Karte, *clash);
            return cli::ExitUsage;
        }
        if (named)
            *named = true;
    }
    return std::nullopt;
}

// Reads back what an interrupted run of the same map left; no file yet is a
// map with nothing done. A file of the other measurement is refused as a
// contradiction of the command line, with ExitUsage; ExitSuccess goes on.
int Restore(const karte::MapJob& job, karte::CellValues& values) {
    const std::string& path = job.Options().DataPath;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (access(path.c_str(), F_OK) != 0)
            return cli::ExitSuccess;
        Complain(cli::Say(cli::texts::CannotReadFile, {cli::Quoted(path)}));
        return cli::ExitFailure;
    }
    // Row by row into the cells: nothing is kept per row. The header tells
    // the measurement before the first row.
    karte::CellRestorer restorer(job, values);
    karte::CellSettings header;
    const auto error = karte::ReadDataRows(
        file, nullptr,
        [&](const karte::DataRow& row, std::size_t line) -> std::optional<std::string> {
            if (header.Measurement != job.Options().Measurement)
                return std::string();
            return restorer.Take(row, line);
        },
        &header.Measurement);
    if (header.Measurement != job.Options().Measurement) {
        std::cerr << cli::FaultText(
            cli::Karte, cli::Say(cli::texts::OtherMeasurement,
                                 {karte::CellOptionText(job.Options(), "messung"),
                                  cli::Quoted(path), karte::CellOptionText(header, "messung")}));
        return cli::ExitUsage;
    }
    if (error) {
        Complain(cli::Quoted(path) + ": " + *error);
        return cli::ExitFailure;
    }
    return cli::ExitSuccess;
}

// Options that the map's measurement, taken from a file, does not have.
std::optional<int> RefuseOtherMeasure(const karte::Settings& settings,
                                      const std::vector<std::string_view>& given) {
    if (const auto mismatch = karte::MeasureMismatch(settings, given)) {
        std::cerr << cli::FaultText(cli::Karte, *mismatch);
        return cli::ExitUsage;
    }
    return std::nullopt;
}

int Print(const std::string& text) {
    if (const auto fault = cli::WriteFile(std::string(cli::StandardOutput),
                                          [&](std::ostream& out) { out << text; })) {
        Complain(*fault);
        return cli::ExitFailure;
    }
    return cli::ExitSuccess;
}

// A shown map takes its options from its file; one given with another value
// is refused, and a file that does not name them takes its grid from its rows.
int Show(karte::Settings settings, const std::vector<std::string_view>& given, int argc,
         char** argv) {
#ifdef WIRRLAUF_MPI
    // This build has no window: it says so before it reads anything.
    return karte::ShowMap(settings, argc, argv);
#endif
    if (settings.ShowPath.empty()) {
        if (const auto status = RefuseOtherMeasure(settings, given))
            return *status;
    } else {
        bool named = false;
        if (const auto status = TakeFileOptions(settings.ShowPath, settings, given, &named))
            return *status;
        if (const auto status = RefuseOtherMeasure(settings, given))
            return *status;
        for (const std::string_view grid : {"winkel1", "winkel2", "aufloesung"}) {
            if (!named && std::find(given.begin(), given.end(), grid) != given.end()) {
                std::cerr << cli::FaultText(cli::Karte,
                                            cli::Say(cli::texts::ShowReadsGrid, {grid}));
                return cli::ExitUsage;
            }
        }
    }
    return karte::ShowMap(settings, argc, argv);
}

struct ProgressLine {
    bool Shown;
    std::size_t Total;
    std::size_t DoneBefore;
    std::atomic<std::size_t>& Done;
    std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();

    void Update() const {
        if (!Shown)
            return;
        const std::size_t done = Done.load();
        std::cerr << '\r'
                  << karte::ProgressText(DoneBefore + done, Total, done,
                                         std::chrono::steady_clock::now() - Start)
                  << "\033[K" << std::flush;
    }
    void Clear() const {
        if (Shown)
            std::cerr << "\r\033[K" << std::flush;
    }
};

// Where this process stands among those of the map (mpirun starts several).
struct Processes {
    bool First;
    int Count;
};

// What a cell costs while the map computes: its value and its place in the
// list of cells to do.
constexpr double BytesPerCell = 2 * sizeof(std::int32_t);

// The cells computed, saved every --sicherung seconds into the data file, and
// the files written; the exit status.
int ComputeAndWrite(const karte::Settings& settings, int threads, const Processes& processes,
                    const std::function<bool(const std::string&, const cli::Writing&)>& save) {
#ifndef WIRRLAUF_MPI
    static_cast<void>(processes); // one process, always the first
#endif
    const karte::MapJob job(settings);
#ifdef WIRRLAUF_MPI
    if (!processes.First)
        return karte::Distributed::Serve(job, threads, Stop) ? 0 : cli::ExitFailure;
#endif
    karte::CellValues values(job.Cells().Cells());
    if (settings.Resume) {
        if (const int status = Restore(job, values); status != cli::ExitSuccess)
            return status;
    }
    const std::vector<std::uint32_t> todo = karte::CellsToDo(values);

    std::atomic<std::size_t> done{0};
    const ProgressLine progress{!settings.Quiet && isatty(STDERR_FILENO) == 1, values.Size(),
                                values.Size() - todo.size(), done};
    const auto saveData = [&] {
        return save(settings.DataPath,
                    [&](std::ostream& out) { karte::WriteData(out, job, values); });
    };
    auto lastSave = std::chrono::steady_clock::now();
    const auto tick = [&] {
        progress.Update();
        const auto now = std::chrono::steady_clock::now();
        if (settings.DataPath.empty() || settings.SaveEvery <= 0 ||
            now - lastSave < std::chrono::duration<double>(settings.SaveEvery))
            return;
        saveData();
        lastSave = now;
    };
    int started = threads;
    karte::WorkControl control{&Stop, &done, tick};
    control.ThreadsStarted = &started;
#ifdef WIRRLAUF_MPI
    const std::optional<std::string> fault =
        processes.Count > 1 ? karte::Distributed::Coordinate(todo, values, control)
                            : karte::ComputeCells(job, todo, values, threads, control);
#else
    const std::optional<std::string> fault =
        karte::ComputeCells(job, todo, values, threads, control);
#endif
    if (started == 0) {
        Complain(std::string(cli::Say(cli::texts::NoThread)));
        return cli::ExitFailure;
    }
    if (started < threads)
        Complain(
            cli::Say(cli::texts::FewerThreads, {std::to_string(started), std::to_string(threads)}));
    progress.Update();
    progress.Clear();

    const bool complete = done.load() == todo.size();
    bool written = true;
    if (!settings.DataPath.empty())
        written &= saveData();
    if (fault) {
        Complain(cli::Say(cli::texts::ComputationFault, {*fault}));
        return cli::ExitFailure;
    }
    if (!complete) {
        const std::size_t finished = values.Size() - todo.size() + done.load();
        if (!settings.DataPath.empty() && written) {
            Complain(cli::Say(cli::texts::InterruptedSaved,
                              {std::to_string(finished), std::to_string(values.Size()),
                               cli::Quoted(settings.DataPath)}));
        } else {
            Complain(std::string(cli::Say(cli::texts::Interrupted)));
        }
        const int signal = StopSignal.load();
        return signal > 0 ? 128 + signal : cli::ExitFailure;
    }
    if (!settings.PngPath.empty()) {
        written &= save(settings.PngPath, [&](std::ostream& out) {
            if (!karte::WriteMapPng(out, job, values))
                out.setstate(std::ios::failbit);
        });
    }
    if (!settings.SvgPath.empty()) {
        written &= save(settings.SvgPath, [&](std::ostream& out) {
            if (!karte::WriteSvgPoster(out, job, values))
                out.setstate(std::ios::failbit);
        });
    }
    return written ? cli::ExitSuccess : cli::ExitFailure;
}

} // namespace

int main(int argc, char** argv) {
    // Round to nearest, 64-bit significands, nothing masked away: what the
    // pendulum arithmetic is written for, as in the window.
    std::fesetenv(FE_DFL_ENV);
    // Before anything large is allocated: a signal in the first moments still
    // leaves no temporary file.
    cli::StopOnFirstSignal(Stop, StopSignal);
    cli::ChooseLanguage(argc, argv);
#ifdef WIRRLAUF_MPI
    karte::Distributed::Session session(argc, argv);
    const bool firstRank = session.Rank() == 0;
#else
    constexpr bool firstRank = true;
#endif
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    karte::Parsed parsed = karte::ParseArguments(args);
    switch (parsed.Todo) {
    case karte::Action::Fail:
        if (firstRank)
            std::cerr << cli::FaultText(cli::Karte, parsed.Error);
        return cli::ExitUsage;
    case karte::Action::Help:
        return firstRank ? Print(cli::Help(cli::Karte)) : cli::ExitSuccess;
    case karte::Action::Version:
        return firstRank ? Print(cli::VersionText(cli::Karte)) : cli::ExitSuccess;
    case karte::Action::Show:
        return firstRank ? Show(parsed.Values, parsed.CellOptionsGiven, argc, argv) : 0;
    case karte::Action::Map:
        break;
    }
    karte::Settings& settings = parsed.Values;
    std::vector<cli::NamedOutput> outputs;
    for (const auto& [option, path] :
         {std::pair{"daten", &settings.DataPath}, std::pair{"png", &settings.PngPath},
          std::pair{"svg", &settings.SvgPath}}) {
        if (!path->empty())
            outputs.push_back({option, *path});
    }
    if (const auto clash = cli::CheckOutputs(outputs, false)) {
        if (firstRank)
            std::cerr << cli::FaultText(cli::Karte, *clash);
        return cli::ExitUsage;
    }
    // A resumed map is the map its file names; every process computes it.
    if (settings.Resume) {
        if (const auto status =
                TakeFileOptions(settings.DataPath, settings, parsed.CellOptionsGiven, nullptr))
            return *status;
        if (const auto status = RefuseOtherMeasure(settings, parsed.CellOptionsGiven))
            return *status;
    }
    // Every output is opened before the first cell: a path that cannot be
    // written fails now, not after hours of work.
    std::vector<std::unique_ptr<cli::OutputFile>> files;
    if (firstRank) {
        for (const cli::NamedOutput& output : outputs) {
            files.push_back(std::make_unique<cli::OutputFile>(output.Path));
            if (const auto fault = files.back()->Prepare()) {
                Complain(*fault);
                return cli::ExitFailure;
            }
        }
    }
    const auto file = [&](const std::string& path) -> cli::OutputFile& {
        return **std::find_if(files.begin(), files.end(),
                              [&](const auto& f) { return f->Path() == path; });
    };
    const auto save = [&](const std::string& path, const cli::Writing& write) {
        if (const auto fault = file(path).Save(write)) {
            Complain(*fault);
            return false;
        }
        return true;
    };

    // One run per data file: a second run on it is refused before any work.
    if (firstRank && !settings.DataPath.empty()) {
        bool held = false;
        if (const auto fault = file(settings.DataPath).Lock(held)) {
            if (held) {
                std::cerr << cli::FaultText(cli::Karte, *fault);
                return cli::ExitUsage;
            }
            Complain(*fault);
            return cli::ExitFailure;
        }
        // A new file holds a map with no cell done, never nothing at all.
        struct stat st {};
        if (::stat(settings.DataPath.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0 &&
            !save(settings.DataPath,
                  [&](std::ostream& out) { karte::WriteDataHead(out, settings); }))
            return cli::ExitFailure;
    }
    const int threads = settings.Threads > 0 ? settings.Threads : karte::AvailableCores();
    try {
#ifdef WIRRLAUF_MPI
        const Processes processes{firstRank, session.Size()};
#else
        const Processes processes{true, 1};
#endif
        return ComputeAndWrite(settings, threads, processes, save);
    } catch (const std::bad_alloc&) {
        const double cells = double(settings.Width) * settings.Height;
        Complain(cli::Say(cli::texts::MapTooLarge, {std::to_string(static_cast<long long>(
                                                       std::ceil(cells * BytesPerCell / 1e6)))}));
        return cli::ExitFailure;
    }
}

#pragma once
// What a run sees of the main window: the start values and switches it reads,
// the caption, time and enabled states it writes, and the three surfaces it
// draws on. The window implements it; the controller holds no widget.
#include "render/Scene.h"
#include "run/RunStart.h"

#include <chrono>
#include <functional>
#include <string>

namespace run {

class RunWindow {
  public:
    virtual ~RunWindow() = default;

    // What a run reads: the fields' texts (the controller applies the
    // ranges), the mode and the two check boxes, the paint box sizes.
    virtual std::string TrailLengthText() const = 0;
    virtual StartTexts StartValueTexts() const = 0;
    virtual Mode SelectedMode() const = 0;
    virtual bool ShowsSecondPendulum() const = 0; // "2.Doppelpendel"
    virtual bool ShowsDiagrams() const = 0;       // "Diagramme"
    virtual render::Size SceneSize() const = 0;
    virtual render::Size Diagram1Size() const = 0;
    virtual render::Size Diagram2Size() const = 0;

    // What a run writes.
    virtual void SetStartButtonCaption(const std::string& caption) = 0;
    virtual void SetTimeText(const std::string& text) = 0;
    // The two mode buttons, "Variante 1" first; the trail length spinner.
    virtual void SetModeButtonsEnabled(bool enabled) = 0;
    virtual void SetTrailLengthEnabled(bool enabled) = 0;
    virtual tk::TCanvas& SceneCanvas() = 0;
    virtual tk::TCanvas& Diagram1Canvas() = 0;
    virtual tk::TCanvas& Diagram2Canvas() = 0;

    // Step 12 of a pass: every pending event is dispatched, and its handlers
    // may start, stop or single-step runs inside it. The timed form goes on
    // dispatching, asleep between events, until the deadline has passed.
    virtual void DispatchEvents() = 0;
    virtual void DispatchEventsUntil(std::chrono::steady_clock::time_point deadline) = 0;

    // A call for a later event dispatch, dropped with the window; and whether
    // the window is still open to take one.
    virtual void PostLater(std::function<void()> call) = 0;
    virtual bool IsOpen() const = 0;
};

} // namespace run

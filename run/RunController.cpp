#include "run/RunController.h"

#include "dynamics/Pendulum.h"
#include "run/FieldValues.h"
#include "run/NumericFields.h"
#include "run/RunStart.h"

#include <cmath>

bool Stopped = false;
bool SingleFrame = false;

namespace run {
namespace {

render::Size SizeOf(const tk::TControl& control) {
    return {control.Width(), control.Height()};
}

} // namespace

// Everything one run owns. It lives on the stack of the d2Click that runs it,
// so a run started inside another run's dispatch has a set of its own.
struct RunController::Run {
    render::RunDrawing Drawing;
    bool DiagramsOn = false;
    double ElapsedTime = 0.0;
    std::string TimeText;
};

void RunController::d2Click(tk::TObject* Sender) {
    if (!Stopped) {
        Stopped = true;
        c_.d2.SetCaption("Simulation");
        return;
    }
    if (nesting_ >= MaxNesting) {
        PostponeStart(Sender);
        return;
    }
    ++nesting_;
    struct Leave {
        int& nesting;
        ~Leave() { --nesting; }
    } leave{nesting_};
    Run run;
    try {
        SetUp(run);
        do {
            FramePass(run);
        } while (!Stopped && !SingleFrame);
    } catch (...) {
        // A faulted run is torn down like one that ended: no window is left
        // showing "Stopp !!!" with its mode buttons disabled.
        TearDown(run);
        throw;
    }
    TearDown(run);
}

// Every run on the stack has been asked to stop, or this start could not
// happen; they all unwind before the posted start is dispatched, and it then
// starts as it would have here, a single frame if it was asked as one. Once
// the window has closed, nobody would be left to stop it.
void RunController::PostponeStart(tk::TObject* Sender) {
    const bool singleFrame = SingleFrame;
    c_.Window.Post([this, Sender, singleFrame] {
        if (!c_.Window.Visible())
            return;
        if (singleFrame)
            SingleFrame = true;
        d2Click(Sender);
    });
}

void RunController::d1Click(tk::TObject* Sender) {
    SingleFrame = true;
    d2Click(Sender);
}

void RunController::FormActivate(tk::TObject* /*Sender*/) {
    Stopped = true;
}

void RunController::FormClose(tk::TObject* /*Sender*/, tk::TCloseAction& /*Action*/) {
    if (!Stopped)
        Stopped = true;
}

void RunController::SetUp(Run& run) {
    run.Drawing.Geometry = render::PivotFromPaintBox(c_.paintbox1.Width(), c_.paintbox1.Height());
    c_.RadioButton1.SetEnabled(false);
    c_.RadioButton2.SetEnabled(false);
    Stopped = false;
    c_.d2.SetCaption("Stopp !!!");
    render::LoadBallSprites(run.Drawing.Bitmaps);
    run.Drawing.TrailLength = static_cast<int>(
        std::lrint(ReadFieldValue(c_.Edit1, TrailLengthRange.Min, TrailLengthRange.Max)));
    const StartValues start = ReadStartValues();
    SetUpPendulums(start, c_.RadioButton1.Checked() ? Mode::Variante1 : Mode::Variante2);
    SimParams.LengthFactor = LengthFactorOfRun;
    render::SetPixelScale(run.Drawing.Geometry);
    SimParams.TimeStep = TimeStepFromInterval(start.Interval);
    render::FillTrails(run.Drawing.Trails, run.Drawing.TrailLength, Pendulum1.Theta1,
                       Pendulum1.Theta2, run.Drawing.Geometry);
    c_.UpDown2.SetEnabled(false);
    render::CreateOffscreenBitmaps(run.Drawing.Bitmaps, SizeOf(c_.paintbox1), SizeOf(c_.PaintBox2),
                                   SizeOf(c_.PaintBox3));
    run.Drawing.Origin = render::DiagramOriginOf(*run.Drawing.Bitmaps.DiagramBitmap1);
    run.ElapsedTime = 0.0;
    run.Drawing.PassCounter = 0;
}

// Reading a field has no side effects, so the order of the reads is free.
StartValues RunController::ReadStartValues() const {
    return {ReadFieldValue(c_.E2, AngleRange.Min, AngleRange.Max),
            ReadFieldValue(c_.E1, AngularVelocityRange.Min, AngularVelocityRange.Max),
            ReadFieldValue(c_.E5, AngleRange.Min, AngleRange.Max),
            ReadFieldValue(c_.E4, AngularVelocityRange.Min, AngularVelocityRange.Max),
            ReadFieldValue(c_.E7, IntervalRange.Min, IntervalRange.Max)};
}

void RunController::FramePass(Run& run) {
    run.DiagramsOn = c_.c_spur.Checked();
    const render::ArmAngles second =
        c_.RadioButton1.Checked() ? render::ArmAngles{Pendulum2.Theta1, Pendulum2.Theta2}
                                  : render::ArmAngles{Pendulum2Ext.Theta1, Pendulum2Ext.Theta2};
    render::DrawPass(run.Drawing, {Pendulum1.Theta1, Pendulum1.Theta2}, second, c_.czwei.Checked(),
                     run.DiagramsOn,
                     {c_.paintbox1.Canvas(), SizeOf(c_.paintbox1), c_.PaintBox2.Canvas(),
                      c_.PaintBox3.Canvas(), SizeOf(c_.PaintBox2)});
    if (!SingleFrame) {
        run.ElapsedTime = static_cast<double>(run.ElapsedTime + (long double)SimParams.TimeStep);
        run.TimeText = FormatNumber(run.ElapsedTime, 1, 0);
        c_.L7.SetCaption(run.TimeText);
    }
    render::PresentScene(*run.Drawing.Bitmaps.SceneBitmap, c_.paintbox1.Canvas());
    if (BeforeDispatch)
        BeforeDispatch(run.Drawing.PassCounter);
    tk::Application->ProcessMessages();
    StepPendulum(Pendulum1);
    // Read anew: a run nested in the dispatch above may have ended and let the
    // user change the mode before this pass resumed.
    if (c_.RadioButton1.Checked())
        StepPendulum(Pendulum2);
    else
        StepPendulumExt(Pendulum2Ext);
}

void RunController::TearDown(Run& run) {
    SingleFrame = false;
    render::FreeRunBitmaps(run.Drawing.Bitmaps);
    Stopped = true;
    c_.d2.SetCaption("Simulation");
    c_.UpDown2.SetEnabled(true);
    c_.RadioButton1.SetEnabled(true);
    c_.RadioButton2.SetEnabled(true);
}

} // namespace run

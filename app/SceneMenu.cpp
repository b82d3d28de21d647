// The scene's context menu: what the window offers beyond the controls of its
// description, so that those stay exactly as they are.
#include "app/TForm1.h"

#include "run/Pacing.h"
#include "toolkit/Translation.h"

#include <string>

namespace {

struct SpeedChoice {
    run::Speed Speed;
    const char* Name;
};

constexpr SpeedChoice SpeedChoices[] = {
    {run::Speed::Fast, "Schnell"},
    {run::Speed::RealTime, "Echtzeit"},
    {run::Speed::SlowMotion, "Zeitlupe"},
};

constexpr int SpeedGroup = 1;

} // namespace

void TForm1::BuildSceneMenu() {
    tk::TMenuItem& speeds = SceneMenu.Items().Add(tk::Translated("Geschwindigkeit"));
    for (const SpeedChoice& choice : SpeedChoices) {
        tk::TMenuItem& item = speeds.Add(tk::Translated(choice.Name));
        item.SetRadioGroup(SpeedGroup);
        item.OnClick = [this, speed = choice.Speed](tk::TObject*) { SpeedClick(speed); };
        speedItems_[static_cast<std::size_t>(choice.Speed)] = &item;
    }
    SceneMenu.Items().Add(tk::Translated("Vollbild"), "F11").OnClick = [this](tk::TObject*) {
        SetFullScreen(!FullScreen());
    };
    SceneMenu.Items().AddSeparator();
    SceneMenu.Items().Add(tk::Translated("Bild speichern …"), "Ctrl+S").OnClick =
        [this](tk::TObject* sender) { SaveClick(sender); };
    SceneMenu.Items().Add(tk::Translated("Drucken …"), "Ctrl+P").OnClick =
        [this](tk::TObject* sender) { PrintClick(sender); };
    ShowSpeed();
}

// Takes effect at the next pass of a run in progress, which is paced from
// its own picture on: the run neither jumps nor stalls.
void TForm1::SpeedClick(run::Speed speed) {
    run::RunSpeed = speed;
    ShowSpeed();
}

// The window's own caption stands for the fast speed, which is the default.
void TForm1::ShowSpeed() {
    const auto index = static_cast<std::size_t>(run::RunSpeed);
    speedItems_[index]->SetChecked(true);
    if (run::RunSpeed == run::Speed::Fast) {
        SetCaption(plainCaption_);
        return;
    }
    std::string caption = plainCaption_;
    while (!caption.empty() && caption.back() == ' ')
        caption.pop_back();
    SetCaption(caption + " – " + tk::Translated(SpeedChoices[index].Name));
}

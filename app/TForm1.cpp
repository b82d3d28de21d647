#include "app/TForm1.h"

#include "toolkit/Translation.h"

#include <utility>

TForm1* Form1 = nullptr;

namespace {

render::Size SizeOf(const tk::TControl& control) {
    return {control.Width(), control.Height()};
}

} // namespace

TForm1::TForm1()
    : tk::TForm("TForm1"), Panel1(Find<tk::TPanel>("Panel1")),
      paintbox1(Find<tk::TPaintBox>("paintbox1")), L1(Find<tk::TLabel>("L1")),
      L2(Find<tk::TLabel>("L2")), L12(Find<tk::TLabel>("L12")), L9(Find<tk::TLabel>("L9")),
      L10(Find<tk::TLabel>("L10")), L11(Find<tk::TLabel>("L11")), L3(Find<tk::TLabel>("L3")),
      L5(Find<tk::TLabel>("L5")), L6(Find<tk::TLabel>("L6")), L7(Find<tk::TLabel>("L7")),
      L13(Find<tk::TLabel>("L13")), E1(Find<tk::TEdit>("E1")), E2(Find<tk::TEdit>("E2")),
      E4(Find<tk::TEdit>("E4")), E5(Find<tk::TEdit>("E5")), E7(Find<tk::TEdit>("E7")),
      czwei(Find<tk::TCheckBox>("czwei")), d2(Find<tk::TButton>("d2")),
      UpDown1(Find<tk::TUpDown>("UpDown1")), Label1(Find<tk::TLabel>("Label1")),
      Edit1(Find<tk::TEdit>("Edit1")), UpDown2(Find<tk::TUpDown>("UpDown2")),
      c_spur(Find<tk::TCheckBox>("c_spur")), Panel2(Find<tk::TPanel>("Panel2")),
      Panel3(Find<tk::TPanel>("Panel3")), Panel4(Find<tk::TPanel>("Panel4")),
      Panel5(Find<tk::TPanel>("Panel5")), Panel6(Find<tk::TPanel>("Panel6")),
      PaintBox2(Find<tk::TPaintBox>("PaintBox2")), PaintBox3(Find<tk::TPaintBox>("PaintBox3")),
      RadioButton1(Find<tk::TRadioButton>("RadioButton1")),
      RadioButton2(Find<tk::TRadioButton>("RadioButton2")), Label2(Find<tk::TLabel>("Label2")),
      Runs(*this), SceneMenu(*this, paintbox1), plainCaption_(Caption()) {
    auto notify = [this](void (TForm1::*handler)(tk::TObject*)) {
        return [this, handler](tk::TObject* sender) { (this->*handler)(sender); };
    };
    BindEvents({
        .Notify = {{"d2Click", notify(&TForm1::d2Click)},
                   {"d1Click", notify(&TForm1::d1Click)},
                   {"FormActivate", notify(&TForm1::FormActivate)},
                   {"Panel2Resize", notify(&TForm1::Panel2Resize)}},
        .Close = {{"FormClose", [this](tk::TObject* sender,
                                       tk::TCloseAction& action) { FormClose(sender, action); }}},
    });
    BuildSceneMenu();
}

// Splits the right-hand panel into two diagrams of nearly equal height.
void TForm1::Panel2Resize(tk::TObject* /*Sender*/) {
    Panel3.SetHeight(Panel2.Height() / 2);
}

std::string TForm1::TrailLengthText() const {
    return Edit1.Text();
}

run::StartTexts TForm1::StartValueTexts() const {
    return {E2.Text(), E1.Text(), E5.Text(), E4.Text(), E7.Text()};
}

run::Mode TForm1::SelectedMode() const {
    return RadioButton1.Checked() ? run::Mode::Variante1 : run::Mode::Variante2;
}

bool TForm1::ShowsSecondPendulum() const {
    return czwei.Checked();
}

bool TForm1::ShowsDiagrams() const {
    return c_spur.Checked();
}

render::Size TForm1::SceneSize() const {
    return SizeOf(paintbox1);
}

render::Size TForm1::Diagram1Size() const {
    return SizeOf(PaintBox2);
}

render::Size TForm1::Diagram2Size() const {
    return SizeOf(PaintBox3);
}

// The run names the button in German, the window says it in its language.
void TForm1::SetStartButtonCaption(const std::string& caption) {
    d2.SetCaption(tk::Translated(caption.c_str()));
}

void TForm1::SetTimeText(const std::string& text) {
    L7.SetCaption(text);
}

void TForm1::SetModeButtonsEnabled(bool enabled) {
    RadioButton1.SetEnabled(enabled);
    RadioButton2.SetEnabled(enabled);
}

void TForm1::SetTrailLengthEnabled(bool enabled) {
    UpDown2.SetEnabled(enabled);
}

tk::TCanvas& TForm1::SceneCanvas() {
    return paintbox1.Canvas();
}

tk::TCanvas& TForm1::Diagram1Canvas() {
    return PaintBox2.Canvas();
}

tk::TCanvas& TForm1::Diagram2Canvas() {
    return PaintBox3.Canvas();
}

void TForm1::DispatchEvents() {
    tk::Application->ProcessMessages();
}

void TForm1::DispatchEventsUntil(std::chrono::steady_clock::time_point deadline) {
    tk::Application->ProcessMessagesUntil(deadline);
}

void TForm1::PostLater(std::function<void()> call) {
    Post(std::move(call));
}

bool TForm1::IsOpen() const {
    return Visible();
}

#include "app/StartFields.h"

#include "app/TForm1.h"

#include <string>
#include <utility>

namespace {

// Holds a control's handler back for as long as it lives.
class Held {
  public:
    explicit Held(tk::TNotifyEvent& event) : event_(event), saved_(std::exchange(event, nullptr)) {}
    ~Held() { event_ = std::move(saved_); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

  private:
    tk::TNotifyEvent& event_;
    tk::TNotifyEvent saved_;
};

void Preset(tk::TEdit& field, const std::optional<std::string>& text) {
    if (!text)
        return;
    const Held held(field.OnChange);
    field.SetText(*text);
}

void Preset(tk::TUpDown& spinner, const std::optional<std::string>& text) {
    if (text)
        spinner.SetPosition(std::stoi(*text)); // a whole number within its range
}

} // namespace

void PresetStartFields(TForm1& form, const cli::FieldTexts& fields) {
    Preset(form.E2, fields.Angle1);
    Preset(form.E1, fields.Omega1);
    Preset(form.E5, fields.Angle2);
    Preset(form.E4, fields.Omega2);
    Preset(form.UpDown1, fields.Interval);
    Preset(form.UpDown2, fields.TrailLength);
    if (fields.Mode) {
        const Held first(form.RadioButton1.OnClick);
        const Held second(form.RadioButton2.OnClick);
        (*fields.Mode == run::Mode::Variante1 ? form.RadioButton1 : form.RadioButton2)
            .SetChecked(true);
    }
}

/*
 * Translates between Settings and a column of labelled controls. Show writes settings into the
 * controls, Read lays the controls' values over a base, and every change by the user ends in
 * Changed, which calls OnChange. The flag showing_ keeps Show from being reported as such a
 * change. Show and Read must agree on the order of the entries in each list, because choices are
 * stored by index.
 */
#include "karte/window/SettingsPanel.h"

#include "karte/window/NumberBox.h"

#include "run/RunStart.h"
#include "trennung/Defaults.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace karte {
namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("karte::SettingsPanel", text);
}

// The order of the items is their meaning: Show and Read work with the index, never with the
// translated text.
QComboBox* Choice(QWidget* parent, std::initializer_list<const char*> items) {
    auto* box = new QComboBox(parent);
    for (const char* item : items)
        box->addItem(Tr(item));
    return box;
}

} // namespace

SettingsPanel::SettingsPanel(QWidget* parent) : QWidget(parent) {
    measure_ = Choice(this, {"Trennung", "Überschlag"});
    pendulum_ = Choice(this, {"1", "2"});
    mode_ = Choice(this, {"1", "2"});
    duration_ = new NumberBox(this, trennung::DurationRange, QStringLiteral("s"));
    interval_ = new NumberBox(this, run::IntervalRange, QStringLiteral("ms"));
    omega1_ = new NumberBox(this, run::AngularVelocityRange, QStringLiteral("rad/s"));
    omega2_ = new NumberBox(this, run::AngularVelocityRange, QStringLiteral("rad/s"));
    threshold_ = Choice(this, {"1", "10", "100"});
    across_ = new QSpinBox(this);
    across_->setRange(1, LargestExploredSide);
    // A typed width counts once it is finished with Enter or by leaving the field; otherwise
    // typing 300 would report 3, 30 and 300 in turn.
    across_->setKeyboardTracking(false);
    colours_ = Choice(this, {"stufenlos", "Dekaden"});

    auto* form = new QFormLayout(this);
    // The ampersand marks the mnemonic, which moves the focus to the buddy: Alt+Z reaches "&Zellen
    // quer". It is taken out of the name given to screen readers.
    const auto row = [&](const char* label, QWidget* field) {
        auto* name = new QLabel(Tr(label), this);
        name->setBuddy(field);
        field->setAccessibleName(name->text().remove(QLatin1Char('&')));
        form->addRow(name, field);
    };
    row("&Messung", measure_);
    row("&Pendel", pendulum_);
    row("&Variante", mode_);
    row("&Dauer", duration_);
    row("&Intervall", interval_);
    row("dω/dt &1", omega1_);
    row("dω/dt &2", omega2_);
    row("&Schwelle (Pixel)", threshold_);
    row("&Zellen quer", across_);
    row("&Farben", colours_);

    // Connected after the lists and ranges are filled, because adding the first item or setting a
    // range can already emit a change.
    for (QComboBox* box : {measure_, pendulum_, mode_, threshold_, colours_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
    for (QDoubleSpinBox* box : {duration_, interval_, omega1_, omega2_})
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { Changed(); });
    connect(across_, &QSpinBox::valueChanged, this, [this] { Changed(); });
}

void SettingsPanel::Show(const Settings& s) {
    // The setters below emit their signals at once and so run Changed while this flag is set. It
    // must stay set until the last of them, or OnChange would read a half-filled panel.
    showing_ = true;
    measure_->setCurrentIndex(s.Measurement == Measure::Flip ? 1 : 0);
    pendulum_->setCurrentIndex(s.Pendulum == 2 ? 1 : 0);
    mode_->setCurrentIndex(s.Mode == run::Mode::Variante2 ? 1 : 0);
    duration_->setValue(s.Duration);
    interval_->setValue(s.Interval);
    omega1_->setValue(s.Omega1);
    omega2_->setValue(s.Omega2);
    // A threshold other than 1 or 10 is shown as 100, and Read then returns 100.
    threshold_->setCurrentIndex(s.Threshold == 1 ? 0 : s.Threshold == 10 ? 1 : 2);
    across_->setValue(s.Width);
    colours_->setCurrentIndex(s.Colours == ColourScale::Decades ? 1 : 0);
    // Needed here too, since a control that already holds its value emits no signal.
    EnableForMeasure();
    showing_ = false;
}

Settings SettingsPanel::Read(const Settings& base) const {
    Settings s = base;
    s.Measurement = measure_->currentIndex() == 1 ? Measure::Flip : Measure::Parting;
    s.Pendulum = pendulum_->currentIndex() + 1;
    s.Mode = mode_->currentIndex() == 1 ? run::Mode::Variante2 : run::Mode::Variante1;
    s.Duration = duration_->value();
    s.Interval = interval_->value();
    s.Omega1 = omega1_->value();
    s.Omega2 = omega2_->value();
    s.Threshold = threshold_->currentIndex() == 0 ? 1 : threshold_->currentIndex() == 1 ? 10 : 100;
    // The cells keep their shape: the rows follow the columns.
    if (across_->value() != base.Width) {
        // From a base of 300 × 200, a width of 450 gives 450 · 200 / 300 = 300 rows. A flat map of
        // 1000 × 100 cut to 1 column would round to 0 rows and is held at 1. With the width
        // unchanged the base's height stays exactly as it was, free of rounding.
        s.Width = across_->value();
        s.Height = std::clamp(
            static_cast<int>(std::lround(static_cast<double>(s.Width) * base.Height / base.Width)),
            1, LargestExploredSide);
    }
    s.Colours = colours_->currentIndex() == 1 ? ColourScale::Decades : ColourScale::Smooth;
    return s;
}

// The pendulum matters to the flip measure and the threshold to the parting one. A disabled
// control keeps its value, and Read still returns it.
void SettingsPanel::EnableForMeasure() {
    const bool flips = measure_->currentIndex() == 1;
    pendulum_->setEnabled(flips);
    threshold_->setEnabled(!flips);
}

void SettingsPanel::Changed() {
    EnableForMeasure();
    if (!showing_ && OnChange)
        OnChange();
}

} // namespace karte

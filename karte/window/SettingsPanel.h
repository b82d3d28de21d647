#pragma once
// The explorer's side panel: the options that determine the cells and the
// colours, each a labelled control reachable by Tab and by its mnemonic and
// named for screen readers. A change is handed on at once; the panel holds
// no view of its own.
#include "karte/Arguments.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

namespace karte {

class SettingsPanel : public QWidget {
  public:
    explicit SettingsPanel(QWidget* parent);

    // Shows these settings, without handing them on.
    void Show(const Settings& settings);
    // The settings shown, onto `base` (the ranges and whatever the panel
    // does not hold).
    Settings Read(const Settings& base) const;

    std::function<void()> OnChange;

  private:
    void Changed();
    void EnableForMeasure();

    QComboBox* measure_;
    QComboBox* pendulum_;
    QComboBox* mode_;
    QDoubleSpinBox* duration_;
    QDoubleSpinBox* interval_;
    QDoubleSpinBox* omega1_;
    QDoubleSpinBox* omega2_;
    QComboBox* threshold_;
    QSpinBox* across_;
    QComboBox* colours_;
    bool showing_ = false;
};

} // namespace karte

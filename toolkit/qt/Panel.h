#pragma once
// A panel: a container with bevels, a background colour and a centred caption.
#include "toolkit/Controls.h"

#include <QLabel>

namespace tk {

enum class TBevelCut { bvNone, bvLowered, bvRaised };

class PanelWidget : public QLabel {
  public:
    explicit PanelWidget(QWidget* parent);
    void SetOwner(TPanel* owner) { owner_ = owner; }
    // One pixel per bevel, inside which the contents rectangle, the client
    // area of the align layout, lies.
    void SetBevels(TBevelCut outer, TBevelCut inner);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    TPanel* owner_ = nullptr;
};

} // namespace tk

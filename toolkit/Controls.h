#pragma once
// The controls of a form, in the vocabulary the program speaks. Each wraps one
// Qt widget (created by the form loader); no Qt type appears in this header.
#include "Graphics.h"

#include <functional>
#include <string>

class QWidget;

namespace tk {

class TObject {
  public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TControl : public TObject {
  public:
    const std::string& Name() const { return name_; }
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetHeight(int height);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    QWidget* Widget() const { return widget_; }

  protected:
    TControl(std::string name, QWidget* widget) : name_(std::move(name)), widget_(widget) {}

  private:
    std::string name_;
    QWidget* widget_;
};

class TLabel : public TControl {
  public:
    using TControl::TControl;
    std::string Caption() const;
    void SetCaption(const std::string& caption);
};

class TEdit : public TControl {
  public:
    using TControl::TControl;
    std::string Text() const;
    void SetText(const std::string& text); // raises OnChange like typing does
    TNotifyEvent OnChange;
};

class TButton : public TControl {
  public:
    using TControl::TControl;
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void Click(); // as a press by the user: raises OnClick when enabled
    TNotifyEvent OnClick;
};

class TCheckBox : public TControl {
  public:
    using TControl::TControl;
    bool Checked() const;
    void SetChecked(bool checked);
};

class TRadioButton : public TControl {
  public:
    using TControl::TControl;
    bool Checked() const;
    void SetChecked(bool checked); // clears the other buttons of the same parent
    TNotifyEvent OnClick;          // raised when the button becomes selected
};

class TUpDown : public TControl {
  public:
    using TControl::TControl;
    int Position() const;
    int Min() const;
    int Max() const;
    int Increment() const;
    // One press of an arrow: moves Position by Increment within Min..Max and
    // writes it into the associated edit as plain digits.
    void StepUp();
    void StepDown();
};

class TPanel : public TControl {
  public:
    using TControl::TControl;
    TNotifyEvent OnResize;
};

class TPaintBox : public TControl {
  public:
    using TControl::TControl;
    // Drawing here shows at once and stays until drawn over.
    TCanvas& Canvas();
    TNotifyEvent OnPaint; // paint requests of the window system only
};

} // namespace tk

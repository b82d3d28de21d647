#pragma once
// The controls of a form, in the vocabulary the program speaks. Each wraps one
// Qt widget (created by the form loader); no Qt type appears in this header.
#include "graphics/Graphics.h"

#include <functional>
#include <string>
#include <utility>

class QWidget;

namespace tk {

class TObject {
  public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Where a control sits in its parent: the parent's client area is handed out
// to its aligned children in the order top, bottom, left, right, client.
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

class TControl : public TObject {
  public:
    // Made by the form loader around the widget it created; the widget belongs
    // to its parent widget, the control object to the form.
    TControl(std::string name, QWidget* widget) : name_(std::move(name)), widget_(widget) {}
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& Name() const { return name_; }
    // Bounds relative to the parent; setting them re-aligns as the toolkit's
    // layout demands (the parent's aligned children, the control's own).
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);
    void SetWidth(int width);
    void SetHeight(int height);
    TAlign Align() const;

    // The control's own setting; a control inside a disabled parent keeps it.
    bool Enabled() const;
    void SetEnabled(bool enabled);
    QWidget* Widget() const { return widget_; }

  protected:
    void SetWidget(QWidget* widget) { widget_ = widget; }

  private:
    std::string name_;
    QWidget* widget_;
};

class TLabel : public TControl {
  public:
    using TControl::TControl;
    // Lines are separated by "\r\n"; the label sizes itself to its text.
    std::string Caption() const;
    void SetCaption(const std::string& caption);
};

class TEdit : public TControl {
  public:
    using TControl::TControl;
    std::string Text() const;
    void SetText(const std::string& text); // raises OnChange like typing does
    bool ReadOnly() const;
    TNotifyEvent OnChange;
};

class TButton : public TControl {
  public:
    using TControl::TControl;
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void Click(); // as a press by the user: raises OnClick when enabled
    bool Default() const;
    TNotifyEvent OnClick;
};

// What a check box and a radio button have in common: a caption and a mark.
class TButtonControl : public TControl {
  public:
    using TControl::TControl;
    std::string Caption() const;
    bool Checked() const;
    // On a radio button, checking clears the other buttons of the same parent.
    void SetChecked(bool checked);
};

class TCheckBox : public TButtonControl {
  public:
    using TButtonControl::TButtonControl;
};

class TRadioButton : public TButtonControl {
  public:
    using TButtonControl::TButtonControl;
    TNotifyEvent OnClick; // raised when the button becomes selected
};

class TUpDown : public TControl {
  public:
    using TControl::TControl;
    int Position() const;
    void SetPosition(int position); // clamped to Min..Max, written into the edit
    int Min() const;
    int Max() const;
    int Increment() const;
    bool Wrap() const;
    // One press of an arrow: moves Position by Increment within Min..Max and
    // writes it into the associated edit as plain digits.
    void StepUp();
    void StepDown();
};

class TPanel : public TControl {
  public:
    using TControl::TControl;
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    TNotifyEvent OnResize; // the panel got a new size, its first one included
};

// How a paint box's drawing reaches the screen, and which paint requests the
// program hears of.
enum class Presentation {
    // At once, synchronously (X11, offscreen): the pixels are on the screen
    // when the drawing call returns, and every paint request that our own
    // drawing did not cause is raised as OnPaint.
    Immediate,
    // With the next frame the compositor asks for (Wayland): a drawing marks
    // the box dirty and the newest picture is presented once per frame
    // callback, so a run never waits for a buffer. The compositor keeps the
    // window's pixels, and Qt repaints the whole window from the retained
    // pictures whenever a frame callback was late: such repaints are nobody's
    // request, so only the first paint, which shows the window, is raised.
    OnFrame,
};

// What the platform the program runs on calls for; tests may set either.
Presentation CurrentPresentation();
void SetPresentation(Presentation presentation);

class TPaintBox : public TControl {
  public:
    using TControl::TControl;
    // Drawing here shows (see Presentation) and stays until drawn over.
    TCanvas& Canvas();
    TNotifyEvent OnPaint; // paint requests of the window system only
};

} // namespace tk

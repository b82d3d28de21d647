#pragma once
// The window of a form: raises the form's activation once, at its first show,
// asks the form about closing, and gives Enter to the default button.
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace tk {

class TForm;

class FormWidget : public QWidget {
  public:
    FormWidget();
    void SetForm(TForm* form) { form_ = form; }
    void SetDefaultButton(QPushButton* button) { defaultButton_ = button; }
    void SetCentred(bool centred) { centred_ = centred; }
    void ShowForm();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    TForm* form_ = nullptr;
    QPointer<QPushButton> defaultButton_;
    bool centred_ = false;
    bool activated_ = false;
};

} // namespace tk

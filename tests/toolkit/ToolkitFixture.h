#pragma once
// Forms made from small descriptions, an application object per test, and
// the user's clicks as Qt would post them.
#include "toolkit/Forms.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

// A form of a test: a description given as text, the handlers from a table.
class TestForm : public tk::TForm {
  public:
    explicit TestForm(const std::string& json) : TForm(tk::TFormDescription{json}) {}
    TestForm(const std::string& json, const TEventTable& handlers) : TestForm(json) {
        BindEvents(handlers);
    }
    using TForm::BindEvents;
    using TForm::TEventTable;
};

// A form 300 x 200 with these controls (the inside of a JSON list) and these
// extra window properties (",\"OnActivate\": ...", may be empty).
inline std::string FormJson(const std::string& controls, const std::string& window = "") {
    return R"({"Name": "TestForm1", "Caption": "Test", "ClientWidth": 300, "ClientHeight": 200,
               "Font": {"Name": "Verdana", "Height": -13})" +
           window + R"(, "Controls": [)" + controls + "]}";
}

inline QWidget* WidgetOf(const tk::TForm& form, const std::string& name) {
    return form.Find<tk::TControl>(name).Widget();
}

// A click with the mouse, as the window system would queue it.
inline void PostClick(QWidget* widget) {
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            widget,
            new QMouseEvent(type, centre, global, Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
}

// A name for a parameterised case, from words: letters and digits only.
inline std::string CaseName(const std::string& words) {
    std::string name;
    bool upper = true;
    for (char c : words) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

inline std::string NameOf(tk::TObject* sender) {
    auto* control = dynamic_cast<tk::TControl*>(sender);
    return control ? control->Name() : "?";
}

// Every test has an application object of its own; faults are recorded, not shown.
class ToolkitTest : public testing::Test {
  protected:
    ToolkitTest() : application_(argc_, nullptr) {
        tk::Application->ShowException = [this](const std::string& message) {
            reported.push_back(message);
        };
    }
    ~ToolkitTest() override { QCoreApplication::processEvents(); }

    std::vector<std::string> reported;

  private:
    int argc_ = 0;
    tk::TApplication application_;
};

#pragma once
// What a form holds besides its public face: the window with all child
// widgets, the control objects, and the events the description wires.
#include "toolkit/Forms.h"
#include "toolkit/qt/FormWidget.h"
#include "toolkit/qt/FullScreen.h"

#include <QJsonObject>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tk {

struct TForm::Impl {
    struct Binding {
        std::string Where;   // "E1.OnChange", for messages
        std::string Handler; // the handler name the description gives
        TNotifyEvent* Notify = nullptr;
        TCloseEvent* Close = nullptr;
    };

    std::string Origin; // the resource or text the form came from, for messages
    std::string Name;
    QJsonObject Description;
    std::vector<std::unique_ptr<TControl>> Controls;
    std::map<std::string, TControl*> ByName;
    std::vector<Binding> Bindings;
    // The window around Window where the platform needs our own title bar;
    // destroyed after Window, which it holds as a child.
    std::unique_ptr<QWidget> Frame;
    // Declared after the controls, so destroyed before them: no widget outlives
    // the control objects its signals call into.
    std::unique_ptr<FormWidget> Window;
    // Full screen: the view that holds Window meanwhile, made when first
    // asked for. Destroyed before Window, it hands Window back unseen.
    bool WantsFullScreen = false;
    std::unique_ptr<FullScreenView> FullScreen;
};

} // namespace tk

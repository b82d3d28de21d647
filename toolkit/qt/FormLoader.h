#pragma once
// Builds a form from its window description: a JSON object with the window's
// own properties and, under "Controls", a flat list of controls, each naming
// its kind and (unless it sits on the form itself) a parent listed before it.
#include "toolkit/qt/FormImpl.h"

#include <memory>
#include <string>

namespace tk {

std::unique_ptr<TForm::Impl> ReadFormResource(const std::string& resourceName);
std::unique_ptr<TForm::Impl> ReadFormText(const std::string& json);
// Gives the window its settings and creates every control; the events are
// only recorded here, for TForm::BindEvents.
void BuildForm(TForm& form, TForm::Impl& impl);

} // namespace tk

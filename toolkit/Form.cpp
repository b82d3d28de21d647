#include "Forms.h"

#include "FormImpl.h"
#include "FormLoader.h"

#include <stdexcept>

namespace tk {

TForm::TForm(const std::string& resourceName) : TForm(ReadFormResource(resourceName)) {}

TForm::TForm(const TFormDescription& description) : TForm(ReadFormText(description.Json)) {}

TForm::TForm(std::unique_ptr<Impl> impl)
    : TControl(impl->Name, impl->Window.get()), impl_(std::move(impl)) {
    impl_->Window->SetForm(this);
    BuildForm(*this, *impl_);
}

TForm::~TForm() = default;

std::string TForm::Caption() const {
    return impl_->Window->windowTitle().toStdString();
}

void TForm::SetCaption(const std::string& caption) {
    impl_->Window->setWindowTitle(QString::fromStdString(caption));
}

int TForm::ClientWidth() const {
    return impl_->Window->width();
}
int TForm::ClientHeight() const {
    return impl_->Window->height();
}
void TForm::Show() {
    impl_->Window->ShowForm();
}
bool TForm::Visible() const {
    return impl_->Window->isVisible();
}
void TForm::Close() {
    impl_->Window->close();
}

void TForm::BindEvents(const TEventTable& table) {
    for (const Impl::Binding& binding : impl_->Bindings) {
        const auto missing = [&] {
            return std::runtime_error(impl_->Origin + ": no handler '" + binding.Handler +
                                      "' for " + binding.Where);
        };
        if (binding.Close) {
            const auto found = table.Close.find(binding.Handler);
            if (found == table.Close.end())
                throw missing();
            *binding.Close = found->second;
        } else {
            const auto found = table.Notify.find(binding.Handler);
            if (found == table.Notify.end())
                throw missing();
            *binding.Notify = found->second;
        }
    }
}

TControl* TForm::FindControl(const std::string& name) const {
    if (name == impl_->Name)
        return const_cast<TForm*>(this);
    const auto found = impl_->ByName.find(name);
    return found == impl_->ByName.end() ? nullptr : found->second;
}

} // namespace tk

#include "toolkit/Forms.h"

#include "toolkit/qt/FormImpl.h"
#include "toolkit/qt/FormLoader.h"
#include "toolkit/qt/HandlerGuard.h"
#include "toolkit/qt/TitleFrame.h"

#include <QAbstractEventDispatcher>
#include <QMetaObject>

#include <stdexcept>
#include <utility>
#include <vector>

namespace tk {

TForm::TForm(const std::string& resourceName) : TForm(ReadFormResource(resourceName)) {}

TForm::TForm(const TFormDescription& description) : TForm(ReadFormText(description.Json)) {}

// The base class is initialised before impl_, so the name and window are read while the parameter
// still owns them.
TForm::TForm(std::unique_ptr<Impl> impl)
    : TControl(impl->Name, impl->Window.get()), impl_(std::move(impl)) {
    impl_->Window->SetForm(this);
    // An exception from here ends the construction, and impl_ then frees the window and the
    // controls made so far.
    BuildForm(*this, *impl_);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
TForm::~TForm() = default;

std::string TForm::Caption() const {
    return impl_->Window->windowTitle().toStdString();
}

void TForm::SetCaption(const std::string& caption) {
    impl_->Window->setWindowTitle(QString::fromStdString(caption));
    if (impl_->FullScreen && impl_->FullScreen->Holds())
        impl_->FullScreen->setWindowTitle(impl_->Window->windowTitle());
}

int TForm::ClientWidth() const {
    return impl_->Window->width();
}
int TForm::ClientHeight() const {
    return impl_->Window->height();
}
void TForm::Show() {
    if (!impl_->Frame && NeedsOwnTitleBar(*impl_->Window))
        impl_->Frame = std::make_unique<TitleFrame>(impl_->Window.get());
    impl_->Window->ShowForm();
}
bool TForm::Visible() const {
    return impl_->Window->isVisible();
}
void TForm::Close() {
    if (impl_->FullScreen && impl_->FullScreen->Holds()) {
        impl_->FullScreen->close();
        return;
    }
    impl_->Window->window()->close();
}

// Returns before the call has run, even when posted from the window's own thread; the call waits
// for the event loop.
void TForm::Post(std::function<void()> call) {
    // The window is the call's context: Qt drops the call with the window.
    // A dispatch nested in the call delivers what was posted before it only
    // when woken since: without the wake-up, calls queued behind this one
    // would wait until something else is posted.
    QMetaObject::invokeMethod(
        impl_->Window.get(),
        [call = std::move(call)] {
            QAbstractEventDispatcher::instance()->wakeUp();
            RunGuarded(call);
        },
        Qt::QueuedConnection);
}

void TForm::SetFullScreen(bool fullScreen) {
    impl_->WantsFullScreen = fullScreen;
    // Not now: the request may come from an event of a menu or a key inside
    // the very view that would be made or destroyed.
    Post([this] {
        if (!impl_->FullScreen)
            impl_->FullScreen = std::make_unique<FullScreenView>(impl_->Window.get(),
                                                                 [this] { SetFullScreen(false); });
        if (impl_->WantsFullScreen)
            impl_->FullScreen->Enter();
        else
            impl_->FullScreen->Leave();
    });
}

bool TForm::FullScreen() const {
    return impl_->WantsFullScreen;
}

// Stops at the first handler the table lacks, with earlier bindings already assigned. Table
// entries that the description doesn't name are ignored.
void TForm::BindEvents(const TEventTable& table) {
    for (const Impl::Binding& binding : impl_->Bindings) {
        const auto missing = [&] {
            return std::runtime_error(impl_->Origin + ": no handler '" + binding.Handler +
                                      "' for " + binding.Where);
        };
        // The loader sets exactly one of the two pointers in a binding, so a null Close means
        // Notify is valid.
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
    // The form is not in ByName and has to be compared separately. The loader refuses a control
    // with the form's name, so the two lookups cannot compete.
    if (name == impl_->Name)
        return const_cast<TForm*>(this);
    const auto found = impl_->ByName.find(name);
    return found == impl_->ByName.end() ? nullptr : found->second;
}

} // namespace tk

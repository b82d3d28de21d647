#include "toolkit/Forms.h"

#include "toolkit/qt/FocusMarkStyle.h"
#include "toolkit/qt/FullScreen.h"
#include "toolkit/qt/QtStartUp.h"
#include "toolkit/qt/ScreenFit.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace tk {

TApplication* Application = nullptr;

namespace {

// The last net under the guard that every handler already runs in: nothing
// the program throws may unwind through Qt, whose frames are built without
// exception tables.
class GuardedApplication : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            Report(e.what());
        } catch (...) {
            Report("unknown fault");
        }
        return false;
    }

  private:
    static void Report(const char* message) noexcept {
        if (Application)
            Application->HandleException(message);
    }
};

// Round to nearest, 64-bit significands on the x87 unit, every exception
// masked and no flag raised: what the program's arithmetic is written for.
void EstablishFloatingPoint() noexcept {
    std::fesetenv(FE_DFL_ENV);
}

} // namespace

struct TApplication::Impl {
    std::unique_ptr<QApplication> ownQt; // none when the process already runs one
    QTranslator qtTexts;
    QTranslator ownTexts;
    std::vector<std::unique_ptr<TForm>> forms;
    bool terminated = false;
};

TApplication::TApplication(int& argc, char** argv, const std::string& mainFormResource,
                           double enlargement)
    : impl_(std::make_unique<Impl>()) {
    if (!QCoreApplication::instance()) {
        EnlargeScale(enlargement);
        // Qt takes its own options out of the command line; a new start needs them again.
        std::vector<char*> arguments(argv, argv + argc);
        arguments.push_back(nullptr);
        StartQtOrExit([&] { impl_->ownQt = std::make_unique<GuardedApplication>(argc, argv); },
                      argc, argv);
        // One process, one Qt: at a scale that fits, the program starts anew
        // in this process. Where that fails, it goes on at the scale it has.
        if (!mainFormResource.empty() &&
            LowerScaleToFit(QString::fromStdString(mainFormResource))) {
            std::fflush(stdout);
            std::fflush(stderr);
            execv("/proc/self/exe", arguments.data());
            qWarning("cannot start again at the lower scale: %s", std::strerror(errno));
        }
    }
    // Before the first widget: Qt's own texts in the window are German too.
    // Without the translations installed they stay English, nothing worse.
    InstallProgramTexts(impl_->qtTexts, impl_->ownTexts);
    // Only the main form decides when the program ends, not its last window
    // (a message box closing before the main form is shown must not end it).
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new FocusMarkStyle);
    Application = this;
}

TApplication::~TApplication() {
    impl_->forms.clear();
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize() {
    EstablishFloatingPoint();
}

void TApplication::SetTitle(const std::string& title) {
    // The window class and the desktop entry; an application display name
    // would make Qt append it to every window title.
    const QString name = QString::fromStdString(title);
    QCoreApplication::setApplicationName(name);
    QGuiApplication::setDesktopFileName(name.toLower());
}

std::string TApplication::Title() const {
    return QCoreApplication::applicationName().toStdString();
}

void TApplication::SetIcon(const std::string& resourcePath) {
    const QString path = QString::fromStdString(resourcePath);
    // QIcon takes a file it cannot read without a word and shows nothing.
    if (!QImageReader(path).canRead())
        throw std::runtime_error("no icon '" + resourcePath + "'");
    // Every window carries it in its title bar and task bar entry, those
    // shown already too.
    QApplication::setWindowIcon(QIcon(path));
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    impl_->forms.push_back(std::move(form));
}

TForm* TApplication::MainForm() const {
    return impl_->forms.empty() ? nullptr : impl_->forms.front().get();
}

int TApplication::Run() {
    TForm* mainForm = MainForm();
    if (!mainForm || impl_->terminated)
        return 0;
    mainForm->Show();
    // Closing may already have happened while the window was being shown.
    if (impl_->terminated)
        return 0;
    return QApplication::exec();
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::ProcessMessagesUntil(std::chrono::steady_clock::time_point deadline) {
    ProcessMessages();
    // Asleep in the event loop between events; the timer wakes it at the
    // deadline when no event does so before. Not QEventLoop::exec: after a
    // close has asked Qt to quit, exec returns at once and the wait would spin.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (auto now = std::chrono::steady_clock::now(); now < deadline;
         now = std::chrono::steady_clock::now()) {
        wake.start(std::chrono::ceil<std::chrono::milliseconds>(deadline - now));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void TApplication::Terminate() {
    impl_->terminated = true;
    // Ends the loop of Run once the handlers on the stack have returned into it.
    QCoreApplication::exit(0);
}

bool TApplication::Terminated() const {
    return impl_->terminated;
}

void TApplication::HandleException(const std::string& message) noexcept {
    EstablishFloatingPoint();
    try {
        if (ShowException) {
            ShowException(message);
        } else {
            QWidget* parent = QApplication::activeWindow();
            if (!parent && MainForm())
                parent = DialogParent(MainForm()->Widget());
            QMessageBox::critical(parent, QCoreApplication::applicationName(),
                                  QString::fromStdString(message));
        }
    } catch (...) {
        qWarning("fault in an event handler: %s", message.c_str());
    }
    EstablishFloatingPoint();
}

} // namespace tk

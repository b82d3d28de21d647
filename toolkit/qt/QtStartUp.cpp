#include "toolkit/qt/QtStartUp.h"

#include "cli/Texts.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace tk {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The state of the one start-up in progress: a message handler is a plain function.
std::vector<HeldMessage> heldMessages;
QtMessageHandler passOn = nullptr;
std::string noDisplayLine;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string Quoted(const std::string& text) {
    return std::string(cli::Say(cli::texts::OpeningQuote)) + text +
           std::string(cli::Say(cli::texts::ClosingQuote));
}

// The value given to a Qt option on the command line, written with one dash
// or two; empty when it is not given.
std::string QtOptionValue(int argc, const char* const* argv, const std::string& name) {
    std::string value;
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] == "-" + name || argv[i] == "--" + name)
            value = argv[i + 1];
    return value;
}

// Names what decided which display was tried: the -platform option, then the
// -display option, then QT_QPA_PLATFORM, then the display variables.
std::string NoDisplayLine(int argc, const char* const* argv) {
    std::string_view program = argc > 0 && argv[0] ? argv[0] : "wirrlauf";
    if (const auto slash = program.rfind('/'); slash != std::string_view::npos)
        program.remove_prefix(slash + 1);
    std::string line = cli::Say(cli::texts::NoDisplay, {program});
    const std::string platformOption = QtOptionValue(argc, argv, "platform");
    const std::string displayOption = QtOptionValue(argc, argv, "display");
    const std::string platform = Variable("QT_QPA_PLATFORM");
    const std::string display = Variable("DISPLAY");
    const std::string wayland = Variable("WAYLAND_DISPLAY");
    const auto check = [](const cli::Text& text, std::string_view what, const std::string& value) {
        return cli::Say(text, {what, Quoted(value)});
    };
    if (!platformOption.empty())
        line += check(cli::texts::CheckOption, "-platform", platformOption);
    else if (!displayOption.empty())
        line += check(cli::texts::CheckOption, "-display", displayOption);
    else if (!platform.empty())
        line += check(cli::texts::CheckVariable, "QT_QPA_PLATFORM", platform);
    else if (display.empty() && wayland.empty())
        line += cli::Say(cli::texts::NoDisplaySet);
    else if (!display.empty())
        line += check(cli::texts::CheckVariable, "DISPLAY", display);
    else
        line += check(cli::texts::CheckVariable, "WAYLAND_DISPLAY", wayland);
    return line + "\n";
}

void PassOn(const HeldMessage& message) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    if (passOn)
        passOn(message.type, context, message.text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message.text));
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    HeldMessage message{type, context.category, text};
    // Qt names its platform once one has come up. A fatal message before
    // that means no platform could connect to a display: Qt would abort now
    // and leave a core file.
    if (type == QtFatalMsg && QGuiApplication::platformName().isEmpty()) {
        std::fputs(noDisplayLine.c_str(), stderr);
        std::fflush(stderr);
        _exit(1);
    }
    if (type == QtFatalMsg) {
        for (const HeldMessage& held : heldMessages)
            PassOn(held);
        PassOn(message);
        return;
    }
    heldMessages.push_back(std::move(message));
}

} // namespace

void StartQtOrExit(const std::function<void()>& createApplication, int argc,
                   const char* const* argv) {
    noDisplayLine = NoDisplayLine(argc, argv);
    heldMessages.clear();
    passOn = qInstallMessageHandler(HoldMessage);
    createApplication();
    qInstallMessageHandler(passOn);
    for (const HeldMessage& held : heldMessages)
        PassOn(held);
    heldMessages.clear();
}

void InstallProgramTexts(QTranslator& qtTexts, QTranslator& ownTexts) {
    if (cli::ProgramLanguage() == cli::Language::German) {
        InstallGermanQtTexts(qtTexts, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return;
    }
    // Built into the program: a translation that did not load is a broken build.
    if (!ownTexts.load(QStringLiteral(":/i18n/wirrlauf_en.qm")) ||
        !QCoreApplication::installTranslator(&ownTexts))
        qWarning("the English texts of the window are missing from this build");
}

bool InstallGermanQtTexts(QTranslator& translator, const QString& directory) {
    return translator.load(QStringLiteral("qtbase_de"), directory) &&
           QCoreApplication::installTranslator(&translator);
}

} // namespace tk

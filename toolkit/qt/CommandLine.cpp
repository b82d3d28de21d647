#include "toolkit/CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>
#include <array>

namespace tk {
namespace {

// The options that Qt's application objects take out of the command line
// themselves (QGuiApplication, QApplication, the xcb platform), with or
// without a value of their own; Qt accepts one dash or two.
constexpr std::array<std::string_view, 16> QtOptionsWithValue = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "geometry",
    "qwindowtitle",    "title",
    "qwindowicon",     "icon",
    "display",         "name",
    "visual",          "session",
    "style",           "stylesheet"};
constexpr std::array<std::string_view, 6> QtFlags = {"reverse", "widgetcount", "testability",
                                                     "sync",    "nograb",      "dograb"};
// Written with their value attached: -style=fusion, -qmljsdebugger=port:3768.
constexpr std::array<std::string_view, 3> QtOptionsWithAttachedValue = {"style", "stylesheet",
                                                                        "qmljsdebugger"};

// The option's name when the argument is written -name or --name.
std::string_view OptionName(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-' || argument == "--")
        return {};
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    return argument;
}

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool HasAttachedQtValue(std::string_view name) {
    const auto equals = name.find('=');
    return equals != std::string_view::npos &&
           Contains(QtOptionsWithAttachedValue, name.substr(0, equals));
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// An echoed argument is cut to what one line of a message can hold.
constexpr qsizetype EchoedCharacters = 60;

QString Quoted(const QString& text) {
    const QString shown =
        text.size() > EchoedCharacters ? text.left(EchoedCharacters) + QStringLiteral("…") : text;
    return QStringLiteral("„") + shown + QStringLiteral("“");
}

} // namespace

bool TCommandLine::Has(std::string_view name) const {
    return std::find(Given.begin(), Given.end(), name) != Given.end();
}

TCommandLine ReadCommandLine(int argc, const char* const* argv,
                             std::span<const TCommandLineOption> options) {
    QStringList ours{argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString()};
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = OptionName(argv[i]);
        if (Contains(QtOptionsWithValue, name))
            ++i; // its value too
        else if (!Contains(QtFlags, name) && !HasAttachedQtValue(name))
            ours << QString::fromLocal8Bit(argv[i]);
    }

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const TCommandLineOption& option : options)
        parser.addOption(QCommandLineOption(FromUtf8(option.Name)));

    TCommandLine line;
    for (const QString& argument : ours.mid(1)) {
        const std::string text = argument.toStdString();
        const std::string_view name = OptionName(text);
        const auto equals = name.find('=');
        if (equals != std::string_view::npos &&
            std::any_of(options.begin(), options.end(), [&](const TCommandLineOption& option) {
                return option.Name == name.substr(0, equals);
            })) {
            line.Fault = (QStringLiteral("Die Option ") +
                          Quoted(FromUtf8(std::string_view(text).substr(0, text.find('=')))) +
                          QStringLiteral(" nimmt keinen Wert an."))
                             .toStdString();
            return line;
        }
    }
    // With every value refused above, an unknown option is all the parser can find wrong.
    if (!parser.parse(ours)) {
        const QStringList unknown = parser.unknownOptionNames();
        const QString name = unknown.isEmpty() ? parser.errorText() : unknown.front();
        const QString written =
            (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        line.Fault = (QStringLiteral("Unbekannte Option ") + Quoted(written) + QStringLiteral("."))
                         .toStdString();
        return line;
    }
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty()) {
        line.Fault =
            (QStringLiteral("Unerwartetes Argument ") + Quoted(stray.front()) + QStringLiteral("."))
                .toStdString();
        return line;
    }
    for (const TCommandLineOption& option : options)
        if (parser.isSet(FromUtf8(option.Name)))
            line.Given.emplace_back(option.Name);
    return line;
}

} // namespace tk

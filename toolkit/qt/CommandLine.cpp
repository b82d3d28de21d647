/*
 * Splits the command line between Qt and the program and checks the program's share against its
 * table of options. ReadCommandLine drops what Qt's application objects take, walks the rest for
 * options with a missing or unwanted value, and leaves unknown options and stray arguments to
 * QCommandLineParser. Given and Values are filled once all checks have passed, so a result with a
 * Fault holds no options. Has and Value then look names up in that result.
 */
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
    // A lone "-" and the separator "--" yield an empty name, which matches no entry of the lists
    // above.
    if (argument.size() < 2 || argument[0] != '-' || argument == "--")
        return {};
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    return argument;
}

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// For "style=fusion" the part before the sign, "style", is looked up. An unlisted name such as
// "geometry=9x9" is not taken for Qt's and stays with the program's arguments.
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

// A text of 60 characters is shown whole; one of 61 loses its last character to the ellipsis.
QString Quoted(const QString& text) {
    const QString shown =
        text.size() > EchoedCharacters ? text.left(EchoedCharacters) + QStringLiteral("…") : text;
    return QStringLiteral("„") + shown + QStringLiteral("“");
}

} // namespace

bool TCommandLine::Has(std::string_view name) const {
    return std::find(Given.begin(), Given.end(), name) != Given.end();
}

// Searches from the back, so the last pair of a name wins. The pointer leads into Values and holds
// as long as that list is unchanged; null means not given, or given as an option without a value.
const std::string* TCommandLine::Value(std::string_view name) const {
    for (auto it = Values.rbegin(); it != Values.rend(); ++it)
        if (it->first == name)
            return &it->second;
    return nullptr;
}

TCommandLine ReadCommandLine(int argc, const char* const* argv,
                             std::span<const TCommandLineOption> options) {
    // The parser takes the first entry for the program's name and skips it, so an empty string
    // stands in when argc is 0.
    QStringList ours{argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString()};
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = OptionName(argv[i]);
        // "-platform offscreen -x" leaves just "-x" for the program. If the option is the last
        // argument, the extra step merely ends the loop.
        if (Contains(QtOptionsWithValue, name))
            ++i; // its value too
        else if (!Contains(QtFlags, name) && !HasAttachedQtValue(name))
            ours << QString::fromLocal8Bit(argv[i]);
    }

    QCommandLineParser parser;
    // Without this mode "-abc" would be read as the three options a, b and c.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The value name "x" need only be non-empty: that is how QCommandLineOption knows that a value
    // follows.
    for (const TCommandLineOption& option : options)
        parser.addOption(option.TakesValue ? QCommandLineOption(FromUtf8(option.Name), QString(),
                                                                QStringLiteral("x"))
                                           : QCommandLineOption(FromUtf8(option.Name)));

    const auto find = [&](std::string_view name) -> const TCommandLineOption* {
        const auto found =
            std::find_if(options.begin(), options.end(),
                         [&](const TCommandLineOption& o) { return o.Name == name; });
        return found == options.end() ? nullptr : &*found;
    };
    TCommandLine line;
    const auto fault = [&](const QString& text) {
        line.Fault = text.toStdString();
        return line;
    };
    // Runs before the parser so that value errors get messages of their own. Names the table lacks
    // are passed over here and reported further down.
    for (qsizetype i = 1; i < ours.size(); ++i) {
        const std::string text = ours[i].toStdString();
        const std::string_view name = OptionName(text);
        const auto equals = name.find('=');
        // For "--file=a" the name is "file=a" and the cut falls at 4; without a sign, npos keeps
        // the whole name.
        const TCommandLineOption* option = find(name.substr(0, equals));
        if (!option)
            continue;
        const QString written = FromUtf8(std::string_view(text).substr(0, text.find('=')));
        if (equals != std::string_view::npos && !option->TakesValue)
            return fault(QStringLiteral("Die Option ") + Quoted(written) +
                         QStringLiteral(" nimmt keinen Wert an."));
        // The step forward happens just for an option that still needs its value, and it skips
        // that value even if it begins with a dash. When "--file" comes last, i reaches the size
        // and the fault is raised.
        if (equals == std::string_view::npos && option->TakesValue && ++i == ours.size())
            return fault(QStringLiteral("Die Option ") + Quoted(written) +
                         QStringLiteral(" braucht einen Wert."));
    }
    // With every value refused above, an unknown option is all the parser can find wrong.
    if (!parser.parse(ours)) {
        const QStringList unknown = parser.unknownOptionNames();
        const QString name = unknown.isEmpty() ? parser.errorText() : unknown.front();
        // The parser gives names without dashes, so they are put back by length: "x" becomes "-x",
        // "file" becomes "--file", however they were typed.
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
    // Given follows the order of the table, not of the command line, and a repeated option enters
    // it once. With "--n=1 --n=2" the value kept is "2".
    for (const TCommandLineOption& option : options) {
        const QString name = FromUtf8(option.Name);
        if (!parser.isSet(name))
            continue;
        line.Given.emplace_back(option.Name);
        if (option.TakesValue)
            line.Values.emplace_back(option.Name, parser.values(name).back().toStdString());
    }
    return line;
}

} // namespace tk

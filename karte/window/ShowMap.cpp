#include "karte/window/ShowMap.h"

#include "cli/KarteOptions.h"
#include "cli/Quoting.h"
#include "cli/Texts.h"
#include "karte/Workers.h"
#include "karte/window/ExploreWindow.h"
#include "karte/window/MapWindow.h"
#include "toolkit/qt/QtStartUp.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTranslator>

#include <fstream>
#include <iostream>

namespace karte {
namespace {

using ShownOrRefused = std::variant<std::unique_ptr<ShownMap>, std::string>;

// The map of a file; a refusal is said on standard error at once, before the
// window shows it in place of the map.
ShownOrRefused Read(const std::string& path, const Settings& settings) {
    ShownOrRefused map;
    if (std::ifstream file(path, std::ios::binary); file)
        map = ReadShownMap(file, settings);
    else
        map = cli::Say(cli::texts::CannotReadFile, {cli::Quoted(path)});
    if (const auto* refusal = std::get_if<std::string>(&map)) {
        std::cerr << cli::Karte.Name << ": " << cli::Quoted(path) << ": " << *refusal << std::endl;
        map = path + ":\n" + *refusal;
    }
    return map;
}

} // namespace

int ShowMap(const Settings& settings, int argc, char** argv) {
    ShownOrRefused map;
    if (!settings.Explore)
        map = Read(settings.ShowPath, settings);

    std::unique_ptr<QApplication> application;
    tk::StartQtOrExit([&] { application = std::make_unique<QApplication>(argc, argv); }, argc,
                      argv);
    QApplication::setApplicationName(QStringLiteral("Wirrlauf-Karte"));
    QApplication::setDesktopFileName(QStringLiteral("wirrlauf-karte"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/wirrlauf-karte.png")));
    QTranslator qtTexts, ownTexts;
    tk::InstallProgramTexts(qtTexts, ownTexts);

    const QString fileName = QFileInfo(QString::fromStdString(settings.ShowPath)).fileName();
    const int threads = settings.Threads > 0 ? settings.Threads : AvailableCores();
    std::unique_ptr<QWidget> window;
    if (settings.Explore) {
        // No file: the view of the options, computed from the first moment.
        auto explorer = std::make_unique<ExploreWindow>(settings, threads);
        explorer->ProgramDirectory = QCoreApplication::applicationDirPath();
        window = std::move(explorer);
    } else if (auto* shown = std::get_if<std::unique_ptr<ShownMap>>(&map)) {
        // A saved map: its cells at once, and any zoom into it computes.
        auto explorer =
            std::make_unique<ExploreWindow>((*shown)->Options(), threads, shown->get(), fileName);
        explorer->ProgramDirectory = QCoreApplication::applicationDirPath();
        window = std::move(explorer);
    } else {
        auto refused = std::make_unique<MapWindow>(std::move(map));
        refused->setWindowTitle(QStringLiteral("Wirrlauf-Karte – ") + fileName);
        window = std::move(refused);
    }
    window->show();
    const int status = application->exec();
    return std::holds_alternative<std::string>(map) ? 1 : status;
}

} // namespace karte

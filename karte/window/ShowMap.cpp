#include "karte/window/ShowMap.h"

#include "karte/OptionTexts.h"
#include "karte/window/MapWindow.h"
#include "toolkit/qt/QtStartUp.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include <fstream>
#include <iostream>

namespace karte {

int ShowMap(const Settings& settings, int argc, char** argv) {
    std::variant<std::unique_ptr<ShownMap>, std::string> map;
    if (std::ifstream file(settings.ShowPath, std::ios::binary); file)
        map = ReadShownMap(file, settings);
    else
        map = "kann „" + settings.ShowPath + "“ nicht lesen";
    const auto* refusal = std::get_if<std::string>(&map);
    if (refusal) {
        std::cerr << ProgramName << ": " << settings.ShowPath << ": " << *refusal << std::endl;
        map = settings.ShowPath + ":\n" + *refusal;
    }

    std::unique_ptr<QApplication> application;
    tk::StartQtOrExit([&] { application = std::make_unique<QApplication>(argc, argv); }, argc,
                      argv);
    QApplication::setApplicationName(QStringLiteral("Wirrlauf-Karte"));
    QApplication::setDesktopFileName(QStringLiteral("wirrlauf-karte"));
    QTranslator qtTexts;
    tk::InstallGermanQtTexts(qtTexts, QLibraryInfo::path(QLibraryInfo::TranslationsPath));

    const bool refused = refusal != nullptr;
    MapWindow window(std::move(map));
    window.ProgramDirectory = QCoreApplication::applicationDirPath();
    window.setWindowTitle(QStringLiteral("Wirrlauf-Karte – ") +
                          QFileInfo(QString::fromStdString(settings.ShowPath)).fileName());
    window.setWindowIcon(QIcon(QStringLiteral(":/icons/wirrlauf-karte.png")));
    window.show();
    const int status = application->exec();
    return refused ? 1 : status;
}

} // namespace karte

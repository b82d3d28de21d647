#pragma once
// Bringing Qt up for the program: the connection to the display, and Qt's
// own texts in German.
#include <QString>

#include <functional>

class QTranslator;

namespace tk {

// Runs createApplication, which makes Qt's application object. When its
// platform cannot reach a display, Qt would abort with a core file; instead
// the program ends with status 1 and one line, in the program's language, on
// standard error that names what to check. Qt's messages meanwhile are held back and, when the
// application stands, passed on as usual.
void StartQtOrExit(const std::function<void()>& createApplication, int argc,
                   const char* const* argv);

// Qt's German texts (context menus of the edits, buttons of message boxes),
// whatever the locale; false, with nothing installed, when the directory
// holds none.
bool InstallGermanQtTexts(QTranslator& translator, const QString& directory);

// The texts of the program's language: in German Qt's German texts, in
// English the program's own translation of its windows (Qt speaks English
// by itself). Both translators must outlive the windows.
void InstallProgramTexts(QTranslator& qtTexts, QTranslator& ownTexts);

} // namespace tk

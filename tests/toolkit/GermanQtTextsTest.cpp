// Qt's own texts in the window speak German, whatever the locale, once the
// application object stands; without the translations the program goes on.
#include "tests/toolkit/ToolkitFixture.h"

#include "toolkit/qt/QtStartUp.h"

#include <QAction>
#include <QDir>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>

namespace {

// Checks the German texts from both ends: a real edit's standard context menu must show them, and
// a direct call of InstallGermanQtTexts with a missing folder must report false. The fixture adds
// nothing to ToolkitTest, whose application object has to stand before the menu is made.
class GermanQtTextsTest : public ToolkitTest {};

TEST_F(GermanQtTextsTest, TheEditsContextMenuIsGerman) {
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QDir(directory).exists(QStringLiteral("qtbase_de.qm")))
        GTEST_SKIP() << "Qt's German translations are not installed (qt6-translations-l10n)";
    // Set after the application object was built and before the menu is made, so German entries
    // cannot be owed to the default locale.
    QLocale::setDefault(QLocale(QLocale::English));
    TestForm form(FormJson(R"({"Name": "E1", "Kind": "TEdit", "Left": 10, "Top": 10,
                               "Width": 80, "Height": 21})"));
    auto* edit = qobject_cast<QLineEdit*>(WidgetOf(form, "E1"));
    ASSERT_NE(edit, nullptr);
    // Qt leaves the deletion of this menu to the caller.
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0); // without the shortcut
    EXPECT_EQ(texts, (QStringList{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren",
                                  "Einf&ügen", "Löschen", "Alles auswählen"}))
        << texts.join(", ").toStdString();
    // The default locale belongs to the whole process and would otherwise carry over into later
    // tests.
    QLocale::setDefault(QLocale::system());
}

TEST_F(GermanQtTextsTest, NoTranslationsLeaveNothingInstalled) {
    QTranslator translator;
    // A false result without an exception lets the program carry on untranslated.
    EXPECT_FALSE(tk::InstallGermanQtTexts(translator, QDir::temp().filePath("no-such-folder")));
    EXPECT_TRUE(translator.isEmpty());
}

} // namespace

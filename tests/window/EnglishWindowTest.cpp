// The window in English: every text of its description and of the scene's
// menu is translated, each fits the control the German text was made for,
// and the window keeps its size.
#include "tests/window/WindowFixture.h"

#include "run/Pacing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class EnglishWindowTest : public WindowTest {};

// The form description holds the German captions and the widths made for them, while the live
// widgets show the translation. If the resource cannot be opened the list is empty, and the count
// of captions fails as well.
QJsonArray Controls() {
    QFile file(QStringLiteral(":/forms/TForm1.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object().value("Controls").toArray();
}

// Visibility is asked of the window, not of the widget: a hidden control on the open form is still
// found, while one of the same name on a hidden form is passed over.
QWidget* WidgetNamed(const QString& name) {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == name && widget->window()->isVisible())
            return widget;
    }
    return nullptr;
}

// Other widgets are read through their "text" property; one without it gives an empty string,
// which the caption test refuses.
QString TextOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    return widget->property("text").toString();
}

// The widest line of a caption, in the control's font.
int TextWidth(QWidget* widget, const QString& text) {
    // Each line is measured by itself, since a caption with line breaks needs only the room of its
    // longest line.
    const QFontMetrics metrics(widget->font());
    int widest = 0;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r?\n"))))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

TEST_F(EnglishWindowTest, EveryCaptionIsEnglishAndFitsItsControl) {
    int captions = 0;
    for (const QJsonValue& value : Controls()) {
        const QJsonObject control = value.toObject();
        const QString german = control.value("Caption").toString();
        if (german.isEmpty())
            continue;
        const QString name = control.value("Name").toString();
        SCOPED_TRACE(name.toStdString() + ": " + german.toStdString());
        QWidget* widget = WidgetNamed(name);
        // Must end the test, as the widget is dereferenced from here on.
        ASSERT_NE(widget, nullptr);
        const QString english = TextOf(widget);
        // Only "dW/dt" and "Simulation" are the same words in both languages.
        if (german != "dW/dt" && german != "Simulation") {
            EXPECT_NE(english, german);
        }
        EXPECT_FALSE(english.isEmpty());
        const int room = control.value("Width").toInt();
        // A label may use its full width. For a check box or radio button the size hint already
        // includes the mark. What remains, push buttons among them, keeps 8 pixels for the frame:
        // a text of 60 needs a width of 68.
        if (qobject_cast<QLabel*>(widget)) {
            EXPECT_LE(TextWidth(widget, english), room) << english.toStdString();
        } else if (qobject_cast<QAbstractButton*>(widget) && !widget->inherits("QPushButton")) {
            // A check box or radio button: its mark and the text beside it.
            EXPECT_LE(widget->sizeHint().width(), room) << english.toStdString();
        } else {
            EXPECT_LE(TextWidth(widget, english) + 8, room) << english.toStdString();
        }
        ++captions;
    }
    // Without this lower bound an empty control list would pass, as the loop would check nothing.
    EXPECT_GE(captions, 15);
    EXPECT_EQ(Form1->ClientWidth(), 1075);
    EXPECT_EQ(Form1->ClientHeight(), 693);
}

TEST_F(EnglishWindowTest, TheRunsButtonTheMenuAndTheTitleSpeakEnglish) {
    // The caller passes the German caption and the button shows the English one, so the
    // translation happens inside the setter.
    Form1->SetStartButtonCaption("Stopp !!!");
    EXPECT_EQ(Form1->d2.Caption(), "Stop !!!");
    Form1->SetStartButtonCaption("Simulation");
    QStringList items;
    // The entries of the menus are pooled, so the check below finds a text in whichever menu it
    // stands and ignores further entries.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            for (const QAction* action : menu->actions())
                items << action->text();
        }
    }
    for (const char* english :
         {"Speed", "Fast", "Real time", "Slow motion", "Full screen", "Save picture …", "Print …"})
        EXPECT_TRUE(items.contains(QString::fromUtf8(english))) << english;
    Form1->SpeedClick(run::Speed::SlowMotion);
    EXPECT_EQ(Form1->Caption(), "Wirrlauf – Slow motion");
    // Going back to Fast must remove the added speed again, leaving the bare title with its
    // trailing space.
    Form1->SpeedClick(run::Speed::Fast);
    EXPECT_EQ(Form1->Caption(), "Wirrlauf ");
    // No run was started in this test, so the lines show the default start values and time 0.
    const auto lines = Form1->SnapshotLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Arm 1: angle 45°, dW/dt 1 rad/s     Arm 2: angle 135°, dW/dt 0 rad/s");
    EXPECT_EQ(lines[1], "Interval 10 ms, Variant 1, time 0 s");
}

} // namespace

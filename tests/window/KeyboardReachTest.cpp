// Intervall and Spurlänge are no tab stops: Alt+I and Alt+S put the focus into
// their fields, where the arrow keys and Page Up/Down move the spinners, and
// the tab key goes on from there along the chain it always had.
#include "tests/window/WindowFixture.h"

#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

namespace {

struct Key {
    Qt::Key Code;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

const Key AltI{Qt::Key_I, Qt::AltModifier};
const Key AltS{Qt::Key_S, Qt::AltModifier};
const Key Up{Qt::Key_Up};
const Key Down{Qt::Key_Down};
const Key PageUp{Qt::Key_PageUp};
const Key PageDown{Qt::Key_PageDown};
const Key Tab{Qt::Key_Tab};

// As the keyboard delivers it: to the focus widget, shortcuts first.
void Press(const Key& key) {
    QWidget* window = Form1->Widget();
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key.Code, key.Modifiers);
}

void Press(const std::vector<Key>& keys) {
    for (const Key& key : keys)
        Press(key);
}

class KeyboardTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Window shortcuts act in the active window only.
        QApplication::setActiveWindow(Form1->Widget());
        Form1->d2.Widget()->setFocus(Qt::OtherFocusReason);
    }

    static std::string Focused() {
        QWidget* focus = Form1->Widget()->focusWidget();
        return focus ? focus->objectName().toStdString() : "";
    }
};

TEST_F(KeyboardTest, KeysReachAndMoveIntervallAndSpurlaenge) {
    struct Case {
        const char* What;
        std::vector<Key> Keys;
        const char* Focus;
        const char* Interval; // E7
        const char* Trail;    // Edit1
    };
    const Case cases[] = {
        {"Alt+I reaches Intervall, Up steps 1", {AltI, Up}, "E7", "11", "250"},
        {"Down stops at 5", {AltI, Down, Down, Down, Down, Down, Down}, "E7", "5", "250"},
        {"Page Up is ten steps, stopping at 40", {AltI, PageUp, PageUp, PageUp}, "E7", "40", "250"},
        {"Page Down stops at 5", {AltI, PageDown}, "E7", "5", "250"},
        {"Alt+S reaches Spurlänge, Page Up is 250", {AltS, PageUp}, "Edit1", "10", "500"},
        {"Up and Page Up stop at 1000", {AltS, PageUp, PageUp, PageUp, Up}, "Edit1", "10", "1000"},
        {"Down steps 25", {AltS, Down}, "Edit1", "10", "225"},
        {"one after the other", {AltI, Up, AltS, Up, AltI, Up}, "E7", "12", "275"},
        {"Tab from Intervall goes on to 2.Doppelpendel", {AltI, Tab}, "czwei", "10", "250"},
        {"Tab from Spurlänge goes on to Diagramme", {AltS, Tab}, "c_spur", "10", "250"},
    };
    for (const Case& c : cases) {
        Form1->UpDown1.SetPosition(10);
        Form1->UpDown2.SetPosition(250);
        Form1->d2.Widget()->setFocus(Qt::OtherFocusReason);
        Press(c.Keys);
        EXPECT_EQ(Focused(), c.Focus) << c.What;
        EXPECT_EQ(Form1->E7.Text(), c.Interval) << c.What;
        EXPECT_EQ(Form1->Edit1.Text(), c.Trail) << c.What;
    }
}

TEST_F(KeyboardTest, ARunStartedFromTheKeyboardUsesTheValuesSetByKeys) {
    std::string trailInRun;
    std::string buttonInRun;
    AtEachPass([&](int pass) {
        if (pass != 2)
            return;
        buttonInRun = Form1->d2.Caption();
        // Spurlänge is locked during a run: its keys change nothing.
        Press({AltS, PageUp, Up});
        trailInRun = Form1->Edit1.Text();
        Form1->d2.Click();
    });
    Press({AltI, PageUp, AltS, PageUp, Up});
    ASSERT_EQ(Form1->E7.Text(), "20");
    ASSERT_EQ(Form1->Edit1.Text(), "525");
    Press(Key{Qt::Key_Return}); // Enter in the field presses "Simulation"

    EXPECT_EQ(buttonInRun, "Stopp !!!");
    EXPECT_EQ(trailInRun, "525");
    EXPECT_EQ(Form1->TrailLengthText(), "525");
    EXPECT_EQ(passes, (std::vector<int>{1, 2}));
    ExpectIdle();
}

} // namespace

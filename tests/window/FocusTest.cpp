// A run disables the mode buttons; the keyboard focus on one of them must not
// jump into a start field, where the next key would replace its text.
#include "tests/window/WindowFixture.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace {

// Where the keyboard sends a key: the window's focus widget.
void Type(const QString& text) {
    QWidget* target = Form1->Widget()->focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

void ClickIndicator(QWidget* widget) {
    auto* button = static_cast<QRadioButton*>(widget);
    QStyleOptionButton option;
    option.initFrom(button);
    const QPointF at =
        button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button).center();
    const QPointF global = button->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // A real press focuses the button first; a synthetic one does not.
    button->setFocus(Qt::MouseFocusReason);
    QApplication::sendEvent(button, &press);
    QApplication::sendEvent(button, &release);
}

} // namespace

TEST_F(WindowTest, AKeyAfterClickingAModeButtonLeavesTheStartFieldsAlone) {
    AtEachPass({});
    ClickIndicator(Form1->RadioButton2.Widget());
    ASSERT_TRUE(Form1->RadioButton2.Checked());
    EXPECT_EQ(passes, (std::vector<int>{1})); // the mode change's single frame
    EXPECT_EQ(Form1->Widget()->focusWidget(), Form1->RadioButton2.Widget());

    Type("7");
    EXPECT_EQ(Form1->E2.Text(), "45");
    EXPECT_EQ(passes, (std::vector<int>{1})) << "the key made a single-frame pass";
    ExpectIdle();
}

TEST_F(WindowTest, EnterOnAModeButtonRunsWithTheFocusKeptOutOfTheFields) {
    QWidget* mode = Form1->RadioButton1.Widget();
    mode->setFocus();
    QWidget* focusDuringRun = nullptr;
    AtEachPass([&](int pass) {
        if (pass == 2) {
            focusDuringRun = Form1->Widget()->focusWidget();
            Type("7");
        }
        if (pass == 3)
            Form1->d2.Click();
    });
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(mode, &enter);

    EXPECT_EQ(passes, (std::vector<int>{1, 2, 3})) << "the key reached a start field";
    EXPECT_EQ(focusDuringRun, Form1->Widget());
    EXPECT_EQ(Form1->E2.Text(), "45");
    EXPECT_EQ(Form1->Widget()->focusWidget(), mode) << "the focus did not come back";
    ExpectIdle();
}

TEST_F(WindowTest, FocusPutElsewhereDuringARunStaysThere) {
    Form1->RadioButton1.Widget()->setFocus();
    AtEachPass([](int pass) {
        if (pass == 2) {
            Form1->E5.Widget()->setFocus(Qt::MouseFocusReason);
            Form1->d2.Click();
        }
    });
    Form1->d2.Click();
    EXPECT_EQ(Form1->Widget()->focusWidget(), Form1->E5.Widget());
    ExpectIdle();
}

// The focused button, check box and radio button carry a dotted rectangle in
// the text colour: half of its pixels dark, every other pixel along its edges.
TEST_F(WindowTest, FocusedButtonsAndBoxesShowADottedFocusRectangle) {
    for (tk::TControl* control : std::initializer_list<tk::TControl*>{
             &Form1->d2, &Form1->czwei, &Form1->c_spur, &Form1->RadioButton1}) {
        QWidget* widget = control->Widget();
        Form1->E2.Widget()->setFocus();
        const QImage plain = widget->grab().toImage();
        widget->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(widget->hasFocus() || Form1->Widget()->focusWidget() == widget);
        const QImage focused = widget->grab().toImage();
        ASSERT_EQ(plain.size(), focused.size());

        // Along each row, the pixels the mark turned dark alternate with ones it left.
        int darkened = 0;
        int rowsWithDots = 0;
        for (int y = 0; y < plain.height(); ++y) {
            int dotsInRow = 0;
            for (int x = 0; x + 1 < plain.width(); ++x) {
                const bool dark =
                    qGray(focused.pixel(x, y)) < 80 && plain.pixel(x, y) != focused.pixel(x, y);
                darkened += dark;
                const bool nextDark = qGray(focused.pixel(x + 1, y)) < 80 &&
                                      plain.pixel(x + 1, y) != focused.pixel(x + 1, y);
                dotsInRow += dark && !nextDark && x + 2 < plain.width() &&
                             qGray(focused.pixel(x + 2, y)) < 80;
            }
            rowsWithDots += dotsInRow >= 5;
        }
        EXPECT_GE(darkened, 20) << control->Name() << " shows no focus mark";
        EXPECT_GE(rowsWithDots, 2) << control->Name() << ": the mark is not dotted";
    }
}

// The frame a fixed window gets on Wayland: our own title bar with the
// buttons the window's flags ask for and never a maximise button, a size
// that cannot change, the form's title, and closing decided by the form.
#include "toolkit/qt/TitleFrame.h"
#include "tests/toolkit/ToolkitFixture.h"

#include <QToolButton>

namespace {

std::vector<std::string> ButtonNames(const QWidget& frame) {
    std::vector<std::string> names;
    for (const QToolButton* button : frame.findChildren<QToolButton*>())
        names.push_back(button->accessibleName().toStdString());
    return names;
}

struct IconsCase {
    const char* borderIcons;
    std::vector<std::string> buttons;
};

class TitleFrameIcons : public ToolkitTest, public testing::WithParamInterface<IconsCase> {};

TEST_P(TitleFrameIcons, ButtonsFromTheFlagsButNeverMaximise) {
    auto form = std::make_unique<TestForm>(
        FormJson("", std::string(R"(, "BorderIcons": )") + GetParam().borderIcons));
    tk::TitleFrame frame(form->Widget());
    EXPECT_EQ(ButtonNames(frame), GetParam().buttons);
    form.reset(); // the form's window goes before its frame
}

INSTANTIATE_TEST_SUITE_P(
    BorderIcons, TitleFrameIcons,
    testing::Values(IconsCase{R"(["biSystemMenu", "biMinimize"])", {"Minimieren", "Schließen"}},
                    IconsCase{R"(["biSystemMenu", "biMinimize", "biMaximize"])",
                              {"Minimieren", "Schließen"}},
                    IconsCase{R"(["biSystemMenu"])", {"Schließen"}}, IconsCase{"[]", {}}));

TEST_F(ToolkitTest, FramedFormKeepsItsSizeTitleAndCloseHandler) {
    tk::TCloseAction action = tk::TCloseAction::caNone;
    int asked = 0;
    auto form = std::make_unique<TestForm>(
        FormJson("", R"(, "OnClose": "Closing")"),
        TestForm::TEventTable{.Notify = {},
                              .Close = {{"Closing", [&](tk::TObject*, tk::TCloseAction& a) {
                                             ++asked;
                                             a = action;
                                         }}}});
    tk::TitleFrame frame(form->Widget());
    EXPECT_EQ(frame.minimumSize(), frame.maximumSize());
    EXPECT_EQ(frame.size(), QSize(300, 200 + tk::TitleFrame::kTitleHeight));
    EXPECT_EQ(form->Widget()->geometry(), QRect(0, tk::TitleFrame::kTitleHeight, 300, 200));
    form->SetCaption("Wirrlauf ");
    EXPECT_EQ(frame.windowTitle(), "Wirrlauf ");

    frame.show();
    form->Close(); // as the compositor's close or our close button
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(frame.isVisible());
    action = tk::TCloseAction::caHide;
    frame.close();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(frame.isVisible());
    form.reset();
}

} // namespace

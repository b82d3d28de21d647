// Start values from the command line: the window starts with them in its
// fields, and its first picture is the one that typing them would draw.
#include "tests/window/WindowFixture.h"

#include "app/CommandLine.h"
#include "app/StartFields.h"

#include <string>
#include <vector>

namespace {

struct Pictures {
    std::vector<tk::TColor> scene, diagram1, diagram2;
    bool operator==(const Pictures&) const = default;
};

std::vector<tk::TColor> PixelsOf(tk::TPaintBox& box) {
    std::vector<tk::TColor> pixels;
    tk::TCanvas& canvas = box.Canvas();
    for (int y = 0; y < box.Height(); ++y)
        for (int x = 0; x < box.Width(); ++x)
            pixels.push_back(canvas.Pixel(x, y));
    return pixels;
}

Pictures Shown() {
    return {PixelsOf(Form1->paintbox1), PixelsOf(Form1->PaintBox2), PixelsOf(Form1->PaintBox3)};
}

std::vector<std::string> FieldTexts() {
    return {Form1->E2.Text(), Form1->E1.Text(), Form1->E5.Text(),
            Form1->E4.Text(), Form1->E7.Text(), Form1->Edit1.Text()};
}

cli::StartUp Read(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "wirrlauf");
    return cli::ReadStartUp(static_cast<int>(arguments.size()), arguments.data());
}

class StartFieldsTest : public WindowTest {
  protected:
    void SetUp() override {} // each test makes its own windows
    void TearDown() override { Close(); }

    void Open(const cli::FieldTexts& fields) {
        Stopped = false;
        SingleFrame = false;
        form_ = std::make_unique<TForm1>();
        Form1 = form_.get();
        PresetStartFields(*Form1, fields);
        Form1->Show();
        Settle();
    }
    void Close() {
        Form1 = nullptr;
        form_.reset();
    }

  private:
    std::unique_ptr<TForm1> form_;
};

TEST_F(StartFieldsTest, FirstPictureIsTheOneOfTheTypedValues) {
    const cli::StartUp startUp =
        Read({"--winkel1", "120", "--dwdt1", "0", "--winkel2", "-30", "--dwdt2", "1,5",
              "--intervall", "20", "--spurlaenge", "510", "--variante", "2", "--echtzeit"});
    ASSERT_FALSE(startUp.Ends) << startUp.Output;
    Open(startUp.Fields);
    const Pictures preset = Shown();
    EXPECT_EQ(FieldTexts(), (std::vector<std::string>{"120", "0", "-30", "1,5", "20", "500"}));
    EXPECT_TRUE(Form1->RadioButton2.Checked());
    // The window's first run is a run like any other: nothing was left behind.
    AtEachPass([](int pass) {
        if (pass == 4)
            Form1->d2.Click();
    });
    Form1->d2.Click();
    EXPECT_EQ(passes, (std::vector<int>{1, 2, 3, 4}));
    Close();

    Open({});
    EXPECT_NE(Shown(), preset);
    EnterStart("120", "0", "-30", "1,5", "20", true);
    Form1->Edit1.SetText("500");
    Settle();
    EXPECT_TRUE(Shown() == preset);
}

TEST_F(StartFieldsTest, ClampedValuesShowAsTheFieldsTakeThem) {
    Open(Read({"--winkel1", "999", "--dwdt2", "-7", "--intervall", "1", "--spurlaenge", "137,5"})
             .Fields);
    EXPECT_EQ(FieldTexts(), (std::vector<std::string>{"360", "1", "135", "-5", "5", "150"}));
    EXPECT_TRUE(Form1->RadioButton1.Checked());
    const Pictures preset = Shown();
    Close();
    Open({});
    EnterStart("360", "1", "135", "-5", "5", false);
    Settle();
    EXPECT_TRUE(Shown() == preset);
}

} // namespace

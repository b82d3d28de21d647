// A window description that the loader cannot read exactly is an error naming
// what is wrong, never a control with a silent default.
#include "tests/toolkit/ToolkitFixture.h"

#include <stdexcept>

namespace {

// Each case pairs a JSON window description holding one mistake with the fragments its error must
// contain. The parameterised test builds a TestForm from the JSON, expects the constructor to
// throw std::runtime_error and searches the message for every fragment. Two further tests meet the
// same exception type by other routes: binding events against a table that lacks the handler, and
// constructing a form by a name that has no description. Loading comes before binding, so a wrong
// handler name passes the first stage and shows up in the second.
struct BadDescription {
    // Labels the failure output and, through CaseName, also names the test, so two cases must
    // still differ once spaces and punctuation are dropped.
    const char* what;
    std::string json;
    std::vector<std::string> named; // each must appear in the message
};

// The extra text lands directly behind the height's value, so it must be empty or begin with a
// comma. The result has no trailing comma; callers put one between two controls.
std::string Button(const std::string& extra) {
    return R"({"Name": "B", "Kind": "TButton", "Left": 1, "Top": 2, "Width": 80, "Height": 25)" +
           extra + "}";
}

// Ends in a comma so that another control can follow directly. A case that lists the panel last
// cuts that comma off with substr, otherwise the JSON itself would be the error.
const std::string kPanel =
    R"({"Name": "P", "Kind": "TPanel", "Left": 0, "Top": 0, "Width": 100, "Height": 100},)";

// ToolkitTest as a base gives each case a tk application object that stands before the form is
// built.
class FormLoaderErrorTest : public ToolkitTest,
                            public testing::WithParamInterface<BadDescription> {};

// Only std::runtime_error is caught here; an exception of another type escapes to the test
// framework and fails the case.
TEST_P(FormLoaderErrorTest, NamesWhatItCannotRead) {
    const BadDescription& bad = GetParam();
    try {
        TestForm form(bad.json);
        // Reached only when the constructor returned normally, that is, when the mistake went
        // unnoticed.
        FAIL() << bad.what << ": loaded";
    } catch (const std::runtime_error& e) {
        // The fragments are looked for separately, so the wording between them and their order may
        // change. EXPECT rather than ASSERT lets one run report every fragment that is absent.
        for (const std::string& name : bad.named)
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos)
                << bad.what << ": '" << e.what() << "' lacks '" << name << "'";
    }
}

// Most cases expect the control's quoted name as well as the fault, so that the message leads to
// the right entry. Parents are resolved in list order: with B first and P second, B's parent 'P'
// counts as unknown although P follows. The number cases surround the range of an int: 1.5 has a
// fraction, 2147483648 is one more than the largest 32-bit int, and 1e10 and -1e300 lie far
// outside. The last two cases bypass FormJson, since their mistakes are in the window's own object
// or in the JSON syntax.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, FormLoaderErrorTest,
    testing::Values(
        BadDescription{"kind",
                       FormJson(R"({"Name": "M", "Kind": "TMemo", "Left": 0, "Top": 0,
                                    "Width": 9, "Height": 9})"),
                       {"'M'", "unknown kind 'TMemo'"}},
        BadDescription{"property",
                       FormJson(Button(R"(, "Captoin": "Go")")),
                       {"'B'", "unknown property 'Captoin'"}},
        BadDescription{"property of another kind",
                       FormJson(R"({"Name": "L", "Kind": "TLabel", "Left": 0, "Top": 0,
                                    "Width": 9, "Height": 9, "TabOrder": 1})"),
                       {"'L'", "unknown property 'TabOrder'"}},
        BadDescription{"parent",
                       FormJson(Button(R"(, "Parent": "Nowhere")")),
                       {"'B'", "unknown parent 'Nowhere'"}},
        BadDescription{
            "parent listed after its child",
            FormJson(Button(R"(, "Parent": "P")") + "," + kPanel.substr(0, kPanel.size() - 1)),
            {"'B'", "unknown parent 'P'"}},
        BadDescription{"parent that holds nothing",
                       FormJson(Button("") + "," + R"({"Name": "L", "Kind": "TLabel", "Parent": "B",
                                    "Left": 0, "Top": 0, "Width": 9, "Height": 9})"),
                       {"'L'", "'B' cannot hold controls"}},
        BadDescription{"alignment",
                       FormJson(Button(R"(, "Align": "alMiddle")")),
                       {"'B'", "'alMiddle'", "'Align'"}},
        BadDescription{"colour",
                       FormJson(kPanel + Button(R"(, "Font": {"Color": "clPink"})")),
                       {"'B'", "unknown colour 'clPink'"}},
        BadDescription{"missing bound",
                       FormJson(R"({"Name": "B", "Kind": "TButton", "Left": 1, "Top": 2,
                                    "Height": 25})"),
                       {"'B'", "lacks property 'Width'"}},
        BadDescription{"type",
                       FormJson(Button(R"(, "Default": "yes")")),
                       {"'B'", "'Default' is not true or false"}},
        BadDescription{"fraction",
                       FormJson(Button(R"(, "TabOrder": 1.5)")),
                       {"'B'", "'TabOrder' is not a whole number"}},
        // Beyond an int: converting before checking would be undefined.
        BadDescription{"bound beyond an int",
                       FormJson(R"({"Name": "B", "Kind": "TButton", "Left": 1e10, "Top": 2,
                                    "Width": 80, "Height": 25})"),
                       {"'B'", "'Left' is not a whole number"}},
        BadDescription{"just beyond an int",
                       FormJson(Button(R"(, "TabOrder": 2147483648)")),
                       {"'B'", "'TabOrder' is not a whole number"}},
        BadDescription{"far below an int",
                       FormJson(Button(R"(, "TabOrder": -1e300)")),
                       {"'B'", "'TabOrder' is not a whole number"}},
        BadDescription{
            "name used twice", FormJson(Button("") + "," + Button("")), {"'B'", "used twice"}},
        BadDescription{"associate",
                       FormJson(R"({"Name": "U", "Kind": "TUpDown", "Left": 0, "Top": 0,
                                    "Width": 16, "Height": 24, "Associate": "E9"})"),
                       {"'U'", "'E9'"}},
        BadDescription{
            "label", FormJson(Button(R"(, "LabelledBy": ["L9"])")), {"'B'", "no control 'L9'"}},
        BadDescription{"description",
                       FormJson(Button(R"(, "DescribedBy": "L9")")),
                       {"'B'", "no control 'L9'"}},
        BadDescription{"access key",
                       FormJson(Button(R"(, "AccessKey": "Alt+Bogus")")),
                       {"'B'", "unknown access key 'Alt+Bogus'"}},
        BadDescription{"window property",
                       R"({"Name": "F", "ClientWidth": 10, "ClientHeight": 10, "Colour": 0})",
                       {"form 'F'", "unknown property 'Colour'"}},
        BadDescription{"syntax", R"({"Name": "F", )", {"window description", "offset"}}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST_F(ToolkitTest, AHandlerMissingFromTheTableIsNamedWithItsEvent) {
    // Loading succeeds although nothing called d9Click exists yet; handler names are compared with
    // the table only in BindEvents.
    TestForm form(FormJson(Button(R"(, "OnClick": "d9Click")")));
    try {
        // The table holds a different handler, so the error is about this one name and not about
        // an empty table.
        form.BindEvents({.Notify = {{"d2Click", [](tk::TObject*) {}}}, .Close = {}});
        FAIL() << "bound";
    } catch (const std::runtime_error& e) {
        // The message must give the handler together with control and event, as B.OnClick, because
        // one handler name may be used in several places.
        EXPECT_NE(std::string(e.what()).find("no handler 'd9Click' for B.OnClick"),
                  std::string::npos)
            << e.what();
    }
}

// Hands TForm a plain string, which is taken as the name of a description to look up, where
// TestForm wraps its JSON in a TFormDescription.
class ResourceForm : public tk::TForm {
  public:
    explicit ResourceForm(const std::string& name) : TForm(name) {}
};

TEST_F(ToolkitTest, AMissingDescriptionResourceIsNamed) {
    try {
        ResourceForm form("TNoSuchForm");
        FAIL() << "loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("TNoSuchForm"), std::string::npos) << e.what();
    }
}

} // namespace

// Makes wirrlauf-trennung(1) from the program's own option table.
#include "tools/manpage/ManPage.h"
#include "trennung/OptionTexts.h"

int main(int argc, char** argv) {
    using manpage::Language;
    return manpage::Main(
        argc, argv,
        {manpage::OptionsIn(trennung::Options, Language::English), trennung::SummaryEnglish},
        {manpage::OptionsIn(trennung::Options, Language::German), trennung::SummaryGerman});
}

// Makes wirrlauf(1) from the program's own option table.
#include "app/CommandLineOptions.h"
#include "tools/manpage/ManPage.h"

int main(int argc, char** argv) {
    using manpage::Language;
    return manpage::Main(
        argc, argv,
        {manpage::OptionsIn(cli::Options, Language::English), cli::ProgramSummaryEnglish},
        {manpage::OptionsIn(cli::Options, Language::German), cli::ProgramSummaryGerman});
}

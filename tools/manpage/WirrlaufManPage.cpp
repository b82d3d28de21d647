// Makes wirrlauf(1) from the program's own option table.
#include "app/CommandLineOptions.h"
#include "tools/manpage/ManPage.h"

int main(int argc, char** argv) {
    return manpage::Main(argc, argv, cli::Options, cli::ProgramSummaryEnglish,
                         cli::ProgramSummaryGerman);
}

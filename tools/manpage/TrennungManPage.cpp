// Makes wirrlauf-trennung(1) from the program's own option table.
#include "tools/manpage/ManPage.h"
#include "trennung/OptionTexts.h"

int main(int argc, char** argv) {
    return manpage::Main(argc, argv, trennung::Options, trennung::SummaryEnglish,
                         trennung::SummaryGerman);
}

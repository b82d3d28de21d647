// Makes wirrlauf-karte(1) from the program's own option table.
#include "karte/OptionTexts.h"
#include "tools/manpage/ManPage.h"

int main(int argc, char** argv) {
    return manpage::Main(argc, argv, karte::Options, karte::SummaryEnglish, karte::SummaryGerman);
}

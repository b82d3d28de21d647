#include "trennung/HelpText.h"

#include "trennung/OptionTexts.h"

#include <algorithm>

namespace trennung {

std::string HelpText() {
    return OptionsHelp(ProgramName, SummaryGerman, Options, NumbersGerman);
}

std::string OptionsHelp(std::string_view program, std::string_view summary,
                        std::span<const cli::OptionText> options, std::string_view note) {
    std::string text = "Aufruf: " + std::string(program) + " [OPTION]...\n";
    text += std::string(summary) + "\n\nOptionen:\n";
    for (const cli::OptionText& option : options) {
        std::string head = "  --" + std::string(option.Name);
        if (!option.ValueName.empty())
            head += " " + std::string(option.ValueName);
        head.resize(std::max<std::size_t>(head.size() + 2, 24), ' ');
        text += head + std::string(option.German) + "\n";
    }
    text += "\n" + std::string(note) + "\n";
    text += "Exit-Status: 0 bei Erfolg, 1 bei einem Schreib- oder Rechenfehler, 2 bei einem "
            "Fehler im Aufruf.\n";
    return text;
}

} // namespace trennung

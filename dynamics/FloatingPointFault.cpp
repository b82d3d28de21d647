#include "dynamics/FloatingPointFault.h"

#include <cfenv>
#include <string>

namespace {

// The user reads this text in a message box, so it is German like the window.
std::string FaultText(int raised) {
    std::string text = "Gleitkommafehler: ";
    const char* separator = "";
    const auto name = [&](int flag, const char* what) {
        if (raised & flag) {
            text += separator;
            text += what;
            separator = ", ";
        }
    };
    name(FE_INVALID, "ungültige Operation");
    name(FE_DIVBYZERO, "Division durch Null");
    name(FE_OVERFLOW, "Überlauf");
    return text;
}

} // namespace

FloatingPointFault::FloatingPointFault(int raised)
    : std::runtime_error(FaultText(raised)), raised_(raised) {}

int FaultFlags() {
    return FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
}

// Before every step: a test of the flags is cheap, but clearing them rewrites
// the whole x87 environment (fnstenv, fldenv), which costs as much as a tenth
// of a step. They are nearly always clear already.
void ClearFaultFlags() {
    if (std::fetestexcept(FaultFlags()) != 0)
        std::feclearexcept(FaultFlags());
}

void ThrowIfFaulted() {
    const int raised = std::fetestexcept(FaultFlags());
    if (raised == 0)
        return;
    std::feclearexcept(raised);
    throw FloatingPointFault(raised);
}

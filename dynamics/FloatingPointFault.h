#pragma once
// Invalid operations, divisions by zero and overflows are faults of the
// pendulum arithmetic, not silent infinities or NaNs. They are found through
// the sticky flags of the floating-point environment (x87 and SSE alike).
#include <stdexcept>

class FloatingPointFault : public std::runtime_error {
  public:
    // raised: the FE_INVALID, FE_DIVBYZERO and FE_OVERFLOW bits that were set.
    explicit FloatingPointFault(int raised);
    int Raised() const { return raised_; }

  private:
    int raised_;
};

// The flags that count as faults; underflow and inexact results pass.
int FaultFlags();

// Clears the fault flags before a piece of arithmetic ...
void ClearFaultFlags();
// ... and afterwards throws FloatingPointFault if it raised any, clearing them.
void ThrowIfFaulted();

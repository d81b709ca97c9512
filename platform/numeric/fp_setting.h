#pragma once
// The floating-point setting every computation runs under: 64-bit precision, rounding to
// nearest with ties to even. Traps stay masked, since a hardware trap would kill the
// process; overflow, division by zero and invalid operation are detected by checking
// results and raised as EOverflow, EZeroDivide and EInvalidOp instead.

// Resets the unit and loads the setting, clearing any pending event flags.
void ApplyFloatingPointSetting();

// True when the unit is in the setting (precision, rounding and masks).
bool FloatingPointSettingInForce();

// Restores the setting on scope exit, whatever the scope did to the unit.
class FloatingPointSettingGuard {
 public:
  FloatingPointSettingGuard() = default;
  ~FloatingPointSettingGuard() { ApplyFloatingPointSetting(); }
  FloatingPointSettingGuard(const FloatingPointSettingGuard&) = delete;
  FloatingPointSettingGuard& operator=(const FloatingPointSettingGuard&) = delete;
};

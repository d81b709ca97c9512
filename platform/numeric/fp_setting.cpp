#include "fp_setting.h"

#include <cfenv>
#include <cstdint>

#include "extended.h"

#if defined(__x86_64__) || defined(__i386__)

namespace {
// x87 control word: all six events masked (0x3F), reserved bit 6 set (0x40),
// precision control 11 = 64-bit significand (0x300), rounding control 00 = to nearest.
constexpr std::uint16_t kControlWord = 0x037F;
// The bits compared: masks, precision and rounding.
constexpr std::uint16_t kControlMask = 0x0F3F;
// SSE control: all events masked, round to nearest, no flush-to-zero, no denormals-are-zero.
constexpr std::uint32_t kMxcsr = 0x1F80;
constexpr std::uint32_t kMxcsrMask = 0xFFC0;
}  // namespace

__attribute__((noinline)) void ApplyFloatingPointSetting() {
  std::uint16_t cw = kControlWord;
  std::uint32_t mxcsr = kMxcsr;
  asm volatile("fninit\n\tfldcw %0" : : "m"(cw));
  asm volatile("ldmxcsr %0" : : "m"(mxcsr));
  ClearSoftExtendedEvents();
}

bool FloatingPointSettingInForce() {
  std::uint16_t cw = 0;
  std::uint32_t mxcsr = 0;
  asm volatile("fnstcw %0" : "=m"(cw));
  asm volatile("stmxcsr %0" : "=m"(mxcsr));
  return (cw & kControlMask) == (kControlWord & kControlMask) &&
         (mxcsr & kMxcsrMask) == (kMxcsr & kMxcsrMask);
}

#else

// Without the x87 unit, Extended is computed in software with the setting built in; the
// hardware's single and double arithmetic (used by nothing that is shown) keeps the
// default: round to nearest, no traps.
void ApplyFloatingPointSetting() {
  std::fesetenv(FE_DFL_ENV);
  ClearSoftExtendedEvents();
}

bool FloatingPointSettingInForce() { return std::fegetround() == FE_TONEAREST; }

#endif

// SoftExtended on hand-picked cases with known bits: ties, the subnormal edge, overflow,
// the events and the NaN rules. On x86 every case is also run on the unit, which must
// give the same bits, so the table itself is checked.
#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cstdint>
#include <cstring>
#include <string>

#include "extended_bits.h"
#include "numeric/fp_setting.h"

namespace {

using X = SoftExtended;
using E = SoftExtendedEvent;

// Both switches below handle these without a default, so a new enumerator needs a branch in
// InSoftware and in IsWhatTheUnitGives. Only kRound, the two narrowings and kToUint64 take a
// single operand from a; kFromDouble takes its input from b.
enum class Op { kAdd, kSubtract, kMultiply, kDivide, kRound, kToSingle, kToDouble, kToUint64, kFromDouble };

// One row feeds both parameterized tests. The operands are 20-digit extended patterns, with b null
// where the operation has one operand. For kFromDouble b holds 16 digits, and a is unused but
// still parsed, so it must be a valid pattern.
struct Case {
  const char* what;
  Op op;
  const char* a;
  const char* b;
  // Compared as text, so letters must be upper case and leading zeros written out: 8 digits for
  // single, 16 for double and uint64.
  const char* result;  // 20 hex digits, or the narrow or integer result's bits
  // The exact set expected: an extra event fails the case just as a missing one does, and 0 means
  // that none may be raised.
  unsigned events;
};

// The leading bit of the significand is stored, not implied, so 1 has it set at the exponent bias
// 3FFF. An exponent one higher gives 2.
constexpr const char* kOne = "3FFF8000000000000000";
constexpr const char* kTwo = "40008000000000000000";
constexpr const char* kZero = "00000000000000000000";
constexpr const char* kInfinity = "7FFF8000000000000000";
// The quiet NaN with its sign set that the unit delivers for an invalid operation without a NaN
// operand.
constexpr const char* kIndefinite = "FFFFC000000000000000";

// Ties follow from exponent distances: 3FBF is 64 below 3FFF, so the addend 2^-64 is half of 1's
// last place, 2^-63. Just below 1 the spacing halves, which is why the subtraction needs 2^-65 to
// tie. Underflow is expected only when a tiny result is also inexact: halving 0001 8000... loses
// nothing and raises no event, while halving the smallest subnormal raises two.
const Case kCases[] = {
    {"1/3 rounds its repeating bits up", Op::kDivide, kOne, "4000C000000000000000", "3FFDAAAAAAAAAAAAAAAB", E::kInexact},
    {"1 + 2^-64 is a tie, kept at even 1", Op::kAdd, kOne, "3FBF8000000000000000", kOne, E::kInexact},
    {"(1 + 2^-63) + 2^-64 is a tie, up to even", Op::kAdd, "3FFF8000000000000001", "3FBF8000000000000000",
     "3FFF8000000000000002", E::kInexact},
    {"1 - 2^-65 is a tie below 1, up to even 1", Op::kSubtract, kOne, "3FBE8000000000000000", kOne, E::kInexact},
    {"1 - 1 is +0", Op::kSubtract, kOne, kOne, kZero, 0},
    {"-0 + -0 is -0", Op::kAdd, "80000000000000000000", "80000000000000000000", "80000000000000000000", 0},
    {"the smallest normal halved is an exact subnormal", Op::kDivide, "00018000000000000000", kTwo,
     "00004000000000000000", 0},
    {"the smallest subnormal halved ties to zero, underflowing", Op::kDivide, "00000000000000000001", kTwo, kZero,
     E::kUnderflow | E::kInexact},
    {"three smallest subnormals halved tie up to even", Op::kDivide, "00000000000000000003", kTwo,
     "00000000000000000002", E::kUnderflow | E::kInexact},
    {"a subnormal sum carries into the smallest normal", Op::kAdd, "00007FFFFFFFFFFFFFFF", "00000000000000000001",
     "00018000000000000000", 0},
    {"the largest doubled overflows", Op::kMultiply, "7FFEFFFFFFFFFFFFFFFF", kTwo, kInfinity, E::kOverflow | E::kInexact},
    {"1/0 is infinity", Op::kDivide, kOne, kZero, kInfinity, E::kZeroDivide},
    {"-1/0 is minus infinity", Op::kDivide, "BFFF8000000000000000", kZero, "FFFF8000000000000000", E::kZeroDivide},
    {"0/0 is real indefinite", Op::kDivide, kZero, kZero, kIndefinite, E::kInvalid},
    {"infinity - infinity is real indefinite", Op::kSubtract, kInfinity, kInfinity, kIndefinite, E::kInvalid},
    {"0 * infinity is real indefinite", Op::kMultiply, kZero, kInfinity, kIndefinite, E::kInvalid},
    {"a signalling NaN comes out quiet", Op::kAdd, "7FFFA000000000000000", kOne, "7FFFE000000000000000", E::kInvalid},
    {"of two quiet NaNs the larger significand", Op::kAdd, "7FFFC000000000000001", "FFFFC000000000000002",
     "FFFFC000000000000002", 0},
    {"a quiet NaN beats a signalling one", Op::kMultiply, "7FFFA000000000000000", "FFFFC000000000000001",
     "FFFFC000000000000001", E::kInvalid},
    {"equal NaN significands: the positive one", Op::kAdd, "FFFFC000000000000001", "7FFFC000000000000001",
     "7FFFC000000000000001", 0},
    {"an unnormal is refused", Op::kMultiply, "3FFF4000000000000000", kOne, kIndefinite, E::kInvalid},
    {"a pseudo-denormal is read as its value", Op::kAdd, "00008000000000000001", kZero, "00018000000000000001", 0},
    {"rint(2.5) ties to even 2", Op::kRound, "4000A000000000000000", nullptr, kTwo, E::kInexact},
    {"rint(3.5) ties to even 4", Op::kRound, "4000E000000000000000", nullptr, "40018000000000000000", E::kInexact},
    {"rint(-0.5) is -0", Op::kRound, "BFFE8000000000000000", nullptr, "80000000000000000000", E::kInexact},
    {"2^128 overflows single", Op::kToSingle, "407F8000000000000000", nullptr, "7F800000", E::kOverflow | E::kInexact},
    {"1 + 2^-24 ties to 1 in single", Op::kToSingle, "3FFF8000008000000000", nullptr, "3F800000", E::kInexact},
    {"2^-149 is the smallest single subnormal", Op::kToSingle, "3F6A8000000000000000", nullptr, "00000001", 0},
    {"2^-150 ties to zero in single", Op::kToSingle, "3F698000000000000000", nullptr, "00000000",
     E::kUnderflow | E::kInexact},
    {"1/3 in double", Op::kToDouble, "3FFDAAAAAAAAAAAAAAAB", nullptr, "3FD5555555555555", E::kInexact},
    {"2^1024 overflows double", Op::kToDouble, "43FF8000000000000000", nullptr, "7FF0000000000000",
     E::kOverflow | E::kInexact},
    {"2^64 - 1 to uint64", Op::kToUint64, "403EFFFFFFFFFFFFFFFF", nullptr, "FFFFFFFFFFFFFFFF", 0},
    {"10^18 - 0.5 to uint64 truncates", Op::kToUint64, "403ADE0B6B3A763FFFF8", nullptr, "0DE0B6B3A763FFFF", E::kInexact},
    {"a signalling double NaN loads quiet", Op::kFromDouble, "00000000000000000000", "7FF0000000000001",
     "7FFFC000000000000800", E::kInvalid},
};

// Test names and failure reports name the case, not its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// Sixteen digits fill the 64 bits exactly; a longer value would make stoull throw.
std::uint64_t HexBits(const char* text) { return std::stoull(text, nullptr, 16); }
X FromHex(const char* text) { return SoftExtendedOf(exact::PatternFromHex(text)); }
// The second operand as an extended value; kFromDouble holds a double's bits there instead.
X SecondOperand(const Case& c) { return c.b && c.op != Op::kFromDouble ? FromHex(c.b) : X{}; }

// The result's hex text and the events raised, computed in software.
std::pair<std::string, unsigned> InSoftware(const Case& c) {
  const X a = FromHex(c.a);
  const X b = SecondOperand(c);
  char text[24];
  // Cleared after the operands are decoded, so that the events read later belong to the operation
  // alone.
  ClearSoftExtendedEvents();
  switch (c.op) {
    // Braces evaluate their elements left to right, so the operation has finished before its
    // events are read. A plain call such as make_pair would not guarantee that order.
    case Op::kAdd: return {HexOf(a + b), SoftExtendedEvents()};
    case Op::kSubtract: return {HexOf(a - b), SoftExtendedEvents()};
    case Op::kMultiply: return {HexOf(a * b), SoftExtendedEvents()};
    case Op::kDivide: return {HexOf(a / b), SoftExtendedEvents()};
    case Op::kRound: return {HexOf(RoundToNearestInteger(a)), SoftExtendedEvents()};
    case Op::kToSingle: std::snprintf(text, sizeof text, "%08X", std::bit_cast<std::uint32_t>(static_cast<float>(a))); break;
    case Op::kToDouble:
      std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(static_cast<double>(a))));
      break;
    // The cast drops the fraction: exponent 403A is 59 above the bias, so DE0B6B3A763FFFF8 shifts
    // right by 4, leaving 0DE0B6B3A763FFFF and a lost half that raises inexact.
    case Op::kToUint64: std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(static_cast<std::uint64_t>(a))); break;
    case Op::kFromDouble: return {HexOf(X(std::bit_cast<double>(HexBits(c.b)))), SoftExtendedEvents()};
  }
  // Reached by the narrow and integer results, whose conversion ran inside the switch, so the
  // events are complete here.
  return {text, SoftExtendedEvents()};
}

class SoftExtendedCase : public testing::TestWithParam<Case> {};

TEST_P(SoftExtendedCase, GivesTheKnownBitsAndEvents) {
  const Case& c = GetParam();
  const auto [result, events] = InSoftware(c);
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(events, c.events) << std::hex << "events " << events << ", expected " << c.events;
}

#ifdef EXPLORERS_HAVE_X87
// Translates the flags of <cfenv> into SoftExtendedEvent bits so that one expected value serves
// both tests. The flags are sticky: they gather everything since the last feclearexcept.
unsigned UnitEvents() {
  const int raised = std::fetestexcept(FE_ALL_EXCEPT);
  return ((raised & FE_INVALID) ? E::kInvalid : 0) | ((raised & FE_DIVBYZERO) ? E::kZeroDivide : 0) |
         ((raised & FE_OVERFLOW) ? E::kOverflow : 0) | ((raised & FE_UNDERFLOW) ? E::kUnderflow : 0) |
         ((raised & FE_INEXACT) ? E::kInexact : 0);
}

template <typename T>
T Opaque(T v) {
  // Emits no instruction, but the compiler must assume v was read and changed in memory. Without
  // it a sum of known operands could be folded while compiling and raise no flag at run time.
  asm volatile("" : "+m"(v) : : "memory");
  return v;
}

TEST_P(SoftExtendedCase, IsWhatTheUnitGives) {
  const Case& c = GetParam();
  // Comes before the flags are cleared, so nothing it raises can be charged to the case.
  ApplyFloatingPointSetting();
  // An 80-bit load or store converts nothing, so a signalling NaN or an unnormal reaches the
  // operation with its bits intact and without raising invalid early.
  const long double a = Opaque(ToX87(FromHex(c.a)));
  const long double b = Opaque(ToX87(SecondOperand(c)));
  char text[24];
  std::string result;
  std::feclearexcept(FE_ALL_EXCEPT);
  switch (c.op) {
    case Op::kAdd: result = HexOf(FromX87(Opaque(a + b))); break;
    case Op::kSubtract: result = HexOf(FromX87(Opaque(a - b))); break;
    case Op::kMultiply: result = HexOf(FromX87(Opaque(a * b))); break;
    case Op::kDivide: result = HexOf(FromX87(Opaque(a / b))); break;
    // rint, unlike nearbyint, raises inexact when it changes the value, which the rounding rows
    // expect.
    case Op::kRound: result = HexOf(FromX87(Opaque(__builtin_rintl(a)))); break;
    // Opaque forces the narrowed value into a real float in memory, so rounding and overflow to
    // single happen before the flags are read.
    case Op::kToSingle: std::snprintf(text, sizeof text, "%08X", std::bit_cast<std::uint32_t>(Opaque(static_cast<float>(a)))); result = text; break;
    case Op::kToDouble:
      std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(Opaque(static_cast<double>(a)))));
      result = text;
      break;
    case Op::kToUint64: std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(Opaque(static_cast<std::uint64_t>(a)))); result = text; break;
    // The inner Opaque hides the double so that widening happens at run time, where a signalling
    // NaN is quieted and raises invalid; the outer one completes it before the flags are read.
    case Op::kFromDouble: result = HexOf(FromX87(Opaque(static_cast<long double>(Opaque(std::bit_cast<double>(HexBits(c.b))))))); break;
  }
  const unsigned events = UnitEvents();
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(events, c.events) << std::hex << "events " << events << ", expected " << c.events;
}
#endif

TEST(SoftExtendedLayout, KeepsTheUnitsByteOrder) {
  // Every byte of the pattern differs, so any swapped or shifted byte shows up. Only the first 10
  // bytes are checked, whatever padding sizeof adds after them.
  const X x = FromHex("C00DFEDCBA9876543210");
  unsigned char bytes[sizeof x];
  std::memcpy(bytes, &x, sizeof x);
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&signAndExponent, bytes + 8, 2);
  EXPECT_EQ(significand, 0xFEDCBA9876543210u);
  EXPECT_EQ(signAndExponent, 0xC00D);
}

// A row added to kCases is picked up by each TEST_P of the fixture, with no other registration.
INSTANTIATE_TEST_SUITE_P(KnownBits, SoftExtendedCase, testing::ValuesIn(kCases));

}  // namespace

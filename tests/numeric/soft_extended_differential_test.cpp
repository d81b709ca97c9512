// SoftExtended against the x87 unit, bit for bit and event for event: random operands
// over the whole encoding space (unsupported encodings included), and operands drawn
// where rounding is delicate: ties, cancellation, the subnormal range, the overflow edge,
// and the edges of single and double for the narrowing conversions.
//
// The seed is printed; EXPLORERS_SEED=<number> replays a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>

#include "numeric/fp_setting.h"
#include "extended_bits.h"

#ifdef EXPLORERS_HAVE_X87
namespace {

using X = SoftExtended;

// One result: an extended value's two fields, or a narrow value's bits, an integer or a
// truth value in `low`; with the events raised.
struct Outcome {
  std::uint16_t high = 0;
  std::uint64_t low = 0;
  unsigned events = 0;
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << HexOf(X::FromBits(o.high, o.low)) << " events " << std::hex << o.events << std::dec;
}

Outcome Encode(X x, unsigned events) { return {x.SignAndExponent(), x.Significand(), events}; }
Outcome Encode(long double x, unsigned events) { return Encode(FromX87(x), events); }
Outcome Encode(float x, unsigned events) { return {0, std::bit_cast<std::uint32_t>(x), events}; }
Outcome Encode(double x, unsigned events) { return {0, std::bit_cast<std::uint64_t>(x), events}; }
Outcome Encode(bool x, unsigned events) { return {0, x, events}; }
Outcome Encode(std::uint64_t x, unsigned events) { return {0, x, events}; }
Outcome Encode(std::int64_t x, unsigned events) { return {0, static_cast<std::uint64_t>(x), events}; }

// ---- the unit's side

// Operands reach the operation through memory the compiler cannot see into, and the
// result leaves the same way, so the operation stays between clearing and reading flags.
template <typename T>
T Opaque(T v) {
  asm volatile("" : "+m"(v) : : "memory");
  return v;
}
template <typename T>
void Keep(const T& v) {
  asm volatile("" : : "m"(v) : "memory");
}

unsigned UnitEvents() {
  const int raised = std::fetestexcept(FE_ALL_EXCEPT);
  unsigned events = 0;
  if (raised & FE_INVALID) events |= SoftExtendedEvent::kInvalid;
  if (raised & FE_DIVBYZERO) events |= SoftExtendedEvent::kZeroDivide;
  if (raised & FE_OVERFLOW) events |= SoftExtendedEvent::kOverflow;
  if (raised & FE_UNDERFLOW) events |= SoftExtendedEvent::kUnderflow;
  if (raised & FE_INEXACT) events |= SoftExtendedEvent::kInexact;
  return events;
}

template <typename Op>
Outcome OnUnit(Op op) {
  std::feclearexcept(FE_ALL_EXCEPT);
  const auto result = op();
  Keep(result);
  return Encode(result, UnitEvents());
}

template <typename Op>
Outcome InSoftware(Op op) {
  ClearSoftExtendedEvents();
  const auto result = op();
  return Encode(result, SoftExtendedEvents());
}

long double L(X x) { return Opaque(ToX87(x)); }

// ---- operands

// Conversions from single, double and the integers carry their input bits in a's significand.
struct Operands {
  X a, b;
};

class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  std::uint64_t Bits() { return random_(); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // A significand with all 64 bits random, or only its leading ones: few bits make
  // exact ties and exact results likely.
  std::uint64_t Significand() {
    const std::uint64_t bits = Bits();
    const int kept = Between(0, 1) ? 64 : Between(1, 63);
    return bits & (~std::uint64_t{0} << (64 - kept));
  }
  bool Sign() { return Between(0, 1) != 0; }

  // A canonical encoding at a biased exponent (0x7FFF gives infinities and NaNs).
  X WithExponent(int biased, bool negative) {
    biased = std::clamp(biased, 0, 0x7FFF);
    std::uint64_t significand = Significand();
    significand = biased == 0 ? significand >> Between(1, 63) : significand | X::kIntegerBit;
    return X::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), significand);
  }
  X WithExponent(int biased) { return WithExponent(biased, Sign()); }

  X Special() {
    static constexpr X kSpecials[] = {
        X::FromBits(0x0000, 0), X::FromBits(0x8000, 0),                                  // zeros
        X::FromBits(0x7FFF, X::kIntegerBit), X::FromBits(0xFFFF, X::kIntegerBit),       // infinities
        X::Indefinite(), X::FromBits(0x7FFF, 0xC000000000000000),                        // quiet NaNs
        X::FromBits(0x7FFF, 0xA000000000000000), X::FromBits(0xFFFF, 0x8000000000000001),  // signalling
        X::FromBits(0x0001, X::kIntegerBit), X::FromBits(0x7FFE, ~std::uint64_t{0}),     // smallest, largest normal
        X::FromBits(0x0000, 1), X::FromBits(0x0000, 0x7FFFFFFFFFFFFFFF),                 // subnormals
        X::FromBits(0x0000, 0x8000000000000000), X::FromBits(0x8000, 0xC000000000000000),  // pseudo-denormals
        X::FromBits(0x3FFF, 0x4000000000000000), X::FromBits(0x7FFF, 0),                 // unnormal, pseudo-infinity
        X::FromBits(0x7FFF, 0x4000000000000000),                                          // pseudo-NaN
        X::FromBits(0x3FFF, X::kIntegerBit), X::FromBits(0x3FFE, X::kIntegerBit),        // 1, 1/2
    };
    X x = kSpecials[Between(0, static_cast<int>(std::size(kSpecials)) - 1)];
    const X::Kind kind = x.Classify();
    if (Between(0, 3) == 0 && (kind == X::Kind::kQuietNaN || kind == X::Kind::kSignalingNaN)) {
      x = X::FromBits(x.SignAndExponent(), x.Significand() | (Bits() >> 2));  // another payload
    }
    return x;
  }

  // Integers and halves, where rounding to an integer has its ties.
  X NearInteger() {
    const int bits = Between(0, 66);
    return WithExponent(X::kBias + bits - 1);
  }

  X Any() {
    switch (Between(0, 6)) {
      case 0: return X::FromBits(static_cast<std::uint16_t>(Bits()), Bits());  // any 80 bits
      case 1: return Special();
      case 2: return WithExponent(Between(0, 0x7FFF));
      case 3: return WithExponent(X::kBias + Between(-70, 70));  // ordinary sizes
      case 4: return WithExponent(Between(0, 70));                // the subnormal edge
      case 5: return WithExponent(0x7FFE - Between(0, 70));       // the overflow edge
      default: return NearInteger();
    }
  }

  // Pairs for the four operations: unrelated, or with the second one's exponent chosen
  // for cancellation and ties (close to the first's, or just below its last bit), or so
  // that a product or quotient lands at the subnormal or the overflow edge.
  Operands Pair() {
    const X a = Any();
    const int ea = std::max(a.BiasedExponent(), 1) - X::kBias;
    const int edge = Between(0, 1) ? -16382 - Between(-3, 66) : 16383 + Between(-3, 2);
    switch (Between(0, 5)) {
      case 0:
      case 1: return {a, Any()};
      case 2: return {a, WithExponent(X::kBias + ea + Between(-70, 70))};
      case 3: {  // a power of two at a's rounding position: an exact tie for a + b
        const int biased = std::clamp(X::kBias + ea - 64 + Between(-1, 1), 1, 0x7FFE);
        return {a, X::FromBits(static_cast<std::uint16_t>((Sign() ? 0x8000 : 0) | biased), X::kIntegerBit)};
      }
      case 4: return {a, WithExponent(X::kBias + edge - ea)};  // a * b near the edge
      default: return {a, WithExponent(X::kBias + ea - edge)};  // a / b near the edge
    }
  }

  // Values at the edges of a narrow format (subnormals, overflow) or anywhere.
  X NearNarrowEdge(int minimumExponent, int precision, int maximumExponent) {
    switch (Between(0, 2)) {
      case 0: return WithExponent(X::kBias + minimumExponent - precision + Between(-3, precision + 3));
      case 1: return WithExponent(X::kBias + maximumExponent + Between(-3, 1));
      default: return Any();
    }
  }

  // Raw bits of a narrow format: random, or at its zero/subnormal and infinity/NaN exponents.
  std::uint64_t NarrowBits(int exponentBits, int fractionBits) {
    std::uint64_t bits = Bits() & ((std::uint64_t{2} << (exponentBits + fractionBits)) - 1);
    const std::uint64_t exponentMask = ((std::uint64_t{1} << exponentBits) - 1) << fractionBits;
    switch (Between(0, 2)) {
      case 0: bits &= ~exponentMask; break;
      case 1: bits |= exponentMask; break;
      default: break;
    }
    return bits;
  }

  std::uint64_t Integer() { return Bits() >> Between(0, 63); }

 private:
  std::mt19937_64 random_;
};

Operands Binary(OperandSource& s) { return s.Pair(); }
Operands Unary(OperandSource& s) { return {s.Any(), {}}; }
Operands ForSingle(OperandSource& s) { return {s.NearNarrowEdge(-126, 24, 128), {}}; }
Operands ForDouble(OperandSource& s) { return {s.NearNarrowEdge(-1022, 53, 1024), {}}; }
Operands SingleBits(OperandSource& s) { return {X::FromBits(0, s.NarrowBits(8, 23)), {}}; }
Operands DoubleBits(OperandSource& s) { return {X::FromBits(0, s.NarrowBits(11, 52)), {}}; }
Operands IntegerBits(OperandSource& s) {
  const std::uint64_t magnitude = s.Integer();
  return {X::FromBits(0, s.Sign() ? 0 - magnitude : magnitude), {}};
}
// Within the range of the integer type the conversion is defined for.
Operands BelowTwoTo64(OperandSource& s) { return {s.WithExponent(X::kBias + s.Between(-3, 63), false), {}}; }
Operands BelowTwoTo63(OperandSource& s) { return {s.WithExponent(X::kBias + s.Between(-3, 62)), {}}; }

std::int64_t SignedBits(const Operands& o) { return static_cast<std::int64_t>(o.a.Significand()); }
float SingleOf(const Operands& o) { return std::bit_cast<float>(static_cast<std::uint32_t>(o.a.Significand())); }
double DoubleOf(const Operands& o) { return std::bit_cast<double>(o.a.Significand()); }

struct Operation {
  const char* name;
  Operands (*draw)(OperandSource&);
  Outcome (*software)(const Operands&);
  Outcome (*unit)(const Operands&);
};

// clang-format off
const Operation kOperations[] = {
    {"a + b", Binary, [](const Operands& o) { return InSoftware([&] { return o.a + o.b; }); },
                      [](const Operands& o) { return OnUnit([&] { return L(o.a) + L(o.b); }); }},
    {"a - b", Binary, [](const Operands& o) { return InSoftware([&] { return o.a - o.b; }); },
                      [](const Operands& o) { return OnUnit([&] { return L(o.a) - L(o.b); }); }},
    {"a * b", Binary, [](const Operands& o) { return InSoftware([&] { return o.a * o.b; }); },
                      [](const Operands& o) { return OnUnit([&] { return L(o.a) * L(o.b); }); }},
    {"a / b", Binary, [](const Operands& o) { return InSoftware([&] { return o.a / o.b; }); },
                      [](const Operands& o) { return OnUnit([&] { return L(o.a) / L(o.b); }); }},
    {"-a", Unary, [](const Operands& o) { return InSoftware([&] { return -o.a; }); },
                  [](const Operands& o) { return OnUnit([&] { return -L(o.a); }); }},
    {"|a|", Unary, [](const Operands& o) { return InSoftware([&] { return AbsoluteValue(o.a); }); },
                   [](const Operands& o) { return OnUnit([&] { return std::fabs(L(o.a)); }); }},
    {"rint(a)", Unary, [](const Operands& o) { return InSoftware([&] { return RoundToNearestInteger(o.a); }); },
                       [](const Operands& o) { return OnUnit([&] { return __builtin_rintl(L(o.a)); }); }},
    {"a == b", Binary, [](const Operands& o) { return InSoftware([&] { return o.a == o.b; }); },
                       [](const Operands& o) { return OnUnit([&] { return L(o.a) == L(o.b); }); }},
    {"a != b", Binary, [](const Operands& o) { return InSoftware([&] { return o.a != o.b; }); },
                       [](const Operands& o) { return OnUnit([&] { return L(o.a) != L(o.b); }); }},
    {"a < b", Binary, [](const Operands& o) { return InSoftware([&] { return o.a < o.b; }); },
                      [](const Operands& o) { return OnUnit([&] { return L(o.a) < L(o.b); }); }},
    {"a <= b", Binary, [](const Operands& o) { return InSoftware([&] { return o.a <= o.b; }); },
                       [](const Operands& o) { return OnUnit([&] { return L(o.a) <= L(o.b); }); }},
    {"a > b", Binary, [](const Operands& o) { return InSoftware([&] { return o.a > o.b; }); },
                      [](const Operands& o) { return OnUnit([&] { return L(o.a) > L(o.b); }); }},
    {"a >= b", Binary, [](const Operands& o) { return InSoftware([&] { return o.a >= o.b; }); },
                       [](const Operands& o) { return OnUnit([&] { return L(o.a) >= L(o.b); }); }},
    {"single(a)", ForSingle, [](const Operands& o) { return InSoftware([&] { return static_cast<float>(o.a); }); },
                             [](const Operands& o) { return OnUnit([&] { return static_cast<float>(L(o.a)); }); }},
    {"double(a)", ForDouble, [](const Operands& o) { return InSoftware([&] { return static_cast<double>(o.a); }); },
                             [](const Operands& o) { return OnUnit([&] { return static_cast<double>(L(o.a)); }); }},
    {"uint64(a)", BelowTwoTo64, [](const Operands& o) { return InSoftware([&] { return static_cast<std::uint64_t>(o.a); }); },
                                [](const Operands& o) { return OnUnit([&] { return static_cast<std::uint64_t>(L(o.a)); }); }},
    {"int64(a)", BelowTwoTo63, [](const Operands& o) { return InSoftware([&] { return static_cast<std::int64_t>(o.a); }); },
                               [](const Operands& o) { return OnUnit([&] { return static_cast<std::int64_t>(L(o.a)); }); }},
    {"extended(single)", SingleBits, [](const Operands& o) { return InSoftware([&] { return X(SingleOf(o)); }); },
                                     [](const Operands& o) { return OnUnit([&] { return static_cast<long double>(Opaque(SingleOf(o))); }); }},
    {"extended(double)", DoubleBits, [](const Operands& o) { return InSoftware([&] { return X(DoubleOf(o)); }); },
                                     [](const Operands& o) { return OnUnit([&] { return static_cast<long double>(Opaque(DoubleOf(o))); }); }},
    {"extended(uint64)", IntegerBits, [](const Operands& o) { return InSoftware([&] { return X(o.a.Significand()); }); },
                                      [](const Operands& o) { return OnUnit([&] { return static_cast<long double>(Opaque(o.a.Significand())); }); }},
    {"extended(int64)", IntegerBits, [](const Operands& o) { return InSoftware([&] { return X(SignedBits(o)); }); },
                                     [](const Operands& o) { return OnUnit([&] { return static_cast<long double>(Opaque(SignedBits(o))); }); }},
    {"extended(int)", IntegerBits, [](const Operands& o) { return InSoftware([&] { return X(static_cast<int>(SignedBits(o))); }); },
                                   [](const Operands& o) { return OnUnit([&] { return static_cast<long double>(Opaque(static_cast<int>(SignedBits(o)))); }); }},
};
// clang-format on

std::uint64_t Seed() {
  if (const char* text = std::getenv("EXPLORERS_SEED")) return std::strtoull(text, nullptr, 10);
  return std::random_device{}();
}

// Runs `total` operations spread evenly over the table; reports the first mismatches of
// each operation with their operands.
void ExpectAgreement(std::uint64_t total) {
  ApplyFloatingPointSetting();
  const std::uint64_t seed = Seed();
  std::cout << "seed " << seed << " (EXPLORERS_SEED=" << seed << " replays)\n";
  OperandSource source(seed);
  const std::uint64_t perOperation = total / std::size(kOperations) + 1;
  std::uint64_t done = 0;
  for (const Operation& operation : kOperations) {
    int reported = 0;
    for (std::uint64_t i = 0; i < perOperation; ++i, ++done) {
      const Operands o = operation.draw(source);
      const Outcome software = operation.software(o);
      const Outcome unit = operation.unit(o);
      if (software == unit) continue;
      if (++reported <= 5) {
        ADD_FAILURE() << operation.name << " with a = " << HexOf(o.a) << ", b = " << HexOf(o.b) << ":\n  software " << software
                      << "\n  x87 unit " << unit;
      }
    }
  }
  std::cout << done << " operations compared\n";
}

TEST(SoftExtendedAgainstUnit, AgreesOnAShortRun) { ExpectAgreement(100'000); }

// About a minute; labelled sweep.
TEST(SoftExtendedAgainstUnitSweep, AgreesOnAHundredMillionOperations) { ExpectAgreement(100'000'000); }

}  // namespace
#endif

// Storing into single and double: one rounding to nearest even, subnormals kept, overflow
// refused with the variable untouched; and the extended division's events.
#include <gtest/gtest.h>

#include <limits>

#include "exact_extended.h"
#include "extended_bits.h"
#include "numeric/precision.h"
#include "random_inputs.h"

namespace {

// The model computes numerator / denominator * 2^twoExponent exactly and rounds it once to
// extended. The sign is passed separately because an integer numerator cannot express -0.
Extended Value(const mpz_class& numerator, const mpz_class& denominator, long twoExponent, bool negative = false) {
  return ToExtended(exact::Round(negative, numerator, denominator, twoExponent));
}

// Stores `v` as P, or "overflow" when Store refused it (and left the variable alone).
template <StoredPrecision P>
std::string Stored(Extended v) {
  P variable = P(7);
  try {
    variable = Store<P>(v);
  } catch (const EOverflow&) {
    EXPECT_EQ(variable, P(7)) << "an overflowing store changed the variable";
    return "overflow";
  }
  // Widening is exact, so the 80-bit pattern shows every bit of the stored value, even the sign of
  // a zero.
  return HexOf(Widen(variable));
}

// Rounds the exact rational straight to the target format, so no intermediate precision can round
// a second time. A rational has no negative zero, so a -0 argument would lose its sign here; the
// random values passed are nonzero.
std::string Expected(Extended v, const exact::Format& format) {
  const exact::Number rounded = exact::Round(exact::ToRational(Exact(v)), format);
  return rounded.IsFinite() ? exact::Hex(exact::ToPattern(rounded)) : "overflow";
}

struct StoreCase {
  const char* what;
  Extended value;
  Extended single;  // the stored value, widened; NaN when the store overflows
  Extended dbl;
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.what; }

// A successful store of these cases gives a finite value, which leaves NaN free as the marker. It
// has to be tested with IsNaN, since NaN compares unequal even to itself.
constexpr Extended kOverflow = std::numeric_limits<Extended>::quiet_NaN();
const Extended kMaxSingle = Value((mpz_class(1) << 24) - 1, 1, 104);
const Extended kMaxDouble = Value((mpz_class(1) << 53) - 1, 1, 971);
// Half a unit above the largest finite value: the rounding boundary, where a tie goes
// to the even 2^128 or 2^1024, which does not fit.
const Extended kSingleBoundary = Value((mpz_class(1) << 25) - 1, 1, 103);
// This is kMaxDouble + 2^970, half the spacing of 2^971 between doubles there. Its 54 one bits fit
// the 64 of extended, so the boundary is held exactly.
const Extended kDoubleBoundary = Value((mpz_class(1) << 54) - 1, 1, 970);

class StoreRounding : public testing::TestWithParam<StoreCase> {};

// Rounding to nearest even is symmetric, so each case also runs negated. Patterns are compared,
// not values, so -2^-150 stored as a single must give -0 and not just something equal to 0.
TEST_P(StoreRounding, RoundsOnceToNearestEven) {
  const StoreCase& c = GetParam();
  EXPECT_EQ(Stored<Single>(c.value), IsNaN(c.single) ? "overflow" : HexOf(c.single));
  EXPECT_EQ(Stored<Single>(-c.value), IsNaN(c.single) ? "overflow" : HexOf(-c.single));
  EXPECT_EQ(Stored<Double>(c.value), IsNaN(c.dbl) ? "overflow" : HexOf(c.dbl));
  EXPECT_EQ(Stored<Double>(-c.value), IsNaN(c.dbl) ? "overflow" : HexOf(-c.dbl));
}

// Singles just above 1 lie 2^-23 apart, so 1 + 2^-24 is halfway and goes to the even 1, while 1 +
// 3 * 2^-24 goes up to 1 + 2^-22. In the case just above a double tie, 513 * 2^-62 is 2^-53 +
// 2^-62, and that small excess decides for 1 + 2^-52.
INSTANTIATE_TEST_SUITE_P(
    Store, StoreRounding,
    testing::Values(
        StoreCase{"1 + 2^-24, a single tie, down to even", Value((mpz_class(1) << 24) + 1, 1, -24), 1, Value((mpz_class(1) << 24) + 1, 1, -24)},
        StoreCase{"1 + 3 * 2^-24, a single tie, up to even", Value((mpz_class(1) << 24) + 3, 1, -24), Value((mpz_class(1) << 22) + 1, 1, -22), Value((mpz_class(1) << 24) + 3, 1, -24)},
        StoreCase{"1 + 2^-53, a double tie, down", Value((mpz_class(1) << 53) + 1, 1, -53), 1, 1},
        StoreCase{"1 + 3 * 2^-53, a double tie, up", Value((mpz_class(1) << 53) + 3, 1, -53), 1, Value((mpz_class(1) << 51) + 1, 1, -51)},
        StoreCase{"just above a double tie", Value((mpz_class(1) << 62) + 513, 1, -62), 1, Value((mpz_class(1) << 52) + 1, 1, -52)},
        StoreCase{"2^-150, a tie with zero", Value(1, 1, -150), 0, Value(1, 1, -150)},
        StoreCase{"3 * 2^-150, a subnormal tie, up", Value(3, 1, -150), Value(1, 1, -148), Value(3, 1, -150)},
        StoreCase{"2^-1075, a tie with zero", Value(1, 1, -1075), 0, 0},
        StoreCase{"3 * 2^-1075, a subnormal tie, up", Value(3, 1, -1075), 0, Value(1, 1, -1073)},
        StoreCase{"largest single", kMaxSingle, kMaxSingle, kMaxSingle},
        StoreCase{"below the single rounding boundary", NextTowardZero(kSingleBoundary), kMaxSingle, kSingleBoundary},
        StoreCase{"at the single rounding boundary", kSingleBoundary, kOverflow, kSingleBoundary},
        StoreCase{"2^128", Value(1, 1, 128), kOverflow, Value(1, 1, 128)},
        StoreCase{"largest double", kMaxDouble, kOverflow, kMaxDouble},
        StoreCase{"below the double rounding boundary", NextTowardZero(kDoubleBoundary), kOverflow, kMaxDouble},
        StoreCase{"at the double rounding boundary", kDoubleBoundary, kOverflow, kOverflow},
        StoreCase{"largest extended", std::numeric_limits<Extended>::max(), kOverflow, kOverflow},
        StoreCase{"smallest extended subnormal", std::numeric_limits<Extended>::denorm_min(), 0, 0},
        StoreCase{"zero", 0, 0, 0}));

// Random values from far below the subnormals to far above the largest finite value.
TEST(Store, RandomValuesRoundAsTheModel) {
  Random rng(32);
  for (int i = 0; i < 20000; ++i) {
    // 0x3FFF is the exponent bias of extended, so the magnitudes run from 2^-160, less than half
    // the smallest single subnormal 2^-149, to just under 2^131, past the overflow boundary near
    // 2^128.
    const Extended single = ExtendedOf(RandomNormal(rng, 0x3FFF - 160, 0x3FFF + 130));
    ASSERT_EQ(Stored<Single>(single), Expected(single, exact::kSingleFormat)) << HexOf(single);
    const Extended dbl = ExtendedOf(RandomNormal(rng, 0x3FFF - 1090, 0x3FFF + 1026));
    ASSERT_EQ(Stored<Double>(dbl), Expected(dbl, exact::kDoubleFormat)) << HexOf(dbl);
  }
}

TEST(Store, NegativeZeroKeepsItsSign) {
  EXPECT_TRUE(IsNegative(Widen(Store<Single>(-0.0L))));
  // -2^-1100 is far below half the smallest double subnormal, 2^-1074, so only its sign survives
  // the rounding.
  EXPECT_TRUE(IsNegative(Widen(Store<Double>(Value(1, 1, -1100, true)))));
}

TEST(Divide, EventsOfTheUnit) {
  EXPECT_THROW(Divide(1, 0), EZeroDivide);
  EXPECT_THROW(Divide(-1, -0.0L), EZeroDivide);
  EXPECT_THROW(Divide(0, 0), EInvalidOp);
  EXPECT_THROW(Divide(-0.0L, 0), EInvalidOp);
  EXPECT_THROW(Divide(std::numeric_limits<Extended>::max(), 0.5L), EOverflow);
  EXPECT_EQ(Divide(std::numeric_limits<Extended>::min(), 1024), Value(1, 1, -16392));  // subnormal, silent
  // 1/3 is 4/3 * 2^-2, hence the exponent field 3FFF - 2 = 3FFD. The bits cut off exceed half a
  // unit, so the last digit A rounds up to B.
  EXPECT_EQ(HexOf(Divide(1, 3)), "3FFDAAAAAAAAAAAAAAAB");
  EXPECT_EQ(HexOf(Divide(-2, 3)), "BFFEAAAAAAAAAAAAAAAB");
}

}  // namespace

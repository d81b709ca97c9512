// The roundings of one operation against the GMP model: ties both ways, exact results,
// both directions, the double roundings that differ from rounding once, and the IEEE
// results of the special operands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "anatomy/operation_rounding.h"
#include "anatomy_model.h"
#include "exact_rounding.h"

namespace {

using D = RoundingDirection;
// Short names keep the rows of the table below readable.
constexpr auto kSingle = NumberFormat::kSingle;
constexpr auto kDouble = NumberFormat::kDouble;

Extended Pow2(int k) { return MakeExtended(1, k); }

// On extended values (the unit's result) or on rationals (the exact one).
template <typename T>
T Apply(Operation op, const T& a, const T& b) {
  // The type is always named by the caller: GMP operators yield expression objects, and returning
  // T evaluates them. With rationals the divisor must not be zero, so the special operands further
  // down never come here.
  switch (op) {
    case Operation::kAdd: return a + b;
    case Operation::kSubtract: return a - b;
    case Operation::kMultiply: return a * b;
    case Operation::kDivide: break;
  }
  return a / b;
}

// Only the sign counts: positive when the rounded value lies above the exact one, negative when
// below, zero when nothing was lost.
D DirectionOf(int sign) { return sign > 0 ? D::kUp : sign < 0 ? D::kDown : D::kExact; }

// True when the denominator is a power of two, so that the value has a last digit in binary and
// therefore in decimal too. 8 & 7 is 0, but 3 & 2 is 2. It relies on the fraction being in lowest
// terms, as GMP arithmetic leaves it; whole numbers have denominator 1 and pass.
bool IsBinary(const mpq_class& q) {
  const mpz_class den = q.get_den();
  return (den & (den - 1)) == 0;
}

// Every step of the rounding against the model, and the model's values against the
// arithmetic itself.
void ExpectAsModelled(const RoundingStep& step, const exact::RoundingModel& model, Extended actual) {
  EXPECT_EQ(step.overflow, model.overflow);
  EXPECT_EQ(step.direction, DirectionOf(model.direction));
  EXPECT_EQ(step.tie, model.tie);
  // An overflow has no finite value to spell out. For a zero the sign comes from the arithmetic,
  // since the model's rational has none.
  if (!model.overflow) {
    EXPECT_EQ(step.exact, model.value == 0 ? (IsNegative(actual) ? "-0" : "0") : exact::AllDigitsText(model.value, "."));
  }
  // Comparing the bits also tells -0 from 0, which == would treat as equal.
  EXPECT_EQ(HexOf(step.value), HexOf(actual));
}

struct Case {
  const char* name;
  Operation op;
  Extended a, b;
  // Empty when the result stays in extended; the two columns for the stored rounding are then not
  // read.
  std::optional<NumberFormat> store;
  // What a student is to see: each rounding's direction and tie, and whether rounding
  // twice differed from rounding once.
  D toExtended;
  bool extendedTie;
  D toStored;
  bool storedTie;
  bool twiceDiffers;
};

// In the double rounding rows 1 + 2^-53 + 2^-64 lies halfway between the extended values 1 + 2^-53
// and 1 + 2^-53 + 2^-63, and goes down to the even first one. That is now halfway between the
// doubles 1 and 1 + 2^-52, and goes to the even 1. Rounded once, the sum lies above halfway and
// gives 1 + 2^-52. In the row 0.1 * 3 the product of 53 and 2 bits needs at most 55, so extended
// holds it exactly. When the store overflows either way, the two roundings agree.
const Case kCases[] = {
    {"1 + 2^-24 in single: exact in extended, a tie on store, to even 1", Operation::kAdd, 1, Pow2(-24), kSingle,
     D::kExact, false, D::kDown, true, false},
    {"1 + 2^-23 + 2^-24 in single: a tie up to the even 1 + 2^-22", Operation::kAdd, 1 + Pow2(-23), Pow2(-24), kSingle,
     D::kExact, false, D::kUp, true, false},
    {"1 + 2^-53 in double: the tie that ends the double listing", Operation::kAdd, 1, Pow2(-53), kDouble, D::kExact,
     false, D::kDown, true, false},
    {"1 + 2^-64: a tie in extended itself", Operation::kAdd, 1, Pow2(-64), kDouble, D::kDown, true, D::kExact, false,
     false},
    {"1 + 3 * 2^-65: above halfway, up", Operation::kAdd, 1, 3 * Pow2(-65), std::nullopt, D::kUp, false, D::kExact,
     false, false},
    {"1 / 3 in single", Operation::kDivide, 1, 3, kSingle, D::kUp, false, D::kUp, false, false},
    {"2 / 3 in double", Operation::kDivide, 2, 3, kDouble, D::kUp, false, D::kDown, false, false},
    {"-2 / 3 in double: the directions mirror", Operation::kDivide, -2, 3, kDouble, D::kDown, false, D::kUp, false,
     false},
    {"0.1 * 3 in double: exact in extended, a tie on store", Operation::kMultiply, Extended(0.1), 3, kDouble,
     D::kExact, false, D::kUp, true, false},
    {"1.5 * 1.5: exact everywhere", Operation::kMultiply, 1.5, 1.5, kSingle, D::kExact, false, D::kExact, false, false},
    {"double rounding in double: 1 + (2^-53 + 2^-64), both doubles", Operation::kAdd, 1, Pow2(-53) + Pow2(-64),
     kDouble, D::kDown, true, D::kDown, true, true},
    {"double rounding in double, negative", Operation::kSubtract, -1, Pow2(-53) + Pow2(-64), kDouble, D::kUp, true,
     D::kUp, true, true},
    {"double rounding in single: 1 + (2^-24 + 2^-64), an extended operand", Operation::kAdd, 1,
     Pow2(-24) + Pow2(-64), kSingle, D::kDown, true, D::kDown, true, true},
    {"x - x is +0", Operation::kSubtract, 0.75, 0.75, kSingle, D::kExact, false, D::kExact, false, false},
    {"-0 + -0 is -0", Operation::kAdd, -Extended(0), -Extended(0), kDouble, D::kExact, false, D::kExact, false, false},
    {"half the smallest subnormal: a tie to zero", Operation::kDivide, std::numeric_limits<Extended>::denorm_min(), 2,
     std::nullopt, D::kDown, true, D::kExact, false, false},
    {"3 * 2^-150 in single: a subnormal tie up, stored", Operation::kMultiply, 3, Pow2(-150), kSingle, D::kExact,
     false, D::kUp, true, false},
    {"the largest double times 2 overflows the store", Operation::kMultiply, std::numeric_limits<double>::max(), 2,
     kDouble, D::kExact, false, D::kUp, false, false},
};

TEST(OperationRounding, TableAgainstModel) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const OperationRounding r = RoundingOf(c.op, c.a, c.b, c.store, U'.');
    // The operands become rationals before the operation, so nothing is rounded yet and this is
    // the reference for all that follows.
    const mpq_class exact = Apply<mpq_class>(c.op, RationalOfValue(c.a), RationalOfValue(c.b));
    // A binary fraction is shown to its last digit. A result such as 1/3 has none, so its leading
    // digits are compared and the text must be marked as cut.
    if (IsBinary(exact)) {
      EXPECT_EQ(r.exact.text, exact == 0 ? (IsNegative(Apply<Extended>(c.op, c.a, c.b)) ? "-0" : "0")
                                         : exact::AllDigitsText(exact, "."));
      EXPECT_FALSE(r.exact.cut);
    } else {
      const exact::LeadingText leading = exact::LeadingDigitsText(exact, ".");
      EXPECT_EQ(r.exact.text, leading.text);
      EXPECT_TRUE(r.exact.cut);
    }
    // The same operation in extended arithmetic gives the first rounding as the machine does it,
    // along with the sign of a zero.
    const Extended actual = Apply<Extended>(c.op, c.a, c.b);
    const exact::RoundingModel toExtended = exact::RoundWithDirection(exact, exact::kExtendedFormat);
    ExpectAsModelled(r.extended, toExtended, actual);
    EXPECT_EQ(r.extended.direction, c.toExtended);
    EXPECT_EQ(r.extended.tie, c.extendedTie);
    if (!c.store) {
      EXPECT_FALSE(r.stored);
      continue;
    }
    // Both are dereferenced below. A failure here ends the whole test, not just this row.
    ASSERT_TRUE(r.stored && r.once);
    const exact::Format format = ModelFormat(*c.store);
    // The cast starts from the result already rounded to extended, which is what makes this the
    // second rounding.
    const Extended stored = *c.store == kSingle ? Extended(static_cast<float>(actual)) : Extended(static_cast<double>(actual));
    // For this step the extended result counts as the exact value, so direction and tie are
    // relative to it and not to the true result.
    ExpectAsModelled(*r.stored, exact::RoundWithDirection(toExtended.value, format), stored);
    const exact::RoundingModel once = exact::RoundWithDirection(exact, format);
    EXPECT_EQ(r.once->direction, DirectionOf(once.direction));
    EXPECT_EQ(r.once->tie, once.tie);
    // If rounding once overflows there is no finite value to compare, and the two ways differ only
    // when the store stayed finite.
    EXPECT_EQ(r.doubleRoundingDiffers, once.overflow ? !r.stored->overflow : once.value != RationalOfValue(stored));
    // The table's own columns are checked besides the model, so a mistake shared by the model and
    // the code would still show.
    EXPECT_EQ(r.stored->direction, c.toStored);
    EXPECT_EQ(r.stored->tie, c.storedTie);
    EXPECT_EQ(r.doubleRoundingDiffers, c.twiceDiffers);
  }
}

// floor(log2 |x|) of a nonzero rational, by comparisons only.
long Log2Floor(const mpq_class& x) {
  const mpq_class a = abs(x);
  long e = 0;
  while (a >= exact::TwoToThe(e + 1)) ++e;
  while (a < exact::TwoToThe(e)) --e;
  return e;
}

// Each rounding's error in units in the last place of the stored format at the exact result
// and as delta / u, against the same ratios on GMP rationals (shown to three digits).
TEST(OperationRounding, ErrorsInUlpsAndUnitRoundoffsAgainstModel) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const OperationRounding r = RoundingOf(c.op, c.a, c.b, c.store, U'.');
    const mpq_class exact = Apply<mpq_class>(c.op, RationalOfValue(c.a), RationalOfValue(c.b));
    // Without a store the errors are measured in extended, and the stored result is then the
    // extended one.
    const NumberFormat format = c.store.value_or(NumberFormat::kExtended);
    const exact::Format model = ModelFormat(format);
    const exact::RoundingModel toExtended = exact::RoundWithDirection(exact, exact::kExtendedFormat);
    const exact::RoundingModel stored = c.store ? exact::RoundWithDirection(toExtended.value, model) : toExtended;
    if (stored.overflow) {
      EXPECT_EQ(r.totalError.ulps, "") << "an overflow has no finite error";
      continue;
    }
    // The exponent is held at that of the smallest normal value, below which the spacing no longer
    // shrinks. In single 3 * 2^-150 has the exponent -149, is measured at -126 and gets the
    // spacing 2^(-126 - 23) = 2^-149. Rounding up to 2^-148 is then an error of half a unit. Zero
    // has no logarithm and takes the same lowest spacing.
    const mpq_class spacing = exact::TwoToThe(
        (exact == 0 ? model.minNormalExponent : std::max(Log2Floor(exact), model.minNormalExponent)) -
        (model.significandBits - 1));
    // Compares a shown text with the exact ratio. A leading U+2248 takes three bytes in UTF-8 and
    // is skipped before parsing. Three significant digits are off by at most half a percent, as
    // 1.00 may stand for 1.005, and the tiny constant leaves room when the ratio is zero. The sign
    // must be there exactly when the digits are not the whole value.
    const auto expectNear = [](const std::string& text, const mpq_class& value) {
      const double v = value.get_d();
      const std::string digits = text.starts_with("\u2248") ? text.substr(3) : text;
      EXPECT_NEAR(digits.empty() ? 0.0 : std::stod(digits), v, 0.005 * std::abs(v) + 1e-300) << text;
      if (!text.empty()) EXPECT_EQ(text.starts_with("\u2248"), exact::DecimalValue(digits) != value) << text;
    };
    expectNear(r.totalError.ulps, mpq_class((stored.value - exact) / spacing));
    expectNear(r.toExtendedError.ulps, mpq_class((toExtended.value - exact) / spacing));
    if (c.store) expectNear(r.onStoreError.ulps, mpq_class((stored.value - toExtended.value) / spacing));
    // A relative error would divide by zero, so the text stays empty.
    if (exact == 0) {
      EXPECT_EQ(r.totalError.deltaOverU, "");
      continue;
    }
    // This is half the spacing just above 1, for example 2^-24 in single.
    const mpq_class u = exact::TwoToThe(-model.significandBits);
    // The explicit type evaluates the GMP expression into one rational before it is passed on.
    expectNear(r.totalError.deltaOverU, mpq_class((stored.value - exact) / exact / u));
    expectNear(r.totalError.delta, mpq_class((stored.value - exact) / exact));
  }
  // Whole: the tie that ends Zelvar's single loop is half a unit down, delta just short of -u.
  const OperationRounding tie = RoundingOf(Operation::kAdd, 1, Pow2(-24), kSingle, U'.');
  // The sum 1 + 2^-24 is stored as 1, an error of -2^-24 where singles are 2^-23 apart. Divided by
  // the sum, that is slightly less than 2^-24 in size, hence the sign for an approximate value
  // before -1.
  EXPECT_EQ(tie.totalError.ulps, "-0.5");
  EXPECT_EQ(tie.totalError.deltaOverU, "\u2248-1");
  EXPECT_EQ(tie.totalError.delta, "\u2248-5.96E-8");
  EXPECT_EQ(tie.toExtendedError.ulps, "0");
  EXPECT_EQ(tie.onStoreError.ulps, "-0.5");
}

TEST(OperationRounding, TheDoubleRoundingInDoubleWhole) {
  const OperationRounding r = RoundingOf(Operation::kAdd, 1, Pow2(-53) + Pow2(-64), kDouble, U'.');
  // The four texts can be followed by hand: the full sum, the sum without 2^-64, then 1 after the
  // second rounding, and 1 + 2^-52 from rounding once.
  EXPECT_EQ(r.exact.text, "1.0000000000000001110765125711399292640635394491255283355712890625");
  EXPECT_EQ(r.extended.exact, "1.00000000000000011102230246251565404236316680908203125");
  EXPECT_EQ(r.stored->exact, "1");
  EXPECT_EQ(r.once->exact, "1.0000000000000002220446049250313080847263336181640625");
  EXPECT_EQ(r.once->direction, D::kUp);
  EXPECT_FALSE(r.once->tie);
}

// The expected results are written out because rationals have no NaN, infinity or division by zero
// to model them with.
struct Special {
  const char* name;
  Operation op;
  Extended a, b;
  const char* result;
  NumberClass resultClass;
};

TEST(OperationRounding, SpecialOperandsGiveTheIeeeResult) {
  constexpr Extended inf = std::numeric_limits<Extended>::infinity();
  const Special cases[] = {
      {"inf - inf", Operation::kSubtract, inf, inf, "NAN", NumberClass::kNaN},
      {"1 / 0", Operation::kDivide, 1, 0, "INF", NumberClass::kInfinity},
      {"-1 / 0", Operation::kDivide, -1, 0, "-INF", NumberClass::kInfinity},
      {"0 / 0", Operation::kDivide, 0, 0, "NAN", NumberClass::kNaN},
      {"NaN + 1", Operation::kAdd, std::numeric_limits<Extended>::quiet_NaN(), 1, "NAN", NumberClass::kNaN},
      {"inf * -2", Operation::kMultiply, inf, -2, "-INF", NumberClass::kInfinity},
      {"largest extended * 2 overflows", Operation::kMultiply, std::numeric_limits<Extended>::max(), 2, "INF",
       NumberClass::kInfinity},
  };
  for (const Special& c : cases) {
    SCOPED_TRACE(c.name);
    // A store is always given, so a stored step is expected for each row. Infinities and NaN pass
    // through the narrowing unchanged, which is why both steps must show the same text.
    const OperationRounding r = RoundingOf(c.op, c.a, c.b, kSingle, U'.');
    EXPECT_EQ(r.extended.exact, c.result);
    EXPECT_EQ(r.resultClass, c.resultClass);
    EXPECT_EQ(r.stored->exact, c.result);
    EXPECT_FALSE(r.doubleRoundingDiffers);
  }
}

}  // namespace

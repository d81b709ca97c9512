// ExpExtended against e^x computed with 320-bit GMP floats.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "exact_extended.h"
#include "extended_bits.h"
#include "numeric/exponential.h"
#include "numeric/fp_exceptions.h"
#include "numeric/precision.h"
#include "random_inputs.h"

namespace {

constexpr mp_bitcnt_t kBits = 320;

// e^x = (e^(x / 2^k))^(2^k): the series converges fast for |x / 2^k| < 1/4, and the 2^k
// squarings magnify its relative error of about 2^-320 only 2^k-fold.
mpf_class ExpReference(Extended x) {
  const mpq_class exactX = exact::ToRational(Exact(x));
  const long halvings = 2 + static_cast<long>(std::log2(std::fabs(static_cast<double>(x)) + 1));
  mpf_class r(exactX, kBits);
  mpf_div_2exp(r.get_mpf_t(), r.get_mpf_t(), static_cast<mp_bitcnt_t>(halvings));
  mpf_class sum(1, kBits), term(1, kBits);
  for (int n = 1; n < 200; ++n) {
    term = term * r / n;
    sum += term;
  }
  for (long i = 0; i < halvings; ++i) sum *= sum;
  return sum;
}

// |result - e^x| in units of the last place of extended at the result (the subnormal
// spacing 2^-16445 below the smallest normal).
double UlpError(Extended result, Extended x) {
  const mpf_class reference = ExpReference(x);
  mpf_class error(exact::ToRational(Exact(result)), kBits);
  error = abs(error - reference);
  long exponent;
  mpf_get_d_2exp(&exponent, reference.get_mpf_t());  // reference = f * 2^exponent, f in [1/2, 1)
  const long ulp = std::max(exponent - 1 - 63, -16445L);
  if (ulp >= 0) {
    mpf_div_2exp(error.get_mpf_t(), error.get_mpf_t(), static_cast<mp_bitcnt_t>(ulp));
  } else {
    mpf_mul_2exp(error.get_mpf_t(), error.get_mpf_t(), static_cast<mp_bitcnt_t>(-ulp));
  }
  return error.get_d();
}

// glibc's expl keeps within one unit (the worst seen here is 0.78), tighter than promised.
constexpr double kUlpBound = 1.0;

TEST(ExpExtended, SingleAndDoubleArgumentsWithinOneUlp) {
  const Extended chosen[] = {0, 1, -1, 0.5f, 9.5, -9.5, 0.1f, 0.1, -0.1, 1e-10, 1e-300, 2, 10, 100, -100,
                             88.72283935546875f, -87.33654f, -103.972084f, 709.782712893383973, -708.3964185322641,
                             -745.1332191019411, 710, 720, -720, 11356.5f};
  for (Extended x : chosen) EXPECT_LE(UlpError(ExpExtended(x), x), kUlpBound) << "x = " << static_cast<double>(x);

  Random rng(2718);
  std::uniform_real_distribution<double> uniform(-720, 720);
  double worst = 0;
  for (int i = 0; i < 2000; ++i) {
    const Extended x = i % 2 == 0 ? Widen(uniform(rng)) : Widen(static_cast<float>(uniform(rng)));
    const double error = UlpError(ExpExtended(x), x);
    worst = std::max(worst, error);
    ASSERT_LE(error, kUlpBound) << "x = " << HexOf(x);
  }
  RecordProperty("worst_ulp_error", std::to_string(worst));
}

TEST(ExpExtended, OverflowRaisesAndUnderflowIsSilent) {
  EXPECT_THROW(ExpExtended(12000), EOverflow);
  EXPECT_THROW(ExpExtended(11357), EOverflow);  // e^11357 > 2^16384
  EXPECT_NO_THROW(ExpExtended(11356));
  EXPECT_EQ(ExpExtended(-12000), 0);
  EXPECT_EQ(ExpExtended(-11400), 0);            // below half the smallest subnormal
  for (Extended x : {-11360.0L, -11380.0L, -11395.0L}) {  // subnormal results
    const Extended result = ExpExtended(x);
    EXPECT_GT(result, 0);
    EXPECT_LT(result, std::numeric_limits<Extended>::min());
    EXPECT_LE(UlpError(result, x), kUlpBound) << static_cast<double>(x);
  }
}

}  // namespace

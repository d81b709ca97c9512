// ExpExtended, the exponential of every build (the software one behind the Extended
// interface), against e^x computed on GMP floats: correctly rounded on the arguments the
// programs give it, and the overflow reported as the programs expect it.
#include <gtest/gtest.h>

#include <limits>

#include "exact_exponential.h"
#include "exact_extended.h"
#include "extended_bits.h"
#include "numeric/exponential.h"
#include "numeric/fp_exceptions.h"
#include "numeric/precision.h"
#include "random_inputs.h"

namespace {

double UlpError(Extended result, Extended x) { return exact::ExpErrorInUlps(Exact(x), Exact(result)); }

TEST(ExpExtended, SingleAndDoubleArgumentsCorrectlyRounded) {
  const Extended chosen[] = {0, 1, -1, 0.5f, 9.5, -9.5, 0.1f, 0.1, -0.1, 1e-10, 1e-300, 2, 10, 100, -100,
                             88.72283935546875f, -87.33654f, -103.972084f, 709.782712893383973, -708.3964185322641,
                             -745.1332191019411, 710, 720, -720, 11356.5f};
  for (Extended x : chosen) {
    EXPECT_LE(UlpError(ExpExtended(x), x), exact::kCorrectlyRoundedUlps) << "x = " << HexOf(x);
  }

  Random rng(2718);
  std::uniform_real_distribution<double> uniform(-720, 720);
  for (int i = 0; i < 2000; ++i) {
    const Extended x = i % 2 == 0 ? Widen(uniform(rng)) : Widen(static_cast<float>(uniform(rng)));
    ASSERT_LE(UlpError(ExpExtended(x), x), exact::kCorrectlyRoundedUlps) << "x = " << HexOf(x);
  }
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
    EXPECT_LE(UlpError(result, x), exact::kCorrectlyRoundedUlps) << HexOf(x);
  }
}

}  // namespace

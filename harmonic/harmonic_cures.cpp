#include "harmonic_cures.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "anatomy/decimal_float.h"
#include "anatomy/exact_binary.h"
#include "anatomy/format_rounding.h"
#include "anatomy/rounding_error.h"
#include "harmonic_number.h"
#include "harmonic_number_value.h"
#include "numeric/precision.h"

namespace {

// The terms as the run forms them: 1 / k in extended, stored. For singles one operation
// in single arithmetic gives the same bits (precision.h), far quicker where Extended is
// computed in software.
template <StoredPrecision P>
std::vector<P> Terms(long n) {
  std::vector<P> terms(static_cast<std::size_t>(n));
  for (long k = 1; k <= n; ++k) {
    const P divisor = StoreInRange<P>(Extended(static_cast<double>(k)));  // exact: k <= 2^24
    if constexpr (std::same_as<P, Single>) terms[static_cast<std::size_t>(k - 1)] = SingleQuotientInRange(1, divisor);
    else terms[static_cast<std::size_t>(k - 1)] = StoreInRange<P>(Extended(1) / Widen(divisor));
  }
  return terms;
}

Single Add(Single a, Single b) { return SingleSumInRange(a, b); }
Double Add(Double a, Double b) { return StoreInRange<Double>(Widen(a) + Widen(b)); }

template <StoredPrecision P>
P Forward(const std::vector<P>& terms) {
  P sum = 0;
  for (P term : terms) sum = Add(sum, term);
  return sum;
}

Single Backward(const std::vector<Single>& terms) {
  Single sum = 0;
  for (auto term = terms.rbegin(); term != terms.rend(); ++term) sum = Add(sum, *term);
  return sum;
}

// Kahan's: c carries what each addition rounded away, and the next term makes up for it.
Single Compensated(const std::vector<Single>& terms) {
  Single sum = 0, c = 0;
  for (Single term : terms) {
    const Single y = StoreInRange<Single>(Widen(term) - Widen(c));
    const Single t = SingleSumInRange(sum, y);
    c = StoreInRange<Single>((Widen(t) - Widen(sum)) - Widen(y));  // one assignment: one store
    sum = t;
  }
  return sum;
}

Single Pairwise(const std::vector<Single>& terms, std::size_t lo, std::size_t hi) {
  if (hi - lo == 1) return terms[lo];
  const std::size_t mid = lo + (hi - lo) / 2;
  return Add(Pairwise(terms, lo, mid), Pairwise(terms, mid, hi));
}

// A positive normal single or double as significand * 2^exponent, read from its bits
// (frexp and ldexp took most of the time of summing two million terms).
template <StoredPrecision P>
std::pair<std::uint64_t, int> PartsOf(P term) {
  if constexpr (std::same_as<P, Single>) {
    const auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(term));
    return {(bits & 0x7FFFFFu) | 0x800000u, static_cast<int>((bits >> 23) & 0xFF) - 127 - 23};
  } else {
    const auto bits = std::bit_cast<std::uint64_t>(static_cast<double>(term));
    return {(bits & 0xFFFFFFFFFFFFFull) | (1ull << 52), static_cast<int>((bits >> 52) & 0x7FF) - 1023 - 52};
  }
}

// The exact sum of the terms, as an integer count of 2^-scale: a term 1/k <= 1 with k <= n
// is at least 2^-(bits of n), and its significand of at most 53 bits (any single or double)
// then ends at or above 2^-(bits of n + 53); 2^21 terms of at most 2^76 such units stay
// far below 2^128.
template <StoredPrecision P>
Rational ExactSum(const std::vector<P>& terms) {
  const int scale = static_cast<int>(BitLength(BigInt(terms.size()))) + 53;
  unsigned __int128 total = 0;
  for (P term : terms) {
    const auto [significand, exponent] = PartsOf(term);
    total += static_cast<unsigned __int128>(significand) << (exponent + scale);
  }
  const BigInt whole = (BigInt(static_cast<std::uint64_t>(total >> 64)) << 64) + static_cast<std::uint64_t>(total);
  return Rational(whole, BigInt(1) << scale);
}

// The spacing of singles at |value| (a positive normal single here).
Rational SingleSpacingAt(Extended value) {
  const BinaryValue v = BinaryValueOf(value);
  const long leading = v.exponent + BitLength(v.significand) - 1;  // 2^leading <= |value|
  const long last = leading - 23;
  return last >= 0 ? Rational(BigInt(1) << last) : Rational(BigInt(1), BigInt(1) << -last);
}

// Every digit of a sum of binary values (its denominator a power of two).
std::string AllDigits(const Rational& binary, char32_t separator) {
  return ExactDecimalText(*BinaryValueOf(binary), separator);
}

Decimal50 DecimalOf(const Rational& value) {
  return Decimal50(numerator(value).str()) / Decimal50(denominator(value).str());
}

CureSum Measured(Cure cure, Extended sum, const Rational& exactTerms, const Decimal50& trueSum, char32_t separator) {
  const BinaryValue value = BinaryValueOf(sum);
  const Rational spacing = SingleSpacingAt(sum);
  const Rational againstTerms = RationalOf(value) - exactTerms;
  const Decimal50 againstTrue = DecimalFloatOf(sum) - trueSum;
  CureSum measured;
  measured.cure = cure;
  measured.sum = sum;
  measured.exactTerms = AllDigits(exactTerms, separator);
  measured.errorAgainstTerms = AllDigits(againstTerms, separator);
  measured.ulpsAgainstTerms = ShortDecimal(againstTerms / spacing, separator);
  // H(n) is known to 50 digits only: these are rounded.
  measured.errorAgainstTrue = "\u2248" + DecimalFloatText(againstTrue, 25, separator);
  measured.ulpsAgainstTrue = "\u2248" + DecimalFloatText(againstTrue / DecimalOf(spacing), 3, separator);
  return measured;
}

}  // namespace

HarmonicCures SumTheTerms(long n, char32_t separator) {
  const std::vector<Single> singles = Terms<Single>(n);
  const std::vector<Double> doubles = Terms<Double>(n);
  const Rational exactSingles = ExactSum(singles);
  const Decimal50 trueSum = HarmonicNumber(n);

  HarmonicCures cures;
  cures.terms = n;
  cures.trueSum = "\u2248" + DecimalFloatText(trueSum, 25, separator);
  const Single sums[] = {Forward(singles), Backward(singles), Compensated(singles), Pairwise(singles, 0, singles.size())};
  for (std::size_t i = 0; i < 4; ++i) cures.sums[i] = Measured(kCures[i], Widen(sums[i]), exactSingles, trueSum, separator);
  cures.sums[4] = Measured(Cure::kDouble, Widen(Forward(doubles)), ExactSum(doubles), trueSum, separator);

  const FormatRounding nearest = RoundToFormat(exactSingles, NumberFormat::kSingle);
  const Extended nearestValue = ExtendedOf(nearest.value);
  cures.nearestSingle = ExactDecimalText(nearest.value, separator);
  for (std::size_t i = 0; i < 5; ++i) {
    const Extended asSingle = Widen(StoreInRange<Single>(cures.sums[i].sum));
    cures.isNearest[i] = asSingle == nearestValue;
  }
  return cures;
}

std::string CureName(Cure cure) {
  switch (cure) {
    case Cure::kForward: return "(a) forward, as the run";
    case Cure::kBackward: return "(b) backward";
    case Cure::kCompensated: return "(c) compensated";
    case Cure::kPairwise: return "(d) pairwise";
    case Cure::kDouble: break;
  }
  return "(e) in double";
}

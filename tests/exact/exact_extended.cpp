/*
 * Does extended arithmetic on exact integers, with the general Round as the one place where
 * products, quotients and sums lose bits. Each of these forms its exact result as num / den * 2^e
 * and has it rounded once. They read m and e but not kind, so callers must stop at an infinity
 * before passing it on. FromPattern and ToPattern connect the model to 80-bit encodings; a value
 * may have many m, e pairs, and ToPattern brings them to the one the encoding needs.
 */
#include "exact_extended.h"

#include <algorithm>
#include <stdexcept>

namespace exact {
namespace {

// mpz_sizeinbase gives 1 for zero, hence the separate case.
long BitLength(const mpz_class& x) { return x == 0 ? 0 : static_cast<long>(mpz_sizeinbase(x.get_mpz_t(), 2)); }

mpz_class ShiftLeft(const mpz_class& x, long bits) {
  mpz_class out;
  mpz_mul_2exp(out.get_mpz_t(), x.get_mpz_t(), static_cast<mp_bitcnt_t>(bits));
  return out;
}

// Sign of num / den - 2^k.
int CompareWithPowerOfTwo(const mpz_class& num, const mpz_class& den, long k) {
  return k >= 0 ? cmp(num, ShiftLeft(den, k)) : cmp(ShiftLeft(num, -k), den);
}

constexpr int kExtendedBias = 16383;
constexpr long kExtendedSubnormalExponent = -16445;  // 2^-16382 / 2^63
constexpr std::uint64_t kIntegerBit = 0x8000000000000000u;

}  // namespace

Number Integer(const mpz_class& value) {
  Number x;
  x.negative = value < 0;
  x.m = abs(value);
  return x;
}

Number Infinity(bool negative) {
  Number x;
  x.kind = Number::Kind::Infinite;
  x.negative = negative;
  return x;
}

Number PowerOfTwo(long exponent) {
  Number x;
  x.m = 1;
  x.e = exponent;
  return x;
}

mpq_class ToRational(const Number& x) {
  if (!x.IsFinite()) throw std::logic_error("ToRational of a non-finite number");
  mpq_class q(x.m);
  if (x.e >= 0) {
    mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(x.e));
  } else {
    mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(-x.e));
  }
  return x.negative ? mpq_class(-q) : q;
}

long BinaryExponent(const Number& x) { return BitLength(x.m) - 1 + x.e; }

Number Round(bool negative, const mpz_class& num, const mpz_class& den, long e, const Format& format) {
  Number out;
  out.negative = negative;
  if (num == 0) return out;

  // floor(log2(num / den)) is BitLength(num) - BitLength(den) or one less.
  long magnitude = BitLength(num) - BitLength(den);
  // For 4/5 both lengths are 3, so the first guess is 0, but 4/5 < 2^0 makes it -1.
  if (CompareWithPowerOfTwo(num, den, magnitude) < 0) --magnitude;
  const long msb = magnitude + e;
  // Exponent of the last bit kept. The max pins it at the subnormal spacing: in single, a value at
  // 2^-130 gets -126 - 23 = -149, not -153.
  const long lsb = std::max(msb, format.minNormalExponent) - (format.significandBits - 1);

  // q = floor(num / den * 2^(e - lsb)), with the remainder over the same denominator.
  mpz_class scaledNum = num, scaledDen = den;
  if (e - lsb >= 0) {
    scaledNum = ShiftLeft(num, e - lsb);
  } else {
    scaledDen = ShiftLeft(den, lsb - e);
  }
  mpz_class q, r;
  mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), scaledNum.get_mpz_t(), scaledDen.get_mpz_t());
  const int half = cmp(ShiftLeft(r, 1), scaledDen);
  // A quotient of 2.5 stays 2, while 3.5 goes to 4.
  if (half > 0 || (half == 0 && mpz_odd_p(q.get_mpz_t()))) ++q;

  // Tested after rounding, since a carry can turn 64 one bits into 2^64 and so push the value past
  // maxExponent.
  if (q != 0 && BitLength(q) - 1 + lsb > format.maxExponent) return Infinity(negative);
  out.m = q;
  out.e = q == 0 ? 0 : lsb;
  return out;
}

Number Round(const mpq_class& value, const Format& format) {
  return Round(value < 0, abs(value.get_num()), value.get_den(), 0, format);
}

Number Product(const Number& a, const Number& b) {
  return Round(a.negative != b.negative, a.m * b.m, 1, a.e + b.e);
}

Number Quotient(const Number& a, const Number& b) {
  if (b.m == 0) throw std::logic_error("Quotient by zero");
  return Round(a.negative != b.negative, a.m, b.m, a.e - b.e);
}

// Aligning to the smaller exponent keeps both shifts non-negative and the sum exact before its one
// rounding: 3 * 2^2 + 1 becomes 12 + 1 at e = 0. A zero operand may carry either sign; the nonzero
// one decides.
Number Sum(const Number& a, const Number& b) {
  if (a.negative != b.negative && a.m != 0 && b.m != 0) throw std::logic_error("Sum of opposite signs");
  const long e = std::min(a.e, b.e);
  return Round(a.m != 0 ? a.negative : b.negative, ShiftLeft(a.m, a.e - e) + ShiftLeft(b.m, b.e - e), 1, e);
}

// Rounds the magnitude and puts the sign back, so -2.5 (m = 5, e = -1) becomes -2 and -0.25 a
// negative zero.
Number RoundToInteger(const Number& x) {
  if (!x.IsFinite() || x.e >= 0) return x;
  mpz_class q, r;
  mpz_fdiv_q_2exp(q.get_mpz_t(), x.m.get_mpz_t(), static_cast<mp_bitcnt_t>(-x.e));
  r = x.m - ShiftLeft(q, -x.e);
  const int half = cmp(ShiftLeft(r, 1), ShiftLeft(mpz_class(1), -x.e));
  if (half > 0 || (half == 0 && mpz_odd_p(q.get_mpz_t()))) ++q;
  Number out;
  out.negative = x.negative;
  out.m = q;
  return out;
}

Number FromPattern(const Pattern& pattern) {
  const bool negative = (pattern.signExponent & 0x8000) != 0;
  const int biased = pattern.signExponent & 0x7FFF;
  Number x;
  x.negative = negative;
  if (biased == 0x7FFF) {
    // The shift drops the explicit integer bit, so the fraction alone tells infinity from NaN.
    x.kind = (pattern.significand << 1) == 0 ? Number::Kind::Infinite : Number::Kind::NaN;
    return x;
  }
  if (biased != 0 && (pattern.significand & kIntegerBit) == 0) {  // unnormal: the unit refuses it
    x.kind = Number::Kind::NaN;
    return x;
  }
  mpz_class m;
  mpz_import(m.get_mpz_t(), 1, 1, sizeof pattern.significand, 0, 0, &pattern.significand);
  x.m = m;
  // Biased 0 has the same scale as biased 1: 1 - 16383 - 63 = -16445.
  x.e = biased == 0 ? kExtendedSubnormalExponent : biased - kExtendedBias - 63;
  if (m == 0) x.e = 0;
  return x;
}

Pattern ToPattern(const Number& x) {
  Pattern p;
  p.signExponent = x.negative ? 0x8000 : 0;
  if (x.kind == Number::Kind::Infinite) {
    p.signExponent |= 0x7FFF;
    p.significand = kIntegerBit;
    return p;
  }
  if (x.kind == Number::Kind::NaN) {
    p.signExponent |= 0x7FFF;
    p.significand = 0xC000000000000000u;
    return p;
  }
  if (x.m == 0) return p;
  const long msb = BinaryExponent(x);
  const long lsb = msb >= -16382 ? msb - 63 : kExtendedSubnormalExponent;
  mpz_class significand;
  if (x.e >= lsb) {
    significand = ShiftLeft(x.m, x.e - lsb);
  } else {
    // A set bit below lsb would be lost in the shift, so this throws rather than rounds: 2^64 + 1
    // has lsb 1, but its lowest set bit is bit 0.
    if (mpz_scan1(x.m.get_mpz_t(), 0) < static_cast<mp_bitcnt_t>(lsb - x.e)) {
      throw std::logic_error("ToPattern of a number with more bits than extended holds");
    }
    mpz_fdiv_q_2exp(significand.get_mpz_t(), x.m.get_mpz_t(), static_cast<mp_bitcnt_t>(lsb - x.e));
  }
  if (msb > 16383 || BitLength(significand) > 64) throw std::logic_error("ToPattern of a number beyond extended");
  std::uint64_t bits = 0;
  mpz_export(&bits, nullptr, 1, sizeof bits, 0, 0, significand.get_mpz_t());
  p.significand = bits;
  // Subnormals skip this and keep the biased exponent 0.
  if (msb >= -16382) p.signExponent |= static_cast<std::uint16_t>(msb + kExtendedBias);
  return p;
}

}  // namespace exact

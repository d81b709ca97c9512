/*
 * Multiplies natural numbers in base 10^9 and writes them out without any long division. Values
 * come in from a 64-bit integer or a digit string, grow by products, and leave through Digits,
 * which turns each limb into text on its own. Zero is the empty vector, and IsZero and Digits rely
 * on a nonzero top limb, so operations that can leave zeros there end with Trim.
 */
#include "decimal_natural.h"

#include <algorithm>

DecimalNatural::DecimalNatural(std::uint64_t value) {
  for (; value != 0; value /= kBase) limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
}

// Cuts from the right, so only the top limb can be short: "12345678901" gives 345678901, then 12.
// Leading zeros go in Trim.
DecimalNatural DecimalNatural::FromDigits(std::string_view digits) {
  DecimalNatural n;
  for (std::size_t end = digits.size(); end > 0;) {
    const std::size_t start = end >= 9 ? end - 9 : 0;
    std::uint32_t limb = 0;
    for (std::size_t k = start; k < end; ++k) limb = limb * 10 + static_cast<std::uint32_t>(digits[k] - '0');
    n.limbs_.push_back(limb);
    end = start;
  }
  n.Trim();
  return n;
}

DecimalNatural DecimalNatural::Power(std::uint32_t base, unsigned exponent) {
  DecimalNatural result(1);
  int bit = 31;
  while (bit >= 0 && ((exponent >> bit) & 1) == 0) --bit;
  // From the highest set bit down: for exponent 5 (binary 101) the result goes base, base^2,
  // base^5. Exponent 0 skips the loop and leaves 1.
  for (; bit >= 0; --bit) {
    result = result * result;
    if ((exponent >> bit) & 1) result.MultiplyBySmall(base);
  }
  return result;
}

namespace {

constexpr std::uint64_t kLimb = 1'000'000'000;
constexpr std::uint64_t kFoldAt = 8'000'000'000'000'000'000u;  // + 2 * 10^18 stays below 2^64

// One column of a product, high * 10^9 + low, summed in 64 bits and folded into whole
// limbs only when the sum nears 2^64, so that the inner loop has no division.
struct Column {
  std::uint64_t low, high = 0;
  // Needs a product below 2 * 10^18. A fold moves whole limbs to `high` and leaves the column's
  // value unchanged.
  void Add(std::uint64_t product) {
    low += product;
    if (low >= kFoldAt) [[unlikely]] {
      high += low / kLimb;
      low %= kLimb;
    }
  }
};

}  // namespace

DecimalNatural operator*(const DecimalNatural& a, const DecimalNatural& b) {
  DecimalNatural product;
  if (a.IsZero() || b.IsZero()) return product;
  // Told by address, as in Power's result * result; equal numbers in two objects take the general
  // path to the same product.
  const bool square = &a == &b;
  const std::size_t n = a.limbs_.size(), m = b.limbs_.size();
  product.limbs_.resize(n + m);
  std::uint64_t carry = 0;  // whole limbs carried into the next column
  for (std::size_t k = 0; k + 1 < n + m; ++k) {
    Column column{carry};
    // Keeps both indices in range: with n = 2, m = 3 and k = 3 only a_1 b_2 is left.
    const std::size_t first = k >= m ? k - m + 1 : 0;
    const std::size_t last = std::min(k, n - 1);
    if (square) {  // a_i a_j and a_j a_i alike: each pair once, doubled
      for (std::size_t i = first; 2 * i < k; ++i) column.Add(2 * (std::uint64_t{a.limbs_[i]} * a.limbs_[k - i]));
      if (k % 2 == 0) column.Add(std::uint64_t{a.limbs_[k / 2]} * a.limbs_[k / 2]);
    } else {
      for (std::size_t i = first; i <= last; ++i) column.Add(std::uint64_t{a.limbs_[i]} * b.limbs_[k - i]);
    }
    product.limbs_[k] = static_cast<std::uint32_t>(column.low % kLimb);
    carry = column.high + column.low / kLimb;
  }
  // A product of n and m limbs fits in n + m, so the last carry is a single limb, possibly zero.
  product.limbs_[n + m - 1] = static_cast<std::uint32_t>(carry);
  product.Trim();
  return product;
}

void DecimalNatural::MultiplyBySmall(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs_) {
    const std::uint64_t v = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(v % kBase);
    carry = v / kBase;
  }
  // With a factor near 2^32 the carry can exceed 10^9 and take two limbs.
  for (; carry != 0; carry /= kBase) limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
  Trim();
}

std::string DecimalNatural::Digits() const {
  if (IsZero()) return "0";
  std::string text = std::to_string(limbs_.back());
  text.reserve(text.size() + 9 * (limbs_.size() - 1) + 32);  // room for a layout's point and exponent
  for (std::size_t k = limbs_.size() - 1; k-- > 0;) {
    char nine[9];
    std::uint32_t limb = limbs_[k];
    // Lower limbs keep their leading zeros: limbs 5 and 12 read "12000000005".
    for (int d = 8; d >= 0; --d, limb /= 10) nine[d] = static_cast<char>('0' + limb % 10);
    text.append(nine, 9);
  }
  return text;
}

void DecimalNatural::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

#pragma once
// The x87 80-bit extended format done in software, for processors without the x87 unit
// (and, when forced, on x86 too, so that it can be checked against the unit). Each
// operation gives the bits the unit gives with precision control 64 bits, rounding to
// nearest even and every event masked: gradual underflow into extended subnormals,
// infinity on overflow, the default NaN ("real indefinite") on an invalid operation,
// the unit's NaN propagation, and the same sticky event flags.
//
// Everything is constexpr, so that constant tables cost nothing at start-up; the event
// flags are raised only outside constant evaluation.
#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

// Sticky event flags, with the bit values of the x87 status word.
struct SoftExtendedEvent {
  static constexpr unsigned kInvalid = 0x01;
  static constexpr unsigned kZeroDivide = 0x04;
  static constexpr unsigned kOverflow = 0x08;
  static constexpr unsigned kUnderflow = 0x10;
  static constexpr unsigned kInexact = 0x20;
  static constexpr unsigned kAll = kInvalid | kZeroDivide | kOverflow | kUnderflow | kInexact;
};

namespace soft_extended_detail {
// Per thread, as the unit's status word is.
inline thread_local unsigned raisedEvents = 0;
}  // namespace soft_extended_detail

inline unsigned SoftExtendedEvents() { return soft_extended_detail::raisedEvents; }
inline void ClearSoftExtendedEvents(unsigned events = SoftExtendedEvent::kAll) {
  soft_extended_detail::raisedEvents &= ~events;
}

class SoftExtended {
  using Wide = unsigned __int128;

 public:
  static constexpr int kBias = 16383;
  static constexpr int kSpecialExponent = 0x7FFF;  // infinities and NaNs
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

  constexpr SoftExtended() = default;  // +0

  // Exact widenings, implicit as they are for long double.
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  constexpr SoftExtended(I value) {
    if constexpr (std::is_signed_v<I>) {
      const bool negative = value < 0;
      const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
      *this = FromUnsigned(negative, magnitude);
    } else {
      *this = FromUnsigned(false, static_cast<std::uint64_t>(value));
    }
  }
  constexpr SoftExtended(float value) : SoftExtended(FromNarrow(std::bit_cast<std::uint32_t>(value), kSingle)) {}
  constexpr SoftExtended(double value) : SoftExtended(FromNarrow(std::bit_cast<std::uint64_t>(value), kDouble)) {}
  // Exact where long double is this format; elsewhere (IEEE quad on aarch64) the nearest
  // value, ties to even, so that a literal such as 0.1L means what it means on x86 (but
  // for a quad that falls exactly halfway between two extended values).
  constexpr SoftExtended(long double value) : SoftExtended(FromLongDouble(value)) {}

  // The raw 80 bits: sign and biased exponent, then the significand with its integer bit.
  static constexpr SoftExtended FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
    SoftExtended x;
    x.signAndExponent_ = signAndExponent;
    x.significand_ = significand;
    return x;
  }
  constexpr std::uint16_t SignAndExponent() const { return signAndExponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }
  constexpr bool SignBit() const { return (signAndExponent_ & 0x8000) != 0; }
  constexpr int BiasedExponent() const { return signAndExponent_ & 0x7FFF; }

  // significand * 2^(exponent - 127), rounded once to extended: the last step of every
  // operation, open to functions (the exponential) that form a wider result themselves.
  // Bit 0 of the significand may stand for any nonzero bits below it.
  static constexpr SoftExtended RoundFromWide(bool negative, int exponent, Wide significand);

  // Roundings to the stored precisions, as the unit stores a register to memory.
  explicit constexpr operator float() const { return std::bit_cast<float>(static_cast<std::uint32_t>(ToNarrow(kSingle))); }
  explicit constexpr operator double() const { return std::bit_cast<double>(ToNarrow(kDouble)); }
  // Truncation toward zero, as the compiler converts long double to an integer.
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  explicit constexpr operator I() const {
    if constexpr (std::same_as<I, unsigned long> || std::same_as<I, unsigned long long>) {
      return static_cast<I>(ToUint64());
    } else {
      return static_cast<I>(TruncateToInt64());
    }
  }

  friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b, false); }
  friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, b, true); }
  friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) { return Multiply(a, b); }
  friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) { return Divide(a, b); }
  constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }
  // Sign operations touch only the sign bit and raise nothing, NaNs included.
  constexpr SoftExtended operator-() const { return FromBits(signAndExponent_ ^ 0x8000, significand_); }
  constexpr SoftExtended operator+() const { return *this; }
  friend constexpr SoftExtended AbsoluteValue(SoftExtended x) { return FromBits(x.signAndExponent_ & 0x7FFF, x.significand_); }

  // Exact comparisons. Any NaN makes them unordered; the relations < <= > >= signal it as
  // an invalid operation, == and != only for a signalling NaN (the compiler's fcomi and
  // fucomi).
  friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b, false) == Order::kEqual; }
  friend constexpr bool operator!=(SoftExtended a, SoftExtended b) { return !(a == b); }
  friend constexpr bool operator<(SoftExtended a, SoftExtended b) { return Compare(a, b, true) == Order::kLess; }
  friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return Compare(a, b, true) == Order::kGreater; }
  friend constexpr bool operator<=(SoftExtended a, SoftExtended b) {
    const Order o = Compare(a, b, true);
    return o == Order::kLess || o == Order::kEqual;
  }
  friend constexpr bool operator>=(SoftExtended a, SoftExtended b) {
    const Order o = Compare(a, b, true);
    return o == Order::kGreater || o == Order::kEqual;
  }

  // The nearest integer, ties to even (frndint).
  friend constexpr SoftExtended RoundToNearestInteger(SoftExtended x);

  // What the unit makes of an encoding. Unnormals, pseudo-NaNs and pseudo-infinities
  // (integer bit clear with a nonzero exponent) are refused as invalid operands;
  // pseudo-denormals (integer bit set with exponent 0) are read as their value.
  enum class Kind { kZero, kFinite, kInfinity, kQuietNaN, kSignalingNaN, kUnsupported };
  constexpr Kind Classify() const;

  static constexpr SoftExtended Infinity(bool negative) { return FromBits(SignField(negative) | kSpecialExponent, kIntegerBit); }
  // The default NaN of an invalid operation: "real indefinite".
  static constexpr SoftExtended Indefinite() { return FromBits(0xFFFF, kIntegerBit | kQuietBit); }

 private:
  struct Format {  // a binary interchange format the value can be stored in
    int precision;  // significand bits, the integer bit included
    int bias;
    int specialExponent;  // biased exponent of infinities and NaNs
  };
  static constexpr Format kSingle{24, 127, 0xFF};
  static constexpr Format kDouble{53, 1023, 0x7FF};
  static constexpr Format kExtended{64, kBias, kSpecialExponent};

  // A finite nonzero value: significand * 2^(exponent - 63), integer bit set.
  struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
  };
  // A rounded value in a format's fields; the significand keeps its integer bit.
  struct Rounded {
    int biasedExponent;
    std::uint64_t significand;
  };
  enum class Order { kLess, kEqual, kGreater, kUnordered };

  static constexpr std::uint16_t SignField(bool negative) { return negative ? 0x8000 : 0; }
  static constexpr void Raise(unsigned events) {
    if (!std::is_constant_evaluated()) soft_extended_detail::raisedEvents |= events;
  }
  static constexpr int CountLeadingZeros(Wide v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(v));
  }
  // v >> count, with every bit shifted out folded into bit 0 so that rounding still sees it.
  static constexpr Wide ShiftRightSticky(Wide v, int count) {
    if (count <= 0) return v;
    if (count >= 128) return v != 0;
    return (v >> count) | ((v & ((Wide{1} << count) - 1)) != 0);
  }

  constexpr Unpacked Unpack() const;
  static constexpr Rounded Round(int exponent, Wide significand, Format format);
  static constexpr SoftExtended FromUnsigned(bool negative, std::uint64_t magnitude);
  static constexpr SoftExtended FromNarrow(std::uint64_t bits, Format format);
  static constexpr SoftExtended FromLongDouble(long double value);
  constexpr std::uint64_t ToNarrow(Format format) const;
  constexpr std::int64_t TruncateToInt64() const;
  constexpr std::uint64_t ToUint64() const;
  static constexpr SoftExtended Quieted(SoftExtended nan) { return FromBits(nan.signAndExponent_, nan.significand_ | kQuietBit); }
  static constexpr SoftExtended InvalidOperation() {
    Raise(SoftExtendedEvent::kInvalid);
    return Indefinite();
  }
  static constexpr SoftExtended PropagateNaN(SoftExtended a, SoftExtended b);
  static constexpr SoftExtended Add(SoftExtended a, SoftExtended b, bool subtract);
  static constexpr SoftExtended Multiply(SoftExtended a, SoftExtended b);
  static constexpr SoftExtended Divide(SoftExtended a, SoftExtended b);
  static constexpr Order Compare(SoftExtended a, SoftExtended b, bool signalQuietNaN);

  // The unit's memory layout on a little-endian machine: significand, then sign and exponent.
  std::uint64_t significand_ = 0;
  std::uint16_t signAndExponent_ = 0;
};

// Code that reads the 80 bits straight from memory (value text, the fuzzers) finds them
// where the unit's long double has them: significand in bytes 0 to 7, sign and exponent
// in bytes 8 and 9 (on little-endian machines, as x86 and aarch64 are).
static_assert(sizeof(SoftExtended) == 16 && std::is_standard_layout_v<SoftExtended>);

#include "soft_extended_operations.h"

template <>
class std::numeric_limits<SoftExtended> {
  using X = SoftExtended;

 public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = true;
  static constexpr std::float_denorm_style has_denorm = std::denorm_present;
  static constexpr bool has_denorm_loss = false;
  static constexpr std::float_round_style round_style = std::round_to_nearest;
  static constexpr bool is_iec559 = true;
  static constexpr bool is_bounded = true;
  static constexpr bool is_modulo = false;
  static constexpr int digits = 64;
  static constexpr int digits10 = 18;      // floor(63 log10 2)
  static constexpr int max_digits10 = 21;  // ceil(1 + 64 log10 2)
  static constexpr int radix = 2;
  static constexpr int min_exponent = -16381;
  static constexpr int min_exponent10 = -4931;
  static constexpr int max_exponent = 16384;
  static constexpr int max_exponent10 = 4932;
  static constexpr bool traps = false;
  static constexpr bool tinyness_before = false;

  static constexpr X min() noexcept { return X::FromBits(0x0001, X::kIntegerBit); }
  static constexpr X max() noexcept { return X::FromBits(0x7FFE, ~std::uint64_t{0}); }
  static constexpr X lowest() noexcept { return X::FromBits(0xFFFE, ~std::uint64_t{0}); }
  static constexpr X epsilon() noexcept { return X::FromBits(X::kBias - 63, X::kIntegerBit); }
  static constexpr X round_error() noexcept { return X::FromBits(X::kBias - 1, X::kIntegerBit); }
  static constexpr X infinity() noexcept { return X::Infinity(false); }
  static constexpr X quiet_NaN() noexcept { return X::FromBits(0x7FFF, X::kIntegerBit | X::kQuietBit); }
  static constexpr X signaling_NaN() noexcept { return X::FromBits(0x7FFF, X::kIntegerBit | (X::kQuietBit >> 1)); }
  static constexpr X denorm_min() noexcept { return X::FromBits(0x0000, 1); }
};

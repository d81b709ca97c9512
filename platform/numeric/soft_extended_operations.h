#pragma once
// The constexpr bodies of SoftExtended's operations; included by soft_extended.h only.
//
// Every finite result is formed exactly (or with the bits below 128 folded into a sticky
// bit) as a 128-bit significand and then rounded once, by Round, to the target format.

constexpr SoftExtended::Kind SoftExtended::Classify() const {
  const int exponent = BiasedExponent();
  if (exponent == 0) return significand_ == 0 ? Kind::kZero : Kind::kFinite;
  if ((significand_ & kIntegerBit) == 0) return Kind::kUnsupported;
  if (exponent != kSpecialExponent) return Kind::kFinite;
  if ((significand_ << 1) == 0) return Kind::kInfinity;
  return (significand_ & kQuietBit) != 0 ? Kind::kQuietNaN : Kind::kSignalingNaN;
}

namespace soft_extended_detail {
// A NaN, or an encoding the unit refuses: the operation does not look at its value.
constexpr bool IsNotANumber(SoftExtended::Kind kind) {
  return kind == SoftExtended::Kind::kQuietNaN || kind == SoftExtended::Kind::kSignalingNaN ||
         kind == SoftExtended::Kind::kUnsupported;
}
}  // namespace soft_extended_detail

constexpr SoftExtended::Unpacked SoftExtended::Unpack() const {
  // Subnormals and pseudo-denormals have the exponent of the smallest normal.
  const int exponent = (BiasedExponent() == 0 ? 1 : BiasedExponent()) - kBias;
  const int shift = std::countl_zero(significand_);
  return {SignBit(), exponent - shift, significand_ << shift};
}

// `significand` (bit 127 set) * 2^(exponent - 127) to the nearest value of `format`, ties
// to even. Below the normal range the value is first shifted to the format's subnormal
// precision, so there is one rounding only. Underflow is flagged, as by the unit with
// underflow masked, when the result is inexact and tiny; tiny means below the smallest
// normal even after rounding to full precision with an unbounded exponent.
constexpr SoftExtended::Rounded SoftExtended::Round(int exponent, Wide significand, Format format) {
  const int dropped = 128 - format.precision;
  const Wide droppedMask = (Wide{1} << dropped) - 1;
  const Wide half = Wide{1} << (dropped - 1);
  const auto roundsUp = [&](Wide s) {
    const Wide rest = s & droppedMask;
    return rest > half || (rest == half && ((s >> dropped) & 1) != 0);
  };
  const Wide fullPrecisionCarry = Wide{1} << format.precision;

  int biased = exponent + format.bias;
  if (biased >= 1) {
    Wide kept = significand >> dropped;
    unsigned events = (significand & droppedMask) != 0 ? SoftExtendedEvent::kInexact : 0;
    if (roundsUp(significand)) ++kept;
    if (kept == fullPrecisionCarry) {
      kept >>= 1;
      ++biased;
    }
    if (biased >= format.specialExponent) {
      Raise(SoftExtendedEvent::kOverflow | SoftExtendedEvent::kInexact);
      return {format.specialExponent, std::uint64_t{1} << (format.precision - 1)};
    }
    Raise(events);
    return {biased, static_cast<std::uint64_t>(kept)};
  }

  const bool carriesToNormal = biased == 0 && roundsUp(significand) && (significand >> dropped) + 1 == fullPrecisionCarry;
  const Wide denormalised = ShiftRightSticky(significand, 1 - biased);
  Wide kept = denormalised >> dropped;
  if (roundsUp(denormalised)) ++kept;
  if ((denormalised & droppedMask) != 0) {
    Raise(SoftExtendedEvent::kInexact | (carriesToNormal ? 0 : SoftExtendedEvent::kUnderflow));
  }
  // Rounding up to the integer bit makes the smallest normal: exponent field 1.
  const int field = (kept >> (format.precision - 1)) != 0 ? 1 : 0;
  return {field, static_cast<std::uint64_t>(kept)};
}

constexpr SoftExtended SoftExtended::RoundFromWide(bool negative, int exponent, Wide significand) {
  if (significand == 0) return FromBits(SignField(negative), 0);
  const int shift = CountLeadingZeros(significand);
  const Rounded r = Round(exponent - shift, significand << shift, kExtended);
  return FromBits(static_cast<std::uint16_t>(SignField(negative) | r.biasedExponent), r.significand);
}

constexpr SoftExtended SoftExtended::FromUnsigned(bool negative, std::uint64_t magnitude) {
  if (magnitude == 0) return {};
  const int shift = std::countl_zero(magnitude);
  return FromBits(static_cast<std::uint16_t>(SignField(negative) | (kBias + 63 - shift)), magnitude << shift);
}

constexpr SoftExtended SoftExtended::FromNarrow(std::uint64_t bits, Format format) {
  const int fractionBits = format.precision - 1;
  const int signPosition = fractionBits + std::bit_width(static_cast<unsigned>(format.specialExponent));
  const bool negative = ((bits >> signPosition) & 1) != 0;
  const int biased = static_cast<int>(bits >> fractionBits) & format.specialExponent;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << fractionBits) - 1);
  const std::uint64_t spread = fraction << (63 - fractionBits);  // below the integer bit

  if (biased == format.specialExponent) {
    if (fraction == 0) return Infinity(negative);
    const SoftExtended nan = FromBits(SignField(negative) | kSpecialExponent, kIntegerBit | spread);
    if ((spread & kQuietBit) != 0) return nan;
    Raise(SoftExtendedEvent::kInvalid);  // loading a signalling NaN
    return Quieted(nan);
  }
  if (biased == 0) {
    if (fraction == 0) return FromBits(SignField(negative), 0);
    // A narrow subnormal is fraction * 2^(1 - bias - fractionBits); normal in extended.
    const int shift = std::countl_zero(fraction);
    const int exponent = 1 - format.bias - fractionBits + (63 - shift);
    return FromBits(static_cast<std::uint16_t>(SignField(negative) | (exponent + kBias)), fraction << shift);
  }
  return FromBits(static_cast<std::uint16_t>(SignField(negative) | (biased - format.bias + kBias)), kIntegerBit | spread);
}

constexpr SoftExtended SoftExtended::FromLongDouble(long double value) {
  if (value != value) return FromBits(kSpecialExponent, kIntegerBit | kQuietBit);
  // The sign of the value, -0 included (copysign: clang 14 cannot evaluate signbit in a
  // constant expression).
  const bool negative = __builtin_copysignl(1.0L, value) < 0;
  long double magnitude = negative ? -value : value;
  if (magnitude == 0) return FromBits(SignField(negative), 0);
  if (magnitude > std::numeric_limits<long double>::max()) return Infinity(negative);
  // value = magnitude * 2^(exponent - 63); scaling by powers of two is exact, and brings
  // the magnitude into [2^63, 2^64) where its integer part is the leading 64 bits.
  constexpr long double kTwoTo64 = 18446744073709551616.0L;
  int exponent = 63;
  for (; magnitude >= kTwoTo64 * kTwoTo64; exponent += 64) magnitude /= kTwoTo64;
  for (; magnitude >= kTwoTo64; ++exponent) magnitude /= 2;
  for (; magnitude < 0.5L; exponent -= 64) magnitude *= kTwoTo64;
  for (; magnitude < kTwoTo64 / 2; --exponent) magnitude *= 2;
  const auto high = static_cast<std::uint64_t>(magnitude);
  // The rest is below 1 and a multiple of 2^-49 (a quad keeps 113 bits): exact in 64 bits.
  const auto low = static_cast<std::uint64_t>((magnitude - static_cast<long double>(high)) * kTwoTo64);
  return RoundFromWide(negative, exponent, (Wide{high} << 64) | low);
}

constexpr std::uint64_t SoftExtended::ToNarrow(Format format) const {
  const int fractionBits = format.precision - 1;
  const int signPosition = fractionBits + std::bit_width(static_cast<unsigned>(format.specialExponent));
  const std::uint64_t sign = std::uint64_t{SignBit()} << signPosition;
  const std::uint64_t special = std::uint64_t(format.specialExponent) << fractionBits;
  const std::uint64_t quiet = std::uint64_t{1} << (fractionBits - 1);
  const std::uint64_t fractionMask = (std::uint64_t{1} << fractionBits) - 1;

  switch (Classify()) {
    case Kind::kZero: return sign;
    case Kind::kInfinity: return sign | special;
    case Kind::kUnsupported:
      Raise(SoftExtendedEvent::kInvalid);
      return (std::uint64_t{1} << signPosition) | special | quiet;  // the narrow default NaN
    case Kind::kSignalingNaN: Raise(SoftExtendedEvent::kInvalid); [[fallthrough]];
    case Kind::kQuietNaN:  // the leading fraction bits go along
      return sign | special | quiet | (((significand_ & ~kIntegerBit) >> (63 - fractionBits)) & fractionMask);
    case Kind::kFinite: break;
  }
  const Unpacked u = Unpack();
  const Rounded r = Round(u.exponent, Wide{u.significand} << 64, format);
  return sign | (std::uint64_t(r.biasedExponent) << fractionBits) | (r.significand & fractionMask);
}

// The unit's fistp under truncation: out of range or not a number gives the "integer
// indefinite" 0x8000000000000000 and an invalid operation.
constexpr std::int64_t SoftExtended::TruncateToInt64() const {
  constexpr std::int64_t kIntegerIndefinite = std::numeric_limits<std::int64_t>::min();
  switch (Classify()) {
    case Kind::kZero: return 0;
    case Kind::kFinite: break;
    default: Raise(SoftExtendedEvent::kInvalid); return kIntegerIndefinite;
  }
  const Unpacked u = Unpack();
  if (u.exponent >= 63) {  // only -2^63 itself fits
    if (u.negative && u.exponent == 63 && u.significand == kIntegerBit) return kIntegerIndefinite;
    Raise(SoftExtendedEvent::kInvalid);
    return kIntegerIndefinite;
  }
  if (u.exponent < 0) {
    Raise(SoftExtendedEvent::kInexact);
    return 0;
  }
  const int fractionBits = 63 - u.exponent;  // 1 to 63
  if ((u.significand << (64 - fractionBits)) != 0) Raise(SoftExtendedEvent::kInexact);
  const auto magnitude = static_cast<std::int64_t>(u.significand >> fractionBits);
  return u.negative ? -magnitude : magnitude;
}

// As the compiler does it: below 2^63 directly, else 2^63 is taken off first and its bit
// put back.
constexpr std::uint64_t SoftExtended::ToUint64() const {
  const SoftExtended twoTo63 = FromBits(kBias + 63, kIntegerBit);
  if (!(*this >= twoTo63)) return static_cast<std::uint64_t>(TruncateToInt64());
  return static_cast<std::uint64_t>((*this - twoTo63).TruncateToInt64()) ^ kIntegerBit;
}

// A NaN operand makes the result: a quiet NaN beats a signalling one, else the larger
// significand wins, and the result is made quiet. An unsupported operand, or a
// signalling NaN, is an invalid operation.
constexpr SoftExtended SoftExtended::PropagateNaN(SoftExtended a, SoftExtended b) {
  const Kind ka = a.Classify();
  const Kind kb = b.Classify();
  if (ka == Kind::kUnsupported || kb == Kind::kUnsupported) return InvalidOperation();
  if (ka == Kind::kSignalingNaN || kb == Kind::kSignalingNaN) Raise(SoftExtendedEvent::kInvalid);
  const bool aIsNaN = ka == Kind::kQuietNaN || ka == Kind::kSignalingNaN;
  const bool bIsNaN = kb == Kind::kQuietNaN || kb == Kind::kSignalingNaN;
  if (aIsNaN && bIsNaN) {
    if (ka != kb) return Quieted(ka == Kind::kQuietNaN ? a : b);
    if (a.significand_ != b.significand_) return Quieted(a.significand_ > b.significand_ ? a : b);
    return Quieted(a.SignBit() ? b : a);  // equal significands: the positive one
  }
  return Quieted(aIsNaN ? a : b);
}

constexpr SoftExtended SoftExtended::Add(SoftExtended a, SoftExtended b, bool subtract) {
  const Kind ka = a.Classify();
  const Kind kb = b.Classify();
  if (soft_extended_detail::IsNotANumber(ka) || soft_extended_detail::IsNotANumber(kb)) return PropagateNaN(a, b);
  const bool aNegative = a.SignBit();
  const bool bNegative = b.SignBit() != subtract;
  if (ka == Kind::kInfinity || kb == Kind::kInfinity) {
    if (ka == kb && aNegative != bNegative) return InvalidOperation();  // infinity - infinity
    return Infinity(ka == Kind::kInfinity ? aNegative : bNegative);
  }
  if (ka == Kind::kZero && kb == Kind::kZero) return FromBits(SignField(aNegative && bNegative), 0);

  Unpacked x = ka == Kind::kZero ? Unpacked{} : a.Unpack();
  Unpacked y = kb == Kind::kZero ? Unpacked{} : b.Unpack();
  y.negative = bNegative;
  if (ka == Kind::kZero) return RoundFromWide(y.negative, y.exponent, Wide{y.significand} << 64);
  if (kb == Kind::kZero) return RoundFromWide(x.negative, x.exponent, Wide{x.significand} << 64);
  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) std::swap(x, y);

  // 62 spare bits on the right keep the exact sum when the exponents are close; further
  // apart, the sticky bit stands for what was shifted out. 2 bits on the left take the carry.
  const Wide larger = Wide{x.significand} << 62;
  const Wide smaller = ShiftRightSticky(Wide{y.significand} << 62, x.exponent - y.exponent);
  if (x.negative == y.negative) return RoundFromWide(x.negative, x.exponent + 2, larger + smaller);
  const Wide difference = larger - smaller;
  if (difference == 0) return {};  // an exact zero sum is +0 when rounding to nearest
  return RoundFromWide(x.negative, x.exponent + 2, difference);
}

constexpr SoftExtended SoftExtended::Multiply(SoftExtended a, SoftExtended b) {
  const Kind ka = a.Classify();
  const Kind kb = b.Classify();
  if (soft_extended_detail::IsNotANumber(ka) || soft_extended_detail::IsNotANumber(kb)) return PropagateNaN(a, b);
  const bool negative = a.SignBit() != b.SignBit();
  if (ka == Kind::kInfinity || kb == Kind::kInfinity) {
    if (ka == Kind::kZero || kb == Kind::kZero) return InvalidOperation();  // 0 * infinity
    return Infinity(negative);
  }
  if (ka == Kind::kZero || kb == Kind::kZero) return FromBits(SignField(negative), 0);
  const Unpacked x = a.Unpack();
  const Unpacked y = b.Unpack();
  // The 128-bit product is exact: value = product * 2^(x.exponent + y.exponent - 126).
  return RoundFromWide(negative, x.exponent + y.exponent + 1, Wide{x.significand} * y.significand);
}

constexpr SoftExtended SoftExtended::Divide(SoftExtended a, SoftExtended b) {
  const Kind ka = a.Classify();
  const Kind kb = b.Classify();
  if (soft_extended_detail::IsNotANumber(ka) || soft_extended_detail::IsNotANumber(kb)) return PropagateNaN(a, b);
  const bool negative = a.SignBit() != b.SignBit();
  if (ka == Kind::kInfinity) return kb == Kind::kInfinity ? InvalidOperation() : Infinity(negative);
  if (kb == Kind::kInfinity) return FromBits(SignField(negative), 0);
  if (kb == Kind::kZero) {
    if (ka == Kind::kZero) return InvalidOperation();  // 0 / 0
    Raise(SoftExtendedEvent::kZeroDivide);
    return Infinity(negative);
  }
  if (ka == Kind::kZero) return FromBits(SignField(negative), 0);

  const Unpacked x = a.Unpack();
  const Unpacked y = b.Unpack();
  // Long division in two 64-bit steps gives 128 quotient bits with the integer bit on
  // top; the dividend is pre-shifted one place further when its significand is smaller.
  const bool smaller = x.significand < y.significand;
  const Wide dividend = Wide{x.significand} << (smaller ? 64 : 63);
  const Wide high = dividend / y.significand;  // 2^63 <= high < 2^64
  const Wide remainder = dividend - high * y.significand;
  const Wide lowDividend = remainder << 64;
  const Wide low = lowDividend / y.significand;
  const bool inexact = lowDividend - low * y.significand != 0;
  const Wide quotient = (high << 64) | low | Wide{inexact};
  return RoundFromWide(negative, x.exponent - y.exponent - (smaller ? 1 : 0), quotient);
}

constexpr SoftExtended::Order SoftExtended::Compare(SoftExtended a, SoftExtended b, bool signalQuietNaN) {
  const Kind ka = a.Classify();
  const Kind kb = b.Classify();
  if (soft_extended_detail::IsNotANumber(ka) || soft_extended_detail::IsNotANumber(kb)) {
    const bool signalling = ka == Kind::kSignalingNaN || kb == Kind::kSignalingNaN || ka == Kind::kUnsupported ||
                            kb == Kind::kUnsupported;
    if (signalQuietNaN || signalling) Raise(SoftExtendedEvent::kInvalid);
    return Order::kUnordered;
  }
  // Zeros of either sign are equal; otherwise the signs decide, then the magnitudes.
  if (ka == Kind::kZero && kb == Kind::kZero) return Order::kEqual;
  if (ka == Kind::kZero) return b.SignBit() ? Order::kGreater : Order::kLess;
  if (kb == Kind::kZero) return a.SignBit() ? Order::kLess : Order::kGreater;
  if (a.SignBit() != b.SignBit()) return a.SignBit() ? Order::kLess : Order::kGreater;
  constexpr int kInfiniteExponent = 1 << 20;  // above every finite exponent
  const Unpacked x = ka == Kind::kInfinity ? Unpacked{a.SignBit(), kInfiniteExponent, kIntegerBit} : a.Unpack();
  const Unpacked y = kb == Kind::kInfinity ? Unpacked{b.SignBit(), kInfiniteExponent, kIntegerBit} : b.Unpack();
  if (x.exponent == y.exponent && x.significand == y.significand) return Order::kEqual;
  const bool magnitudeLess = x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand);
  return magnitudeLess != a.SignBit() ? Order::kLess : Order::kGreater;
}

constexpr SoftExtended RoundToNearestInteger(SoftExtended x) {
  using Kind = SoftExtended::Kind;
  switch (x.Classify()) {
    case Kind::kZero:
    case Kind::kInfinity:
    case Kind::kQuietNaN: return x;
    case Kind::kSignalingNaN: SoftExtended::Raise(SoftExtendedEvent::kInvalid); return SoftExtended::Quieted(x);
    case Kind::kUnsupported: return SoftExtended::InvalidOperation();
    case Kind::kFinite: break;
  }
  const SoftExtended::Unpacked u = x.Unpack();
  if (u.exponent >= 63) return x;  // no bits below the units
  if (u.exponent < -1) {           // below one half
    SoftExtended::Raise(SoftExtendedEvent::kInexact);
    return SoftExtended::FromBits(SoftExtended::SignField(u.negative), 0);
  }
  using Wide = SoftExtended::Wide;
  const int fractionBits = 63 - u.exponent;  // 1 to 64
  const Wide significand = u.significand;
  Wide integer = significand >> fractionBits;
  const Wide rest = significand & ((Wide{1} << fractionBits) - 1);
  const Wide half = Wide{1} << (fractionBits - 1);
  if (rest != 0) SoftExtended::Raise(SoftExtendedEvent::kInexact);
  if (rest > half || (rest == half && (integer & 1) != 0)) ++integer;
  if (integer == 0) return SoftExtended::FromBits(SoftExtended::SignField(u.negative), 0);
  return SoftExtended::FromUnsigned(u.negative, static_cast<std::uint64_t>(integer));  // at most 2^63
}

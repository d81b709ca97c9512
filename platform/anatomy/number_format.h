#pragma once
// The three formats a value can have, and the classes of value in each.
#include <string_view>

enum class NumberFormat { kSingle, kDouble, kExtended };

struct FormatLimits {
  int precision;     // significand bits, the integer bit included
  int minExponent;   // of the smallest normal: 2^minExponent
  int maxExponent;   // of the largest binade: below 2^(maxExponent + 1)
  int exponentBits;  // width of the exponent field
  int bias;
  int encodingHexDigits;
};

constexpr FormatLimits LimitsOf(NumberFormat format) {
  switch (format) {
    case NumberFormat::kSingle: return {24, -126, 127, 8, 127, 8};
    case NumberFormat::kDouble: return {53, -1022, 1023, 11, 1023, 16};
    case NumberFormat::kExtended: break;
  }
  return {64, -16382, 16383, 15, 16383, 20};
}

constexpr std::string_view NameOf(NumberFormat format) {
  return format == NumberFormat::kSingle ? "single" : format == NumberFormat::kDouble ? "double" : "extended";
}

enum class NumberClass { kZero, kSubnormal, kNormal, kInfinity, kNaN };

#pragma once
// The roundings behind a number, told line by line for the inspector's Origin.
#include <string>
#include <string_view>

#include "anatomy/operation_rounding.h"
#include "anatomy/reading_record.h"

// How the inspector marks a decimal that is not exact, said once in each steps note: a cut
// one ends in "…" (more digits follow), a rounded one starts with "≈".
inline constexpr char kDecimalsNote[] =
    "Decimals are exact unless marked: \u2026 at the end where digits are cut, \u2248 in front where rounded.";

// An exact value's text, "…" after it when digits follow.
std::string ExactTextOf(const ExactText& text);
// A rounded decimal's text, "≈" in front.
std::string RoundedText(const std::string& text);

// A rounding and its size: "rounded down by \u22480.37 ulp, \u03b4 \u2248 -2.21E-8 \u2248 -0.37 u"
// (a tie says so); only the direction where it is exact or unmeasured.
std::string RoundingText(const RoundingStep& step, const OperationRounding::Measured& error);

// "<what> = <exact> exactly", its rounding to extended, its rounding on store, each
// measured in ulp and u of the format stored in, the two together, and the
// double-rounding note where rounding twice gave another value than rounding once.
std::string OperationOrigin(std::string_view what, const OperationRounding& rounding);

// The typed text's exact value, the value read, and that value stored.
std::string ReadingOrigin(const ReadingRecord& reading);

#pragma once
// The record of a machine-epsilon run: at each test of the loop, e, 1 + e exact, 1 + e as
// compared with 1 (stored in single or double; in extended never stored), and its rounding.
#include <optional>
#include <string>
#include <vector>

#include "anatomy/operation_rounding.h"
#include "halving.h"

struct HalvingTest {
  std::string e;          // e as tested, exact
  std::string sumExact;   // 1 + e, exact
  RoundingStep sum;       // 1 + e as compared: its rounding from the exact sum
  OperationRounding::Measured error;  // that rounding's size, in ulp and u of the format compared in
  bool goesOn = false;    // sum > 1: the loop goes on
};

struct HalvingRecord {
  std::vector<Extended> listed;  // the values the run listed
  std::vector<HalvingTest> tests;
};

HalvingRecord RecordHalving(EpsilonMethod method, char32_t separator);

// The format the method computes in, and the one it stores its sums in (none: extended
// compares an unstored sum).
NumberFormat FormatOf(EpsilonMethod method);
std::optional<NumberFormat> StoredFormatOf(EpsilonMethod method);

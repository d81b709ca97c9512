#pragma once
// The record of an exponential-series run: every pass as the run stored it; on demand, a
// pass's exact term and its three roundings, and the final error split exactly into what
// the terms' roundings and what the additions' roundings put into the sum.
#include <cstddef>
#include <string>
#include <vector>

#include "anatomy/number_format.h"
#include "anatomy/operation_rounding.h"
#include "exp_series.h"

struct ExpSeriesRecord {
  NumberFormat precision = NumberFormat::kDouble;
  Extended x = 0, eps = 0;  // as stored in the precision
  struct Pass {
    Extended n, termBefore, term, sumBefore, sum;
  };
  std::vector<Pass> passes;
  bool overflowed = false;  // the run stopped with EOverflow after the passes recorded
  Extended N = 0, Sum = 0;  // when it did not
};

// x and eps are stored in the precision first, as the window stores them. A run that
// overflows is recorded up to its last complete pass; nothing throws.
ExpSeriesRecord RecordExpSeries(NumberFormat precision, Extended x, Extended eps);

struct ExpSeriesPassDetail {
  std::string n;
  std::string term;           // stored
  ExactText exactTerm;        // x^n / n! of the stored x
  ExactText termError;        // stored term minus exact term
  OperationRounding product;  // term * x, kept in extended
  OperationRounding quotient; // (term * x) / n, stored
  OperationRounding addition; // sum + term, stored
  std::string additionError;  // stored sum minus the exact sum + term
};
ExpSeriesPassDetail DescribePass(const ExpSeriesRecord& record, std::size_t index, char32_t separator);

// Sum - S = sum of (stored term - exact term) + sum of (addition's rounding error), with
// S = sum of x^k / k! for k = 0 to the number of passes, the exact partial sum of the
// stored x. Texts cut at 40 digits where they do not end.
struct ExpSeriesErrorDecomposition {
  ExactText exactPartialSum;
  ExactText sumError;        // Sum - S
  ExactText termErrors;
  ExactText additionErrors;  // always ends: every addition's error is binary
  bool addsUp = false;       // sumError = termErrors + additionErrors, exactly
  // The single largest contribution, by magnitude.
  std::size_t largestPass = 0;  // index into passes
  bool largestIsTerm = false;   // a term's error, else an addition's
  ExactText largest;
  // After each pass, the stored sum minus the exact partial sum, to double: for a picture.
  std::vector<double> partialSumErrors;
  // The results against e^x and e^-x of the stored x (50-digit references), to 20 digits.
  std::string expX, expMinusX;
  std::string sumMinusExpX, eMinusExpX, sumIMinusExpMinusX, eIMinusExpMinusX;
};
ExpSeriesErrorDecomposition DecomposeError(const ExpSeriesRecord& record, char32_t separator);

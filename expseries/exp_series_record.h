#pragma once
// The record of an exponential-series run: every pass as the run stored it; on demand, a
// pass's exact term and its three roundings, and the final error split exactly into what
// the terms' roundings and what the additions' roundings put into the sum.
#include <cstddef>
#include <optional>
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
  std::vector<Pass> passes;  // the completed ones
  // The pass that overflowed, after the completed ones: its operands as stored, and which
  // store overflowed, the term's (term = (term * x) / n) or, the term stored, the sum's.
  struct Overflow {
    Extended n, termBefore, sumBefore;
    bool inSum = false;
    Extended term = 0;  // stored, when the sum overflowed
  };
  std::optional<Overflow> overflow;
  Extended N = 0, Sum = 0;  // when it did not overflow
};

// x and eps are stored in the precision first, as the window stores them. A run that
// overflows is recorded up to its last complete pass, and the pass that overflowed;
// nothing throws.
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

// The pass that overflowed: its exact term, and its roundings as far as they went (the
// addition only when the term was stored).
struct ExpSeriesOverflowDetail {
  std::string n;
  ExactText exactTerm;         // x^n / n! of the stored x
  OperationRounding product;   // term * x, kept in extended
  OperationRounding quotient;  // (term * x) / n, whose store overflowed unless the sum's did
  // When the term was stored: the stored term minus the exact one, and sum + term, whose
  // store overflowed.
  ExactText termError;
  std::optional<OperationRounding> addition;
};
ExpSeriesOverflowDetail DescribeOverflow(const ExpSeriesRecord& record, char32_t separator);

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

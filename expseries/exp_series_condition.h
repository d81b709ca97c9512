#pragma once
// What theory predicts for a run beside what it did. The condition of the sum,
// kappa = sum |x^k / k!| / |sum x^k / k!| over the exact terms of the stored x, says how much
// the terms' and the additions' relative errors can grow in the answer; a rigorous bound on
// |Sum - S|, the rounding error against the exact partial sum S of as many terms, stands
// beside the actual one (the first-order estimate kappa u is what the condition predicts;
// the bound is what no run can exceed); and the whole error against e^x is split into its three parts:
// what the rounded terms carried in, what the additions rounded away, and the tail the run
// cut off at eps (S - e^x). The cure, 1 / Sum of the same series at -x, whose terms all have
// one sign (kappa = 1), is measured against e^x in units of u.
//
// The bound. A pass forms term * x rounded to extended, divides by n rounded to extended and
// stores the quotient (unit roundoff u); so the k-th term carries at most 2k roundings of
// extended (u_e = 2^-64) and k of u, its relative error at most
//   g_k = (1 + gamma(2k, u_e)) (1 + gamma(k, u)) - 1,  gamma(m, v) = m v / (1 - m v).
// Each of the K additions rounds to extended and stores: recursive summation of the K + 1
// stored terms is off by at most G * sum |stored term|, G = (1 + gamma(K, u_e))(1 + gamma(K, u)) - 1.
// So |Sum - S| <= sum over k of (G (1 + g_k) + g_k) |x^k / k!|, worked in 50 digits and raised
// by one part in 10^30 so that those digits' own rounding cannot bring it below the truth.
#include <string>

#include "exp_series_record.h"

struct ExpSeriesCondition {
  std::string kappa;                // three significant digits
  std::string predicted;            // kappa u: the relative error the condition predicts
  std::string bound;                // on |Sum - S|
  std::string roundingError;        // Sum - S, to 40 digits
  std::string boundOverAnswer;      // bound / |S|: above 1, no digit of Sum can be trusted
  int trustedDigits = 0;            // floor(-log10(bound / |S|)), 0 from 1 up
  bool withinBound = false;         // |Sum - S| <= bound
  // Sum - e^x = termErrors + additionErrors + truncation, each to 20 digits.
  std::string total, termErrors, additionErrors, truncation;
  // The cure: 1 / Sum of the series at -x, in extended, against e^x.
  std::string cure, cureError, cureErrorInU;
};

// Of a run that did not overflow (nothing for one that did).
ExpSeriesCondition ConditionOf(const ExpSeriesRecord& record, char32_t separator);

/*
 * Turns the finished texts of a condition into a few lines of prose, doing no arithmetic of its
 * own. The helpers choose between an equals and an approximation sign and word the verdict on the
 * digits; the main function joins them in the order condition, bound, error split, cure.
 */
#include "quindle2_condition_text.h"

namespace {

// "\u2248178000000" reads "\u2248 178000000" after a name; an exact text takes "=".
std::string Is(const std::string& text) {
  // Both forms bring their own leading space, so callers append the result straight after a name:
  // "3" becomes " = 3".
  const std::string approx = "\u2248";
  return text.starts_with(approx) ? " " + approx + " " + text.substr(approx.size()) : " = " + text;
}

std::string Trust(const ExpSeriesCondition& c) {
  if (c.trustedDigits == 0) return "the bound exceeds the answer itself, no digit of Sum can be trusted";
  return "about " + std::to_string(c.trustedDigits) + " digits of Sum can be trusted";
}

}  // namespace

std::string ConditionText(const ExpSeriesCondition& c, NumberFormat precision, std::size_t additions) {
  // ConditionOf returns before it sets the bound only when the run overflowed, so an empty bound
  // identifies that case.
  if (c.bound.empty()) return "";
  const std::string u = "2^-" + std::to_string(LimitsOf(precision).precision);
  std::string text = "\u03ba = \u03a3|x^k/k!| / |\u03a3 x^k/k!|" + Is(c.kappa) + " over the exact terms of the stored x; \u03bau" +
                     Is(c.predicted) + " (u = " + u + "), the relative error it predicts.\n";
  text += "Sum - S" + Is(c.roundingError) + " against S, the exact sum of as many terms; " +
          (c.withinBound ? "within" : "BEYOND") + " the bound " + c.bound + ", bound/|S|" + Is(c.boundOverAnswer) +
          ": " + Trust(c) + ".\n";
  text += "Bound: \u03a3 (G(1 + g_k) + g_k)|x^k/k!|, g_k = (1 + \u03b3(2k, 2^-64))(1 + \u03b3(k, u)) - 1, G = (1 + \u03b3(K, "
          "2^-64))(1 + \u03b3(K, u)) - 1, \u03b3(m, v) = mv/(1 - mv), K = " +
          std::to_string(additions) + " additions: every rounding to extended and on store counted.\n";
  text += "Sum - e^x" + Is(c.total) + " = carried in by the rounded terms" + Is(c.termErrors) +
          " + rounded away by the additions" + Is(c.additionErrors) + " + the tail cut off at eps" + Is(c.truncation) + ".\n";
  // The rest of the text still stands without a cure, so only this last sentence changes.
  if (c.cure.empty()) return text + "The cure, 1/Sum of the series at -x, has no value here: that sum is 0 or overflows.";
  return text + "The cure, 1/Sum of the series at -x (all terms of one sign, \u03ba = 1): " + c.cure + ", minus e^x" +
         Is(c.cureError) + Is(c.cureErrorInU) + " u.";
}

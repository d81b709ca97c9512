/*
 * Lays out the five summations as table rows and as two note lines. Both functions walk cures.sums
 * by index, because isNearest runs parallel to it, and both read isNearest, so the marked row and
 * the letters named in the note agree.
 */
#include "quindle1_cures_table.h"

#include "anatomy/exact_decimal.h"
#include "numeric/value_text.h"

namespace {

// "(c) compensated" -> "(c)".
std::string Letter(Cure cure) { return CureName(cure).substr(0, 3); }

}  // namespace

StepsTable CuresTable(const HarmonicCures& cures, char32_t separator) {
  StepsTable table;
  table.columns = {"Summed", "As shown", "Exact value", "Minus its terms' sum", "ulp", "Minus H(n)", "ulp"};
  for (std::size_t k = 0; k < cures.sums.size(); ++k) {
    const CureSum& s = cures.sums[k];
    table.rows.push_back({CureName(s.cure) + (cures.isNearest[k] ? ", nearest" : ""), ValueText(s.sum, separator),
                          ExactDecimalText(s.sum, separator), s.errorAgainstTerms, s.ulpsAgainstTerms,
                          s.errorAgainstTrue, s.ulpsAgainstTrue});
    // For (e) nearest means that its double, once rounded to single, is that single; the row still
    // shows the double itself.
    if (cures.isNearest[k] && !table.marked) table.marked = k;
  }
  return table;
}

std::vector<std::string> CuresNote(const HarmonicCures& cures) {
  std::string nearest;
  for (std::size_t k = 0; k < cures.sums.size(); ++k)
    if (cures.isNearest[k]) nearest += (nearest.empty() ? "" : ", ") + Letter(cures.sums[k].cure);
  // One letter takes three characters and two take eight, as in "(c), (d)", so a length above 3
  // means several sums and picks the plural wording.
  return {"Cures: the run's " + std::to_string(cures.terms) +
              " stored terms summed five ways. Each addition's rounding error, what it rounded away, is exactly the "
              "correction c that compensated summation (c) carries into the next addition.",
          "The single nearest the exact sum of the stored terms is " + cures.nearestSingle + ": " +
              (nearest.empty() ? "none of the five lands on it."
                               : nearest + (nearest.size() > 3 ? " land on it; the first is marked." : " lands on it (marked)."))};
}

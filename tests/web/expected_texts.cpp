// The texts the pages must show, from the exact models (GMP), as JSON for the browser
// tests: Zelvar's listings for each precision and separator, and Quindle2's N and Sum for
// each case of the table below, in both precisions.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "exact_conversions.h"
#include "exact_power_text.h"
#include "exp_series_model.h"

namespace {

struct ListingPrecision {
  const char* name;
  int lastHalving;  // the listing ends at 2^-lastHalving
};
constexpr ListingPrecision kListings[] = {{"single", 23}, {"double", 52}, {"extended", 63}};

struct SeriesCase {
  const char* x;
  const char* eps;
};
// The default inputs, the cure, no cancellation at all, a tiny and a coarse tolerance, an
// overflow in single only.
constexpr SeriesCase kSeriesCases[] = {
    {"-9.5", "1.0e-9"}, {"100", "1.0e-9"}, {"9.5", "1.0e-9"}, {"0", "1.0e-9"}, {"1", "1e-30"}, {"-20.25", "0.001"}, {"3.7", "1e-5"},
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Text(const mpq_class& value) { return exact::ValueText(exact::Round(value), "."); }

std::string Listing(const ListingPrecision& p, const std::string& separator) {
  std::string lines;
  for (int k = 0; k <= p.lastHalving; ++k) lines += (k ? ", " : "") + Quoted(ExactPowerOfTwoText(k, separator));
  return "[" + lines + "]";
}

// x and eps read exactly and stored in the precision, as the buttons do, then the model.
std::string SeriesRun(const SeriesCase& c, const char* precision, const exact::Format& format) {
  const mpq_class x = *exact::RoundToFormat(exact::ToRational(*exact::ReadNumber(c.x, ".")), format);
  const mpq_class eps = *exact::RoundToFormat(exact::ToRational(*exact::ReadNumber(c.eps, ".")), format);
  const SeriesModelOutcome model = ModelExpSeries(x, eps, format);
  return "{\"x\": " + Quoted(c.x) + ", \"eps\": " + Quoted(c.eps) + ", \"precision\": " + Quoted(precision) +
         ", \"overflow\": " + (model.overflow ? "true" : "false") + ", \"N\": " + Quoted(Text(model.n)) +
         ", \"Sum\": " + Quoted(Text(model.sum)) + "}";
}

}  // namespace

int main() {
  std::string json = "{\n\"zelvar\": {";
  for (const char* separator : {".", ","}) {
    json += std::string(separator == std::string(".") ? "" : ",\n") + Quoted(separator) + ": {";
    for (const ListingPrecision& p : kListings) {
      json += std::string(&p == kListings ? "" : ", ") + Quoted(p.name) + ": " + Listing(p, separator);
    }
    json += "}";
  }
  json += "},\n\"quindle2\": [";
  bool first = true;
  for (const SeriesCase& c : kSeriesCases) {
    for (const auto& [name, format] : {std::pair{"single", exact::kSingleFormat}, std::pair{"double", exact::kDoubleFormat}}) {
      json += std::string(first ? "\n" : ",\n") + SeriesRun(c, name, format);
      first = false;
    }
  }
  json += "\n]\n}\n";
  std::fputs(json.c_str(), stdout);
}

// The texts the pages must show, from the exact models (GMP), as JSON for the browser
// tests: Zelvar's listings for each precision and separator, and Quindle2's N and Sum for
// each case of the table below, in both precisions. With the argument "inspector": what
// the inspector's number fields must say of the numbers inspector.test.mjs points at.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "exact_conversions.h"
#include "exact_power_text.h"
#include "exact_extended.h"
#include "exp_series_model.h"
#include "harmonic_model.h"
#include "inspection_model.h"
#include "ui/digit_groups.h"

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

// Texts of the inspector hold line breaks.
std::string Json(const std::string& text) {
  std::string json = "\"";
  for (char c : text) {
    if (c == '\n') json += "\\n";
    else if (c == '"' || c == '\\') json += std::string("\\") + c;
    else json += c;
  }
  return json + "\"";
}

// An exact value the format holds, as ExactValue, Bits, Hex, Below and Above must read: as
// shown, digits grouped (digit_groups.h).
std::string Fields(const mpq_class& value, NumberFormat format) {
  const ExpectedFields f = ModelFields(ToExtended(exact::Round(value)), format);
  const auto shown = [](const std::string& text) { return Json(GroupDigits(text).shown); };
  return "{\"ExactValue\": " + shown(f.ExactValue) + ", \"Bits\": " + shown(f.Bits) + ", \"Hex\": " + shown(f.Hex) +
         ", \"Below\": " + shown(f.Below) + ", \"Above\": " + shown(f.Above) + "}";
}

// Zelvar's line k (and halvings row k) is 2^-k; Quindle2's Sum after "Run Single" at the
// default inputs; Quindle1's N and Sum when the sum stalls (the model walks 2^21 passes).
std::string InspectorTexts() {
  constexpr NumberFormat kFormats[] = {NumberFormat::kSingle, NumberFormat::kDouble, NumberFormat::kExtended};
  std::string json = "{\n\"zelvar\": {";
  for (std::size_t p = 0; p < std::size(kListings); ++p) {
    json += std::string(p ? ",\n" : "\n") + Quoted(kListings[p].name) + ": [";
    for (int k = 0; k <= kListings[p].lastHalving + 1; ++k) {
      mpq_class power(1);
      power /= mpz_class(1) << k;
      json += (k ? ",\n  " : "\n  ") + Fields(power, kFormats[p]);
    }
    json += "]";
  }
  const SeriesCase& c = kSeriesCases[0];
  const mpq_class x = *exact::RoundToFormat(exact::ToRational(*exact::ReadNumber(c.x, ".")), exact::kSingleFormat);
  const mpq_class eps = *exact::RoundToFormat(exact::ToRational(*exact::ReadNumber(c.eps, ".")), exact::kSingleFormat);
  const HarmonicModelOutcome harmonic = ModelHarmonicStall();
  json += "},\n\"quindle2\": {\"Sum\": " + Fields(ModelExpSeries(x, eps, exact::kSingleFormat).sum, NumberFormat::kSingle) +
          "},\n\"quindle1\": {\"N\": " + Fields(harmonic.n, NumberFormat::kSingle) +
          ", \"Sum\": " + Fields(harmonic.sum, NumberFormat::kSingle) + "}\n}\n";
  return json;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "inspector") {
    std::fputs(InspectorTexts().c_str(), stdout);
    return 0;
  }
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

/*
 * Runs the halving with a collector that keeps each test's raw values, and only afterwards works
 * out their exact texts and roundings.
 */
#include "halving_record.h"

#include <optional>

#include "anatomy/exact_decimal.h"
#include "anatomy/operation_rounding.h"

namespace {

struct TestSeen {
  Extended e, sum;
  bool goesOn;
};

struct Collector {
  std::vector<TestSeen> tests;
  void Tested(Extended e, Extended sum, bool goesOn) { tests.push_back({e, sum, goesOn}); }
};

}  // namespace

NumberFormat FormatOf(EpsilonMethod method) {
  switch (method) {
    case EpsilonMethod::kSingle: return NumberFormat::kSingle;
    case EpsilonMethod::kDouble: return NumberFormat::kDouble;
    case EpsilonMethod::kExtended: break;
  }
  return NumberFormat::kExtended;
}

std::optional<NumberFormat> StoredFormatOf(EpsilonMethod method) {
  if (method == EpsilonMethod::kExtended) return std::nullopt;
  return FormatOf(method);
}

HalvingRecord RecordHalving(EpsilonMethod method, char32_t separator) {
  HalvingRecord record;
  Collector collector;
  // In single, listed gets 2^0 to 2^-23 and the collector 2^-1 to 2^-24, so a test belongs to the
  // value after its listed one; extended tests each value before listing it.
  HalveToEpsilon(method, [&record](Extended e) { record.listed.push_back(e); }, collector);
  const std::optional<NumberFormat> store = StoredFormatOf(method);
  for (const TestSeen& t : collector.tests) {
    const OperationRounding r = RoundingOf(Operation::kAdd, 1, t.e, store, separator);
    // r.stored is read only when a store format was passed.
    record.tests.push_back({ExactDecimalText(t.e, separator), r.exact.text, store ? *r.stored : r.extended,
                            r.totalError, t.goesOn});
  }
  return record;
}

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

HalvingRecord RecordHalving(EpsilonMethod method, char32_t separator) {
  HalvingRecord record;
  Collector collector;
  HalveToEpsilon(method, [&record](Extended e) { record.listed.push_back(e); }, collector);
  const std::optional<NumberFormat> store = method == 0   ? std::optional(NumberFormat::kSingle)
                                            : method == 1 ? std::optional(NumberFormat::kDouble)
                                                          : std::nullopt;
  for (const TestSeen& t : collector.tests) {
    const OperationRounding r = RoundingOf(Operation::kAdd, 1, t.e, store, separator);
    record.tests.push_back({ExactDecimalText(t.e, separator), r.exact.text, store ? *r.stored : r.extended, t.goesOn});
  }
  return record;
}

// The memo lines of the halving as value text, without the window: the lines a user reads
// must be the same wherever Extended is computed (x87 unit or software).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "halving.h"
#include "numeric/value_text.h"

namespace {

std::vector<std::string> ListingText(EpsilonMethod method) {
  std::vector<std::string> lines;
  HalveToEpsilon(method, [&lines](Extended value) { lines.push_back(ValueText(value, U'.')); });
  return lines;
}

struct ListedLine {
  EpsilonMethod method;
  int index;
  const char* text;
};

// The first lines, the last fixed-notation one (2^-13 >= 10^-4) and the first scientific
// one, and each precision's epsilon at the end: 2^-23, 2^-52, 2^-63.
constexpr ListedLine kLines[] = {
    {EpsilonMethod::kSingle, 0, "1"},
    {EpsilonMethod::kSingle, 1, "0.5"},
    {EpsilonMethod::kSingle, 13, "0.0001220703125"},
    {EpsilonMethod::kSingle, 14, "6.103515625E-5"},
    {EpsilonMethod::kSingle, 23, "1.19209289550781E-7"},
    {EpsilonMethod::kDouble, 33, "1.16415321826935E-10"},
    {EpsilonMethod::kDouble, 52, "2.22044604925031E-16"},
    {EpsilonMethod::kExtended, 60, "8.67361737988404E-19"},
    {EpsilonMethod::kExtended, 63, "1.0842021724855E-19"},
};

TEST(ListingText, ShowsTheKnownLines) {
  for (const ListedLine& line : kLines) {
    const std::vector<std::string> lines = ListingText(line.method);
    ASSERT_LT(line.index, static_cast<int>(lines.size())) << "method " << static_cast<int>(line.method);
    EXPECT_EQ(lines[line.index], line.text) << "method " << static_cast<int>(line.method) << ", line " << line.index;
  }
}

}  // namespace

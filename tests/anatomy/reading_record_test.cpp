// How a typed text became the stored x or eps, against the GMP model of number reading
// and of rounding: the typed decimal exactly, the value read, the value stored.
#include <gtest/gtest.h>

#include <string>

#include "anatomy/reading_record.h"
#include "anatomy_model.h"

namespace {

using D = RoundingDirection;

D DirectionOf(int sign) { return sign > 0 ? D::kUp : sign < 0 ? D::kDown : D::kExact; }

struct Typed {
  const char* text;
  NumberFormat store;
  bool twiceDiffers;
};

// "1.000000298023223877" lies 4.7E-20 above 1 + 5 * 2^-24, halfway between two singles:
// read into extended (19 digits: one correctly rounded division) it becomes that midpoint,
// which rounds to the even 1 + 2^-22 when stored, where the typed value rounds once to
// 1 + 6 * 2^-24. "1.000000000000009881" does the same in double, 3.9E-21 above
// 1 + 89 * 2^-53. "1.0000000596046447753906251" is 1 + 2^-24 + 1E-25.
const Typed kTexts[] = {
    {"-9.5", NumberFormat::kSingle, false},
    {"1e-9", NumberFormat::kSingle, false},
    {"1.0e-9", NumberFormat::kDouble, false},
    {"0.1", NumberFormat::kDouble, false},
    {"  +12E3 ", NumberFormat::kDouble, false},
    {"1.0000000596046447753906251", NumberFormat::kSingle, true},
    {"1.000000298023223877", NumberFormat::kSingle, true},
    {"1.000000000000009881", NumberFormat::kDouble, true},
    {"1.000000000000000111022302462515654042363166809082031250000001", NumberFormat::kDouble, false},
    {"1E-50", NumberFormat::kSingle, false},
    {"-0", NumberFormat::kDouble, false},
    {"1e300", NumberFormat::kSingle, false},
};

TEST(ReadingRecord, TypedReadAndStoredAgainstTheModel) {
  for (const Typed& t : kTexts) {
    SCOPED_TRACE(t.text);
    const std::optional<ReadingRecord> r = RecordReading(t.text, U'.', t.store);
    ASSERT_TRUE(r);
    std::string plain = t.text;
    plain.erase(0, plain.find_first_not_of(' '));
    plain.erase(plain.find_last_not_of(' ') + 1);
    if (plain[0] == '+') plain.erase(0, 1);
    const mpq_class typed = exact::DecimalValue(plain);
    EXPECT_EQ(r->typed, typed == 0 ? (plain[0] == '-' ? "-0" : "0") : exact::LeadingDigitsText(typed, ".", 100).text);
    const std::optional<exact::Number> read = exact::ReadNumber(t.text, ".");
    ASSERT_TRUE(read);
    const mpq_class readValue = exact::ToRational(*read);
    EXPECT_EQ(RationalOfValue(r->read.value), readValue);
    EXPECT_EQ(r->read.direction, DirectionOf(cmp(readValue, typed)));
    const exact::RoundingModel nearest = exact::RoundWithDirection(typed, exact::kExtendedFormat);
    EXPECT_EQ(r->readIsNearest, nearest.value == readValue);
    const exact::RoundingModel stored = exact::RoundWithDirection(readValue, ModelFormat(t.store));
    EXPECT_EQ(r->stored.overflow, stored.overflow);
    if (!stored.overflow) {
      EXPECT_EQ(RationalOfValue(r->stored.value), stored.value);
      EXPECT_EQ(r->stored.direction, DirectionOf(stored.direction));
      EXPECT_EQ(r->stored.tie, stored.tie);
    }
    const exact::RoundingModel once = exact::RoundWithDirection(typed, ModelFormat(t.store));
    EXPECT_EQ(r->doubleRoundingDiffers, t.twiceDiffers);
    if (!once.overflow && !stored.overflow) EXPECT_EQ(r->doubleRoundingDiffers, once.value != stored.value);
  }
}

TEST(ReadingRecord, TheSingleDoubleRoundingWhole) {
  const ReadingRecord r = *RecordReading("1,000000298023223877", U',', NumberFormat::kSingle);
  EXPECT_EQ(r.typed, "1,000000298023223877");
  EXPECT_EQ(r.read.exact, "1,000000298023223876953125");
  EXPECT_EQ(r.read.direction, D::kDown);
  EXPECT_TRUE(r.readIsNearest);
  EXPECT_EQ(r.stored.exact, "1,0000002384185791015625");
  EXPECT_EQ(r.stored.direction, D::kDown);
  EXPECT_TRUE(r.stored.tie);
  EXPECT_EQ(r.once.exact, "1,00000035762786865234375");
  EXPECT_TRUE(r.doubleRoundingDiffers);
}

TEST(ReadingRecord, NotANumberHasNoRecord) {
  EXPECT_FALSE(RecordReading("abc", U'.', NumberFormat::kDouble));
  EXPECT_FALSE(RecordReading("1,5", U'.', NumberFormat::kDouble));
}

}  // namespace

#pragma once
// How a typed text became a stored x or eps: the decimal typed, exactly; the extended
// value number reading made of it; and that value stored in single or double.
#include <optional>
#include <string_view>

#include "number_format.h"
#include "rounding_step.h"

struct ReadingRecord {
  std::string typed;  // the typed number's exact value, every digit
  // The value read, against the typed one. Reading scales by powers of ten in several
  // rounded steps, so it is not always the nearest extended value, and `tie` stays unset.
  RoundingStep read;
  bool readIsNearest = true;  // it is the extended value nearest the typed one (ties to even)
  RoundingStep stored;        // the read value stored, against the read value
  RoundingStep once;          // the typed value rounded once to the stored format
  bool doubleRoundingDiffers = false;  // stored differs from once
};

// Nothing when the text is not a number (number reading refuses it).
std::optional<ReadingRecord> RecordReading(std::string_view text, char32_t separator, NumberFormat store);

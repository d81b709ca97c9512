#pragma once
// What an inspection's number fields must say, from the GMP models and the value's own
// bits in memory, never from the inspector's formatting of the anatomy.
#include <string>

#include "anatomy_model.h"
#include "inspector/inspection.h"

struct ExpectedFields {
  std::string ExactValue, Bits, Hex, Below, Above;
};

ExpectedFields ModelFields(Extended value, NumberFormat format);

// Compares the whole texts, with a trace naming the case.
void ExpectFieldsAsModelled(const Inspection& inspection, Extended value, NumberFormat format);

// A steps row's "Error (ulp)" and "\u03b4/u" cells for a value `rounded` that stands for the
// exact `exact`, against the ratios worked out on GMP rationals in `format`: within the
// three digits shown, "\u2248" in front exactly when they are not the whole ratio.
void ExpectMeasuresAsModelled(const std::string& ulps, const std::string& deltaOverU, const mpq_class& rounded,
                              const mpq_class& exact, NumberFormat format);

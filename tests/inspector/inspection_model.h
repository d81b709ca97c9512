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

#pragma once
// The calibration samples of tests/data, compiled into the test so that they are read the
// same way wherever the tests run (under qemu, node or Wine too): no path to find.
#include <string_view>

extern const std::string_view kValueTextSample;      // value-text-sample.tsv
extern const std::string_view kNumberReadingSample;  // number-reading-sample.tsv

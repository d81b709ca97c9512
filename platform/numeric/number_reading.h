#pragma once
// Number reading: a decimal text, with `separator` as its decimal separator, to Extended.
#include <cstddef>
#include <string_view>

#include "extended.h"

// Why reading stopped, as std::errc tells it for std::from_chars.
enum class ReadingStatus {
  kRead,        // the whole text is a number whose value extended holds
  kNotANumber,  // the text stops being a number at `stop`
  kOutOfRange,  // a number beyond extended's range: its value overflows, or its exponent
                // has more digits than reading takes (it stopped at the first left over)
};

struct NumberReading {
  Extended value = 0;  // when read
  std::size_t stop = 0;  // bytes read before reading stopped: the text's length when read
  ReadingStatus status = ReadingStatus::kRead;
};

// Never throws. Leaves the floating-point setting in force.
NumberReading ReadNumber(std::string_view text, char32_t separator);

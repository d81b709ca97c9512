#pragma once
// A list of text lines kept by a control: a memo's Lines, a radio group's Items.
#include <string>

class TStrings {
 public:
  virtual ~TStrings() = default;
  virtual int Count() const = 0;
  virtual std::string operator[](int index) const = 0;
  // Appends `line` as the new last line.
  virtual void Add(const std::string& line) = 0;
  virtual void Clear() = 0;
};

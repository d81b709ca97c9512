#pragma once
#include <memory>

#include "control.h"
#include "strings.h"

// A multi-line edit with word wrap and no scroll bars; the user may type into it.
// Its Lines are the lines of its text; a line break at the very end starts no new line.
// An added line comes into view, as text typed at the end would.
class TMemo : public TControl {
 public:
  TMemo(NativeWindow& window, const TControlProperties& properties);
  ~TMemo() override;
  TStrings* Lines() const { return lines_.get(); }
  std::string Text() const;
  // The line (from 0) that holds the caret (a selection's start); a caret after the text's
  // final line break is on the last line.
  int CaretLine() const;

 private:
  std::unique_ptr<TStrings> lines_;
};

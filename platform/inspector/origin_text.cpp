#include "origin_text.h"

#include "inspector/inspection.h"

namespace {

void AddLine(std::string& text, const std::string& line) {
  text += '\n';
  text += line;
}

std::string StepLine(std::string_view where, const RoundingStep& step) {
  return std::string(where) + ": " + step.exact + ", " + DirectionText(step);
}

std::string DoubleRoundingNote(const RoundingStep& stored, const RoundingStep& once) {
  return "\nRounded twice, to " + stored.exact + "; rounded once, the exact value would have given " + once.exact + ".";
}

}  // namespace

std::string ExactTextOf(const ExactText& text) { return text.cut ? text.text + "\u2026" : text.text; }

std::string RoundedText(const std::string& text) { return "\u2248" + text; }

std::string OperationOrigin(std::string_view what, const OperationRounding& r) {
  std::string text = std::string(what) + " = " + ExactTextOf(r.exact) + (r.exact.cut ? "" : " exactly");
  AddLine(text, StepLine("rounded to extended", r.extended));
  if (r.stored) AddLine(text, StepLine("stored in " + std::string(NameOf(r.stored->format)), *r.stored));
  else AddLine(text, "kept in extended, not stored");
  if (r.doubleRoundingDiffers && r.stored && r.once) text += DoubleRoundingNote(*r.stored, *r.once);
  return text;
}

std::string ReadingOrigin(const ReadingRecord& reading) {
  std::string text = "typed: " + reading.typed;
  AddLine(text, StepLine("read into extended", reading.read));
  if (!reading.readIsNearest) text += " (not the nearest extended value: reading scales in rounded steps)";
  AddLine(text, StepLine("stored in " + std::string(NameOf(reading.stored.format)), reading.stored));
  if (reading.doubleRoundingDiffers) text += DoubleRoundingNote(reading.stored, reading.once);
  return text;
}

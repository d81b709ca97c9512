#include "origin_text.h"

#include "inspector/inspection.h"

namespace {

std::string StepLine(std::string_view where, const RoundingStep& step) {
  return std::string(where) + ": " + step.exact + ", " + DirectionText(step);
}

std::string DoubleRoundingNote(const RoundingStep& stored, const RoundingStep& once) {
  return "\nRounded twice, to " + stored.exact + "; rounded once, the exact value would have given " + once.exact + ".";
}

}  // namespace

std::string ExactTextOf(const ExactText& text) { return text.cut ? text.text + "..." : text.text; }

std::string OperationOrigin(std::string_view what, const OperationRounding& r) {
  std::string text = std::string(what) + " = " + ExactTextOf(r.exact) + (r.exact.cut ? "" : " exactly");
  text += "\n" + StepLine("rounded to extended", r.extended);
  if (r.stored) text += "\n" + StepLine("stored in " + std::string(NameOf(r.stored->format)), *r.stored);
  else text += "\nkept in extended, not stored";
  if (r.doubleRoundingDiffers && r.stored && r.once) text += DoubleRoundingNote(*r.stored, *r.once);
  return text;
}

std::string ReadingOrigin(const ReadingRecord& reading) {
  std::string text = "typed: " + reading.typed;
  text += "\n" + StepLine("read into extended", reading.read);
  if (!reading.readIsNearest) text += " (not the nearest extended value: reading scales in rounded steps)";
  text += "\n" + StepLine("stored in " + std::string(NameOf(reading.stored.format)), reading.stored);
  if (reading.doubleRoundingDiffers) text += DoubleRoundingNote(reading.stored, reading.once);
  return text;
}

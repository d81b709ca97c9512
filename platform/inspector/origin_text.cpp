/*
 * Words the roundings behind a number from records already filled in: nothing is rounded or
 * measured here. OperationOrigin opens with the exact result and adds a line for each rounding,
 * then the units and the double-rounding note; ReadingOrigin does the same for typed text, without
 * measures. The text only grows at its end, so the order of the calls is the order of the lines
 * shown.
 */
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

// "= -0.5", or "\u2248 -0.37" for a text ShortDecimal marked as rounded.
std::string Relation(const std::string& text) {
  // The sign takes several bytes in UTF-8, so it is cut off by its own size, not by one character.
  const std::string approx = "\u2248";
  return text.starts_with(approx) ? approx + " " + text.substr(approx.size()) : "= " + text;
}

// "\u22480.37" of "\u2248-0.37": the size, its sign told by the direction.
std::string Magnitude(std::string text) {
  const std::size_t minus = text.find('-');
  if (minus != std::string::npos) text.erase(minus, 1);
  return text;
}

std::string MeasuredLine(std::string_view where, const RoundingStep& step, const OperationRounding::Measured& error) {
  return std::string(where) + ": " + step.exact + ", " + RoundingText(step, error);
}

// An overflow does not count as a move, just as RoundingText gives no size for it.
bool Moved(const RoundingStep& step) { return step.direction != RoundingDirection::kExact && !step.overflow; }

// The unit the measures above are in (those of the format stored in, for both roundings),
// and both roundings together where each moved the value.
std::string UnitLine(const OperationRounding& r) {
  const std::string format(NameOf(r.stored->format));
  std::string text = "ulp and u of " + format + ", u = 2^-" + std::to_string(LimitsOf(r.stored->format).precision);
  // Where only one rounding moved the value, the total is that rounding's own error, already told
  // on its line.
  if (Moved(r.extended) && Moved(*r.stored) && !r.totalError.deltaOverU.empty())
    text += "; the two roundings together: " + r.totalError.ulps + " ulp, \u03b4/u " + Relation(r.totalError.deltaOverU);
  return text;
}

// Brings its own line break, so callers append it directly; through AddLine it would leave an
// empty line.
std::string DoubleRoundingNote(const RoundingStep& stored, const RoundingStep& once) {
  return "\nRounded twice, to " + stored.exact + "; rounded once, the exact value would have given " + once.exact + ".";
}

}  // namespace

std::string ExactTextOf(const ExactText& text) { return text.cut ? text.text + "\u2026" : text.text; }

std::string RoundedText(const std::string& text) { return "\u2248" + text; }

std::string RoundingText(const RoundingStep& step, const OperationRounding::Measured& error) {
  if (step.overflow || step.direction == RoundingDirection::kExact || error.ulps.empty()) return DirectionText(step);
  std::string text = step.direction == RoundingDirection::kUp ? "rounded up" : "rounded down";
  text += " by " + Magnitude(error.ulps) + " ulp";
  if (step.tie) text += ", a tie broken to even";
  if (!error.deltaOverU.empty()) text += ", \u03b4 " + Relation(error.delta) + " " + Relation(error.deltaOverU) + " u";
  return text;
}

std::string OperationOrigin(std::string_view what, const OperationRounding& r) {
  std::string text = std::string(what) + " = " + ExactTextOf(r.exact) + (r.exact.cut ? "" : " exactly");
  AddLine(text, MeasuredLine("rounded to extended", r.extended, r.toExtendedError));
  if (r.stored) AddLine(text, MeasuredLine("stored in " + std::string(NameOf(r.stored->format)), *r.stored, r.onStoreError));
  else AddLine(text, "kept in extended, not stored");
  // With both roundings exact no measure was printed, so no unit needs explaining. UnitLine
  // dereferences the stored step, hence the test for it first.
  if (r.stored && !r.totalError.ulps.empty() && (Moved(r.extended) || Moved(*r.stored))) AddLine(text, UnitLine(r));
  if (r.doubleRoundingDiffers && r.stored && r.once) text += DoubleRoundingNote(*r.stored, *r.once);
  return text;
}

std::string ReadingOrigin(const ReadingRecord& reading) {
  std::string text = "typed: " + reading.typed;
  AddLine(text, StepLine("read into extended", reading.read));
  // Continues the line on reading, so it must come before the next AddLine.
  if (!reading.readIsNearest) text += " (not the nearest extended value: reading scales in rounded steps)";
  AddLine(text, StepLine("stored in " + std::string(NameOf(reading.stored.format)), reading.stored));
  if (reading.doubleRoundingDiffers) text += DoubleRoundingNote(reading.stored, reading.once);
  return text;
}

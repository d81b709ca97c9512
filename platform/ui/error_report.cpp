#include "error_report.h"

#include <string_view>
#include <vector>

#include "window_system.h"

namespace {

// Code points kept of a long quoted text: this many from its start and as many from its
// end, about 60 characters in all, which any screen shows on one line of a box.
constexpr std::size_t kQuotedKeep = 30;

constexpr char kFirstStrongIsolate[] = "\u2068";  // the quoted run takes its own direction
constexpr char kPopDirectionalIsolate[] = "\u2069";
constexpr char kEllipsis[] = "\u2026";

bool StartsCodePoint(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The code points of `text`, each as its UTF-8 bytes.
std::vector<std::string> CodePoints(std::string_view text) {
  std::vector<std::string> points;
  for (char byte : text) {
    if (StartsCodePoint(byte) || points.empty()) points.emplace_back();
    points.back() += byte;
  }
  return points;
}

// A pasted megabyte is only walked over, never split: where the code point numbered `n`
// (from 0) starts, npos when there are no more than `n`; where the last `count` start. A
// stray continuation byte at the very start counts as a code point of its own.
bool StartsCodePointAt(std::string_view text, std::size_t i) { return i == 0 || StartsCodePoint(text[i]); }

std::size_t CodePointStart(std::string_view text, std::size_t n) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (StartsCodePointAt(text, i) && seen++ == n) return i;
  return std::string_view::npos;
}

std::size_t LastCodePointsStart(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = text.size(); i-- > 0;)
    if (StartsCodePointAt(text, i) && ++seen == count) return i;
  return 0;
}

// Separators that would start a new paragraph, and with it a new base direction.
bool BreaksParagraph(const std::string& point) {
  return point == "\n" || point == "\r" || point == "\x1C" || point == "\x1D" ||
         point == "\x1E" || point == "\u0085" || point == "\u2029";
}

bool OpensIsolate(const std::string& point) {
  return point == "\u2066" || point == "\u2067" || point == "\u2068";
}

// The quoted text as drawn: shortened in the middle when long, on one line, and with its
// own isolates balanced, so that no mark typed into it can close the run it is set in.
std::string DisplayedQuote(std::string_view quoted) {
  std::vector<std::string> points;
  if (CodePointStart(quoted, 2 * kQuotedKeep + 1) != std::string_view::npos) {
    points = CodePoints(quoted.substr(0, CodePointStart(quoted, kQuotedKeep)));
    points.emplace_back(kEllipsis);
    for (std::string& point : CodePoints(quoted.substr(LastCodePointsStart(quoted, kQuotedKeep))))
      points.push_back(std::move(point));
  } else {
    points = CodePoints(quoted);
  }
  std::string shown;
  int openIsolates = 0;
  for (const std::string& point : points) {
    if (point == kPopDirectionalIsolate) {
      if (openIsolates == 0) continue;  // would close the run around the quote
      --openIsolates;
    } else if (OpensIsolate(point)) {
      ++openIsolates;
    }
    shown += BreaksParagraph(point) ? " " : point;
  }
  while (openIsolates-- > 0) shown += kPopDirectionalIsolate;
  return shown;
}

}  // namespace

std::string ErrorReportText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + '.';
  return message;
}

std::string ErrorReportDisplayText(const std::string& report) {
  const std::size_t open = report.find('\'');
  const std::size_t close = report.rfind('\'');
  if (open == std::string::npos || close == open) return report;
  return report.substr(0, open + 1) + kFirstStrongIsolate +
         DisplayedQuote(std::string_view(report).substr(open + 1, close - open - 1)) + kPopDirectionalIsolate +
         report.substr(close);
}

void ShowErrorReport(const std::string& title, const std::string& message) {
  const std::string report = ErrorReportText(message);
  window_system::ShowErrorBox(title, ErrorReportDisplayText(report), report);
}

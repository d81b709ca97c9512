#include "error_report.h"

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
std::vector<std::string> CodePoints(const std::string& text) {
  std::vector<std::string> points;
  for (char byte : text) {
    if (StartsCodePoint(byte) || points.empty()) points.emplace_back();
    points.back() += byte;
  }
  return points;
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
std::string DisplayedQuote(const std::string& quoted) {
  std::vector<std::string> points = CodePoints(quoted);
  if (points.size() > 2 * kQuotedKeep + 1) {
    points.erase(points.begin() + kQuotedKeep, points.end() - kQuotedKeep);
    points.insert(points.begin() + kQuotedKeep, kEllipsis);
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
         DisplayedQuote(report.substr(open + 1, close - open - 1)) + kPopDirectionalIsolate +
         report.substr(close);
}

void ShowErrorReport(const std::string& title, const std::string& message) {
  const std::string report = ErrorReportText(message);
  window_system::ShowErrorBox(title, ErrorReportDisplayText(report), report);
}

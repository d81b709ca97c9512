#include "error_report.h"

#include <string_view>
#include <vector>

#include "numeric/fp_setting.h"
#include "text/utf8.h"
#include "window_system.h"

namespace {

// Code points kept of a long quoted text: this many from its start and as many from its
// end, about 60 characters in all, which any screen shows on one line of a box.
constexpr std::size_t kQuotedKeep = 30;

constexpr char kFirstStrongIsolate[] = "\u2068";  // the quoted run takes its own direction
constexpr char kPopDirectionalIsolate[] = "\u2069";
constexpr char kEllipsis[] = "\u2026";

bool StartsCodePoint(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The code points of `text`, each as its UTF-8 bytes (a stray continuation byte at the
// start counts as one).
std::vector<std::string> CodePoints(std::string_view text) {
  std::vector<std::string> points;
  for (char byte : text) {
    if (StartsCodePoint(byte) || points.empty()) points.emplace_back();
    points.back() += byte;
  }
  return points;
}

// The byte at which code point `index` starts, counted as CodePoints counts; the size
// when there are fewer. Counting alone, nothing copied: a quote may be a megabyte.
std::size_t CodePointStart(std::string_view text, std::size_t index) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!StartsCodePoint(text[i]) && i != 0) continue;
    if (count++ == index) return i;
  }
  return text.size();
}

std::size_t CodePointCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) count += StartsCodePoint(text[i]) || i == 0;
  return count;
}

// The quote's code points, its middle left out for an ellipsis when it is long.
std::vector<std::string> KeptCodePoints(std::string_view quoted) {
  const std::size_t count = CodePointCount(quoted);
  if (count <= 2 * kQuotedKeep + 1) return CodePoints(quoted);
  std::vector<std::string> points = CodePoints(quoted.substr(0, CodePointStart(quoted, kQuotedKeep)));
  points.emplace_back(kEllipsis);
  for (std::string& point : CodePoints(quoted.substr(CodePointStart(quoted, count - kQuotedKeep))))
    points.push_back(std::move(point));
  return points;
}

// Separators that would start a new paragraph, and with it a new base direction.
bool BreaksParagraph(const std::string& point) {
  return point == "\n" || point == "\r" || point == "\x1C" || point == "\x1D" ||
         point == "\x1E" || point == "\u0085" || point == "\u2029";
}

// Right-to-left letters (Hebrew to Syriac and the other scripts up to U+08FF, their
// presentation forms, those beyond the BMP from U+10800 to U+10FFF and from U+1E800 to
// U+1EFFF) and every mark that sets a direction or an embedding.
bool ChangesDirection(char32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0x10800 && c <= 0x10FFF) ||
         (c >= 0x1E800 && c <= 0x1EFFF) || c == 0x200F || c == 0x061C ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool HoldsRightToLeft(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const DecodedUtf8 decoded = DecodeUtf8(text, i);
    if (decoded.length == 0) {
      ++i;
      continue;
    }
    if (ChangesDirection(decoded.character)) return true;
    i += decoded.length;
  }
  return false;
}

bool OpensIsolate(const std::string& point) {
  return point == "\u2066" || point == "\u2067" || point == "\u2068";
}

// The quoted text as drawn: shortened in the middle when long, on one line, and with its
// own isolates balanced, so that no mark typed into it can close the run it is set in.
std::string DisplayedQuote(std::string_view quoted) {
  std::string shown;
  int openIsolates = 0;
  for (const std::string& point : KeptCodePoints(quoted)) {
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
  // A view, not a copy: the quote may be a pasted megabyte.
  const std::string shown = DisplayedQuote(std::string_view(report).substr(open + 1, close - open - 1));
  if (!HoldsRightToLeft(shown)) return report.substr(0, open + 1) + shown + report.substr(close);
  return report.substr(0, open + 1) + kFirstStrongIsolate + shown + kPopDirectionalIsolate +
         report.substr(close);
}

std::string ErrorReportCopyText(const std::string& title, const std::string& report) {
  const std::string_view rule = "---------------------------\n", ok = "OK   \n";
  // Sized once: the report may quote a pasted megabyte, which chained + would copy as it grows.
  std::string text;
  text.reserve(4 * rule.size() + title.size() + report.size() + 2 + ok.size());
  text.append(rule).append(title).append(1, '\n').append(rule).append(report).append(1, '\n');
  text.append(rule).append(ok).append(rule);
  return text;
}

void ShowErrorReport(const std::string& title, const std::string& message) {
  FloatingPointSettingGuard keepSetting;
  const std::string report = ErrorReportText(message);
  window_system::ShowErrorBox(title, ErrorReportDisplayText(report),
                              ErrorReportCopyText(title, report));
}

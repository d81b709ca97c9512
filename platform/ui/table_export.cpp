/*
 * Turns a table's cells into tab-separated or CSV text. Both exports build one line at a time,
 * titles first. For CSV, IsNumberCell decides which cells get their decimal point rewritten, and
 * that happens before quoting. It reads a cell through a view that the small Skip and Digits
 * helpers shorten from the front, and accepts it only when nothing is left over.
 */
#include "table_export.h"

#include <string_view>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A separator may take several bytes: U+066B becomes D9 AB, so callers compare and replace it as a
// string.
std::string Utf8(char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

// On a mismatch `text` is left untouched, which lets optional parts be tried one after another.
bool SkipPrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

void SkipCutMark(std::string_view& text) {
  if (!SkipPrefix(text, "\u2026")) SkipPrefix(text, "...");
}

std::string_view Digits(std::string_view& text) {
  std::size_t n = 0;
  while (n < text.size() && IsDigit(text[n])) ++n;
  const std::string_view digits = text.substr(0, n);
  text.remove_prefix(n);
  return digits;
}

std::string CellInLine(std::string cell) {
  for (char& c : cell)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return cell;
}

std::string Field(const std::string& cell) {
  if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
  std::string quoted = "\"";
  for (const char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string CsvLine(const std::vector<std::string>& cells, char32_t separator) {
  const std::string point = Utf8(separator);
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    std::string cell = cells[i];
    // With ',' as separator, 1,5 becomes 1.5 here and so needs no quotes from Field; a text such
    // as "a,b" keeps its comma and is quoted.
    if (point != "." && IsNumberCell(cell, separator))
      if (const std::size_t at = cell.find(point); at != std::string::npos) cell.replace(at, point.size(), ".");
    line += (i ? "," : "") + Field(cell);
  }
  return line + "\r\n";
}

}  // namespace

bool IsNumberCell(const std::string& cell, char32_t separator) {
  const std::string point = Utf8(separator);
  std::string_view text = cell;
  SkipPrefix(text, "\u2248");
  if (!SkipPrefix(text, "-")) SkipPrefix(text, "+");
  const std::string_view whole = Digits(text);
  if (whole.empty()) return false;
  // A point must have digits after it: "5." is no number, while "5" is.
  if (SkipPrefix(text, point) && Digits(text).empty()) return false;
  SkipCutMark(text);
  if (SkipPrefix(text, "E") || SkipPrefix(text, "e")) {
    if (!SkipPrefix(text, "-")) SkipPrefix(text, "+");
    if (Digits(text).empty()) return false;
    // The mark may follow the exponent too, as in 1.23E+5…, as well as stand before it.
    SkipCutMark(text);
  }
  return text.empty();
}

std::string TabSeparated(const std::vector<std::string>& columns, const TableRows& rows) {
  const auto line = [](const std::vector<std::string>& cells) {
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i) text += (i ? "\t" : "") + CellInLine(cells[i]);
    return text + "\n";
  };
  std::string text = line(columns);
  for (const auto& row : rows) text += line(row);
  return text;
}

std::string CommaSeparated(const std::vector<std::string>& columns, const TableRows& rows, char32_t separator) {
  // Passing '.' leaves the titles as they are, even one that reads as a number.
  std::string text = CsvLine(columns, U'.');
  for (const auto& row : rows) text += CsvLine(row, separator);
  return text;
}

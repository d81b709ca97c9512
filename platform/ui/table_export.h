#pragma once
// A table's rows as text for other programs: tab-separated for the clipboard (a spreadsheet
// pastes it into cells) and CSV for a file. Every value goes out as given, every digit.
#include <string>
#include <vector>

using TableRows = std::vector<std::vector<std::string>>;

// The titles, then each row, cells separated by tabs, each line ended by "\n". A tab or a
// line break inside a cell becomes a space: it would split the cell.
std::string TabSeparated(const std::vector<std::string>& columns, const TableRows& rows);

// CSV as RFC 4180 has it: the titles as a header row, a field with a comma, a quote or a
// line break quoted and its quotes doubled, every line ended by CRLF. A cell that is a
// number written with `separator` as its decimal point is written with '.', the one CSV
// readers agree on, whatever the locale the program runs under.
std::string CommaSeparated(const std::vector<std::string>& columns, const TableRows& rows, char32_t separator);

// Whether `cell` is a decimal number as the programs write them: a sign, digits with at
// most one `separator`, an exponent; "\u2248" in front where it is rounded, "\u2026" or
// "..." where its digits were cut.
bool IsNumberCell(const std::string& cell, char32_t separator);

#pragma once
#include <string>
#include <string_view>

// `text` (UTF-8) with its capital letters in lower case: the Latin, Greek, Cyrillic,
// Armenian and full-width Latin capitals, which cover the file names programs are given.
// Every other character, and any byte that is not well-formed UTF-8, is kept as it is.
std::string Utf8ToLower(std::string_view text);

#pragma once
#include <string>
#include <string_view>

// The application title of an executable: its file name without the directory and without
// everything from the first "." on, the first character unchanged and every following one
// in lower case ("/opt/ZELVAR.EXE" gives "Zelvar", "zelvar" stays "zelvar"). Paths are
// UTF-8, with "/" or "\" between directories.
std::string ApplicationTitle(std::string_view executablePath);

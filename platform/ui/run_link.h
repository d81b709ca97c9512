#pragma once
// "Copy link": what the window shows, given to someone else. Where the program knows its
// address (the page) that address, which holds the run and the inspection; elsewhere the
// command line that makes the same run and opens the inspector on the same number.
#include <string>

void CopyRunLink(const std::string& commandLine);

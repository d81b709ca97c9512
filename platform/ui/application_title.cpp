#include "application_title.h"

#include "text/utf8_case.h"

std::string ApplicationTitle(std::string_view executablePath) {
  std::string_view name = executablePath.substr(executablePath.find_last_of("/\\") + 1);
  name = name.substr(0, name.find('.'));  // npos when there is none: keep all
  std::size_t first = 1;                    // the bytes of the first character
  while (first < name.size() && (static_cast<unsigned char>(name[first]) & 0xC0) == 0x80) ++first;
  if (name.empty()) return {};
  return std::string(name.substr(0, first)) + Utf8ToLower(name.substr(first));
}

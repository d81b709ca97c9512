// Saving on Win32: the common Save As dialog asks the path; the layer writes the file.
#include "win32_native.h"  // windows.h, before commdlg.h

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "win32_text.h"

namespace window_system {

SaveChoice AskSavePath(const std::string& suggested, const std::vector<FileType>& types) {
  // "CSV table (*.csv)\0*.csv\0...\0\0": each filter's name and pattern, the list ended twice.
  std::wstring filters;
  for (const FileType& type : types) {
    const std::wstring pattern = L"*." + win32::Wide(type.extension);
    filters += win32::Wide(type.name) + L" (" + pattern + L")" + L'\0' + pattern + L'\0';
  }
  filters += L'\0';
  std::vector<wchar_t> file(32768, L'\0');
  const std::wstring name = win32::Wide(suggested);
  name.copy(file.data(), std::min(name.size(), file.size() - 1));
  const std::wstring extension = types.empty() ? std::wstring() : win32::Wide(types.front().extension);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = GetActiveWindow();
  dialog.lpstrFilter = filters.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrDefExt = extension.c_str();  // the chosen filter's extension is added where none is typed
  dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
  if (!GetSaveFileNameW(&dialog)) return {};
  return {win32::Utf8(file.data()), static_cast<int>(dialog.nFilterIndex) - 1};
}

void Download(const std::string&, const std::string&, const std::string&) {}

}  // namespace window_system

namespace window_system {

std::string PageLink() { return {}; }
void OfferLink(const std::string& link) { CopyToClipboard(link); }

}  // namespace window_system

#pragma once
// UTF-8 (the layer's texts) to and from UTF-16 (the Unicode Win32 API).
#include <windows.h>

#include <string>

namespace win32 {

std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);
// The whole text of a window or control.
std::wstring WindowText(HWND hwnd);
// Edit controls break lines with "\r\n"; the layer with "\n".
std::wstring WithCrLf(const std::wstring& text);
std::wstring WithoutCr(const std::wstring& text);

}  // namespace win32

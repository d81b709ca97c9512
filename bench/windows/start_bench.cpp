// Start time of Quindle2 beside the minimal Win32 program with the same window: from
// CreateProcess until the form is on screen and the program idle, runs interleaved so that
// both meet the same machine, the median of each.
//   start_bench.exe <Quindle2.exe> <minimal_form.exe> [runs]
#define UNICODE
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Search {
  DWORD processId;
  const wchar_t* className;
  HWND found = nullptr;
};

BOOL CALLBACK FindShown(HWND hwnd, LPARAM lParam) {
  auto& search = *reinterpret_cast<Search*>(lParam);
  DWORD process = 0;
  GetWindowThreadProcessId(hwnd, &process);
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  if (process == search.processId && lstrcmpW(name, search.className) == 0 && IsWindowVisible(hwnd)) {
    search.found = hwnd;
    return FALSE;
  }
  return TRUE;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Milliseconds until the form of class `className` shows and its thread has handled what
// showing it queued; then the program is closed.
double StartTime(const std::wstring& path, const wchar_t* className) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::wstring commandLine = L"\"" + path + L"\"";
  LARGE_INTEGER start, shown;
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return -1;
  Search search{process.dwProcessId, className};
  while (!search.found) {
    EnumWindows(FindShown, reinterpret_cast<LPARAM>(&search));
    if (!search.found) Sleep(1);
  }
  DWORD_PTR result = 0;
  SendMessageTimeoutW(search.found, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result);
  QueryPerformanceCounter(&shown);
  PostMessageW(search.found, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, 10000) == WAIT_TIMEOUT) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return 1000 * Seconds(start, shown);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::wstring Wide(const char* text) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
  wide.resize(static_cast<std::size_t>(length > 0 ? length - 1 : 0));
  return wide;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: start_bench <Quindle2.exe> <minimal_form.exe> [runs]\n");
    return 2;
  }
  const int runs = argc > 3 ? std::atoi(argv[3]) : 15;
  std::vector<double> program, minimal;
  StartTime(Wide(argv[1]), L"FloatingPointExplorerForm");  // both once unmeasured: the files in cache
  StartTime(Wide(argv[2]), L"MinimalForm");
  for (int i = 0; i < runs; ++i) {
    program.push_back(StartTime(Wide(argv[1]), L"FloatingPointExplorerForm"));
    minimal.push_back(StartTime(Wide(argv[2]), L"MinimalForm"));
  }
  const double p = Median(program), m = Median(minimal);
  std::printf("Quindle2 %.1f ms, minimal Win32 program %.1f ms (medians of %d interleaved runs): %.2fx\n", p, m,
              runs, p / m);
  return 0;
}

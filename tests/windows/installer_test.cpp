// The installer under Windows (Wine in the tests), used as an administrator would:
// msiexec /i puts the programs in Program Files and a shortcut to each in the Start menu,
// each shortcut starts its program, and msiexec /x takes every file, the shortcuts, their
// folder and the registry value away again.
#include <gtest/gtest.h>

#include "program_driver.h"  // windows.h, before the shell's headers

#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One row per installed program. `program` is the stem of its .exe, .lnk and .ico names, so
// "Zelvar" leads to Zelvar.exe, Zelvar.lnk and Zelvar.ico.
struct ShortcutCase {
  const char* program;
  const char* caption;      // the form's
  const char* description;  // the shortcut's, as the launchers on Linux say it
};

const std::vector<ShortcutCase> kPrograms = {
    {"Zelvar", "Macine epsilon",
     "Halve from 1 until 1 + e equals 1, in single, double and extended precision"},
    {"Quindle2", "Exp", "Sum the Taylor series of e^x in single or double precision and watch terms cancel"},
    {"Quindle1", "Infinity", "Sum 1 + 1/2 + 1/3 + ... in single precision until the sum stops growing"},
};
const std::vector<std::wstring> kNotices = {L"README.txt", L"LICENSE.txt", L"THIRD-PARTY-NOTICES.txt"};
// Names both the folder under Program Files and the one in the Start menu. The registry key in the
// test spells the same name out again, so the two change together.
constexpr wchar_t kFolder[] = L"Floating-point explorers";

fs::path KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  fs::path folder;
  // A failed lookup leaves the result empty. The buffer is freed either way, and CoTaskMemFree
  // accepts null.
  if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) folder = path;
  CoTaskMemFree(path);
  return folder;
}

fs::path InstallFolder() { return KnownFolder(FOLDERID_ProgramFiles) / kFolder; }
// Windows puts a per-machine installation's shortcuts in the Start menu of all users; Wine
// in that of the user who installs.
std::vector<fs::path> StartMenuFolders() {
  return {KnownFolder(FOLDERID_CommonPrograms) / kFolder, KnownFolder(FOLDERID_Programs) / kFolder};
}
fs::path StartMenuFolder() {
  for (const fs::path& folder : StartMenuFolders())
    if (fs::is_directory(folder)) return folder;
  // With no folder present, the all-users path is returned, so the caller's check for a .lnk file
  // fails with a path to report.
  return StartMenuFolders().front();
}

// msiexec without its user interface; its exit code (0: done, 1605: not installed).
DWORD Msiexec(const std::wstring& arguments) {
  // A named, writable string, because CreateProcessW may modify the command line it is given.
  std::wstring commandLine = L"msiexec.exe " + arguments + L" /qn";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // A failed start returns its Win32 error through the same DWORD, so a caller comparing with 0
  // sees it as a failure too.
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return GetLastError();
  WaitForSingleObject(process.hProcess, 120000);
  // If the two minutes run out, the exit code read below is still STILL_ACTIVE (259), which is not
  // 0 either.
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

// Quoted, so that a path with spaces stays one argument to msiexec.
std::wstring Package() { return L"\"" + driver::Wide(EXPLORERS_WINDOWS_MSI) + L"\""; }

struct Shortcut {
  fs::path target, icon;
  std::wstring description, workingDirectory;
};

// Loads the .lnk through the shell's own COM object, so COM must be initialised on this thread, as
// SetUp does. Whatever can't be read stays empty, and the test's comparisons then fail on it.
Shortcut ReadShortcut(const fs::path& link) {
  Shortcut shortcut;
  IShellLinkW* shellLink = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&shellLink))))
    return shortcut;
  IPersistFile* file = nullptr;
  if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    if (SUCCEEDED(file->Load(link.c_str(), STGM_READ))) {
      wchar_t text[MAX_PATH] = {};
      if (SUCCEEDED(shellLink->GetPath(text, MAX_PATH, nullptr, 0))) shortcut.target = text;
      wchar_t description[INFOTIPSIZE] = {};
      if (SUCCEEDED(shellLink->GetDescription(description, INFOTIPSIZE))) shortcut.description = description;
      // GetIconLocation demands somewhere to put the icon's index; only the path is kept.
      int index = 0;
      if (SUCCEEDED(shellLink->GetIconLocation(text, MAX_PATH, &index))) shortcut.icon = text;
      if (SUCCEEDED(shellLink->GetWorkingDirectory(text, MAX_PATH))) shortcut.workingDirectory = text;
    }
    file->Release();
  }
  shellLink->Release();
  return shortcut;
}

// Passed to FindForm through EnumWindows' LPARAM: `executable` goes in, `form` and `processId`
// come out. A null `form` means nothing was found.
struct FormSearch {
  fs::path executable;
  HWND form = nullptr;
  DWORD processId = 0;
};

// The visible form of a process started from `executable`.
BOOL CALLBACK FindForm(HWND hwnd, LPARAM lParam) {
  auto& search = *reinterpret_cast<FormSearch*>(lParam);
  wchar_t className[64] = {};
  GetClassNameW(hwnd, className, 64);
  // Returning TRUE goes on to the next window, FALSE ends the enumeration. Class and visibility
  // are tested first, before any process has to be opened.
  if (lstrcmpW(className, L"FloatingPointExplorerForm") != 0 || !IsWindowVisible(hwnd)) return TRUE;
  DWORD processId = 0;
  GetWindowThreadProcessId(hwnd, &processId);
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return TRUE;
  wchar_t image[MAX_PATH] = {};
  DWORD size = MAX_PATH;
  // The programs share one window class, so the image path tells them apart. fs::equivalent
  // compares the files themselves, so two spellings of one path still match.
  const bool found = QueryFullProcessImageNameW(process, 0, image, &size) &&
                     fs::equivalent(fs::path(image), search.executable);
  CloseHandle(process);
  if (!found) return TRUE;
  search.form = hwnd;
  search.processId = processId;
  return FALSE;
}

std::string WindowCaption(HWND hwnd) {
  wchar_t text[256] = {};
  GetWindowTextW(hwnd, text, 256);
  return driver::Utf8(text);
}

// Each test starts and ends with the package uninstalled. TearDown also runs after a failed
// ASSERT, so a test that stops early leaves no installation behind. Both uninstalls ignore the
// exit code, since having nothing to remove is normal there.
class Installer : public testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Msiexec(L"/x " + Package());  // a run stopped half-way left it installed
  }
  void TearDown() override {
    Msiexec(L"/x " + Package());
    CoUninitialize();
  }
};

TEST_F(Installer, InstallsTheProgramsWithStartMenuShortcutsThatStartThemAndUninstallsCleanly) {
  ASSERT_EQ(Msiexec(L"/i " + Package()), 0u) << "msiexec /i";

  const fs::path installed = InstallFolder();
  for (const ShortcutCase& c : kPrograms)
    EXPECT_TRUE(fs::is_regular_file(installed / (std::string(c.program) + ".exe"))) << c.program;
  for (const std::wstring& notice : kNotices) EXPECT_TRUE(fs::is_regular_file(installed / notice));
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Floating-point explorers", 0, KEY_READ, &key),
            ERROR_SUCCESS);
  if (key) RegCloseKey(key);

  std::vector<fs::path> iconFolders;  // Windows Installer keeps a shortcut's icon apart
  for (const ShortcutCase& c : kPrograms) {
    SCOPED_TRACE(c.program);
    const fs::path link = StartMenuFolder() / (std::string(c.program) + ".lnk");
    ASSERT_TRUE(fs::is_regular_file(link));
    const fs::path executable = installed / (std::string(c.program) + ".exe");
    const Shortcut shortcut = ReadShortcut(link);
    // Existence is tested first because fs::equivalent can throw on a missing path, which would
    // hide the message below.
    EXPECT_TRUE(fs::exists(shortcut.target) && fs::equivalent(shortcut.target, executable))
        << shortcut.target;
    EXPECT_EQ(driver::Utf8(shortcut.description), c.description);
    EXPECT_EQ(shortcut.icon.filename(), std::string(c.program) + ".ico");
    EXPECT_TRUE(fs::is_regular_file(shortcut.icon)) << "the shortcut's icon is installed: " << shortcut.icon;
    // Noted while the link can still be read; after the uninstall there is no shortcut to ask.
    iconFolders.push_back(shortcut.icon.parent_path());
    fs::path workingDirectory = shortcut.workingDirectory;
    // A path ending in a separator has no filename, so parent_path only drops that separator:
    // "C:\A\" becomes "C:\A".
    if (!workingDirectory.has_filename()) workingDirectory = workingDirectory.parent_path();  // "...\"
    EXPECT_TRUE(fs::exists(workingDirectory) && fs::equivalent(workingDirectory, installed))
        << driver::Utf8(shortcut.workingDirectory);

    // Opened as a click on it in the Start menu opens it.
    SHELLEXECUTEINFOW launch{};
    launch.cbSize = sizeof launch;
    // Makes the call finish its work before returning, as this thread runs no message loop to
    // complete it later.
    launch.fMask = SEE_MASK_NOASYNC;
    launch.lpVerb = L"open";
    // `lpFile` only points at the text, so the string must outlive the ShellExecuteExW call.
    const std::wstring linkPath = link.wstring();
    launch.lpFile = linkPath.c_str();
    launch.nShow = SW_SHOWNORMAL;
    ASSERT_TRUE(ShellExecuteExW(&launch));
    // A new search for each program, so a form found in the previous round can't satisfy the wait.
    FormSearch search{executable};
    EXPECT_TRUE(driver::WaitFor([&] {
      EnumWindows(FindForm, reinterpret_cast<LPARAM>(&search));
      return search.form != nullptr;
    })) << "no form of the installed program";
    if (!search.form) continue;
    EXPECT_EQ(WindowCaption(search.form), c.caption);
    // Opened before the close is posted: once the process has gone, its id may name nothing or
    // another process. The handle keeps the exit observable.
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, search.processId);
    PostMessageW(search.form, WM_CLOSE, 0, 0);
    if (process) {
      EXPECT_EQ(WaitForSingleObject(process, 10000), WAIT_OBJECT_0) << "the program ends when closed";
      CloseHandle(process);
    }
  }

  ASSERT_EQ(Msiexec(L"/x " + Package()), 0u) << "msiexec /x";
  EXPECT_FALSE(fs::exists(installed)) << "the programs' folder is gone";
  // Both candidates are checked, whichever one the installation used.
  for (const fs::path& folder : StartMenuFolders())
    EXPECT_FALSE(fs::exists(folder)) << "the Start menu folder is gone: " << folder;
  for (const fs::path& folder : iconFolders)
    EXPECT_FALSE(fs::exists(folder / "Zelvar.ico") || fs::exists(folder / "Quindle1.ico")) << folder;
  EXPECT_NE(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Floating-point explorers", 0, KEY_READ, &key),
            ERROR_SUCCESS);
}

}  // namespace

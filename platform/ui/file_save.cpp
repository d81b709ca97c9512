/*
 * Saves in two steps: SaveToFile settles the name and type, then WriteFileWhole puts the bytes in
 * a ".part" file and renames it over the target. The contents are produced only once a path is
 * chosen, so a cancelled dialog costs nothing. Failures leave as an Exception naming the path.
 */
#include "file_save.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "numeric/fp_exceptions.h"
#include "window_system.h"

namespace {

namespace fs = std::filesystem;

std::optional<std::size_t>& WriteLimit() {
  static std::optional<std::size_t> limit;
  return limit;
}

// Going through u8string makes the path read the bytes as UTF-8, not in the platform's narrow
// encoding.
fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw Exception("Cannot save \"" + path + "\": " + reason);
}

// Beside the target, so that the rename stays on one file system and is atomic there.
fs::path TemporaryBeside(const fs::path& target) {
  // Appends to the name without a separator: "a.csv" becomes "a.csv.part".
  fs::path temporary = target;
  temporary += fs::path(u8".part");
  return temporary;
}

// False when a byte did not reach the file.
bool WriteAll(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  // With a limit of 10, a 25-byte text has 10 bytes written and is then reported as failed, as the
  // sizes differ.
  const std::size_t allowed = WriteLimit() ? std::min(*WriteLimit(), bytes.size()) : bytes.size();
  out.write(bytes.data(), static_cast<std::streamsize>(allowed));
  out.flush();
  const bool written = static_cast<bool>(out) && allowed == bytes.size();
  // Closing can fail too, so the stream is checked again afterwards.
  out.close();
  return written && !out.fail();
}

}  // namespace

void LimitFileWritesForTests(std::optional<std::size_t> bytes) { WriteLimit() = bytes; }

void WriteFileWhole(const std::string& path, const std::string& bytes) {
  const fs::path target = PathOf(path);
  const fs::path temporary = TemporaryBeside(target);
  std::error_code ignored;
  if (!WriteAll(temporary, bytes)) {
    // Asked before the removal, because the answer picks the reason given.
    const bool created = fs::exists(temporary, ignored);
    fs::remove(temporary, ignored);
    Fail(path, created ? "the disk is full, or the file could not be written to the end."
                       : "the folder cannot be written to.");
  }
  std::error_code renamed;
  fs::rename(temporary, target, renamed);
  if (renamed) {
    fs::remove(temporary, ignored);
    Fail(path, renamed.message() + ".");
  }
}

void SaveToFile(const std::string& suggestedStem, const std::vector<SavedFileType>& types,
                const std::function<std::string(std::size_t type)>& contents) {
  if (types.empty()) return;
  if (window_system::PlatformCapabilities().savesByDownload) {
    window_system::Download(suggestedStem + "." + types.front().extension, contents(0), types.front().mimeType);
    return;
  }
  std::vector<window_system::FileType> filters;
  for (const SavedFileType& type : types) filters.push_back({type.name, type.extension});
  const window_system::SaveChoice choice =
      window_system::AskSavePath(suggestedStem + "." + types.front().extension, filters);
  if (choice.path.empty()) return;
  // An index outside the list falls back to the first type: with two types, -1 and 2 both give 0.
  const std::size_t type = choice.type >= 0 && static_cast<std::size_t>(choice.type) < types.size()
                               ? static_cast<std::size_t>(choice.type) : 0;
  WriteFileWhole(choice.path, contents(type));
}

#pragma once
// Saving what a control shows to a file of the user's choice. The platform's own dialog
// asks where (a browser downloads instead); the file is written whole or not at all: a
// failed write is reported in the error box and leaves nothing under the chosen name.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct SavedFileType {
  std::string name;       // "CSV table", in the dialog's filter
  std::string extension;  // "csv"
  std::string mimeType;   // "text/csv", for a download
};

// Asks for a path (or downloads) and writes `contents(type)` for the type chosen. Throws
// Exception, with a sentence the error box shows, when the file could not be written.
void SaveToFile(const std::string& suggestedStem, const std::vector<SavedFileType>& types,
                const std::function<std::string(std::size_t type)>& contents);

// Writes `bytes` to `path` (UTF-8) through a temporary file beside it, renamed over it once
// every byte is written and flushed; on failure the temporary file is removed and Exception
// is thrown. An existing file under `path` is replaced only by a whole new one.
void WriteFileWhole(const std::string& path, const std::string& bytes);

// For tests: each file written takes at most this many bytes before the write fails as on a
// full disk; none: no limit.
void LimitFileWritesForTests(std::optional<std::size_t> bytes);

#pragma once
// For the layer's tests: the headless save dialog, downloads and the page's address.
#include <optional>
#include <string>
#include <vector>

#include "ui/window_system.h"

namespace headless {

// What the save dialog asked for, and the user's answer to give it (none: cancelled).
struct SaveDialog {
  std::string suggested;
  std::vector<window_system::FileType> types;
};
std::vector<SaveDialog>& SaveDialogsShown();
std::optional<window_system::SaveChoice>& SaveAnswer();

// Saving by download instead, as the browser does, and what was downloaded.
struct Downloaded {
  std::string name, bytes, mimeType;
};
void SetSavesByDownload(bool downloads);
bool SavesByDownload();
std::vector<Downloaded>& Downloads();

// The address a page would give (empty: none, as on the desktop).
std::string& PageLinkForTests();

}  // namespace headless

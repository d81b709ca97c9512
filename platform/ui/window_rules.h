#pragma once
// The rules by which the layer answers what the user asks of a control, the same on every
// platform: which keys give a command, open the menu or close an owned window, which edit
// entries a menu lists, where a menu opened from the keyboard appears, which line holds a
// memo's caret.
#include <string>
#include <vector>

#include "control.h"
#include "window_system.h"

namespace window_rules {

// Ctrl alone with the letter (Ctrl+Shift+I is not Ctrl+I).
bool GivesCommand(const window_system::KeyPress& key, char letter);
// The Menu key alone, or Shift+F10.
bool OpensMenu(const window_system::KeyPress& key);
// Escape alone, in an owned window that none of its controls took it in.
bool ClosesOwnedWindow(const window_system::KeyPress& key);
// Ctrl+C alone.
bool Copies(const window_system::KeyPress& key);
// "Ctrl+I" for 'I'; empty for no key.
std::string ShortcutText(char letter);

// The platform's usual edit entries: Undo, Cut, Copy, Paste (where the field is editable,
// Paste where the platform lets a menu paste) and Select All, each acting on `control`.
std::vector<TMenuEntry> EditEntries(NativeControl& control, bool editable);

// Below the caret's (or the selected row's) box when there is one within the control,
// else below the control's first line; in the control's pixels.
window_system::Point KeyboardMenuPoint(window_system::Bounds caret, window_system::Bounds control, int lineHeight);

// The line (from 0) of `text` that holds byte `offset`, counting the text's lines, not the
// rows wrapping makes: a line break at the very end starts no new line, so a caret after
// it is on the last line.
int LineAt(const std::string& text, int offset);

// A table's row as copied: its cells joined by tabs.
std::string RowText(const std::vector<std::string>& cells);

}  // namespace window_rules

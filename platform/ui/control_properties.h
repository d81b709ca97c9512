#pragma once
// What a form's stored description says about one control: the designer's values.
#include <string>
#include <vector>

enum TAlign {
  alNone,   // stays where Left and Top put it
  alRight,  // keeps to the right edge of the form and fills its client height
};

// The tab order of a control the Tab key never stops at (labels).
constexpr int NoTabStop = -1;

// The columns of a description row after the handler, used by some classes only.
struct TMoreProperties {
  std::vector<std::string> Items = {};  // radio groups: one button per item
  int ItemIndex = -1;              // radio groups: the item selected at start
  TAlign Align = alNone;
  std::string FocusControl = {};  // labels: the name of the control they name for the user
};

struct TControlProperties {
  std::string Name;
  int Left = 0, Top = 0, Width = 0, Height = 0;  // within the form's client area
  // Caption of buttons, labels and radio groups; Text of edits; the Lines of memos.
  std::string Text;
  int TabOrder = NoTabStop;
  TMoreProperties More;
};

#pragma once
// Opens the inspector from the machine-epsilon window: "Inspect" in the listing's context
// menu, or Ctrl+I, inspects the line at the caret.
class TForm1;

void AttachInspector(TForm1& form);

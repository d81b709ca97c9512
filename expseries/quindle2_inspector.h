#pragma once
// Opens the inspector from the exponential-series window: "Inspect" in the context menu of
// any of the five results or the two inputs, or Ctrl+I on it.
class TForm1;

void AttachInspector(TForm1& form);

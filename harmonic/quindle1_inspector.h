#pragma once
// Opens the inspector from the harmonic-series window: "Inspect" in the context menu of N
// or Sum, or Ctrl+I on it.
class TForm1;

void AttachInspector(TForm1& form);

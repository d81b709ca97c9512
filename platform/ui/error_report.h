#pragma once
// The error report: a modal box with the application title as caption, the stop icon, the
// message and one OK button.
#include <string>

// The message as reported: a full stop is added when it is not empty and its last byte
// sorts above "." (so "!" or "." are kept as they are, while a letter, a digit or any byte
// of a multi-byte UTF-8 character gets one).
std::string ErrorReportText(const std::string& message);

// The report as drawn in the box. A quoted text (from the first apostrophe to the last)
// is set apart as a bidi-isolated run, so that whatever the user typed (right-to-left
// marks, overrides) the sentence around it reads in order; a very long one is shortened
// in the middle with an ellipsis and its line breaks are drawn as blanks, so that the box
// fits on the screen. The report itself, as copied, stays ErrorReportText.
std::string ErrorReportDisplayText(const std::string& report);

// Shows the box and waits for OK where the window system's boxes wait; afterwards the
// window that was active, and its focused control, are active again.
void ShowErrorReport(const std::string& title, const std::string& message);

#pragma once
// The error report: a modal box with the application title as caption, the stop icon, the
// message and one OK button.
#include <string>

// The message as reported: a full stop is added when it is not empty and its last byte
// sorts above "." (so "!" or "." are kept as they are, while a letter, a digit or any byte
// of a multi-byte UTF-8 character gets one).
std::string ErrorReportText(const std::string& message);

// The report as drawn in the box. A quoted text (from the first apostrophe to the last)
// is shortened in the middle with an ellipsis when very long, and its line breaks are
// drawn as blanks, so that the box fits on the screen. When it holds right-to-left text
// or marks that change the direction, it is set apart as a bidi-isolated run, so that the
// sentence around it still reads in order; text that is left-to-right throughout reads
// the same without, and fonts that lack the isolates' glyphs draw no boxes for them.
std::string ErrorReportDisplayText(const std::string& report);

// What copying from the box gives: the whole report, not shortened, in the layout of
// Windows' own message boxes, which users paste into their reports.
std::string ErrorReportCopyText(const std::string& title, const std::string& report);

// Shows the box and waits for OK where the window system's boxes wait (the application
// gives the focus back afterwards: TApplication::ShowException). Nothing the box loads may
// change the arithmetic: the floating-point setting is the same afterwards.
void ShowErrorReport(const std::string& title, const std::string& message);

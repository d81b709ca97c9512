#pragma once
// How a program shows itself on the desktop: the icon of its windows and taskbar button,
// and the launcher it belongs to.
#include <string>

// Each program compiles its own main icon into itself as this resource (see
// cmake/qt_program.cmake), so the layer needs to know nothing of which program it serves.
inline constexpr char kMainIconResource[] = ":/main-icon.svg";

// Sets the main icon as every window's icon, and names the launcher after the title in
// lower case (zelvar.desktop), which is how Wayland shells find the program's icon.
void PresentToDesktop(const std::string& title);

#pragma once
#include <QFont>

// The font the forms were laid out with, "MS Sans Serif" at 11 pixels (the designer's
// height -11: 8 points at 96 pixels per inch), or the desktop's sans-serif at the same
// size where that family is missing, so that captions keep to the boxes drawn for them.
QFont FormFont();

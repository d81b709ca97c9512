#pragma once
// Drives the real Quindle2 window as a user would: types into its edits, presses its
// buttons, and reads back what the result edits show.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "fQuindle2.h"
#include "ui/qt/qt_access.h"

inline QLineEdit* LineEdit(TEdit* edit) { return static_cast<QLineEdit*>(WidgetOf(*edit)); }

// Replaces the whole text of an edit by typing: select all, delete, type.
inline void TypeInto(TEdit* edit, const QString& text) {
  QLineEdit* line = LineEdit(edit);
  QTest::mouseClick(line, Qt::LeftButton);
  QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(line, Qt::Key_Delete);
  QTest::keyClicks(line, text);
}

enum class RunButton { Single, Double };

inline void Press(RunButton button) {
  TButton* pressed = button == RunButton::Single ? Form1->Button1 : Form1->Button2;
  QTest::mouseClick(WidgetOf(*pressed), Qt::LeftButton);
}

inline void RunWith(RunButton button, const QString& x, const QString& eps) {
  TypeInto(Form1->EditX, x);
  TypeInto(Form1->EditEps, eps);
  Press(button);
}

// N, Sum, exp(x), 1/Sum and exp(-x), as shown.
inline QStringList ResultTexts() {
  QStringList texts;
  for (TEdit* edit : {Form1->EditN, Form1->EditSum, Form1->EditE, Form1->EditSumI, Form1->EditEI})
    texts << LineEdit(edit)->text();
  return texts;
}

Q_DECLARE_METATYPE(RunButton)

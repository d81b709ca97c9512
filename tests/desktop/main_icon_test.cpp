// The main icon: compiled into a program (here Zelvar's), it becomes the application's
// icon and so every window's; each icon installed for the launchers draws at the sizes
// desktops ask for.
#include <QApplication>
#include <QIcon>
#include <QTest>

#include "layer_test_main.h"
#include "ui/qt/qt_desktop_identity.h"

namespace {
QImage Drawn(const QIcon& icon, int size) { return icon.pixmap(size).toImage(); }
}  // namespace

class MainIconTest : public QObject {
  Q_OBJECT

 private slots:
  void theApplicationShowsTheCompiledInIcon() {
    const QIcon compiledIn(kMainIconResource);
    QVERIFY(!Drawn(compiledIn, 32).isNull());
    QCOMPARE(Drawn(QApplication::windowIcon(), 32), Drawn(compiledIn, 32));
    QWidget window;  // a new window takes the application's icon
    QCOMPARE(Drawn(window.windowIcon(), 32), Drawn(compiledIn, 32));
  }

  void theLauncherIsNamedAfterTheTitle() {
    QCOMPARE(QGuiApplication::desktopFileName(),
             QString::fromStdString(Application->Title()).toLower());
  }

  void installedIconsDraw_data() {
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("size");
    for (const char* icon : {"zelvar", "quindle2", "quindle1"})
      for (int size : {16, 24, 32, 48, 64, 256})
        QTest::addRow("%s %d", icon, size) << QString(icon) << size;
  }

  // A rounded tile: filled in the middle, clear in the very corner.
  void installedIconsDraw() {
    QFETCH(QString, icon);
    QFETCH(int, size);
    const QImage drawn = Drawn(QIcon(QStringLiteral(ICONS_DIR "/%1.svg").arg(icon)), size);
    QCOMPARE(drawn.size(), QSize(size, size) * drawn.devicePixelRatio());
    QCOMPARE(qAlpha(drawn.pixel(drawn.width() / 2, drawn.height() / 2)), 255);
    QCOMPARE(qAlpha(drawn.pixel(0, 0)), 0);
  }
};

LAYER_TEST_MAIN(MainIconTest)
#include "main_icon_test.moc"

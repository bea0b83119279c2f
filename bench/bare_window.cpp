// SPDX-License-Identifier: MIT
// The yardstick for start-up: Qt's own least, one empty 800x600 frameless window,
// centred, in the main window's colour so that the same probe sees it painted.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(247, 247, 239));
    window.setPalette(palette);
    window.resize(800, 600);
    QRect frame(QPoint(), window.size());
    frame.moveCenter(QGuiApplication::primaryScreen()->geometry().center());
    window.move(frame.topLeft());
    window.show();
    return app.exec();
}

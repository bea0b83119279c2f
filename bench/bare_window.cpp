// SPDX-License-Identifier: MIT
// The yardstick for start-up: Qt's own least, one empty frameless window the main
// window's size, centred, in the main window's colour so that the same probe sees it painted.
#include "Yardstick.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    LikeTheMainWindow(window);
    ShowCentred(window);
    return app.exec();
}

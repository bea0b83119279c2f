// SPDX-License-Identifier: MIT
// What the yardstick windows share with the main window: 800x600, frameless, in its
// colour (so that the start-up probe sees them painted), centred on the screen.
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

inline void LikeTheMainWindow(QWidget &window)
{
    window.setWindowFlag(Qt::FramelessWindowHint);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(247, 247, 239));
    window.setPalette(palette);
    window.resize(800, 600);
}

inline void ShowCentred(QWidget &window)
{
    QRect frame(QPoint(), window.size());
    frame.moveCenter(QGuiApplication::primaryScreen()->geometry().center());
    window.move(frame.topLeft());
    window.show();
}

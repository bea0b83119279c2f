// SPDX-License-Identifier: MIT
// What the yardstick windows share with the main window: its size, frameless, in its
// colour (so that the start-up probe sees them painted), centred on the screen.
#pragma once

#include "Main.h"
#include "MainLayout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

inline void LikeTheMainWindow(QWidget &window)
{
    window.setWindowFlag(Qt::FramelessWindowHint);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(PixelOf(MainWindowColor)));
    window.setPalette(palette);
    window.resize(MainFormSettings.clientWidth, MainFormSettings.clientHeight);
}

inline void ShowCentred(QWidget &window)
{
    QRect frame(QPoint(), window.size());
    frame.moveCenter(QGuiApplication::primaryScreen()->geometry().center());
    window.move(frame.topLeft());
    window.show();
}

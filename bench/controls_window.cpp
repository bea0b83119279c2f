// SPDX-License-Identifier: MIT
// The memory yardstick: a plain Qt window with as many controls as the main window, in
// its places and with its captions, but Qt's own widgets, default fonts, no pictures.
#include "MainLayout.h"
#include "Yardstick.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    LikeTheMainWindow(window);
    for (const ControlRow &row : MainLayout) {
        QWidget *control = nullptr;
        const QString caption = QString::fromUtf8(row.content);
        switch (row.kind) {
        case ControlKind::Image:
            control = new QWidget(&window);
            break;
        case ControlKind::Label:
            control = new QLabel(caption, &window);
            break;
        case ControlKind::Shape:
            control = new QFrame(&window);
            break;
        case ControlKind::Button:
            control = new QPushButton(caption, &window);
            break;
        case ControlKind::TrackBar: {
            auto *slider = new QSlider(Qt::Horizontal, &window);
            slider->setRange(300, 2000);
            slider->setValue(1500);
            slider->setTickPosition(QSlider::TicksBelow);
            slider->setTickInterval(100);
            control = slider;
            break;
        }
        }
        control->setGeometry(row.left, row.top, row.width, row.height);
    }
    ShowCentred(window);
    return app.exec();
}

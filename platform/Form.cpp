// SPDX-License-Identifier: MIT
#include "Form.h"

#include "EventHandler.h"
#include "X11Background.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

TForm::TForm(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    SetColor(color_);
}

void TForm::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    setWindowFlag(Qt::FramelessWindowHint, style == bsNone);
}

void TForm::SetColor(TColor color)
{
    color_ = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    setPalette(palette);
}

void TForm::Show()
{
    if (!placed_) {
        placed_ = true;
        LetServerPaint(this, color_);
        // Without a border there is nothing to resize it by, nor should the window manager.
        if (borderStyle_ == bsNone && windowState_ == wsNormal)
            setFixedSize(size());
        // Window managers do not centre a window over a full-screen one: place it ourselves.
        if (position_ == poScreenCenter) {
            const QScreen *screen = QGuiApplication::primaryScreen();
            if (screen) {
                QRect frame(QPoint(), size());
                frame.moveCenter(screen->geometry().center());
                move(frame.topLeft());
            }
        }
    }
    if (windowState_ == wsMaximized)
        showMaximized();
    else
        show();
}

void TForm::BringToFront()
{
    raise();
    activateWindow();
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(canClose);
    return canClose;
}

void TForm::AfterConstruction()
{
    if (OnCreate)
        OnCreate();
}

void TForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        RunHandler(OnActivate);
}

void TForm::closeEvent(QCloseEvent *event)
{
    bool canClose = false; // a close query that fails keeps the window
    RunHandler([&] { canClose = CloseQuery(); });
    if (!canClose) {
        event->ignore();
        return;
    }
    event->accept();
    if (OnClose)
        OnClose();
}

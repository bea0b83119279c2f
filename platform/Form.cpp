// SPDX-License-Identifier: MIT
#include "Form.h"

#include "Application.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace {

// A black form without controls is nothing but black. On X11 the server fills the window
// with it from its background, so Qt keeps no image of the window (a full screen's worth
// for the backdrop), neither fills nor sends one, and the window is black at once.
bool LetServerPaint(TForm *form, TColor color)
{
    if (color != clBlack || !form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
        return false;
    // Only Qt's X11 platform has X windows. Others may still offer the X11 interface
    // (offscreen does, for GLX) with no connection or none that holds our windows.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    xcb_connection_t *connection = x11->connection();
    if (!connection)
        return false;
    // Black is the one colour every X screen names, whatever its visual.
    const uint32_t black = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->black_pixel;
    xcb_change_window_attributes(connection, static_cast<xcb_window_t>(form->winId()), XCB_CW_BACK_PIXEL, &black);
    form->setUpdatesEnabled(false);
    return true;
}

} // namespace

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

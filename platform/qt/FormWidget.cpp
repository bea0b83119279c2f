// SPDX-License-Identifier: MIT
#include "FormWidget.h"

#include "DesktopScale.h"
#include "EventHandler.h"
#include "LayoutScale.h"
#include "LightPalette.h"
#include "QtColors.h"
#include "X11Background.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

FormWidget::FormWidget(TForm *form) : form_(form)
{
    setAutoFillBackground(true);
    SetColor(color_);
}

void FormWidget::SetBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    setWindowFlag(Qt::FramelessWindowHint, style == bsNone);
}

void FormWidget::SetColor(TColor color)
{
    color_ = color;
    // Nothing of the desktop's palette reaches the window or its controls: a dark theme
    // would give the labels white text on the window's light colour.
    setPalette(LightPalette(ToQColor(color)));
}

void FormWidget::SetCaption(const QString &caption)
{
    caption_ = caption;
    setWindowRole(caption);
}

void FormWidget::SetLayoutScale(double f)
{
    ApplyLayoutScale(this, f);
    if (designedSize_.isEmpty())
        return;
    const QSize shown = ScaledRect(QRect(QPoint(), designedSize_), f).size();
    if (borderStyle_ == bsNone)
        setFixedSize(shown);
    else
        resize(shown);
}

void FormWidget::Show()
{
    const bool wasVisible = isVisible();
    if (!placed_) {
        placed_ = true;
        // What task bars, window lists and screen readers call the window.
        setWindowTitle(QGuiApplication::applicationDisplayName());
        // Without a border there is nothing to resize it by, nor should the window manager.
        if (borderStyle_ == bsNone && windowState_ == wsNormal)
            setFixedSize(size());
        designedSize_ = size();
        // Where a teacher puts the projector; a stored place may lie on another monitor.
        if (QScreen *screen = QGuiApplication::primaryScreen())
            PlaceOn(screen);
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, &FormWidget::ScreenRemoved);
        // A centred window is shown at the desktop's scale, which the desktop's settings
        // may change while the program runs.
        if (Centred())
            WatchDesktopScale(this, [this] { ScreenResized(); });
        LetServerPaint(this, color_);
        checkFirstPlace_ = position_ == poScreenCenter && windowState_ == wsNormal;
    }
    if (windowState_ == wsMaximized)
        showMaximized();
    else
        show();
    if (!wasVisible)
        RunHandler(form_->OnShow);
}

void FormWidget::BringToFront()
{
    raise();
    activateWindow();
}

bool FormWidget::CloseQuery()
{
    bool canClose = true;
    if (form_->OnCloseQuery)
        form_->OnCloseQuery(canClose);
    return canClose;
}

void FormWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // Moves from here on are the user's or the window manager's own choice.
    KeepFirstPlace();
    RunAfterwards(form_->OnActivate);
}

void FormWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    RunAfterwards(form_->OnMouseDown);
}

void FormWidget::RunAfterwards(const std::function<void()> &handler)
{
    if (!handler)
        return;
    const auto run = [handler] { RunHandler(handler); };
    QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
}

void FormWidget::closeEvent(QCloseEvent *event)
{
    bool canClose = false; // a close query that fails keeps the window
    RunHandler([&] { canClose = CloseQuery(); });
    if (!canClose) {
        event->ignore();
        return;
    }
    event->accept();
    if (form_->OnClose)
        form_->OnClose();
}

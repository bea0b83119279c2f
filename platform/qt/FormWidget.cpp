// SPDX-License-Identifier: MIT
#include "FormWidget.h"

#include "DesktopScale.h"
#include "EventHandler.h"
#include "LayoutScale.h"
#include "LightPalette.h"
#include "QtColors.h"
#include "WindowManager.h"
#include "X11Background.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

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

void FormWidget::PlaceOn(QScreen *screen)
{
    disconnect(screenGeometry_);
    screen_ = screen;
    screenGeometry_ = connect(screen, &QScreen::geometryChanged, this, &FormWidget::ScreenResized);
    disconnect(workArea_);
    workArea_ = connect(screen, &QScreen::availableGeometryChanged, this, &FormWidget::ScreenResized);
    const QRect area = screen->geometry();
    if (windowState_ == wsMaximized) {
        if (!isVisible() || !WindowManagerRuns()) {
            // Where no window manager maximises, the window covers the screen by itself; at
            // the first show this also tells a window manager which monitor to maximise on.
            setGeometry(area);
            // Qt's X11 window takes back its maximised state whenever its geometry is set,
            // which showing a window that was resized since it was created does. A window
            // manager that handles the take-back after Qt has written the state for the
            // map (weston) shows the window unmaximised. Set now, while the window is not
            // yet maximised, the geometry is not set again by the show.
            if (!isVisible() && windowHandle())
                windowHandle()->setGeometry(area);
            return;
        }
        // A window manager maximises the window anew on the monitor it is moved to. Moved
        // there at the monitor's full size, a frameless window passes for full-screen with
        // some (mutter).
        setWindowState(windowState() & ~Qt::WindowMaximized);
        setGeometry(QRect(area.topLeft(), designedSize_.boundedTo(area.size() / 2)));
        setWindowState(windowState() | Qt::WindowMaximized);
    } else if (position_ == poScreenCenter) {
        // Window managers do not centre a window over a full-screen one: place it ourselves.
        // A frameless window cannot be dragged: what a panel covers or the screen cuts off
        // would be lost, so where the centre does not keep it inside the work area, it
        // goes into the work area.
        const QRect work = screen->availableGeometry();
        // The desktop's scale in whole pixels, fitted to the work area; where even 1 does not
        // fit (a 640x480 projector, a netbook's panel), the window is shown smaller.
        // A Wayland compositor scales its outputs itself, and the work area is not known.
        if (QGuiApplication::platformName() != QLatin1String("wayland"))
            SetLayoutScale(WindowScale(DesktopScaleOf(screen), designedSize_, work.size()));
        QRect frame(QPoint(), size());
        frame.moveCenter(area.center());
        if (!work.contains(frame)) {
            frame.moveCenter(work.center());
            // Where the work area is smaller still (on Wayland, where the window is not
            // shrunk), the top right stays on it: the close box, and the heading.
            frame.moveLeft(qMin(qMax(frame.left(), work.left()), work.right() + 1 - frame.width()));
            frame.moveTop(qMax(work.top(), qMin(frame.top(), work.bottom() + 1 - frame.height())));
        }
        // Window managers pull a window larger than the screen back to its top left
        // corner (openbox), which would put the close box off the screen: such moves are
        // undone, a few times at most, so that no window manager is fought for ever.
        movesUndone_ = frame.width() > work.width() || frame.height() > work.height() ? 0 : MovesToUndo;
        centre_ = frame.topLeft();
        move(centre_);
    }
}

// The scale is chosen again for the new size, work area or desktop scale, by the same rule.
void FormWidget::ScreenResized()
{
    // Window managers maximise their maximised windows anew by themselves.
    if (!isVisible() || !screen_)
        return;
    if (!(windowState_ == wsMaximized && WindowManagerRuns()))
        PlaceOn(screen_);
}

void FormWidget::ScreenRemoved(QScreen *screen)
{
    if (screen != screen_ || !isVisible())
        return;
    // Once the screen is gone, Qt has moved the window to one that is left.
    QMetaObject::invokeMethod(
        this,
        [this] {
            QScreen *now = windowHandle() ? windowHandle()->screen() : nullptr;
            if (!now || !QGuiApplication::screens().contains(now))
                now = QGuiApplication::primaryScreen();
            if (now)
                PlaceOn(now);
        },
        Qt::QueuedConnection);
}

void FormWidget::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (windowHandle() && windowHandle()->isExposed())
        KeepFirstPlace();
    if (isVisible() && movesUndone_ < MovesToUndo && pos() != centre_) {
        ++movesUndone_;
        move(centre_);
    }
}

// Some window managers (i3) put a new window beside the place it asked for, once it is
// on the screen, yet honour a move after that: ask once more, at the first move seen on
// the screen, or at the first activation where the window manager's move came before the
// window was shown.
void FormWidget::KeepFirstPlace()
{
    if (!checkFirstPlace_)
        return;
    checkFirstPlace_ = false;
    const QPoint offset = centre_ - geometry().topLeft();
    if (!offset.isNull())
        move(pos() + offset);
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

TForm::TForm() : impl_(new Impl{new FormWidget(this)}) { }

TForm::~TForm()
{
    delete impl_->widget;
}

void TForm::SetCaption(const std::string &caption)
{
    impl_->widget->SetCaption(QString::fromStdString(caption));
}

std::string TForm::Caption() const
{
    return impl_->widget->Caption().toStdString();
}

void TForm::SetBorderStyle(TBorderStyle style)
{
    impl_->widget->SetBorderStyle(style);
}

void TForm::SetColor(TColor color)
{
    impl_->widget->SetColor(color);
}

TColor TForm::Color() const
{
    return impl_->widget->Color();
}

void TForm::SetFont(const FontSpec &stored)
{
    impl_->widget->SetFont(stored);
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    impl_->widget->setGeometry(left, top, width, height);
}

void TForm::SetLayoutScale(double f)
{
    impl_->widget->SetLayoutScale(f);
}

void TForm::SetPosition(TPosition position)
{
    impl_->widget->SetPosition(position);
}

void TForm::SetWindowState(TWindowState state)
{
    impl_->widget->SetWindowState(state);
}

TWindowState TForm::WindowState() const
{
    return impl_->widget->WindowState();
}

bool TForm::Centred() const
{
    return impl_->widget->Centred();
}

void TForm::SetAccessibleName(const std::string &name)
{
    impl_->widget->setAccessibleName(QString::fromStdString(name));
}

void TForm::Show()
{
    impl_->widget->Show();
}

void TForm::BringToFront()
{
    impl_->widget->BringToFront();
}

bool TForm::CloseQuery()
{
    return impl_->widget->CloseQuery();
}

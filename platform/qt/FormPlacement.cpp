// SPDX-License-Identifier: MIT
// Where a form's window goes: centred or maximised on its screen, placed again when the
// screen changes or goes, and held there against window managers that move it.
#include "FormWidget.h"

#include "DesktopScale.h"
#include "Placement.h"
#include "QtGeometry.h"
#include "WindowManager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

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
        // Where the work area is smaller still (on Wayland, where the window is not
        // shrunk), the top right stays on it: the close box, and the heading.
        const TCentredPlace place = PlaceCentred(ToTRect(area), ToTRect(work), width(), height());
        // A window manager's moves of a window larger than the work area are undone a few
        // times at most, so that no window manager is fought for ever.
        movesUndone_ = place.UndoMoves ? 0 : MovesToUndo;
        centre_ = ToQPoint(place.TopLeft);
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

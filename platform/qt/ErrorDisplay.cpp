// SPDX-License-Identifier: MIT
// The error display: a message box at the desktop's scale (its texts: ErrorText.h).
#include "Application.h"

#include "DesktopScale.h"
#include "ErrorText.h"
#include "LayoutScale.h"
#include "MemoryReserve.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QStyle>
#include <cstdio>
#include <new>

namespace {

void ShowBox(const QString &message, bool outOfMemory)
{
    // Short of memory the box itself may not come up: then the message goes where a
    // message can still go, and the program, which can show nothing more, ends.
    try {
        // The box may need more than is left where memory ran short: the reserve is
        // given back for it and held back again afterwards, as far as it can be.
        if (outOfMemory)
            ReleaseMemoryReserve();
        {
            QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message, QMessageBox::Ok);
            // At the desktop's scale, as the program's windows are (none may be shown yet).
            if (const int n = WholeScale(DesktopScaleOf(QGuiApplication::primaryScreen())); n > 1) {
                ShowLaidOutAt(&box, n);
                // The icon blown up whole, as the pictures of the windows are: Qt's own
                // stops at the largest picture it holds (32 pixels).
                const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box) / n;
                const QPixmap picture
                    = box.style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box).pixmap(size, size);
                const QPixmap icon = picture.scaled(picture.size() * n);
                box.setIconPixmap(icon);
            }
            box.exec();
        }
        TakeMemoryReserve();
    } catch (const std::bad_alloc &) {
        ExitCannotGoOn(message.toLocal8Bit().constData());
    }
}

} // namespace

void TApplication::ShowException(const Exception &error)
{
    const QString message = QString::fromStdString(WithFullStop(error.Message()));
    const bool outOfMemory = dynamic_cast<const OutOfMemoryError *>(&error) != nullptr;
    if (ErrorDisplay) {
        ErrorDisplay(message.toStdString());
    } else if (!toolkit_) {
        std::fprintf(stderr, "blackbody: %s\n", message.toLocal8Bit().constData());
    } else if (running_ && !outOfMemory) {
        // In the loop, the error comes from a handler that a widget runs in the middle of
        // its own handling of an event: the slider pages while its button is held, and on
        // from the box's own loop, raising the error again at every page. So the box comes
        // once that event is done (and the slider lets go once the box blocks its window).
        // Short of memory, it comes at once, with the reserve.
        const auto show = [message] { ShowBox(message, false); };
        QMetaObject::invokeMethod(qApp, show, Qt::QueuedConnection);
    } else {
        ShowBox(message, outOfMemory);
    }
}

void TApplication::HandleException()
{
    ShowCaught([this](const Exception &error) { ShowException(error); });
}

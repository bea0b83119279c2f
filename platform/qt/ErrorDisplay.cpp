// SPDX-License-Identifier: MIT
// The error display: a message box at the desktop's scale (its texts: ErrorText.h).
#include "Application.h"

#include "DesktopScale.h"
#include "ErrorText.h"
#include "LayoutScale.h"
#include "MemoryReserve.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QStyle>
#include <cstdio>
#include <new>

void TApplication::ShowException(const Exception &error)
{
    const QString message = QString::fromStdString(WithFullStop(error.Message()));
    if (ErrorDisplay) {
        ErrorDisplay(message.toStdString());
    } else if (toolkit_) {
        // Short of memory the box itself may not come up: then the message goes where a
        // message can still go, and the program, which can show nothing more, ends.
        try {
            // The box may need more than is left where memory ran short: the reserve is
            // given back for it and held back again afterwards, as far as it can be.
            if (dynamic_cast<const OutOfMemoryError *>(&error))
                ReleaseMemoryReserve();
            {
                QMessageBox box(
                    QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message, QMessageBox::Ok);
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
    } else {
        std::fprintf(stderr, "blackbody: %s\n", message.toLocal8Bit().constData());
    }
}

void TApplication::HandleException()
{
    ShowCaught([this](const Exception &error) { ShowException(error); });
}

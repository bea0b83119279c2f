// SPDX-License-Identifier: MIT
#include "ToolkitStart.h"

#include "Application.h"
#include "Fonts.h"
#include "QtEnvironment.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QString>

namespace {

// Errors raised in an event handler are shown and the loop goes on.
class GuardedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            if (Application)
                Application->HandleException();
        }
        return false;
    }
};

// While Qt starts, its complaints are held back: if it gives up, one line says why; if it
// starts, they are passed on as usual.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
const int MinimumColorDepth = 15;
bool qtStarting = false;
QList<HeldMessage> startupMessages;
QtMessageHandler previousHandler = nullptr;

[[noreturn]] void CannotStart(QString reason)
{
    reason = reason.section(QLatin1Char('\n'), 0, 0).trimmed();
    // X11 names the display it tried: from -display, else from DISPLAY.
    const QLatin1String noConnection("could not connect to display");
    if (reason.startsWith(noConnection)) {
        const QString display = reason.mid(noConnection.size()).trimmed();
        reason = display.isEmpty() ? QStringLiteral("no display (DISPLAY is not set)")
                                   : QStringLiteral("cannot open display \"%1\"").arg(display);
    }
    ExitCannotStart(reason.toLocal8Bit().constData());
}

void StartupMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Qt reads the display's events, talks to the session bus and paints large pictures on
    // threads of its own, and waits for them: one that could not start would leave windows
    // that never take a click or never finish painting.
    if (message.startsWith(QLatin1String("QThread::start: Thread creation error"))) {
        if (qtStarting)
            ExitCannotStart("no thread can be started");
        ExitCannotGoOn("no thread can be started");
    }
    if (!qtStarting) {
        previousHandler(type, context, message);
        return;
    }
    if (type != QtFatalMsg) {
        startupMessages.append({type, QByteArray(context.category), message});
        return;
    }
    // Where no platform plugin could be loaded, Qt's last word is general advice, and the
    // plugin loader or the plugin itself has said why, in its own category. Other plugins
    // give up with the reason itself. Anything else said on the way, such as a missing
    // runtime directory, is beside the point.
    for (const HeldMessage &held : std::as_const(startupMessages)) {
        if (held.category.startsWith("qt.qpa."))
            CannotStart(held.text);
    }
    CannotStart(message);
}

} // namespace

void PrepareToolkit(const char *name, const char *version, const char *desktopFileName)
{
    PrepareQtEnvironment();
    QCoreApplication::setApplicationName(QString::fromUtf8(name));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(version));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopFileName));
}

std::unique_ptr<QApplication> StartQt(int &argc, char **argv)
{
    previousHandler = qInstallMessageHandler(StartupMessageHandler);
    qtStarting = true;
    std::unique_ptr<QApplication> qt;
    {
        const FontconfigStart fontconfig;
        qt = std::make_unique<GuardedApplication>(argc, argv);
    }
    // A platform such as linuxfb without a frame buffer starts with no screen at all, and
    // the first window would end the process.
    if (!QGuiApplication::primaryScreen())
        CannotStart(QStringLiteral("no screen on Qt's \"%1\" platform").arg(QGuiApplication::platformName()));
    // On a display of 256 colours or fewer (an 8-bit palette, as some thin clients and
    // remote sessions give) Qt has no image format to paint a window in: every window would
    // stay black.
    if (const int depth = QGuiApplication::primaryScreen()->depth(); depth < MinimumColorDepth) {
        const QString why = QStringLiteral("the display has %1-bit colour; at least %2-bit colour is needed");
        CannotStart(why.arg(depth).arg(MinimumColorDepth));
    }
    qtStarting = false;
    return qt;
}

void PassOnStartupMessages()
{
    for (const HeldMessage &held : std::as_const(startupMessages))
        previousHandler(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category.constData()), held.text);
    startupMessages.clear();
}

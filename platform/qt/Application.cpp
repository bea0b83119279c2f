// SPDX-License-Identifier: MIT
#include "Application.h"

#include "DesktopScale.h"
#include "ErrorText.h"
#include "EventHandler.h"
#include "Fonts.h"
#include "FormWidget.h"
#include "LayoutScale.h"
#include "MemoryReserve.h"
#include "QtEnvironment.h"
#include "ScaledStyle.h"
#include "WindowManager.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QPixmap>
#include <QPixmapCache>
#include <QScreen>
#include <QStyle>
#include <QThreadPool>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <unistd.h>

TApplication *Application = nullptr;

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

// One line on stderr, "blackbody: <first><second>", and status 1; needs no memory of its own.
[[noreturn]] void ExitSaying(const char *first, const char *second = "")
{
    std::fprintf(stderr, "blackbody: %s%s\n", first, second);
    std::fflush(stderr);
    _exit(1);
}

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
    ExitSaying("cannot start: ", reason.toLocal8Bit().constData());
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

struct TApplication::Toolkit
{
    explicit Toolkit(int &argc, char **argv) : qt(argc, argv) { }

    GuardedApplication qt;
};

namespace {

// Qt's own code does not expect operator new to fail: a std::bad_alloc thrown through it
// ends the process with an abort. The program says why and ends instead. Rasters, which
// are the program's large blocks, come from malloc and are handled where they are made.
void OutOfMemory()
{
    // operator new tries again with the reserve given back.
    if (!ReleaseMemoryReserve())
        ExitCannotGoOn("out of memory");
}

// An exception that meets code that cannot pass it on (Qt's own, short of memory) would
// end the process with an abort and a core dump: the program says what it was instead.
[[noreturn]] void Uncaught()
{
    try {
        if (std::current_exception())
            std::rethrow_exception(std::current_exception());
    } catch (const std::bad_alloc &) {
        ExitCannotGoOn("out of memory");
    } catch (const std::exception &error) {
        ExitSaying("unexpected error: ", error.what());
    } catch (...) { }
    ExitCannotGoOn("unexpected error");
}

} // namespace

TApplication::TApplication(int &argc, char **argv) : argc_(argc), argv_(argv)
{
    std::set_new_handler(OutOfMemory);
    std::set_terminate(Uncaught);
    Application = this;
    SetHandlerErrorDisplay([this] { HandleException(); });
}

TApplication::~TApplication()
{
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        delete *it;
    forms_.clear();
    toolkit_.reset();
    if (Application == this) {
        Application = nullptr;
        SetHandlerErrorDisplay(nullptr);
    }
}

void TApplication::Initialize()
{
    if (toolkit_)
        return;
    previousHandler = qInstallMessageHandler(StartupMessageHandler);
    qtStarting = true;
    {
        const FontconfigStart fontconfig;
        toolkit_ = std::make_unique<Toolkit>(argc_, argv_);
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
    // Room for the error display, should memory run short later.
    if (!TakeMemoryReserve())
        ExitCannotStart("out of memory");
    for (const HeldMessage &held : std::as_const(startupMessages))
        previousHandler(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category.constData()), held.text);
    startupMessages.clear();
    QApplication::setStyle(new TScaledStyle);
    // The main form's close ends the loop, whatever other windows are open.
    QApplication::setQuitOnLastWindowClosed(false);
    // Left alone, the program should not wake up at all. Qt blends large images on its
    // thread pool, whose threads end themselves 30 s after the last such paint: they stay
    // parked instead. The style keeps drawn bevels in the pixmap cache, which a timer
    // trims 30 s after the last entry: the few controls are drawn afresh instead.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    QPixmapCache::setCacheLimit(0);
    // Nothing answers a session manager's request to save (commitDataRequest): it comes at
    // every checkpoint, and first thing in a log-off that may still be cancelled, and the
    // program has nothing to save. Once a log-off goes through, the session manager says
    // die; Qt turns that into a quit, which asks every window to close, and the close
    // queries end the program there.
}

void TApplication::AddForm(TForm *form)
{
    if (!forms_.empty()) {
        // Owned by the main form in the window system's sense only: kept in front of it,
        // no task-bar entry of its own, yet not a Qt child that it would take down.
        QWidget *main = WidgetOf(forms_.front());
        QWidget *window = WidgetOf(form);
        window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        main->winId();
        window->winId();
        if (window->windowHandle() && main->windowHandle())
            window->windowHandle()->setTransientParent(main->windowHandle());
        // Task bars that list transient dialogs too (tint2, icewm, fluxbox, kwin's) would
        // show the program twice.
        KeepOffTaskBar(window);
    } else {
        form->OnClose = [this] { Terminate(); };
    }
    forms_.push_back(form);
}

void TApplication::SetTitle(const std::string &title)
{
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(title));
}

void TApplication::SetIcon(const char *path)
{
    // Read as what it is: a QIcon of the file would ask every image-format plugin first.
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(QImage(QString::fromUtf8(path), "PNG"))));
}

void TApplication::Run()
{
    if (TForm *main = MainForm())
        main->Show();
    QApplication::exec();
}

void TApplication::Terminate()
{
    // Not quit(): in Qt 6 that first asks every window to close, and the other forms'
    // close-query handlers would end the process before the loop does.
    QCoreApplication::exit(0);
}

void TApplication::ShowException(const Exception &error, bool outOfMemory)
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
            if (outOfMemory)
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
            ExitSaying(message.toLocal8Bit().constData());
        }
    } else {
        std::fprintf(stderr, "blackbody: %s\n", message.toLocal8Bit().constData());
    }
}

void PrepareToolkit(const char *name, const char *version, const char *desktopFileName)
{
    PrepareQtEnvironment();
    QCoreApplication::setApplicationName(QString::fromUtf8(name));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(version));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopFileName));
}

void ExitIfAddressSpaceShort()
{
    if (const unsigned long limit = AddressSpaceLimitBelowNeed()) {
        char reason[128];
        std::snprintf(reason, sizeof reason,
            "the address space is limited to %lu MiB (ulimit -v); at least %lu MiB is needed", limit,
            RequiredAddressSpaceMiB);
        ExitCannotStart(reason);
    }
}

void ExitCannotStart(const char *reason)
{
    ExitSaying("cannot start: ", reason);
}

void ExitCannotGoOn(const char *reason)
{
    ExitSaying(reason);
}

// SPDX-License-Identifier: MIT
#include "Application.h"

#include "FormWidget.h"
#include "MemoryReserve.h"
#include "ProcessEnd.h"
#include "ScaledStyle.h"
#include "ToolkitStart.h"
#include "WindowManager.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
#include <QThreadPool>
#include <QWindow>

struct TApplication::Toolkit
{
    std::unique_ptr<QApplication> qt;
};

void TApplication::ToolkitDeleter::operator()(Toolkit *toolkit) const
{
    delete toolkit;
}

void TApplication::Initialize()
{
    if (toolkit_)
        return;
    toolkit_.reset(new Toolkit{StartQt(argc_, argv_)});
    // Room for the error display, should memory run short later.
    if (!TakeMemoryReserve())
        ExitCannotStart("out of memory");
    PassOnStartupMessages();
    QApplication::setStyle(new TScaledStyle);
    // The main form's close ends the loop, whatever other windows are open.
    QApplication::setQuitOnLastWindowClosed(false);
    // Left alone, the program should not wake up at all. Qt blends large images on its
    // thread pool, whose threads end themselves 30 s after the last such paint: they stay
    // parked instead. The style keeps drawn bevels in the pixmap cache, which a timer
    // trims 30 s after the last entry: the few controls are drawn afresh instead.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    QPixmapCache::setCacheLimit(0);
    // No handler takes a session manager's requests to save (commitDataRequest,
    // saveStateRequest): the program has nothing to save, and Qt tells the session manager
    // it is done, so a checkpoint, or a log-off that may still be cancelled, leaves it
    // running. Once a log-off goes through, the session manager says die; Qt turns that
    // into a quit, which asks every window to close, and the main form's close query ends
    // the program.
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
    running_ = true;
    QApplication::exec();
    running_ = false;
}

void TApplication::Terminate()
{
    // Not quit(): in Qt 6 that first asks every window to close, and the other forms'
    // close-query handlers would end the process before the loop does.
    QCoreApplication::exit(0);
}

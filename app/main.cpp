// SPDX-License-Identifier: MIT
// Entry: the backdrop is created first and so becomes the main form; the main window
// follows and is shown with the backdrop, and again by its activation.
#include "Main.h"
#include "Application.h"
#include "CommandLine.h"
#include "Pozadi.h"
#include "ProgramIdentity.h"
#include "ProgramTitle.h"
#include "QtEnvironment.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <new>

int main(int argc, char *argv[])
{
    ExitIfAddressSpaceShort();
    if (const std::optional<int> status = ReadCommandLine(argc, argv))
        return *status;
    PrepareQtEnvironment();
    QCoreApplication::setApplicationName(QString::fromLatin1(ProgramName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProgramAppId));
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        Application->SetTitle(QString::fromUtf8(ProgramTitle));
        // Read as what it is: a QIcon of the file would ask every image-format plugin first.
        QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(QImage(QStringLiteral(":/icon-32.png"), "PNG"))));
        Application->CreateForm(Form2);
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const std::bad_alloc &) {
        // Short of memory while starting: a message box would need memory of its own.
        ExitCannotStart("out of memory");
    } catch (...) {
        Application->HandleException();
    }
    return 0;
}

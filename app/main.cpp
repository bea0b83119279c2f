// SPDX-License-Identifier: MIT
// Entry: the backdrop is created first and so becomes the main form; the main window
// follows and is shown with the backdrop, and again by its activation.
#include "Main.h"
#include "Application.h"
#include "CommandLine.h"
#include "Pozadi.h"
#include "ProgramIdentity.h"
#include "ProgramTitle.h"

#include <new>

int main(int argc, char *argv[])
{
    ExitIfAddressSpaceShort();
    if (const std::optional<int> status = ReadCommandLine(
            argc, argv, ProgramName, ProgramVersion, "Thermal radiation of a black body, for the physics classroom."))
        return *status;
    PrepareToolkit(ProgramName, ProgramVersion, ProgramAppId);
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        Application->SetTitle(ProgramTitle);
        Application->SetIcon(":/icon-32.png");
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

// SPDX-License-Identifier: MIT
// The application object: starts the toolkit, creates the forms in order, runs the message loop
// and shows errors that escape, those of event handlers included (RunHandler). The
// first form created is the main form; closing it ends the loop. Later forms stay in
// front of it and share its task-bar entry.
#pragma once

#include "Exception.h"
#include "Form.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Before the application object exists: what the toolkit reads as it starts (the
// program's name and version, the desktop file that names its windows to the desktop,
// the environment for the desktop's scale and the platform).
void PrepareToolkit(const char *name, const char *version, const char *desktopFileName);

class TApplication
{
public:
    TApplication(int &argc, char **argv);
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    // Starts the toolkit. Where it cannot (no display), says why in one line and exits with 1.
    void Initialize();

    template <class T> void CreateForm(T *&reference)
    {
        reference = new T();
        AddForm(reference);
        reference->AfterConstruction();
    }

    // The program's title: what task bars, window lists and screen readers call its
    // windows (on X11, their _NET_WM_NAME).
    void SetTitle(const std::string &title);
    // The windows' icon, from a PNG picture among the program's resources.
    void SetIcon(const char *path);

    // Shows the main form and runs the message loop until the main form closes.
    void Run();
    void Terminate();

    TForm *MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }

    // The standard error display: a message box with the message. For an OutOfMemoryError
    // the box gets the memory reserve.
    void ShowException(const Exception &error);
    // To be called inside a catch block: shows what was caught. Anything but the
    // program's own Exception is shown with a message of the program's: out of memory,
    // or an unexpected error with what the standard exception says.
    void HandleException();

    // Where ShowException sends messages: a modal message box unless replaced (tests).
    std::function<void(const std::string &message)> ErrorDisplay;

private:
    void AddForm(TForm *form);

    // Each toolkit's part defines both.
    struct Toolkit;
    struct ToolkitDeleter
    {
        void operator()(Toolkit *toolkit) const;
    };

    int &argc_;
    char **argv_;
    std::unique_ptr<Toolkit, ToolkitDeleter> toolkit_;
    std::vector<TForm *> forms_;
    bool running_ = false; // in Run's message loop
};

extern TApplication *Application;

// Ends the program as below where the address space (ulimit -v) is smaller than it needs.
// Called first thing: the command line's parser already allocates.
void ExitIfAddressSpaceShort();

// Says in one line on stderr why the program cannot start ("blackbody: cannot start:
// <reason>") and ends it with status 1. Needs no memory of its own.
[[noreturn]] void ExitCannotStart(const char *reason);
// The same once the program runs: "blackbody: <reason>", status 1.
[[noreturn]] void ExitCannotGoOn(const char *reason);

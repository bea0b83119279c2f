// SPDX-License-Identifier: MIT
#include "Application.h"

#include "ErrorText.h"
#include "FormWindow.h"
#include "ProcessEnd.h"
#include "Uncaught.h"
#include "Wide.h"
#include "Win32Application.h"

#include <commctrl.h>
#include <cstdio>
#include <exception>
#include <objbase.h>
#include <unistd.h>

namespace {

std::wstring title = L"blackbody";

// One line, "blackbody: <first><second>", and status 1. Started from a console, the line
// goes there; a program started from the desktop has no console and shows a box instead.
[[noreturn]] void ExitSaying(const char *first, const char *second = "")
{
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (error && error != INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "blackbody: %s%s\n", first, second);
        std::fflush(stderr);
    } else {
        const std::wstring message = Widen(std::string(first) + second);
        MessageBoxW(nullptr, message.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
    }
    _exit(1);
}

// An exception that meets code that cannot pass it on would end the process with an
// abort: the program says what it was instead.
[[noreturn]] void Uncaught()
{
    const UncaughtReason reason = DescribeUncaught();
    ExitSaying(reason.first, reason.second);
}

} // namespace

void SetProcessEndHandlers()
{
    std::set_terminate(Uncaught);
}

const std::wstring &ApplicationTitle()
{
    return title;
}

struct TApplication::Toolkit
{
    bool started = false;
    bool com = false; // COM started here, to be ended here
};

void TApplication::ToolkitDeleter::operator()(Toolkit *toolkit) const
{
    // COM, started for the screen readers' objects (FormAccessibility.h), ends with the toolkit.
    if (toolkit && toolkit->com)
        CoUninitialize();
    delete toolkit;
}

void TApplication::Initialize()
{
    if (toolkit_)
        return;
    // The accessible objects that screen readers ask for are COM objects of this thread;
    // without COM the program runs on, unheard by them.
    const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    if (!InitCommonControlsEx(&controls))
        ExitCannotStart("the common controls cannot be initialised");
    toolkit_.reset(new Toolkit{true, com});
}

void TApplication::AddForm(TForm *form)
{
    if (!forms_.empty()) {
        // Owned by the main form: kept in front of it, no task-bar entry of its own.
        WindowOf(form).SetOwner(WindowOf(forms_.front()).Window());
    } else {
        form->OnClose = [this] { Terminate(); };
    }
    forms_.push_back(form);
}

void TApplication::SetTitle(const std::string &newTitle)
{
    title = Widen(newTitle);
}

// The windows' icon is the executable's own (resources/windows.rc), which the window
// class names.
void TApplication::SetIcon(const char *) { }

void TApplication::Run()
{
    if (TForm *main = MainForm())
        main->Show();
    running_ = true;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab and the arrow keys move the focus among a window's controls, as in a dialog.
        const HWND active = GetActiveWindow();
        if (active && IsDialogMessageW(active, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    running_ = false;
}

void TApplication::Terminate()
{
    PostQuitMessage(0);
}

void TApplication::ShowException(const Exception &error)
{
    const std::string message = WithFullStop(error.Message());
    if (ErrorDisplay) {
        ErrorDisplay(message);
        return;
    }
    // In the loop, the error comes from a handler that a control runs in the middle of its
    // own handling of an event: the slider pages while its button is held, and on from the
    // box's own loop, raising the error again at every page. So the box comes once that
    // event is done, and after the mouse has been let go.
    const auto show = [message] {
        ReleaseCapture();
        MessageBoxW(GetActiveWindow(), Widen(message).c_str(), title.c_str(), MB_OK | MB_ICONERROR);
    };
    if (running_ && MainForm())
        WindowOf(MainForm()).RunAfterwards(show);
    else
        show();
}

// Nothing to tell the system before the first window: the title and the icon come with the windows.
void PrepareToolkit(const char *, const char *, const char *) { }

// Windows sets no limit on a process's address space.
void ExitIfAddressSpaceShort() { }

void ExitCannotStart(const char *reason)
{
    ExitSaying("cannot start: ", reason);
}

void ExitCannotGoOn(const char *reason)
{
    ExitSaying(reason);
}

void TApplication::HandleException()
{
    ShowCaught([this](const Exception &error) { ShowException(error); });
}

// SPDX-License-Identifier: MIT
// The program with handlers that fail, for tests/x11/handler_errors.py and
// tests/windows/handler_errors.py: Start throws the program's own exception, a move of the
// slider something else, and Reset runs as always. The error display must show each and
// the program run on.
#include "Application.h"
#include "Button.h"
#include "Exception.h"
#include "Main.h"
#include "Pozadi.h"
#include "ProgramTitle.h"
#include "TrackBar.h"

#include <stdexcept>

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        Application->SetTitle(ProgramTitle);
        Application->CreateForm(Form2);
        Application->CreateForm(Form1);
        Form1->Button1->OnClick = [] { throw Exception("Start selhal."); };
        Form1->TrackBar1->OnChange = [] { throw std::runtime_error("not the program's own"); };
        Application->Run();
    } catch (...) {
        Application->HandleException();
    }
    return 0;
}

// SPDX-License-Identifier: MIT
// The entry on Windows: the command line as the system keeps it, in UTF-16, handed to the
// program's main (app/main.cpp) in UTF-8, the program's own encoding.
#include "Wide.h"

#include <cstdlib>
#include <string>
#include <vector>
#include <windows.h>

// The program's main, which the C runtime does not call itself here (-municode: it calls
// wWinMain); named by its symbol, since C++ does not let a program call main.
int ProgramMain(int argc, char **argv) __asm__("main");

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    std::vector<std::string> arguments;
    for (int i = 0; i < __argc; ++i)
        arguments.push_back(Narrow(__wargv[i]));
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    return ProgramMain(int(arguments.size()), argv.data());
}

// SPDX-License-Identifier: MIT
// How every widget test starts: Qt's environment prepared and the application object
// made as the program makes them, so that an error thrown in an event handler reaches
// the error display instead of unwinding into Qt. Unless a test replaces the display,
// an error shown there fails the running test function.
#pragma once

#include "Application.h"

#include <QTest>

class TestApplication : public TApplication
{
public:
    TestApplication(int &argc, char **argv);
    // The display that fails the running test; tests that replace it put it back.
    static void ShowAsFailure(const std::string &message);
};

template <class Test> int RunWidgetTest(int argc, char *argv[])
{
    TestApplication application(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

#define BB_WIDGET_TEST_MAIN(Test)                                                                                      \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        return RunWidgetTest<Test>(argc, argv);                                                                        \
    }

// SPDX-License-Identifier: MIT
#include "WidgetTest.h"

#include "QtEnvironment.h"

// Starts Qt for widget tests in a fixed order, environment before Initialize, then routes
// displayed errors to QTest::qFail so they fail the running test.
TestApplication::TestApplication(int &argc, char **argv) : TApplication(argc, argv)
{
    PrepareQtEnvironment(); // Qt starts in Initialize()
    Initialize();
    ErrorDisplay = ShowAsFailure;
}

void TestApplication::ShowAsFailure(const std::string &message)
{
    const QString shown = QString::fromStdString(message);
    QTest::qFail(qPrintable(QStringLiteral("the error display was shown: \"%1\"").arg(shown)), __FILE__, __LINE__);
}

// SPDX-License-Identifier: MIT
#include "MainWindowTest.h"

#include <QFontMetrics>
#include <QTest>

// Gives each test function a new main window and deletes it afterwards, and supplies the expected
// separator and the label gap that tests compare with.
QString ExpectedDecimalSeparator()
{
    const QByteArray expected = qgetenv("BB_DECIMAL_SEPARATOR");
    return expected.isEmpty() ? QStringLiteral(".") : QString::fromUtf8(expected);
}

int GapBehindText(const TLabel *label, const TLabel *next)
{
    const LabelWidget *shown = WidgetOf(label);
    const int textEnd = shown->x() + QFontMetrics(shown->font()).horizontalAdvance(shown->text().trimmed());
    return WidgetOf(next)->x() - textEnd;
}

void MainWindowTest::init()
{
    // Set before the form is built, since the index outlives the previous test's window.
    CurveColorIndex = 0;
    form = new TForm1;
    form->AfterConstruction();
    if (showing_ == Shown) {
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(form)));
    }
}

void MainWindowTest::cleanup()
{
    delete form;
    form = nullptr;
}

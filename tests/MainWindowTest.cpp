// SPDX-License-Identifier: MIT
#include "MainWindowTest.h"

#include "Label.h"

#include <QFontMetrics>
#include <QTest>

QString ExpectedDecimalSeparator()
{
    const QByteArray expected = qgetenv("BB_DECIMAL_SEPARATOR");
    return expected.isEmpty() ? QStringLiteral(".") : QString::fromUtf8(expected);
}

int GapBehindText(const TLabel *label, const TLabel *next)
{
    const int textEnd = label->x() + QFontMetrics(label->font()).horizontalAdvance(label->text().trimmed());
    return next->x() - textEnd;
}

void MainWindowTest::init()
{
    CurveColorIndex = 0;
    form = new TForm1;
    form->AfterConstruction();
    if (showing_ == Shown) {
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
}

void MainWindowTest::cleanup()
{
    delete form;
    form = nullptr;
}

// SPDX-License-Identifier: MIT
// The temperature readout and the two result lines, driven through the real window.
// BB_DECIMAL_SEPARATOR names the separator that the environment's locale should give.
#include "ButtonWidget.h"
#include "LabelWidget.h"
#include "MainWindowTest.h"
#include "TrackBarWidget.h"
#include "WidgetTest.h"

#include <QFontMetrics>
#include <QTest>

// Moves the slider and clicks "Start" on the form, then reads the labels back as a user would see
// them. Moving the slider updates only the temperature text, while the peak and emittance lines
// and the places of their units change on "Start". Each test therefore sets the position first,
// presses "Start" if it needs results, and compares last. The _data slots fill the tables that Qt
// Test feeds, row by row, to the slots of the same name.
class ReadoutsTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void start_data();
    void start();
    void unitsAbutNumbers();
    void sliderChangesOnlyTemperature();
    void sliderKeys_data();
    void sliderKeys();

private:
    void pressStart();
};

void ReadoutsTest::pressStart()
{
    QTest::mouseClick(WidgetOf(form->Button1), Qt::LeftButton);
}

void ReadoutsTest::start_data()
{
    // The peaks equal 2900 / kelvin to two decimals: 2900 / 800 is 3.625 and 2900 / 928 is 3.125.
    // Both are exact in binary, so these rows are true ties; rounding half to even would give 3.62
    // and 3.12 instead. The emittance is a whole number whose text ends in a space.
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<QString>("peak");
    QTest::addColumn<QString>("emittance");
    QTest::newRow("300 K") << 300 << "9.67"
                           << "459 ";
    QTest::newRow("800 K, exact half 3.625 rounds up") << 800 << "3.63"
                                                       << "23224 ";
    QTest::newRow("928 K, exact half 3.125 rounds up") << 928 << "3.13"
                                                       << "42051 ";
    QTest::newRow("1500 K") << 1500 << "1.93"
                            << "287044 ";
    QTest::newRow("2000 K") << 2000 << "1.45"
                            << "907200 ";
}

void ReadoutsTest::start()
{
    QFETCH(int, kelvin);
    QFETCH(QString, peak);
    QFETCH(QString, emittance);
    form->TrackBar1->SetPosition(kelvin);
    pressStart();
    QCOMPARE(WidgetOf(form->lblT)->text(), QStringLiteral("%1 K").arg(kelvin));
    // The table writes a point, so "3.63" is compared as "3,63" where the locale uses a comma. The
    // emittance has no decimals and is compared as it stands.
    QCOMPARE(WidgetOf(form->lblLm)->text(), QString(peak).replace(QLatin1Char('.'), ExpectedDecimalSeparator()));
    QCOMPARE(WidgetOf(form->lblEc)->text(), emittance);
}

void ReadoutsTest::unitsAbutNumbers()
{
    const int lmUnitTop = WidgetOf(form->lblLm1)->y();
    const int ecUnitTop = WidgetOf(form->lblEc1)->y();
    // The emittance grows from "459 " to "907200 " and then shrinks to "42051 ", so the units have
    // to move back left as well as right.
    for (const int kelvin : {300, 1500, 2000, 928}) {
        form->TrackBar1->SetPosition(kelvin);
        pressStart();
        // "1.93μm" and "287044 W/m²": the emittance's unit stands one space's width behind
        // its digits, every other part right behind the one before.
        QCOMPARE(GapBehindText(form->lblLm, form->lblLm1), 0);
        QCOMPARE(GapBehindText(form->lblLm1, form->lblLm2), 0);
        QCOMPARE(GapBehindText(form->lblEc, form->lblEc1),
            QFontMetrics(WidgetOf(form->lblEc)->font()).horizontalAdvance(QLatin1Char(' ')));
        QCOMPARE(GapBehindText(form->lblEc1, form->lblEc2), 0);
        // Only the horizontal places move.
        QCOMPARE(WidgetOf(form->lblLm1)->y(), lmUnitTop);
        QCOMPARE(WidgetOf(form->lblEc1)->y(), ecUnitTop);
        QCOMPARE(WidgetOf(form->lblLm2)->y(), 129);
        QCOMPARE(WidgetOf(form->lblEc2)->y(), 164);
    }
}

void ReadoutsTest::sliderChangesOnlyTemperature()
{
    // Replaces the question marks with numbers, so that a recalculation caused by the slider would
    // show.
    pressStart();
    const QString peak = WidgetOf(form->lblLm)->text();
    const QString emittance = WidgetOf(form->lblEc)->text();
    const QPoint unitPlace = WidgetOf(form->lblLm1)->pos();

    WidgetOf(form->TrackBar1)->setFocus();
    QTest::keyClick(WidgetOf(form->TrackBar1), Qt::Key_Right);
    // Holds only if the slider stood at 1500 when the test began, as nothing here sets it.
    QCOMPARE(form->TrackBar1->Position(), 1501);
    QCOMPARE(WidgetOf(form->lblT)->text(), QStringLiteral("1501 K"));
    QCOMPARE(WidgetOf(form->lblLm)->text(), peak);
    QCOMPARE(WidgetOf(form->lblEc)->text(), emittance);
    QCOMPARE(WidgetOf(form->lblLm1)->pos(), unitPlace);

    // Before any "Start" the results keep their question marks.
    TForm1 fresh;
    // A second form is needed because "Start" was already pressed on the shared one.
    fresh.AfterConstruction();
    fresh.TrackBar1->SetPosition(700);
    QCOMPARE(WidgetOf(fresh.lblT)->text(), QStringLiteral("700 K"));
    QCOMPARE(WidgetOf(fresh.lblLm)->text(), QStringLiteral("?"));
    QCOMPARE(WidgetOf(fresh.lblEc)->text(), QStringLiteral("?"));
}

void ReadoutsTest::sliderKeys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("arrow right") << 1500 << int(Qt::Key_Right) << 1501;
    QTest::newRow("arrow left") << 1500 << int(Qt::Key_Left) << 1499;
    // A page key moves by 2, an arrow by 1.
    QTest::newRow("page up") << 1500 << int(Qt::Key_PageUp) << 1502;
    QTest::newRow("page down") << 1500 << int(Qt::Key_PageDown) << 1498;
    QTest::newRow("home") << 1500 << int(Qt::Key_Home) << 300;
    QTest::newRow("end") << 1500 << int(Qt::Key_End) << 2000;
    // One step further would be 299 here and 2001 in the next row; the position stays at the
    // limit.
    QTest::newRow("left at the minimum") << 300 << int(Qt::Key_Left) << 300;
    QTest::newRow("right at the maximum") << 2000 << int(Qt::Key_Right) << 2000;
}

void ReadoutsTest::sliderKeys()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    form->TrackBar1->SetPosition(from);
    WidgetOf(form->TrackBar1)->setFocus();
    QTest::keyClick(WidgetOf(form->TrackBar1), Qt::Key(key));
    QCOMPARE(form->TrackBar1->Position(), to);
    QCOMPARE(WidgetOf(form->lblT)->text(), QStringLiteral("%1 K").arg(to));
}

// The Q_OBJECT class is defined in this source file, so moc's output has to be included after it.
BB_WIDGET_TEST_MAIN(ReadoutsTest)
#include "tst_readouts.moc"

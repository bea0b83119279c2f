// SPDX-License-Identifier: MIT
// The desktop's scale in whole device pixels: rounded half down, then lowered until the
// window fits the screen's work area; below 1 where even 1 does not fit.
#include "DesktopScale.h"

#include <QTest>

class DesktopScaleTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeScale_data();
    void wholeScale();
    void fittingScale_data();
    void fittingScale();
    void shrinkingScale_data();
    void shrinkingScale();
};

void DesktopScaleTest::wholeScale_data()
{
    QTest::addColumn<double>("desktop");
    QTest::addColumn<int>("whole");
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("1.25 (Xft.dpi 120)") << 1.25 << 1;
    QTest::newRow("1.5 (Xft.dpi 144) rounds down") << 1.5 << 1;
    QTest::newRow("1.75 (Xft.dpi 168)") << 1.75 << 2;
    QTest::newRow("2") << 2.0 << 2;
    QTest::newRow("2.5 rounds down") << 2.5 << 2;
    QTest::newRow("3") << 3.0 << 3;
    QTest::newRow("below 1 is 1") << 0.5 << 1;
}

void DesktopScaleTest::wholeScale()
{
    QFETCH(double, desktop);
    QFETCH(int, whole);
    QCOMPARE(WholeScale(desktop), whole);
}

void DesktopScaleTest::fittingScale_data()
{
    QTest::addColumn<double>("desktop");
    QTest::addColumn<QSize>("workArea");
    QTest::addColumn<double>("scale");
    QTest::newRow("2x on 3840x2160") << 2.0 << QSize(3840, 2160) << 2.0;
    QTest::newRow("3x on 3840x2160") << 3.0 << QSize(3840, 2160) << 3.0;
    QTest::newRow("2x exactly 1600x1200") << 2.0 << QSize(1600, 1200) << 2.0;
    QTest::newRow("2x on 1920x1080 is 1") << 2.0 << QSize(1920, 1080) << 1.0;
    QTest::newRow("2x on 1366x768 is 1") << 2.0 << QSize(1366, 768) << 1.0;
    QTest::newRow("3x on 2400x1799 is 2") << 3.0 << QSize(2400, 1799) << 2.0;
    QTest::newRow("4x on 3840x2160 is 3") << 4.0 << QSize(3840, 2160) << 3.0;
    QTest::newRow("1.5 on 3840x2160 is 1") << 1.5 << QSize(3840, 2160) << 1.0;
    QTest::newRow("1 on 640x480 stays 1") << 1.0 << QSize(640, 480) << 1.0;
}

void DesktopScaleTest::fittingScale()
{
    QFETCH(double, desktop);
    QFETCH(QSize, workArea);
    QFETCH(double, scale);
    QCOMPARE(FittingScale(desktop, QSize(800, 600), workArea), scale);
}

void DesktopScaleTest::shrinkingScale_data()
{
    QTest::addColumn<QSize>("workArea");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("window");
    QTest::newRow("800x600 fits") << QSize(800, 600) << 1.0 << QSize(800, 600);
    QTest::newRow("1280x1024 fits") << QSize(1280, 1024) << 1.0 << QSize(800, 600);
    QTest::newRow("640x480") << QSize(640, 480) << 0.8 << QSize(640, 480);
    QTest::newRow("portrait 600x800") << QSize(600, 800) << 0.75 << QSize(600, 450);
    QTest::newRow("1024x600 less a 30 px panel") << QSize(1024, 570) << 0.95 << QSize(760, 570);
    QTest::newRow("800x600 less a 30 px panel") << QSize(800, 570) << 0.95 << QSize(760, 570);
    QTest::newRow("1024x600 less a 31 px panel") << QSize(1024, 569) << 569.0 / 600 << QSize(759, 569);
    QTest::newRow("no work area known") << QSize() << 1.0 << QSize(800, 600);
}

void DesktopScaleTest::shrinkingScale()
{
    QFETCH(QSize, workArea);
    QFETCH(double, scale);
    QFETCH(QSize, window);
    const double f = ShrinkingScale(QSize(800, 600), workArea);
    QCOMPARE(f, scale);
    const QSize shown(qRound(800 * f), qRound(600 * f));
    QCOMPARE(shown, window);
}

QTEST_GUILESS_MAIN(DesktopScaleTest)
#include "tst_desktopscale.moc"

// SPDX-License-Identifier: MIT
// The plotted curve: its sampling, its pixel mapping and the rows it reaches. Expected
// points come from derive_spectrum.py, which re-derives them with exact arithmetic
// (tst_spectrum_derived compares every temperature in full).
#include "Spectrum.h"

#include <QtTest>

#include <algorithm>

namespace {

const int PlotWidth = 700;
const int PlotHeight = 497;

using Points = QList<QPoint>;

Points polyline(int kelvin)
{
    const std::vector<QPoint> points = SpectrumPolyline(static_cast<float>(kelvin), PlotHeight);
    return Points(points.begin(), points.end());
}

} // namespace

class TestSpectrum : public QObject
{
    Q_OBJECT

private slots:
    void everyTemperature_data();
    void everyTemperature();
    void rowRange_data();
    void rowRange();
    void highestRow_data();
    void highestRow();
    void leftEnd_data();
    void leftEnd();
};

void TestSpectrum::everyTemperature_data()
{
    QTest::addColumn<int>("kelvin");
    for (int kelvin = 300; kelvin <= 2000; ++kelvin)
        QTest::addRow("%d K", kelvin) << kelvin;
}

// The pen's start plus 195 samples; the start sits at x = 5 (factor 10), the curve
// proper runs from x = 17 to 696 (factor 35) and never climbs out of the plot.
void TestSpectrum::everyTemperature()
{
    QFETCH(int, kelvin);
    const Points points = polyline(kelvin);

    QCOMPARE(points.size(), 196);
    QCOMPARE(points.first().x(), 5);
    QCOMPARE(points.at(1).x(), 17);
    QCOMPARE(points.last().x(), 696);
    for (int i = 2; i < points.size(); ++i)
        QVERIFY2(points.at(i).x() > points.at(i - 1).x(), qPrintable(QString::number(i)));
    for (const QPoint &p : points) {
        QVERIFY(p.x() < PlotWidth);
        QVERIFY2(p.y() >= 0 && p.y() <= PlotHeight, qPrintable(QString::number(p.y())));
    }
}

void TestSpectrum::rowRange_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");

    QTest::newRow("300 K hugs the bottom edge") << 300 << 495 << 497;
    QTest::newRow("1500 K") << 1500 << 318 << 496;
    QTest::newRow("2000 K") << 2000 << 73 << 496;
}

void TestSpectrum::rowRange()
{
    QFETCH(int, kelvin);
    QFETCH(int, top);
    QFETCH(int, bottom);

    const Points points = polyline(kelvin);
    const auto [lowest, highest]
        = std::minmax_element(points.begin(), points.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
    QCOMPARE(lowest->y(), top);
    QCOMPARE(highest->y(), bottom);
}

void TestSpectrum::highestRow_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("columns");

    QTest::newRow("2000 K, samples 2.5 and 2.6 um") << 2000 << 73 << QList<int>{87, 90};
    QTest::newRow("1500 K, samples 3.3 to 3.6 um") << 1500 << 318 << QList<int>{115, 118, 122, 125};
}

// The peak's row and exactly the samples that reach it.
void TestSpectrum::highestRow()
{
    QFETCH(int, kelvin);
    QFETCH(int, row);
    QFETCH(QList<int>, columns);

    const Points points = polyline(kelvin);
    QList<int> atRow;
    for (const QPoint &p : points) {
        QVERIFY(p.y() >= row);
        if (p.y() == row)
            atRow.append(p.x());
    }
    QCOMPARE(atRow, columns);
}

void TestSpectrum::leftEnd_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<Points>("expected");

    QTest::newRow("1500 K, first stroke (5,496)-(17,496)")
        << 1500 << Points{{5, 496}, {17, 496}, {21, 496}, {24, 496}, {28, 495}, {31, 493}, {35, 489}, {38, 483}};

    // At low temperatures the left end lies a hair above the baseline: 497 minus a tiny
    // product truncates to 496 in extended precision but rounds back to 497 in double.
    // One row per pattern of moved points (index of the moved points in the name).
    QTest::newRow("300 K, double moves 6+7")
        << 300 << Points{{5, 497}, {17, 497}, {21, 497}, {24, 497}, {28, 497}, {31, 497}, {35, 496}, {38, 496}};
    QTest::newRow("308 K, double moves 6")
        << 308 << Points{{5, 497}, {17, 497}, {21, 497}, {24, 497}, {28, 497}, {31, 497}, {35, 496}, {38, 496}};
    QTest::newRow("316 K, double moves 5+6")
        << 316 << Points{{5, 497}, {17, 497}, {21, 497}, {24, 497}, {28, 497}, {31, 496}, {35, 496}, {38, 496}};
    QTest::newRow("337 K, double moves 5")
        << 337 << Points{{5, 497}, {17, 497}, {21, 497}, {24, 497}, {28, 497}, {31, 496}, {35, 496}, {38, 496}};
    QTest::newRow("353 K, double moves 4+5")
        << 353 << Points{{5, 497}, {17, 497}, {21, 497}, {24, 497}, {28, 496}, {31, 496}, {35, 496}, {38, 496}};
    QTest::newRow("372 K, double moves 4")
        << 372 << Points{{5, 497}, {17, 497}, {21, 497}, {24, 497}, {28, 496}, {31, 496}, {35, 496}, {38, 496}};
    QTest::newRow("400 K, double moves 3+4")
        << 400 << Points{{5, 497}, {17, 497}, {21, 497}, {24, 496}, {28, 496}, {31, 496}, {35, 496}, {38, 496}};
    QTest::newRow("415 K, double moves 3")
        << 415 << Points{{5, 497}, {17, 497}, {21, 497}, {24, 496}, {28, 496}, {31, 496}, {35, 496}, {38, 496}};
    QTest::newRow("462 K, double moves 2+3")
        << 462 << Points{{5, 497}, {17, 497}, {21, 496}, {24, 496}, {28, 496}, {31, 496}, {35, 496}, {38, 496}};
    QTest::newRow("469 K, double moves 2")
        << 469 << Points{{5, 497}, {17, 497}, {21, 496}, {24, 496}, {28, 496}, {31, 496}, {35, 496}, {38, 496}};
    QTest::newRow("548 K, double moves 0")
        << 548 << Points{{5, 496}, {17, 497}, {21, 496}, {24, 496}, {28, 496}, {31, 496}, {35, 496}, {38, 496}};
    QTest::newRow("549 K, double moves 0+1")
        << 549 << Points{{5, 496}, {17, 496}, {21, 496}, {24, 496}, {28, 496}, {31, 496}, {35, 496}, {38, 496}};
    QTest::newRow("641 K, double moves 1")
        << 641 << Points{{5, 496}, {17, 496}, {21, 496}, {24, 496}, {28, 496}, {31, 496}, {35, 496}, {38, 496}};
}

// The pen's start and the first seven samples.
void TestSpectrum::leftEnd()
{
    QFETCH(int, kelvin);
    QFETCH(Points, expected);

    QCOMPARE(polyline(kelvin).first(expected.size()), expected);
}

QTEST_GUILESS_MAIN(TestSpectrum)
#include "tst_spectrum.moc"

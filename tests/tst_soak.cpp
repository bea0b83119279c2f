// SPDX-License-Identifier: MIT
// The main window through ten thousand "Start"/"Reset" pairs with the slider moved in
// between, as a lesson-long session would: memory stays flat, the colour cycle keeps its
// place, and one more "Start" still draws the right curve.
//
// Built with the sanitizers (BB_SANITIZED), it runs a thousand pairs: each round is about
// three times slower there, and a thousand already take every path many times over. That
// build leaves out the memory figure: AddressSanitizer holds freed blocks in quarantine
// and pads every allocation, so resident size says nothing about leaks there;
// LeakSanitizer checks for those when the run ends instead.
#include "Application.h"
#include "ButtonWidget.h"
#include "ImageWidget.h"
#include "LabelWidget.h"
#include "MainWindowTest.h"
#include "QtColors.h"
#include "Spectrum.h"
#include "TrackBarWidget.h"
#include "WidgetTest.h"

#include <QFile>
#include <QTest>
#include <unistd.h>

namespace {

#ifdef BB_SANITIZED
const int Rounds = 1000;
#else
const int Rounds = 10000;
#endif
// Rounds before the first measurement: fonts, glyph caches and the raster are made by then.
const int WarmUp = Rounds / 10;
const long MaxGrowth = 1024 * 1024;

long ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * sysconf(_SC_PAGESIZE) : -1;
}

// A slider position for every round, spread over the whole range.
int Temperature(int round)
{
    return 300 + (round * 389) % 1701;
}

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void thousandsOfRounds();
    void residentMemoryStaysFlat();
    void startAfterwardsDrawsTheCurve_data();
    void startAfterwardsDrawsTheCurve();

private:
    void click(TButton *button);
    void round(int i);
    TForm1 *form = nullptr;
    int starts = 0;
    long residentAfterWarmUp = -1;
    long residentAtEnd = -1;
};

void SoakTest::initTestCase()
{
    QCOMPARE(CurveColorIndex, 0);
    Application->CreateForm(Form1);
    form = Form1;
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(form)));
}

void SoakTest::cleanupTestCase()
{
    // The application object deletes its forms.
    form = nullptr;
}

void SoakTest::click(TButton *button)
{
    QTest::mouseClick(WidgetOf(button), Qt::LeftButton);
    if (button == form->Button1)
        ++starts;
}

// The slider jumps (a drag) and takes one key, "Start" draws, the window repaints,
// "Reset" wipes the plot and the window repaints again.
void SoakTest::round(int i)
{
    static const Qt::Key keys[] = {Qt::Key_Right, Qt::Key_PageUp, Qt::Key_Left, Qt::Key_PageDown};
    static const int steps[] = {1, 2, -1, -2};
    const int kelvin = qBound(300, Temperature(i) + steps[i % 4], 2000);
    form->TrackBar1->SetPosition(Temperature(i));
    QTest::keyClick(WidgetOf(form->TrackBar1), keys[i % 4]);
    QCOMPARE(form->TrackBar1->Position(), kelvin);
    QCOMPARE(WidgetOf(form->lblT)->text(), QStringLiteral("%1 K").arg(kelvin));
    click(form->Button1);
    QCOMPARE(CurveColorIndex, starts % 5);
    QCoreApplication::processEvents();
    click(form->Button4);
    QCoreApplication::processEvents();
}

void SoakTest::thousandsOfRounds()
{
    for (int i = 0; i < WarmUp; ++i) {
        round(i);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("in round %1").arg(i)));
    }
    residentAfterWarmUp = ResidentBytes();
    for (int i = WarmUp; i < Rounds; ++i) {
        round(i);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("in round %1").arg(i)));
    }
    residentAtEnd = ResidentBytes();
    QCOMPARE(starts, Rounds);
    // Each "Start" took the next colour; after a multiple of five they begin again.
    QCOMPARE(CurveColorIndex, Rounds % 5);
}

void SoakTest::residentMemoryStaysFlat()
{
#ifdef BB_SANITIZED
    QSKIP("resident size means nothing under AddressSanitizer's allocator");
#endif
    QVERIFY(residentAfterWarmUp > 0);
    QVERIFY(residentAtEnd > 0);
    const long growth = residentAtEnd - residentAfterWarmUp;
    qInfo("resident memory after %d rounds: %ld KiB; after %d more: %ld KiB (growth %ld KiB)", WarmUp,
        residentAfterWarmUp / 1024, Rounds - WarmUp, residentAtEnd / 1024, growth / 1024);
    QVERIFY2(growth < MaxGrowth, qPrintable(QStringLiteral("grew by %1 bytes").arg(growth)));
}

void SoakTest::startAfterwardsDrawsTheCurve_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::newRow("300 K") << 300;
    QTest::newRow("1234 K") << 1234;
    QTest::newRow("2000 K") << 2000;
}

void SoakTest::startAfterwardsDrawsTheCurve()
{
    QFETCH(int, kelvin);
    click(form->Button4);
    const QRgb expected = ToQColor(CurveColors[starts % 5]).rgb();
    form->TrackBar1->SetPosition(kelvin);
    click(form->Button1);
    QCOMPARE(WidgetOf(form->lblT)->text(), QStringLiteral("%1 K").arg(kelvin));

    const QImage raster = WidgetOf(form->IMG)->Picture();
    QCOMPARE(raster.size(), PlotArea().size());
    // Every point of the polyline inside the raster is painted in the next colour...
    for (const PlotPoint &p : SpectrumPolyline(float(kelvin), raster.height()))
        if (p.y() < raster.height())
            QVERIFY2((raster.pixel(p.x(), p.y()) | 0xff000000u) == expected,
                qPrintable(
                    QStringLiteral("(%1,%2) is #%3").arg(p.x()).arg(p.y()).arg(raster.pixel(p.x(), p.y()), 0, 16)));
    // ...and nothing else is drawn: all the earlier curves are gone.
    int curve = 0;
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            const QRgb pixel = raster.pixel(x, y) | 0xff000000u;
            if (pixel == White)
                continue;
            QVERIFY2(pixel == expected, qPrintable(QStringLiteral("(%1,%2) is #%3").arg(x).arg(y).arg(pixel, 0, 16)));
            ++curve;
        }
    }
    QVERIFY(curve > 1000);
}

BB_WIDGET_TEST_MAIN(SoakTest)

#include "tst_soak.moc"

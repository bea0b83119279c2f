// SPDX-License-Identifier: MIT
// The main window shown smaller than designed: its controls at the scaled places and
// fonts, everything the program computes with still in the layout's pixels, and back at
// a scale of 1 every control exactly as it was.
#include "ButtonWidget.h"
#include "ImageWidget.h"
#include "LabelWidget.h"
#include "LayoutScale.h"
#include "MainWindowTest.h"
#include "TrackBarWidget.h"
#include "WidgetTest.h"

#include <QTest>

namespace {

struct AsShown
{
    QRect geometry;
    QFont font;
    bool operator==(const AsShown &other) const { return geometry == other.geometry && font == other.font; }
};

QMap<QString, AsShown> Controls(const QWidget *form)
{
    QMap<QString, AsShown> controls;
    controls.insert(QStringLiteral("(window)"), {form->geometry(), form->font()});
    for (const QWidget *control : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        controls.insert(control->objectName(), {control->geometry(), control->font()});
    return controls;
}

// Where a label's text shown at a smaller font may end: its designed width scaled, give
// or take what hinting and rounding move.
const int LabelWidthSlack = 3;

} // namespace

class LayoutScaleTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void scaledAndBack_data();
    void scaledAndBack();
    void readoutsInLayoutPixels();
    void plotRasterKeepsItsSize();
    void superscriptsReadable_data();
    void superscriptsReadable();
};

void LayoutScaleTest::scaledAndBack_data()
{
    QTest::addColumn<QList<double>>("scales");
    QTest::newRow("0.8") << QList<double>{0.8};
    QTest::newRow("0.75 then 0.95") << QList<double>{0.75, 0.95};
    QTest::newRow("0.5") << QList<double>{0.5};
    QTest::newRow("2") << QList<double>{2};
    QTest::newRow("3 then 0.8") << QList<double>{3, 0.8};
}

void LayoutScaleTest::scaledAndBack()
{
    QFETCH(QList<double>, scales);
    const QMap<QString, AsShown> designed = Controls(WidgetOf(form));
    const QSize window = WindowSize();
    for (double f : scales) {
        form->SetLayoutScale(f);
        QCOMPARE(WidgetOf(form)->size(), QSize(qRound(window.width() * f), qRound(window.height() * f)));
        QCOMPARE(WidgetOf(form)->minimumSize(), WidgetOf(form)->size());
        for (const QWidget *control : WidgetOf(form)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QRect want = ScaledRect(designed[control->objectName()].geometry, f);
            const QRect got = control->geometry();
            const QString where = QStringLiteral("%1 at %2").arg(control->objectName()).arg(f);
            QVERIFY2(DesignedGeometry(control) == designed[control->objectName()].geometry, qPrintable(where));
            if (!qobject_cast<const LabelWidget *>(control)) {
                QVERIFY2(got == want, qPrintable(where));
                continue;
            }
            // Labels show their text at the scaled font, from the scaled left (right, for
            // a right-aligned one) and top. A transparent one, small, may be wider by the
            // pixels that keep its glyphs apart: one a glyph and one before the first.
            const auto *label = static_cast<const LabelWidget *>(control);
            const bool right = control->objectName() == QLatin1String("Label14");
            QVERIFY2((right ? got.right() == want.right() : got.left() == want.left()) && got.top() == want.top(),
                qPrintable(where));
            const int apart = label->Transparent() && f < 1 ? int(label->text().size()) + 1 : 0;
            QVERIFY2(
                got.width() >= want.width() - LabelWidthSlack && got.width() <= want.width() + LabelWidthSlack + apart,
                qPrintable(where));
            QVERIFY2(control->font().pixelSize() < designed[control->objectName()].font.pixelSize()
                    || control->font().pointSizeF() > 0,
                qPrintable(where));
        }
    }
    form->SetLayoutScale(1);
    const QMap<QString, AsShown> back = Controls(WidgetOf(form));
    for (auto it = designed.cbegin(); it != designed.cend(); ++it)
        QVERIFY2(back[it.key()] == it.value(), qPrintable(it.key()));
}

// The readouts' units follow their numbers by the numbers' widths: in the layout's
// pixels, as at a scale of 1, whatever the window's scale.
void LayoutScaleTest::readoutsInLayoutPixels()
{
    form->Button1Click();
    const QMap<QString, AsShown> atOne = Controls(WidgetOf(form));
    const QList<TLabel *> readouts{form->lblLm, form->lblLm1, form->lblLm2, form->lblEc, form->lblEc1, form->lblEc2};
    QList<QRect> designed;
    for (const TLabel *label : readouts)
        designed << WidgetOf(label)->geometry();

    form->SetLayoutScale(0.8);
    form->TrackBar1->SetPosition(700);
    form->Button1Click();
    form->TrackBar1->SetPosition(1500);
    form->Button1Click();
    for (int i = 0; i < readouts.size(); ++i) {
        QCOMPARE(readouts[i]->Left(), designed[i].left());
        QCOMPARE(readouts[i]->Width(), designed[i].width());
    }
    QCOMPARE(form->lblLm1->Left(), form->lblLm->Left() + form->lblLm->Width());
    QCOMPARE(form->lblEc2->Left(), form->lblEc1->Left() + form->lblEc1->Width());

    form->SetLayoutScale(1);
    const QMap<QString, AsShown> back = Controls(WidgetOf(form));
    for (auto it = atOne.cbegin(); it != atOne.cend(); ++it)
        QVERIFY2(back[it.key()] == it.value(), qPrintable(it.key()));
}

// The curve is drawn in the raster's own pixels; only the control that shows it is smaller.
void LayoutScaleTest::plotRasterKeepsItsSize()
{
    form->Button1Click();
    const QImage atOne = WidgetOf(form->IMG)->Picture();
    form->Button4Click();
    form->SetLayoutScale(0.8);
    CurveColorIndex = 0;
    form->Button1Click();
    const QRect plot = PlotArea();
    QCOMPARE(WidgetOf(form->IMG)->geometry(), ScaledRect(plot, 0.8));
    QCOMPARE(form->IMG->Width(), plot.width());
    QCOMPARE(form->IMG->Height(), plot.height());
    QCOMPARE(WidgetOf(form->IMG)->Picture(), atOne);
    // AsShown smoothly scaled: the curve's colour is on screen, in the plot's place.
    const QImage shown = WidgetOf(form)->grab(WidgetOf(form->IMG)->geometry()).toImage();
    int blue = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            blue += (shown.pixel(x, y) | 0xff000000u) == Blue;
    QVERIFY2(blue > 560, qPrintable(QString::number(blue)));
}

BB_WIDGET_TEST_MAIN(LayoutScaleTest)
#include "tst_layoutscale.moc"

void LayoutScaleTest::superscriptsReadable_data()
{
    QTest::addColumn<double>("f");
    // From the smallest shrink a screen asks for (portrait 480x800) to the whole scales.
    for (double f : {0.6, 0.64, 0.7, 0.75, 0.8, 0.9, 0.95, 1.0, 2.0, 3.0})
        QTest::newRow(qPrintable(QString::number(f))) << f;
}

namespace {

int Gray(QRgb pixel)
{
    return qGray(pixel);
}

// The width of the last glyph: the columns of ink from the right edge of the ink to the
// first column without.
int LastGlyphWidth(const QImage &alone)
{
    const auto inkColumn = [&](int x) {
        for (int y = 0; y < alone.height(); ++y)
            if (qAlpha(alone.pixel(x, y)) >= 100)
                return true;
        return false;
    };
    int last = alone.width() - 1;
    while (last >= 0 && !inkColumn(last))
        --last;
    int first = last;
    while (first > 0 && inkColumn(first - 1))
        --first;
    return last - first + 1;
}

// The minus sign of a superscript as the label draws it alone: the ink of its first glyph.
QRect MinusAlone(QWidget *label, QImage &alone)
{
    alone = QImage(label->size(), QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::transparent);
    label->render(&alone, QPoint(), QRegion(), QWidget::DrawChildren);
    const auto ink = [&](int x, int y) { return qAlpha(alone.pixel(x, y)) >= 100; };
    const auto inkColumn = [&](int x) {
        for (int y = 0; y < alone.height(); ++y)
            if (ink(x, y))
                return true;
        return false;
    };
    int first = 0;
    while (first < alone.width() && !inkColumn(first))
        ++first;
    int last = first;
    while (last + 1 < alone.width() && inkColumn(last + 1))
        ++last;
    QRect minus;
    for (int x = first; x <= last && x < alone.width(); ++x)
        for (int y = 0; y < alone.height(); ++y)
            if (ink(x, y))
                minus |= QRect(x, y, 1, 1);
    return minus;
}

} // namespace

// The plot's unit, "H [10^-10 J.m^-3.s^-1]", is a label with superscripts over it. At every
// scale each superscript's minus sign is drawn, dark, apart from its digits, and nothing
// of the text beneath touches it.
void LayoutScaleTest::superscriptsReadable()
{
    QFETCH(double, f);
    const QStringList names{QStringLiteral("Label11"), QStringLiteral("Label12"), QStringLiteral("Label13")};
    QMap<QString, int> lastAt1;
    for (const QString &name : names) {
        QImage alone;
        MinusAlone(WidgetOf(form)->findChild<QWidget *>(name), alone);
        lastAt1[name] = LastGlyphWidth(alone);
    }
    form->SetLayoutScale(f);
    const QImage window = WidgetOf(form)->grab().toImage();
    for (const QString &name : names) {
        QWidget *label = WidgetOf(form)->findChild<QWidget *>(name);
        QImage alone;
        const QRect minus = MinusAlone(label, alone);
        const QString where = QStringLiteral("%1 at %2: minus at %3,%4 %5x%6")
                                  .arg(name)
                                  .arg(f)
                                  .arg(minus.x())
                                  .arg(minus.y())
                                  .arg(minus.width())
                                  .arg(minus.height());
        QVERIFY2(!minus.isEmpty() && minus.width() >= 2, qPrintable(where + QStringLiteral(": no minus")));
        // The last glyph narrower than at 1, scaled, was cut off at the label's edge.
        QVERIFY2(LastGlyphWidth(alone) >= lastAt1[name] * qMin(f, 1.0) - 1,
            qPrintable(
                where + QStringLiteral(": last glyph %1 wide, at 1 %2").arg(LastGlyphWidth(alone)).arg(lastAt1[name])));
        QVERIFY2(minus.height() <= qMax(2, qCeil(1.5 * f)),
            qPrintable(where + QStringLiteral(": not a dash apart from the digits")));
        const QPoint origin = label->pos();
        int darkest = 255;
        for (int y = minus.top(); y <= minus.bottom(); ++y)
            for (int x = minus.left(); x <= minus.right(); ++x)
                darkest = qMin(darkest, Gray(window.pixel(origin + QPoint(x, y))));
        QVERIFY2(darkest < 110, qPrintable(where + QStringLiteral(": faint, %1").arg(darkest)));
        const QRect ring = minus.adjusted(-1, -1, 1, 1);
        for (int y = ring.top(); y <= ring.bottom(); ++y)
            for (int x = ring.left(); x <= ring.right(); ++x) {
                if (minus.contains(x, y) || (alone.rect().contains(x, y) && qAlpha(alone.pixel(x, y)) >= 30))
                    continue;
                const int gray = Gray(window.pixel(origin + QPoint(x, y)));
                QVERIFY2(
                    gray > 190, qPrintable(where + QStringLiteral(": touched at %1,%2 (%3)").arg(x).arg(y).arg(gray)));
            }
    }
}

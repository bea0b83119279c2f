// SPDX-License-Identifier: MIT
// The main window shown smaller than designed: its controls at the scaled places and
// fonts, everything the program computes with still in the layout's pixels, and back at
// a scale of 1 every control exactly as it was.
#include "Button.h"
#include "Image.h"
#include "Label.h"
#include "LayoutScale.h"
#include "MainWindowTest.h"
#include "TrackBar.h"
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
};

void LayoutScaleTest::scaledAndBack_data()
{
    QTest::addColumn<QList<double>>("scales");
    QTest::newRow("0.8") << QList<double>{0.8};
    QTest::newRow("0.75 then 0.95") << QList<double>{0.75, 0.95};
    QTest::newRow("0.5") << QList<double>{0.5};
}

void LayoutScaleTest::scaledAndBack()
{
    QFETCH(QList<double>, scales);
    const QMap<QString, AsShown> designed = Controls(form);
    for (double f : scales) {
        form->SetLayoutScale(f);
        QCOMPARE(form->size(), QSize(qRound(800 * f), qRound(600 * f)));
        QCOMPARE(form->minimumSize(), form->size());
        for (const QWidget *control : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QRect want = ScaledRect(designed[control->objectName()].geometry, f);
            const QRect got = control->geometry();
            const QString where = QStringLiteral("%1 at %2").arg(control->objectName()).arg(f);
            QVERIFY2(DesignedGeometry(control) == designed[control->objectName()].geometry, qPrintable(where));
            if (!qobject_cast<const TLabel *>(control)) {
                QVERIFY2(got == want, qPrintable(where));
                continue;
            }
            // Labels size themselves to their text at the smaller font, from the scaled
            // left (right, for a right-aligned one) and top.
            const bool right = control->objectName() == QLatin1String("Label14");
            QVERIFY2((right ? got.right() == want.right() : got.left() == want.left()) && got.top() == want.top(),
                qPrintable(where));
            QVERIFY2(qAbs(got.width() - want.width()) <= LabelWidthSlack, qPrintable(where));
            QVERIFY2(control->font().pixelSize() < designed[control->objectName()].font.pixelSize()
                    || control->font().pointSizeF() > 0,
                qPrintable(where));
        }
    }
    form->SetLayoutScale(1);
    const QMap<QString, AsShown> back = Controls(form);
    for (auto it = designed.cbegin(); it != designed.cend(); ++it)
        QVERIFY2(back[it.key()] == it.value(), qPrintable(it.key()));
}

// The readouts' units follow their numbers by the numbers' widths: in the layout's
// pixels, as at a scale of 1, whatever the window's scale.
void LayoutScaleTest::readoutsInLayoutPixels()
{
    form->Button1Click();
    const QMap<QString, AsShown> atOne = Controls(form);
    const QList<TLabel *> readouts{form->lblLm, form->lblLm1, form->lblLm2, form->lblEc, form->lblEc1, form->lblEc2};
    QList<QRect> designed;
    for (const TLabel *label : readouts)
        designed << label->geometry();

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
    const QMap<QString, AsShown> back = Controls(form);
    for (auto it = atOne.cbegin(); it != atOne.cend(); ++it)
        QVERIFY2(back[it.key()] == it.value(), qPrintable(it.key()));
}

// The curve is drawn in the raster's own pixels; only the control that shows it is smaller.
void LayoutScaleTest::plotRasterKeepsItsSize()
{
    form->Button1Click();
    const QImage atOne = form->IMG->Picture();
    form->Button4Click();
    form->SetLayoutScale(0.8);
    CurveColorIndex = 0;
    form->Button1Click();
    QCOMPARE(form->IMG->geometry(), ScaledRect(QRect(40, 56, 700, 497), 0.8));
    QCOMPARE(form->IMG->Width(), 700);
    QCOMPARE(form->IMG->Height(), 497);
    QCOMPARE(form->IMG->Picture(), atOne);
    // AsShown smoothly scaled: the curve's colour is on screen, in the plot's place.
    const QImage shown = form->grab(form->IMG->geometry()).toImage();
    int blue = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            blue += (shown.pixel(x, y) | 0xff000000u) == Blue;
    QVERIFY2(blue > 560, qPrintable(QString::number(blue)));
}

BB_WIDGET_TEST_MAIN(LayoutScaleTest)
#include "tst_layoutscale.moc"

// SPDX-License-Identifier: MIT
// The main window on a computer without the Liberation fonts: CTest points fontconfig at
// a configuration that has only DejaVu. Every label still shows its text at its stored
// pixel size, and after "Start" the units still stand right behind the numbers.
#include "Application.h"
#include "ButtonWidget.h"
#include "LabelWidget.h"
#include "MainWindowTest.h"
#include "TrackBarWidget.h"
#include "WidgetTest.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

namespace {

// Pixels of the label's own painting (no window background) dark enough to be text.
int TextPixels(LabelWidget *label)
{
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            dark += qAlpha(pixel) > 128 && qGray(pixel) < 128;
        }
    return dark;
}

} // namespace

class FontsAbsentTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void labelsShow_data();
    void labelsShow();
    void unitsAbutNumbers_data();
    void unitsAbutNumbers();

private:
    TForm1 *form = nullptr;
};

void FontsAbsentTest::initTestCase()
{
    const QStringList families = QFontDatabase::families();
    for (const QString &family : families)
        QVERIFY2(!family.contains(QLatin1String("Liberation")),
            qPrintable(QStringLiteral("the fonts under test are installed here: %1").arg(family)));
    QVERIFY2(families.contains(QStringLiteral("DejaVu Sans")), qPrintable(families.join(", ")));

    Application->CreateForm(Form1);
    form = Form1;
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(form)));
}

void FontsAbsentTest::labelsShow_data()
{
    QTest::addColumn<QString>("name");
    const QList<LabelWidget *> labels
        = WidgetOf(form)->findChildren<LabelWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(labels.size(), 26);
    for (LabelWidget *label : labels)
        QTest::newRow(qPrintable(label->objectName())) << label->objectName();
}

void FontsAbsentTest::labelsShow()
{
    QFETCH(QString, name);
    auto *label = WidgetOf(form)->findChild<LabelWidget *>(name);
    QVERIFY(label);
    QVERIFY(label->isVisible());
    QVERIFY2(label->width() > 0 && label->height() > 0,
        qPrintable(QStringLiteral("%1x%2").arg(label->width()).arg(label->height())));
    // The stand-in face is drawn at the stored pixel size.
    QCOMPARE(QFontInfo(label->font()).pixelSize(), label->font().pixelSize());
    QVERIFY(!QFontInfo(label->font()).family().contains(QLatin1String("Liberation")));
    const int dark = TextPixels(label);
    QVERIFY2(dark >= 5, qPrintable(QStringLiteral("%1 dark pixels").arg(dark)));
}

void FontsAbsentTest::unitsAbutNumbers_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::newRow("300 K") << 300;
    QTest::newRow("1500 K") << 1500;
    QTest::newRow("2000 K") << 2000;
}

void FontsAbsentTest::unitsAbutNumbers()
{
    QFETCH(int, kelvin);
    form->TrackBar1->SetPosition(kelvin);
    QTest::mouseClick(WidgetOf(form->Button1), Qt::LeftButton);
    QVERIFY(WidgetOf(form->lblLm)->text() != QLatin1String("?"));
    QCOMPARE(GapBehindText(form->lblLm, form->lblLm1), 0);
    QCOMPARE(GapBehindText(form->lblLm1, form->lblLm2), 0);
    QCOMPARE(GapBehindText(form->lblEc, form->lblEc1),
        QFontMetrics(WidgetOf(form->lblEc)->font()).horizontalAdvance(QLatin1Char(' ')));
    QCOMPARE(GapBehindText(form->lblEc1, form->lblEc2), 0);
    for (TLabel *readout : {form->lblLm, form->lblLm1, form->lblLm2, form->lblEc, form->lblEc1, form->lblEc2}) {
        LabelWidget *label = WidgetOf(readout);
        QVERIFY2(TextPixels(label) >= 5, qPrintable(label->objectName()));
    }
    // The readouts stay inside the window.
    QVERIFY(WidgetOf(form->lblEc2)->geometry().right() < WidgetOf(form)->width());
}

BB_WIDGET_TEST_MAIN(FontsAbsentTest)

#include "tst_fontsabsent.moc"

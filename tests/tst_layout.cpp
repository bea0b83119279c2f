// SPDX-License-Identifier: MIT
// The main window and the backdrop as built from their stored layouts.
#include "ButtonWidget.h"
#include "ImageWidget.h"
#include "LabelWidget.h"
#include "MainWindowTest.h"
#include "Pozadi.h"
#include "ShapeWidget.h"
#include "TrackBarWidget.h"
#include "WidgetTest.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

// The window as built, before it is shown.
class LayoutTest : public MainWindowTest
{
    Q_OBJECT

public:
    // The form starts hidden; a test that needs it on the screen calls Show() itself.
    LayoutTest() : MainWindowTest(NotShown) { }

private slots:
    // Qt Test runs the slots in the order declared, and windowSettings() comes first because it
    // expects a form that is still hidden.
    void windowSettings();
    void backdropSettings();
    void backdropShows();
    void controlsInCreationOrder();
    void labels_data();
    void labels();
    void fixedControls_data();
    void fixedControls();
    void sliderButtonsAndCloseBox();
    void tabOrder();
    void closeBoxPicture();
    void headingPicture();
    void fontsArePixelSized();
};

void LayoutTest::windowSettings()
{
    // The stored caption names the window to the window system; the title is the program's.
    QCOMPARE(form->Caption(), std::string("Form1"));
    QCOMPARE(WidgetOf(form)->windowRole(), QStringLiteral("Form1"));
    QVERIFY(WidgetOf(form)->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(WidgetOf(form)->size(), WindowSize());
    QCOMPARE(WidgetOf(form)->palette().color(QPalette::Window), WindowColor);
    QVERIFY(WidgetOf(form)->autoFillBackground());
    QVERIFY(!WidgetOf(form)->isVisible());

    form->Show();
    // Showing must not change the size. With the minimum and maximum equal to it as well, the
    // window cannot be resized.
    QCOMPARE(WidgetOf(form)->size(), WindowSize());
    QCOMPARE(WidgetOf(form)->minimumSize(), WindowSize());
    QCOMPARE(WidgetOf(form)->maximumSize(), WindowSize());
    QCOMPARE(WidgetOf(form)->windowTitle(), QGuiApplication::applicationDisplayName());
    // This is the whole screen, not availableGeometry(), so space reserved for panels does not
    // shift the expected centre.
    const QRect screen = WidgetOf(form)->screen()->geometry();
    QCOMPARE(WidgetOf(form)->geometry().center(), screen.center());
}

void LayoutTest::backdropSettings()
{
    TForm2 backdrop;
    QCOMPARE(backdrop.Caption(), std::string("Form2"));
    QCOMPARE(WidgetOf(&backdrop)->windowRole(), QStringLiteral("Form2"));
    QVERIFY(WidgetOf(&backdrop)->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(WidgetOf(&backdrop)->palette().color(QPalette::Window), QColor(Qt::black));
    // The backdrop is not shown here, so this checks the stored state alone; backdropShows()
    // checks what the window really becomes.
    QCOMPARE(backdrop.WindowState(), wsMaximized);
    // children() would list layouts and other helper objects too, so the form must own nothing at
    // all.
    QVERIFY(WidgetOf(&backdrop)->children().isEmpty());
}

// Shown as the program shows it, here on Qt's offscreen platform, which offers Qt's X11
// interface without a connection to an X server.
void LayoutTest::backdropShows()
{
    TForm2 backdrop;
    backdrop.Show();
    // Showing a window completes through events, so its state is read only after the wait.
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(&backdrop)));
    QVERIFY(WidgetOf(&backdrop)->isMaximized());
}

void LayoutTest::controlsInCreationOrder()
{
    // Order matters where controls overlap. Label21, for example, starts at x = 750 inside
    // Label20, which begins at 744 and is opaque; created earlier, it would be painted over.
    const QStringList expected{"IMG", "Label1", "Image1", "Image2", "Label3", "Label4", "lblLm1", "lblLm2", "Label7",
        "lblEc1", "Label9", "lblEc2", "lblLm", "lblEc", "Shape1", "Shape2", "Label5", "Label6", "Label8", "Label10",
        "Label11", "Label12", "Label13", "Label14", "lblT", "Label16", "Label17", "Label18", "Label19", "Label20",
        "Label21", "Button1", "Button4", "TrackBar1"};
    QStringList names;
    // children() can also hold objects that are not widgets, and these have no place in the
    // painting order.
    for (QObject *child : WidgetOf(form)->children())
        if (child->isWidgetType())
            names << child->objectName();
    // Children paint in this order, later over earlier.
    QCOMPARE(names, expected);
}

void LayoutTest::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("transparent");
    // Used twice by labels(): to find the right edge of Label14, and as the width that the real
    // text may miss by at most 3 pixels.
    QTest::addColumn<int>("designWidth");

    const QString sans = "Liberation Sans";
    const QString narrow = "Liberation Sans Narrow";
    // Written as code points, the Greek letters do not depend on the encoding of the source file.
    const QString lambda = QString(QChar(0x03BB));
    const QString mu = QString(QChar(0x03BC));
    struct Row
    {
        const char *name;
        int left, top;
        QString text, family;
        int size;
        bool italic, transparent;
        int designWidth;
    };
    // Blanks inside a text are part of the layout. Label5 covers x = 16 to 218, and its runs of
    // spaces leave room for the exponents in Label13 at 82, Label11 at 158 and Label12 at 198.
    // Label20 leaves the same kind of gap for Label21. Adding or removing a space would make the
    // pieces collide.
    const Row rows[] = {
        {"Label1", 504, 0, "Teplota", sans, 27, false, false, 90},
        {"Label3", 504, 112, lambda + " =", sans, 40, false, true, 54},
        {"Label4", 524, 144, "m", sans, 19, false, true, 16},
        {"lblLm1", 579, 128, mu, sans, 27, true, true, 15},
        {"lblLm2", 597, 129, "m", sans, 27, false, true, 22},
        {"Label7", 504, 168, "E  =", sans, 27, false, false, 50},
        {"lblEc1", 576, 168, "W/m", sans, 27, false, false, 58},
        {"Label9", 523, 183, "c", sans, 19, false, false, 10},
        {"lblEc2", 635, 164, "2", sans, 19, false, false, 11},
        {"lblLm", 562, 128, "?", sans, 27, false, false, 15},
        {"lblEc", 560, 168, "?", sans, 27, false, false, 15},
        {"Label5", 16, 48, "H [10    J.m  .s  ]", sans, 27, false, false, 202},
        {"Label6", 720, 560, lambda, sans, 27, false, false, 16},
        {"Label8", 17, 92, "10", narrow, 19, false, false, 18},
        {"Label10", 26, 536, "0", narrow, 19, false, false, 9},
        {"Label11", 158, 46, "-3", narrow, 17, false, true, 13},
        {"Label12", 198, 46, "-1", narrow, 17, false, true, 13},
        {"Label13", 82, 48, "-10", narrow, 17, false, true, 21},
        {"Label14", 26, 314, "5", narrow, 19, false, false, 9},
        {"lblT", 510, 37, "1500 K", narrow, 21, false, false, 56},
        {"Label16", 41, 556, "0", narrow, 19, false, false, 9},
        {"Label17", 209, 556, "3", narrow, 19, false, false, 9},
        {"Label18", 426, 556, "6", narrow, 19, false, false, 9},
        {"Label19", 643, 557, "9", narrow, 19, false, false, 9},
        {"Label20", 744, 560, "[   m]", narrow, 27, false, false, 48},
        {"Label21", 750, 560, mu, sans, 27, true, true, 15},
    };
    for (const Row &r : rows)
        QTest::newRow(r.name) << QString(r.name) << QPoint(r.left, r.top) << r.text << r.family << r.size << r.italic
                              << r.transparent << r.designWidth;
}

void LayoutTest::labels()
{
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, italic);
    QFETCH(bool, transparent);
    QFETCH(int, designWidth);

    auto *label = WidgetOf(form)->findChild<LabelWidget *>(name);
    // findChild() gives null when the name is absent or belongs to another type of widget, so the
    // test has to stop here before using the pointer.
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().italic(), italic);
    // QFontInfo reports the face that was really matched, whereas font().family() would only
    // repeat the one requested and hide a missing font.
    QCOMPARE(QFontInfo(label->font()).family(), family);
    QCOMPARE(label->Transparent(), transparent);

    // Every label has sized itself to its text; a right-aligned one kept its right edge.
    const QFontMetrics metrics(label->font());
    // The label has no margins: its width is the advance of the text and its height that of the
    // font.
    QCOMPARE(label->size(), QSize(metrics.horizontalAdvance(text), metrics.height()));
    // QRect::right() is left + width - 1, hence the added 1. The design gives 26 + 9 = 35; if the
    // text came out 10 wide, the label would have to start at 25 to keep that edge.
    if (name == QLatin1String("Label14"))
        QCOMPARE(label->geometry().right() + 1, place.x() + designWidth);
    else
        QCOMPARE(label->pos(), place);
    // The stand-in faces keep the widths the layout was designed with.
    QVERIFY2(qAbs(label->width() - designWidth) <= 3,
        qPrintable(QStringLiteral("width %1, designed %2").arg(label->width()).arg(designWidth)));
}

void LayoutTest::fixedControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("IMG") << "IMG" << PlotArea();
    QTest::newRow("Image1") << "Image1" << QRect(776, 8, 10, 10);
    QTest::newRow("Image2") << "Image2" << QRect(8, 8, 238, 27);
    // Shape1 covers y = 54 to 553 and Shape2 y = 552 to 553, both from x = 39, so the two bars
    // share their lower left corner. Moving one means moving the other.
    QTest::newRow("Shape1") << "Shape1" << QRect(39, 54, 2, 500);
    QTest::newRow("Shape2") << "Shape2" << QRect(39, 552, 700, 2);
    QTest::newRow("Button1") << "Button1" << QRect(504, 208, 75, 25);
    QTest::newRow("Button4") << "Button4" << QRect(616, 208, 75, 25);
    QTest::newRow("TrackBar1") << "TrackBar1" << QRect(504, 64, 150, 45);
}

void LayoutTest::fixedControls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    // Looked up as a plain QWidget, because the rows name images, shapes, buttons and a slider.
    auto *control = WidgetOf(form)->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
}

// The slider's range and steps, the buttons' captions and the close box's hand cursor.
void LayoutTest::sliderButtonsAndCloseBox()
{
    TrackBarWidget *slider = WidgetOf(form->TrackBar1);
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->minimum(), 300);
    QCOMPARE(slider->maximum(), 2000);
    // This agrees with the initial "1500 K" of lblT in labels_data(), so a new starting position
    // needs a new text there too.
    QCOMPARE(form->TrackBar1->Position(), 1500);
    QCOMPARE(slider->tickInterval(), 100);
    QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(slider->singleStep(), 1);
    QCOMPARE(slider->pageStep(), 2);
    QCOMPARE(WidgetOf(form->Button1)->text(), QStringLiteral("Start"));
    QCOMPARE(WidgetOf(form->Button4)->text(), QStringLiteral("Reset"));
    QCOMPARE(WidgetOf(form->Image1)->cursor().shape(), Qt::PointingHandCursor);
}

void LayoutTest::tabOrder()
{
    // A widget in a hidden window cannot take the focus yet, so the form is shown before
    // setFocus() is called.
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(form)));
    WidgetOf(form->Button1)->setFocus();
    QCOMPARE(QApplication::focusWidget(), WidgetOf(form->Button1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), WidgetOf(form->Button4));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), WidgetOf(form->TrackBar1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The third Tab comes back to the first button, which proves that no other control is a tab
    // stop.
    QCOMPARE(QApplication::focusWidget(), WidgetOf(form->Button1));
}

void LayoutTest::closeBoxPicture()
{
    const QImage picture = WidgetOf(form->Image1)->Picture();
    QCOMPARE(picture.size(), QSize(10, 10));
    // A 5-5-5 bitmap: each channel keeps its top five bits.
    const QRgb frame = qRgb(115 & 0xf8, 115 & 0xf8, 115 & 0xf8);
    // Ten steps walk all four edges at once. The mask drops alpha and the low three bits of each
    // channel, because five bits can be widened to eight in more than one way: 14 may become 112
    // or 115, and both give 112 once masked.
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(picture.pixel(i, 0) & 0xf8f8f8, frame & 0xf8f8f8);
        QCOMPARE(picture.pixel(i, 9) & 0xf8f8f8, frame & 0xf8f8f8);
        QCOMPARE(picture.pixel(0, i) & 0xf8f8f8, frame & 0xf8f8f8);
        QCOMPARE(picture.pixel(9, i) & 0xf8f8f8, frame & 0xf8f8f8);
    }
    // Inside the frame, the window's colour.
    QCOMPARE(QColor(picture.pixel(1, 5)).red() & 0xf8, WindowColor.red() & 0xf8);
    // The control is as large as its picture, so nothing has to be scaled or cut off.
    QCOMPARE(WidgetOf(form->Image1)->size(), QSize(10, 10));
}

void LayoutTest::headingPicture()
{
    const QImage picture = WidgetOf(form->Image2)->Picture();
    QCOMPARE(picture.size(), QSize(238, 27));
    QCOMPARE(WidgetOf(form->Image2)->size(), QSize(238, 27));
    // Light background, dark letters.
    QVERIFY(qGray(picture.pixel(0, 0)) > 230);
    // Each comparison adds 0 or 1. The picture has 238 * 27 = 6426 pixels, so more than 200 dark
    // ones is a low bar that a blank picture still fails.
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            dark += qGray(picture.pixel(x, y)) < 100;
    QVERIFY(dark > 200);
}

void LayoutTest::fontsArePixelSized()
{
    // Pixel sizes do not follow the screen's density; the buttons use the window's font.
    for (auto *label : WidgetOf(form)->findChildren<LabelWidget *>())
        QVERIFY2(label->font().pixelSize() > 0, qPrintable(label->objectName()));
    // pixelSize() is -1 for a font set in points, so these two checks also reject a font that
    // follows the screen's density.
    QCOMPARE(WidgetOf(form->Button1)->font().pixelSize(), 11);
    QCOMPARE(WidgetOf(form)->font().pixelSize(), 11);
}

BB_WIDGET_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"

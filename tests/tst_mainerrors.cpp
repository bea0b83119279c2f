// SPDX-License-Identifier: MIT
// Failures in the main window reach the error display and nothing else: a broken picture
// while the window is built, and an error thrown from any kind of its event handlers.
// The process must live through all of it, so ending it from anywhere but the end of
// main() fails the run.
#include "Application.h"
#include "ButtonWidget.h"
#include "Exception.h"
#include "ImageWidget.h"
#include "LabelWidget.h"
#include "Layout.h"
#include "MainWindowTest.h"
#include "PictureData.h"
#include "Spectrum.h"
#include "TrackBarWidget.h"
#include "WidgetTest.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

bool testsFinished = false;

void EndedEarly()
{
    if (!testsFinished) {
        std::fputs("tst_mainerrors: the process was ended before the tests finished\n", stderr);
        std::fflush(stderr);
        _exit(70);
    }
}

// What the picture seam hands out instead of one resource.
QString brokenPath;
QByteArray brokenData;
QByteArray (*realReader)(const QString &) = nullptr;

QByteArray BrokenReader(const QString &path)
{
    return path == brokenPath ? brokenData : realReader(path);
}

QByteArray Resource(const char *path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class MainErrorsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void brokenPicture_data();
    void brokenPicture();
    void brokenPictureInTheMessageBox();
    void handlerError_data();
    void handlerError();
    void plotShortOfMemory_data();
    void plotShortOfMemory();

private:
    // Builds the main window as main() does: an error is caught and shown.
    TForm1 *createMainWindow();
    QStringList shown;
};

void MainErrorsTest::initTestCase()
{
    // Large blocks always from mappings of their own, given back when freed: otherwise
    // glibc keeps the earlier windows' rasters' memory for the next ones, and a limit on
    // the address space (plotShortOfMemory) would not reach them.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    realReader = ReadPictureData;
    QVERIFY(Resource(":/heading.jpg").size() > 1000);
}

void MainErrorsTest::init()
{
    shown.clear();
    Application->ErrorDisplay = [this](const std::string &message) { shown << QString::fromStdString(message); };
    CurveColorIndex = 0;
}

void MainErrorsTest::cleanup()
{
    ReadPictureData = realReader;
    Application->ErrorDisplay = TestApplication::ShowAsFailure;
}

TForm1 *MainErrorsTest::createMainWindow()
{
    TForm1 *form = nullptr;
    try {
        form = new TForm1;
        form->AfterConstruction();
    } catch (...) {
        Application->HandleException();
    }
    return form;
}

void MainErrorsTest::brokenPicture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("message");

    const QByteArray heading = Resource(":/heading.jpg");
    QByteArray scrambled = heading;
    for (int i = 300; i < scrambled.size() - 2; i += 5)
        scrambled[i] = char(0xff);
    const QString notJpeg = QStringLiteral("Obrázek :/heading.jpg není čitelný JPEG: ");
    QTest::newRow("heading empty") << ":/heading.jpg" << QByteArray()
                                   << QStringLiteral("Obrázek :/heading.jpg je prázdný.");
    QTest::newRow("heading not a JPEG") << ":/heading.jpg" << QByteArray("<html>404</html>") << notJpeg;
    QTest::newRow("heading cut in its header") << ":/heading.jpg" << heading.left(60) << notJpeg;
    QTest::newRow("heading cut in its scan") << ":/heading.jpg" << heading.left(heading.size() * 2 / 3) << notJpeg;
    QTest::newRow("heading scrambled") << ":/heading.jpg" << scrambled << notJpeg;
    QTest::newRow("close box not a bitmap") << ":/closebox.bmp" << QByteArray("BM\x10\0\0\0garbage", 14)
                                            << QStringLiteral("Obrázek :/closebox.bmp není čitelná bitmapa.");
}

// The window is not built, the display shows one clear message naming the picture, and
// the program carries on: the partly built window is gone and the next one builds.
void MainErrorsTest::brokenPicture()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, data);
    QFETCH(QString, message);
    brokenPath = path;
    brokenData = data;
    ReadPictureData = BrokenReader;
    const int windowsBefore = QApplication::topLevelWidgets().size();

    TForm1 *form = createMainWindow();
    QVERIFY(!form);
    QCOMPARE(shown.size(), 1);
    qInfo("shown: %s", qPrintable(shown.first()));
    if (message.endsWith(QLatin1Char('.'))) {
        QCOMPARE(shown.first(), message);
    } else {
        // libjpeg's reason follows, as one sentence.
        QVERIFY2(shown.first().startsWith(message), qPrintable(shown.first()));
        QVERIFY2(shown.first().size() > message.size() + 3, qPrintable(shown.first()));
        QVERIFY(shown.first().endsWith(QLatin1Char('.')));
        QVERIFY(!shown.first().contains(QLatin1Char('\n')));
    }
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);

    ReadPictureData = realReader;
    form = createMainWindow();
    QVERIFY(form);
    QCOMPARE(shown.size(), 1);
    delete form;
}

// Without a replacement display the error comes up in a message box, which the user closes.
void MainErrorsTest::brokenPictureInTheMessageBox()
{
    Application->ErrorDisplay = nullptr;
    brokenPath = QStringLiteral(":/heading.jpg");
    brokenData = Resource(":/heading.jpg").left(60);
    ReadPictureData = BrokenReader;

    QString boxText;
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        closer.stop();
        boxText = box->text();
        boxIcon = box->icon();
        QTest::keyClick(box, Qt::Key_Return);
    });
    closer.start();
    TForm1 *form = createMainWindow(); // returns once the box is closed
    closer.stop();
    QVERIFY(!form);
    QVERIFY2(boxText.startsWith(QStringLiteral("Obrázek :/heading.jpg není čitelný JPEG: ")), qPrintable(boxText));
    QCOMPARE(boxIcon, QMessageBox::Critical);
    QVERIFY(!QApplication::activeModalWidget());
}

void MainErrorsTest::handlerError_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Start button") << "Button1" << false;
    QTest::newRow("Reset button") << "Button4" << false;
    QTest::newRow("slider, by key") << "TrackBar1" << true;
    QTest::newRow("close box") << "Image1" << false;
}

// A handler that throws: its message is shown once, the control is not left pressed, and
// the next click on "Start" (and on the control itself, handled as before) works.
void MainErrorsTest::handlerError()
{
    QFETCH(QString, control);
    QFETCH(bool, byKey);
    TForm1 *form = createMainWindow();
    QVERIFY(form);
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(form)));

    const auto failing = [] { throw Exception("The handler failed"); };
    QWidget *widget = WidgetOf(form)->findChild<QWidget *>(control);
    QVERIFY(widget);
    std::function<void()> *handler = nullptr;
    if (auto *button = qobject_cast<ButtonWidget *>(widget))
        handler = &button->Control->OnClick;
    else if (auto *slider = qobject_cast<TrackBarWidget *>(widget))
        handler = &slider->Control->OnChange;
    else if (auto *image = qobject_cast<ImageWidget *>(widget))
        handler = &image->Control->OnClick;
    QVERIFY(handler && *handler);
    const std::function<void()> original = *handler;
    *handler = failing;

    const auto use = [&] {
        if (byKey) {
            widget->setFocus();
            QTest::keyClick(widget, Qt::Key_Right);
        } else {
            QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));
        }
    };
    use();
    QCOMPARE(shown, QStringList{QStringLiteral("The handler failed.")});
    if (auto *button = qobject_cast<QPushButton *>(widget))
        QVERIFY(!button->isDown());

    // From here on the controls have their own handlers again (but for the close box,
    // whose handler ends the program): "Start" fills in the readouts and draws a curve.
    if (control != QLatin1String("Image1"))
        *handler = original;
    QTest::mouseClick(WidgetOf(form->Button1), Qt::LeftButton);
    QVERIFY(WidgetOf(form->lblLm)->text() != QLatin1String("?"));
    QVERIFY(WidgetOf(form->lblEc)->text() != QLatin1String("?"));
    QCOMPARE(CurveColorIndex, 1);
    const int position = form->TrackBar1->Position();
    const PlotPoint sample = SpectrumPolyline(float(position), PlotArea().height())[50];
    const QPoint onCurve(sample.x(), sample.y());
    QCOMPARE(WidgetOf(form->IMG)->Picture().pixel(onCurve), Blue);
    // The control that failed works as before.
    if (control == QLatin1String("Button4")) {
        use();
        QCOMPARE(WidgetOf(form->IMG)->Picture().pixel(onCurve), White);
    } else if (control == QLatin1String("TrackBar1")) {
        use();
        QCOMPARE(WidgetOf(form->lblT)->text(), QStringLiteral("%1 K").arg(position + 1));
    }
    QCOMPARE(shown.size(), 1);
    delete form;
}

namespace {

// The process's address space as it stands, from /proc.
rlim_t AddressSpaceInUse()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return rlim_t(line.mid(7).trimmed().split(' ').first().toULongLong()) * 1024;
    return 0;
}

// Lets the process have little more address space than it holds, for as long as it lives:
// the plot's raster (1.4 MB at 32 bits a pixel) cannot be had, small allocations still can.
class ShortOfMemory
{
public:
    ShortOfMemory()
    {
        malloc_trim(0);
        getrlimit(RLIMIT_AS, &saved_);
        const rlimit tight{AddressSpaceInUse() + 512 * 1024, saved_.rlim_max};
        active_ = tight.rlim_cur > 512 * 1024 && setrlimit(RLIMIT_AS, &tight) == 0;
    }
    ~ShortOfMemory() { setrlimit(RLIMIT_AS, &saved_); }
    ShortOfMemory(const ShortOfMemory &) = delete;
    ShortOfMemory &operator=(const ShortOfMemory &) = delete;
    bool Active() const { return active_; }

private:
    rlimit saved_{};
    bool active_ = false;
};

} // namespace

void MainErrorsTest::plotShortOfMemory_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("Start") << "Button1";
    QTest::newRow("Reset") << "Button4";
}

// Where the plot's raster cannot be had, "Start" (or "Reset") says so in the program's
// words and draws nothing; once memory is there again, "Start" draws the curve.
void MainErrorsTest::plotShortOfMemory()
{
#if defined(BB_SANITIZED)
    QSKIP("AddressSanitizer needs far more address space than any limit here leaves");
#elif defined(BB_EMULATED)
    QSKIP("under qemu-user the address space is the emulator's");
#else
    QFETCH(QString, control);
    TForm1 *form = createMainWindow();
    QVERIFY(form);
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(form)));
    auto *button = WidgetOf(form)->findChild<ButtonWidget *>(control);
    QVERIFY(button);
    {
        const ShortOfMemory limit;
        QVERIFY(limit.Active());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(shown, QStringList{QStringLiteral("Graf nelze nakreslit: nedostatek paměti.")});
    QTest::qWait(50); // the window repaints without the raster
    QVERIFY(WidgetOf(form)->isVisible());

    shown.clear();
    CurveColorIndex = 0;
    QTest::mouseClick(WidgetOf(form->Button1), Qt::LeftButton);
    QVERIFY(shown.isEmpty());
    const PlotPoint sample = SpectrumPolyline(float(form->TrackBar1->Position()), PlotArea().height())[50];
    const QPoint onCurve(sample.x(), sample.y());
    QCOMPARE(WidgetOf(form->IMG)->Picture().pixel(onCurve), Blue);
    const QImage screen = WidgetOf(form)->grab().toImage();
    QCOMPARE(screen.pixel(onCurve + WidgetOf(form->IMG)->pos()), Blue);
    delete form;
#endif
}

int main(int argc, char *argv[])
{
    std::atexit(EndedEarly);
    const int status = RunWidgetTest<MainErrorsTest>(argc, argv);
    testsFinished = true;
    return status;
}

#include "tst_mainerrors.moc"

// SPDX-License-Identifier: MIT
// Building a form from a stored table, on a form made up for the test: the controls come
// out named, in order and bound to the form's handlers, and a table the form cannot be
// built from raises one clear error naming what is wrong.
#include "ButtonWidget.h"
#include "Exception.h"
#include "FormWidget.h"
#include "ImageWidget.h"
#include "Layout.h"
#include "PictureData.h"
#include "TrackBarWidget.h"
#include "WidgetTest.h"

#include <QTest>

class SyntheticForm : public TForm
{
public:
    int clicks = 0;
    int changes = 0;

    void Clicked() { ++clicks; }
    void Changed() { ++changes; }

    const HandlerTable Handlers{{"Clicked", [this] { Clicked(); }}, {"Changed", [this] { Changed(); }}};
};

namespace {

const FormSettings Settings{"Synthetic", bsNone, clBtnFace, 10, 20, 300, 200, poDesigned, wsNormal, FontSpec()};
const TrackBarSpec Slider{0, 10, 5, 1, 1, 2};

ControlRow Row(const char *name, ControlKind kind, const char *content, const char *handler, int tabOrder = -1)
{
    return {name, kind, 10, 10, 80, 25, content, FontSpec(), coNone, handler, tabOrder,
        kind == ControlKind::TrackBar ? &Slider : nullptr};
}

// What the picture seam hands out: the bytes below for ":/broken.*", the resources else.
QByteArray brokenData;
QByteArray (*realReader)(const QString &) = nullptr;

QByteArray BrokenReader(const QString &path)
{
    return path.startsWith(QLatin1String(":/broken.")) ? brokenData : realReader(path);
}

} // namespace

class LoadLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void controlsFromRows();
    void errors_data();
    void errors();
};

void LoadLayoutTest::initTestCase()
{
    realReader = ReadPictureData;
}

void LoadLayoutTest::cleanup()
{
    ReadPictureData = realReader;
}

void LoadLayoutTest::controlsFromRows()
{
    const ControlRow rows[] = {
        Row("Picture", ControlKind::Image, "", "Clicked"),
        Row("Caption", ControlKind::Label, "Text", ""),
        Row("Frame", ControlKind::Shape, "", ""),
        Row("Press", ControlKind::Button, "Press", "Clicked", 1),
        Row("Slide", ControlKind::TrackBar, "", "Changed", 0),
    };
    SyntheticForm form;
    LoadLayout(&form, Settings, rows, form.Handlers);
    QCOMPARE(form.Caption(), std::string("Synthetic"));
    QCOMPARE(WidgetOf(&form)->windowRole(), QStringLiteral("Synthetic"));
    QCOMPARE(WidgetOf(&form)->geometry(), QRect(10, 20, 300, 200));
    QStringList names;
    for (QObject *child : WidgetOf(&form)->children())
        names << child->objectName();
    QCOMPARE(names, (QStringList{"Picture", "Caption", "Frame", "Press", "Slide"}));

    // Handlers are bound, and loading the slider's position fired none.
    TTrackBar *slider = WidgetOf(&form)->findChild<TrackBarWidget *>(QStringLiteral("Slide"))->Control;
    QCOMPARE(slider->Position(), 5);
    QCOMPARE(form.changes, 0);
    slider->SetPosition(6);
    QCOMPARE(form.changes, 1);
    WidgetOf(&form)->findChild<ButtonWidget *>(QStringLiteral("Press"))->click();
    WidgetOf(&form)->findChild<ImageWidget *>(QStringLiteral("Picture"))->Control->OnClick();
    QCOMPARE(form.clicks, 2);
    // Rows without a place in the tab order take no focus.
    QCOMPARE(WidgetOf(&form)->findChild<QWidget *>(QStringLiteral("Picture"))->focusPolicy(), Qt::NoFocus);
    QCOMPARE(WidgetOf(&form)->findChild<QWidget *>(QStringLiteral("Press"))->focusPolicy(), Qt::StrongFocus);
}

void LoadLayoutTest::errors_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("message"); // a prefix where it ends in ": "

    QTest::newRow("handler the form lacks")
        << "Missing"
        << "" << QByteArray() << QStringLiteral("Okno SyntheticForm nemá obsluhu Missing.");
    QTest::newRow("picture that is not there")
        << ""
        << ":/no/such.bmp" << QByteArray() << QStringLiteral("Obrázek :/no/such.bmp nelze přečíst: ");
    QTest::newRow("bitmap that is not one") << ""
                                            << ":/broken.bmp" << QByteArray("BM\x10\0\0\0garbage", 14)
                                            << QStringLiteral("Obrázek :/broken.bmp není čitelná bitmapa.");
    QTest::newRow("empty JPEG") << ""
                                << ":/broken.jpg" << QByteArray() << QStringLiteral("Obrázek :/broken.jpg je prázdný.");
    QTest::newRow("JPEG that is not one") << ""
                                          << ":/broken.jpg" << QByteArray("<html>404</html>")
                                          << QStringLiteral("Obrázek :/broken.jpg není čitelný JPEG: ");
}

// The error names the picture or the handler; the form, partly built, can still be deleted.
void LoadLayoutTest::errors()
{
    QFETCH(QString, handler);
    QFETCH(QString, picture);
    QFETCH(QByteArray, data);
    QFETCH(QString, message);
    brokenData = data;
    ReadPictureData = BrokenReader;
    const QByteArray handlerName = handler.toLatin1();
    const QByteArray picturePath = picture.toLatin1();
    const ControlRow rows[] = {
        Row("Before", ControlKind::Button, "Before", "Clicked"),
        Row("Failing", handler.isEmpty() ? ControlKind::Image : ControlKind::Button, picturePath.constData(),
            handlerName.constData()),
    };
    auto *form = new SyntheticForm;
    QString raised;
    try {
        LoadLayout(form, Settings, rows, form->Handlers);
    } catch (const Exception &error) {
        raised = QString::fromStdString(error.Message());
    }
    if (message.endsWith(QLatin1String(": ")))
        QVERIFY2(raised.startsWith(message) && raised.size() > message.size(), qPrintable(raised));
    else
        QCOMPARE(raised, message);
    delete form;
}

BB_WIDGET_TEST_MAIN(LoadLayoutTest)
#include "tst_loadlayout.moc"

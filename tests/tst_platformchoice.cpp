// SPDX-License-Identifier: MIT
// Which Qt platform the program asks for, from the session's environment.
#include "QtEnvironment.h"

#include <QTest>

// Checks how the platform is picked from three values: a platform already asked for, the Wayland
// display and the X11 display. A platform already given wins; otherwise xcb is asked for only when
// both displays are present, and in the other cases the answer stays empty, leaving the choice to
// Qt. The first test passes the values straight to ChooseQtPlatform(), the second puts them in the
// real environment and reads back what PrepareQtEnvironment() left there.
class PlatformChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void preparedEnvironment_data();
    void preparedEnvironment();
};

void PlatformChoiceTest::choice_data()
{
    // In all four columns an empty value stands for "not given" or, in the last, "no platform
    // asked for".
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("chosen");
    QTest::newRow("X11 session: Qt's own choice") << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray();
    QTest::newRow("Wayland with XWayland: X11")
        << QByteArray() << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("xcb");
    QTest::newRow("Wayland without XWayland: native")
        << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray();
    QTest::newRow("no display at all: Qt's own choice") << QByteArray() << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("user chose Wayland under XWayland")
        << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("wayland");
    QTest::newRow("user chose offscreen")
        << QByteArray("offscreen") << QByteArray() << QByteArray(":0") << QByteArray("offscreen");
    // The part after the colon belongs to the plugin's arguments, so the value must come back byte
    // for byte, not cut down to the plugin's name.
    QTest::newRow("user's choice with arguments is kept whole")
        << QByteArray("xcb:nomultitouch") << QByteArray("wayland-0") << QByteArray(":1")
        << QByteArray("xcb:nomultitouch");
}

void PlatformChoiceTest::choice()
{
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, chosen);
    QCOMPARE(ChooseQtPlatform(qpaPlatform, waylandDisplay, display), chosen);
}

// The same choice as it reaches Qt: through QT_QPA_PLATFORM, set before the application exists.
void PlatformChoiceTest::preparedEnvironment_data()
{
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("Wayland with XWayland")
        << QByteArray() << QByteArray("wayland-1") << QByteArray(":5") << QByteArray("xcb");
    QTest::newRow("Wayland alone stays unset")
        << QByteArray() << QByteArray("wayland-1") << QByteArray() << QByteArray();
    QTest::newRow("X11 alone stays unset") << QByteArray() << QByteArray() << QByteArray(":5") << QByteArray();
    QTest::newRow("user's choice untouched")
        << QByteArray("wayland") << QByteArray("wayland-1") << QByteArray(":5") << QByteArray("wayland");
}

// Changes this process's own environment. Each row sets or clears all three variables first, so
// nothing carries over from the row before, including a platform that row left behind.
void PlatformChoiceTest::preparedEnvironment()
{
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, result);
    const auto set = [](const char *name, const QByteArray &value) {
        // Clears the variable instead of setting it to an empty value, so the row runs as in a
        // session that never had it.
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("QT_QPA_PLATFORM", qpaPlatform);
    set("WAYLAND_DISPLAY", waylandDisplay);
    set("DISPLAY", display);
    PrepareQtEnvironment();
    // qgetenv() gives an empty array for a variable that is not set, which matches the empty
    // result of the "stays unset" rows.
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), result);
}

// With only a QCoreApplication no platform plugin is loaded, so the made-up display names are
// never connected to.
QTEST_GUILESS_MAIN(PlatformChoiceTest)
#include "tst_platformchoice.moc"

// SPDX-License-Identifier: MIT
// What a screen reader is told about the main window, read through Qt's accessibility
// interfaces: Czech names, the slider's value, the results with their units, the number
// of curves, a close box that can be pressed, and the notifications that tell what Start and
// Reset did. The window's own texts stay as they are.
// BB_DECIMAL_SEPARATOR names the separator that the environment's locale should give.
#include "ButtonWidget.h"
#include "ImageWidget.h"
#include "LabelWidget.h"
#include "MainWindowTest.h"
#include "TrackBarWidget.h"
#include "WidgetTest.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

// Drives the main form, which the base class supplies as `form`, with clicks, keys and set
// positions, then reads back what QAccessible gives for a control. A method ending in _data holds
// the rows, and the method of the same stem runs once per row. Controls are reached through
// accessible(), the announcements through notifications(). The expected values count on a form as
// laid out at the start of a row: slider at 1500 K, no curve in the plot, and "?" in place of the
// results.
class AccessibilityTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void sliderValue_data();
    void sliderValue();
    void results_data();
    void results();
    void curveCount_data();
    void curveCount();
    void closeBoxPress();
    void windowName();
    void announcements_data();
    void announcements();

private:
    QAccessibleInterface *accessible(const char *control) const;
    QList<QAccessibleInterface *> notifications() const;
};

// Searches by object name, through nested widgets too, and gives null when no widget has that
// name. The interface belongs to Qt's accessibility cache, so callers must not delete it.
QAccessibleInterface *AccessibilityTest::accessible(const char *control) const
{
    QWidget *widget = WidgetOf(form)->findChild<QWidget *>(QLatin1String(control));
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// The window's objects that a screen reader is shown as notifications.
QList<QAccessibleInterface *> AccessibilityTest::notifications() const
{
    QList<QAccessibleInterface *> found;
    // Walks the direct children as QObjects, not as widgets: the notification need not be a
    // widget, and announcements() checks that the window's list of widgets stays the same.
    for (QObject *child : WidgetOf(form)->children()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
        // A plain QObject may have no accessible interface at all, hence the null test before its
        // role is asked for.
        if (iface && iface->role() == QAccessible::Notification)
            found << iface;
    }
    return found;
}

void AccessibilityTest::controls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("described");
    // An empty action means that the row makes no claim about actions, not that the control offers
    // none; controls() then skips the check.
    QTest::addColumn<QString>("action");
    QTest::newRow("slider") << "TrackBar1" << int(QAccessible::Slider) << "Teplota" << true << "";
    QTest::newRow("start") << "Button1" << int(QAccessible::Button) << "Start" << true
                           << QAccessibleActionInterface::pressAction();
    QTest::newRow("reset") << "Button4" << int(QAccessible::Button) << "Reset" << true
                           << QAccessibleActionInterface::pressAction();
    QTest::newRow("close box") << "Image1" << int(QAccessible::Button) << "Zavřít" << true
                               << QAccessibleActionInterface::pressAction();
    QTest::newRow("peak wavelength") << "lblLm" << int(QAccessible::StaticText) << "Vlnová délka maxima" << true << "";
    QTest::newRow("emittance") << "lblEc" << int(QAccessible::StaticText) << "Celková intenzita vyzařování" << true
                               << "";
    QTest::newRow("plot") << "IMG" << int(QAccessible::Graphic) << "Graf spektra černého tělesa" << true << "";
    QTest::newRow("heading picture") << "Image2" << int(QAccessible::Graphic) << "Záření černého tělesa" << false << "";
    // No name is set apart from the label's text here: the expected name is the readout itself,
    // 1500 K being the slider's position as laid out.
    QTest::newRow("temperature readout keeps its text")
        << "lblT" << int(QAccessible::StaticText) << "1500 K" << false << "";
}

void AccessibilityTest::controls()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(bool, described);
    QFETCH(QString, action);
    QAccessibleInterface *iface = accessible(control.toLatin1().constData());
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // Only the presence of a description is compared. The exact texts depend on the state of the
    // window and are checked in results() and curveCount().
    QCOMPARE(!iface->text(QAccessible::Description).isEmpty(), described);
    if (!action.isEmpty()) {
        QVERIFY(iface->actionInterface());
        // On failure the message lists the actions that the control does offer.
        QVERIFY2(iface->actionInterface()->actionNames().contains(action),
            qPrintable(iface->actionInterface()->actionNames().join(QLatin1Char(','))));
    }
    // A screen reader finds the control among the window's children.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(WidgetOf(form));
    // indexOfChild() gives -1 for an interface that is not a child of the window, so 0 and above
    // mean that it can be reached by walking the children.
    QVERIFY(window->indexOfChild(iface) >= 0);
}

void AccessibilityTest::sliderValue_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("kelvin");
    // Key 0 stands for no key press, which leaves the slider at its stored position.
    QTest::newRow("as laid out") << 0 << 1500;
    QTest::newRow("arrow right") << int(Qt::Key_Right) << 1501;
    // The page step is 2 K and Page Down lowers the value: 1500 - 2 = 1498. The arrow key moves by
    // 1 K.
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 1498;
    QTest::newRow("home") << int(Qt::Key_Home) << 300;
    QTest::newRow("end") << int(Qt::Key_End) << 2000;
}

void AccessibilityTest::sliderValue()
{
    QFETCH(int, key);
    QFETCH(int, kelvin);
    if (key) {
        WidgetOf(form->TrackBar1)->setFocus();
        QTest::keyClick(WidgetOf(form->TrackBar1), Qt::Key(key));
    }
    QAccessibleValueInterface *value = accessible("TrackBar1")->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), kelvin);
    // The limits are checked in each row, so that a key press is shown to move the value and leave
    // the range alone.
    QCOMPARE(value->minimumValue().toInt(), 300);
    QCOMPARE(value->maximumValue().toInt(), 2000);
}

void AccessibilityTest::results_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<QString>("peak");
    QTest::addColumn<QString>("emittance");
    // 0 K stands for a window where Start has not been pressed; the text says that the result is
    // not calculated yet.
    QTest::newRow("before Start") << 0 << "zatím nespočítána"
                                  << "zatím nespočítána";
    // The numbers agree with 2900 / T for the peak and 5.67e-8 * T^4 for the emittance: at 300 K,
    // 2900 / 300 = 9.67 and 5.67e-8 * 8.1e9 = 459.27, shown as 459.
    QTest::newRow("300 K") << 300 << "9.67 μm"
                           << "459 W/m²";
    QTest::newRow("1500 K") << 1500 << "1.93 μm"
                            << "287044 W/m²";
    QTest::newRow("2000 K") << 2000 << "1.45 μm"
                            << "907200 W/m²";
}

void AccessibilityTest::results()
{
    QFETCH(int, kelvin);
    QFETCH(QString, peak);
    QFETCH(QString, emittance);
    // The rows are written with a point, while the program follows the locale. Only the peak has
    // decimals, so the emittance needs no replacing, and the text for 0 K holds no point to
    // replace.
    peak.replace(QLatin1Char('.'), ExpectedDecimalSeparator());
    if (kelvin) {
        // The position has to be set before the click, since the results expected are those of the
        // temperature at which Start is pressed.
        form->TrackBar1->SetPosition(kelvin);
        QTest::mouseClick(WidgetOf(form->Button1), Qt::LeftButton);
    }
    QCOMPARE(accessible("lblLm")->text(QAccessible::Description), peak);
    QCOMPARE(accessible("lblEc")->text(QAccessible::Description), emittance);
    // The window still shows the bare numbers, the units in labels of their own.
    if (kelvin) {
        // The space comes from the test here, but not in the next comparison: the emittance
        // label's own text ends with one, as in "459 ", and the unit follows it directly.
        QCOMPARE(WidgetOf(form->lblLm)->text() + QStringLiteral(" μm"), peak);
        QCOMPARE(WidgetOf(form->lblEc)->text() + QStringLiteral("W/m²"), emittance);
    } else {
        QCOMPARE(WidgetOf(form->lblLm)->text(), QStringLiteral("?"));
        QCOMPARE(WidgetOf(form->lblEc)->text(), QStringLiteral("?"));
    }
}

void AccessibilityTest::curveCount_data()
{
    QTest::addColumn<QString>("presses");
    QTest::addColumn<int>("curves");
    QTest::newRow("none") << "" << 0;
    QTest::newRow("one Start") << "S" << 1;
    QTest::newRow("three Starts") << "SSS" << 3;
    // Seven curves with five colours: the count must go on past the point where the colours
    // repeat, and not wrap or stop at 5.
    QTest::newRow("past the five colours") << "SSSSSSS" << 7;
    QTest::newRow("Reset clears") << "SSR" << 0;
    QTest::newRow("Start after Reset") << "SSRS" << 1;
    QTest::newRow("Reset on an empty plot") << "R" << 0;
}

void AccessibilityTest::curveCount()
{
    QFETCH(QString, presses);
    QFETCH(int, curves);
    // S presses Start and a different letter presses Reset, so "SSRS" draws two curves, clears
    // them and draws one, which leaves a count of 1.
    for (const QChar press : presses)
        QTest::mouseClick(WidgetOf(press == QLatin1Char('S') ? form->Button1 : form->Button4), Qt::LeftButton);
    QCOMPARE(accessible("IMG")->text(QAccessible::Description), QStringLiteral("Počet křivek v grafu: %1").arg(curves));
}

void AccessibilityTest::closeBoxPress()
{
    // The real handler ends the process; count the clicks instead.
    int clicks = 0;
    // Has to replace the handler before the press below, or the press would end the test run.
    form->Image1->OnClick = [&clicks] { ++clicks; };
    QAccessibleActionInterface *action = accessible("Image1")->actionInterface();
    QVERIFY(action);
    action->doAction(QAccessibleActionInterface::pressAction());
    // Keeps the event loop turning until the count is 1, so the test passes whether the action
    // clicks at once or from a later event.
    QTRY_COMPARE(clicks, 1);
    // The plot has no click handler and nothing to press.
    QVERIFY(accessible("IMG")->actionInterface()->actionNames().isEmpty());
}

void AccessibilityTest::windowName()
{
    // The title is the same text that controls_data() expects as the name of the heading picture.
    QCOMPARE(QAccessible::queryAccessibleInterface(WidgetOf(form))->text(QAccessible::Name),
        QStringLiteral("Záření černého tělesa"));
}

void AccessibilityTest::announcements_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QString>("message");
    // Written with a decimal point, which announcements() replaces by the locale's separator
    // before comparing.
    const QString at1500 = QStringLiteral("Vlnová délka maxima 1.93 μm, Celková intenzita vyzařování 287044 W/m²");
    const QString cleared = QStringLiteral("Graf vymazán");
    // An empty message means that no notification may exist: setting the slider alone announces
    // nothing.
    QTest::newRow("none yet") << 1500 << ""
                              << "";
    QTest::newRow("Start at 1500 K") << 1500 << "S" << at1500;
    QTest::newRow("Start at 300 K") << 300 << "S"
                                    << "Vlnová délka maxima 9.67 μm, Celková intenzita vyzařování 459 W/m²";
    QTest::newRow("Start at 2000 K") << 2000 << "S"
                                     << "Vlnová délka maxima 1.45 μm, Celková intenzita vyzařování 907200 W/m²";
    // The second press gives the same text as the first, and the test expects that message to
    // stand, not to be cleared or joined to the first.
    QTest::newRow("Start again") << 1500 << "SS" << at1500;
    QTest::newRow("Reset") << 1500 << "SR" << cleared;
    // Reset reports a cleared plot even when there was no curve to clear.
    QTest::newRow("Reset on an empty plot") << 1500 << "R" << cleared;
    QTest::newRow("Start after Reset") << 1500 << "SRS" << at1500;
}

void AccessibilityTest::announcements()
{
    QFETCH(int, kelvin);
    QFETCH(QString, presses);
    QFETCH(QString, message);
    message.replace(QLatin1Char('.'), ExpectedDecimalSeparator());
    form->TrackBar1->SetPosition(kelvin);
    // Puts the focus on a control that none of the presses concern, so that a shift caused by an
    // announcement would show in the comparisons at the end.
    WidgetOf(form->TrackBar1)->setFocus();
    // Taken before the presses, to be compared with the list afterwards: a helper widget created
    // for an announcement would make the two differ.
    const QList<QWidget *> widgets = WidgetOf(form)->findChildren<QWidget *>();
    // As keys and the press action do: clicks that leave the focus where it is.
    for (const QChar press : presses)
        WidgetOf(press == QLatin1Char('S') ? form->Button1 : form->Button4)->click();
    // Collected after the last press, so only the final state is seen. For "SR" that is the Reset
    // message, which has taken the place of the one from Start.
    const QList<QAccessibleInterface *> shown = notifications();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Told by Qt's announcement event, which an application cannot observe without a
    // screen reader (a11y_orca_speech hears it): no notification object, and nothing
    // else changes.
    QVERIFY(shown.isEmpty());
    QCOMPARE(WidgetOf(form)->findChildren<QWidget *>(), widgets);
    QCOMPARE(QApplication::focusWidget(), WidgetOf(form->TrackBar1));
    return;
#endif
    if (message.isEmpty()) {
        // The notification object is created with the first message, not with the window.
        QVERIFY(shown.isEmpty());
        return;
    }
    // One notification, renamed for every message.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->text(QAccessible::Name), message);
    // The window's notification, but not among its controls, where a screen reader going
    // through them would meet the last message again; nothing shows, and the focus stays.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(WidgetOf(form));
    QCOMPARE(shown.first()->parent(), window);
    QCOMPARE(window->indexOfChild(shown.first()), -1);
    QCOMPARE(WidgetOf(form)->findChildren<QWidget *>(), widgets);
    QCOMPARE(QApplication::focusWidget(), WidgetOf(form->TrackBar1));
}

BB_WIDGET_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"

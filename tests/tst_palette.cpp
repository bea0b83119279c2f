// SPDX-License-Identifier: MIT
// The main window keeps its light colours whatever palette the application is given, as a
// desktop's dark theme gives one at start or while the program runs: every colour role of
// the window and of each control, and every pixel it draws. The error box, a window of its
// own, takes the application's palette whole, so that its text and background agree.
#include "Application.h"
#include "ButtonWidget.h"
#include "Exception.h"
#include "FormWidget.h"
#include "LightPalette.h"
#include "MainWindowTest.h"
#include "WidgetTest.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMetaEnum>
#include <QTest>
#include <QTimer>

namespace {

// What a dark desktop theme hands Qt: light text on dark grey.
QPalette DarkPalette(const QColor &background)
{
    QPalette dark(background);
    dark.setColor(QPalette::WindowText, QColor(252, 252, 252));
    dark.setColor(QPalette::ButtonText, QColor(252, 252, 252));
    dark.setColor(QPalette::Text, QColor(252, 252, 252));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    return dark;
}

const char *const ColorGroups[] = {"Active", "Disabled", "Inactive"};

} // namespace

class PaletteTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void lightPaletteIsBlackOnTheWindowColor();
    void lightPaletteSetsEveryRole();
    void accentIsTheHighlight();
    void windowStaysLight_data();
    void windowStaysLight();
    void errorBoxFollowsTheDesktop();

private:
    // The main window as the program builds and shows it, after a Start at 1500 K.
    TForm1 *startedWindow();
    void checkRoles(const QWidget *widget);

    QPalette original_;
    QImage reference_; // the window under Qt's own palette
};

TForm1 *PaletteTest::startedWindow()
{
    CurveColorIndex = 0;
    auto *form = new TForm1;
    form->AfterConstruction();
    form->Show();
    if (!QTest::qWaitForWindowExposed(WidgetOf(form))) {
        delete form;
        return nullptr;
    }
    WidgetOf(form->Button1)->click();
    return form;
}

void PaletteTest::initTestCase()
{
    original_ = QApplication::palette();
    TForm1 *form = startedWindow();
    QVERIFY(form);
    reference_ = WidgetOf(form)->grab().toImage();
    delete form;
}

void PaletteTest::cleanup()
{
    QApplication::setPalette(original_);
}

void PaletteTest::lightPaletteIsBlackOnTheWindowColor()
{
    const QPalette light = LightPalette(WindowColor);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(light.color(group, QPalette::Window), WindowColor);
        if (group != QPalette::Disabled) {
            QCOMPARE(light.color(group, QPalette::WindowText), QColor(Qt::black));
            QCOMPARE(light.color(group, QPalette::ButtonText), QColor(Qt::black));
            QCOMPARE(light.color(group, QPalette::Text), QColor(Qt::black));
        }
    }
}

// A role left unset would follow the desktop's palette, whatever role a newer Qt adds.
void PaletteTest::lightPaletteSetsEveryRole()
{
    const QPalette light = LightPalette(WindowColor);
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    for (int group = 0; group < int(std::size(ColorGroups)); ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole) // Qt 6.8 ignores a colour given to it
                continue;
            const QString message
                = QStringLiteral("%1 role %2 is not set")
                      .arg(QString::fromLatin1(ColorGroups[group]), QString::fromLatin1(roles.valueToKey(role)));
            QVERIFY2(light.isBrushSet(QPalette::ColorGroup(group), QPalette::ColorRole(role)), qPrintable(message));
        }
    }
}

// Qt 6.6 added the accent role; where it exists it takes the highlight's colours, as in
// Qt's own light palette.
void PaletteTest::accentIsTheHighlight()
{
    bool exists = false;
    const int accent = QMetaEnum::fromType<QPalette::ColorRole>().keyToValue("Accent", &exists);
    if (!exists)
        QSKIP("this Qt has no accent role");
    const QPalette light = LightPalette(WindowColor);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(light.color(group, QPalette::ColorRole(accent)), light.color(group, QPalette::Highlight));
    QCOMPARE(light.color(QPalette::Active, QPalette::ColorRole(accent)), QColor(48, 140, 198));
}

void PaletteTest::checkRoles(const QWidget *widget)
{
    const QPalette expected = LightPalette(WindowColor);
    for (int group = 0; group < int(std::size(ColorGroups)); ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            const QString message
                = QStringLiteral("%1 (%2): %3 role %4 is %5, not %6")
                      .arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()),
                          QString::fromLatin1(ColorGroups[group]),
                          QString::fromLatin1(QMetaEnum::fromType<QPalette::ColorRole>().valueToKey(role)),
                          widget->palette().color(g, r).name(QColor::HexArgb),
                          expected.color(g, r).name(QColor::HexArgb));
            QVERIFY2(widget->palette().color(g, r) == expected.color(g, r), qPrintable(message));
        }
    }
}

void PaletteTest::windowStaysLight_data()
{
    QTest::addColumn<bool>("byClass"); // else the whole application's palette
    QTest::addColumn<bool>("darkAtCreation");
    QTest::addColumn<bool>("darkOnceShown");
    QTest::newRow("dark before the window is created") << false << true << false;
    QTest::newRow("dark once the window is shown") << false << false << true;
    QTest::newRow("dark before, another dark once shown") << false << true << true;
    // Last: Qt keeps palettes given to a class of widgets for the rest of the run.
    QTest::newRow("dark for widgets, labels, buttons and sliders") << true << true << true;
}

void PaletteTest::windowStaysLight()
{
    QFETCH(bool, byClass);
    QFETCH(bool, darkAtCreation);
    QFETCH(bool, darkOnceShown);
    const auto setDark = [&](const QColor &background) {
        if (!byClass) {
            QApplication::setPalette(DarkPalette(background));
            return;
        }
        for (const char *name : {"QWidget", "QLabel", "QPushButton", "QAbstractButton", "QSlider"})
            QApplication::setPalette(DarkPalette(background), name);
    };
    if (darkAtCreation)
        setDark(QColor(53, 53, 53));
    TForm1 *form = startedWindow();
    QVERIFY(form);
    if (darkOnceShown) {
        setDark(QColor(32, 35, 38));
        QCoreApplication::processEvents();
    }
    QList<QWidget *> widgets = WidgetOf(form)->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(widgets.size(), 34);
    widgets.prepend(WidgetOf(form));
    for (const QWidget *widget : std::as_const(widgets)) {
        checkRoles(widget);
        if (QTest::currentTestFailed())
            break;
    }
    const QImage shown = WidgetOf(form)->grab().toImage();
    delete form;
    QCOMPARE(shown.size(), reference_.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += shown.pixel(x, y) != reference_.pixel(x, y);
    QCOMPARE(differing, 0);
}

void PaletteTest::errorBoxFollowsTheDesktop()
{
    const QPalette dark = DarkPalette(QColor(53, 53, 53));
    QApplication::setPalette(dark);
    TForm1 *form = startedWindow();
    QVERIFY(form);
    Application->ErrorDisplay = nullptr;
    QPalette box, label;
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, this, [&] {
        auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shown)
            return;
        closer.stop();
        box = shown->palette();
        if (const auto *text = shown->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            label = text->palette();
        QTest::keyClick(shown, Qt::Key_Return);
    });
    closer.start();
    Application->ShowException(Exception("A test error")); // returns once closed
    closer.stop();
    Application->ErrorDisplay = TestApplication::ShowAsFailure;
    delete form;
    for (const QPalette &shown : {box, label}) {
        QCOMPARE(shown.color(QPalette::Window), dark.color(QPalette::Window));
        QCOMPARE(shown.color(QPalette::WindowText), dark.color(QPalette::WindowText));
        QCOMPARE(shown.color(QPalette::Button), dark.color(QPalette::Button));
        QCOMPARE(shown.color(QPalette::ButtonText), dark.color(QPalette::ButtonText));
    }
}

BB_WIDGET_TEST_MAIN(PaletteTest)
#include "tst_palette.moc"
